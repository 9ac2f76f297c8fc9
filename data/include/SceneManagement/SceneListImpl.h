#pragma once

#include "SceneManagement/SceneList.h"

class ConsoleDataList;
class ConsoleFiles;

namespace SceneManagement::Impl {

// The scene list over the application's console data list and console files (neither owned;
// both outlive this). consoleFile is the current console file, which every change rewrites.
class SceneListImpl : public SceneList {
    Q_OBJECT

public:
    SceneListImpl(ConsoleDataList* scenes, ConsoleFiles* files, QString consoleFile,
                  QObject* parent = nullptr);

    QList<SceneMetaData> scenes() const override;
    bool setMetaData(int index, QVariantMap metaData) override;
    bool remove(int index) override;
    std::future<bool> recall(const QString& deviceID, int index) override;
    std::future<bool> save(const QString& deviceID, const QVariantMap& metaData) override;
    using SceneList::recall;
    using SceneList::save;

    // Writes every scene to the current console file; true when it was written.
    bool storeCurrentConsole();

private:
    bool isIndex(int index) const;
    SceneMetaData metaDataAt(int index) const;

    ConsoleDataList* const m_scenes;
    ConsoleFiles* const m_files;
    const QString m_consoleFile;
};

} // namespace SceneManagement::Impl
