#pragma once

#include "ConsoleFileManagement/ConsoleFileList.h"

class ConsoleDataList;
class ConsoleFiles;

namespace SceneManagement {
class SceneList;
}

namespace ConsoleFileManagement::Impl {

// The console-file list over the application's scene list, console files and console data
// list (none owned; all outlive this). consoleFile is the current console file. Lists the
// consoles folder when made, and again whenever the console files list it.
class ConsoleFileListImpl : public ConsoleFileList {
    Q_OBJECT

public:
    ConsoleFileListImpl(SceneManagement::SceneList* sceneList, ConsoleFiles* files,
                        ConsoleDataList* scenes, QString consoleFile, QObject* parent = nullptr);

    std::future<bool> importFile(const QString& localPath) override;
    std::future<bool> exportFile(const QString& localPath) override;
    QVariantList files() const override;
    std::future<bool> saveFile(const QString& name) override;
    std::future<bool> loadFile(const QString& fileName) override;
    bool removeFile(const QString& fileName) override;
    using ConsoleFileList::exportFile;
    using ConsoleFileList::importFile;
    using ConsoleFileList::loadFile;
    using ConsoleFileList::saveFile;

private:
    bool isListed(const QString& fileName) const;

    SceneManagement::SceneList* const m_sceneList;
    ConsoleFiles* const m_files;
    ConsoleDataList* const m_scenes;
    const QString m_consoleFile;
};

} // namespace ConsoleFileManagement::Impl
