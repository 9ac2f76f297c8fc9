#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <future>

namespace ConsoleFileManagement {

// Console files as QML sees them (the singleton "ConsoleFileList" of com.quorin.kz16): the
// current console's scenes exported to a ".kz16" file of the user's choice, or replaced by
// the scenes of such a file; and the console files kept in the consoles folder, listed by
// files: one map per file, {"fileName", "name" (the file name without ".kz16"), "created"},
// by file name, the current console's own file left out. GUI thread only.
class ConsoleFileList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList files READ files NOTIFY filesChanged)

public:
    using QObject::QObject;

    // Replaces every scene with those of the console file at localPath and stores them as the
    // current console. False, the scenes unchanged, for a file that is not a readable KZ16
    // console file; an error when the scenes were replaced but could not be stored.
    virtual std::future<bool> importFile(const QString& localPath) = 0;
    // Writes every scene to a console file at localPath (replacing it atomically).
    virtual std::future<bool> exportFile(const QString& localPath) = 0;

    virtual QVariantList files() const = 0;
    // Writes every scene to name + ".kz16" in the consoles folder, replacing a file of that
    // name. False for a name that is not a plain file name (FILECACHE::isPlainFileName: empty,
    // or holding '/', '\\', ':' or a zero byte), begins with a dot, is that of the current
    // console's file, or a file that could not be written.
    virtual std::future<bool> saveFile(const QString& name) = 0;
    // importFile of a listed file of the consoles folder; false for a name not listed.
    virtual std::future<bool> loadFile(const QString& fileName) = 0;
    // Deletes a listed file of the consoles folder; false for a name not listed or a file
    // that could not be removed.
    Q_INVOKABLE virtual bool removeFile(const QString& fileName) = 0;

    // The asynchronous forms for QML, on a local file URL: callback(error, result) as the
    // result bridge delivers it.
    Q_INVOKABLE void importFile(const QUrl& filePath, const QJSValue& callback);
    Q_INVOKABLE void exportFile(const QUrl& filePath, const QJSValue& callback);
    Q_INVOKABLE void saveFile(const QString& name, const QJSValue& callback);
    Q_INVOKABLE void loadFile(const QString& fileName, const QJSValue& callback);

signals:
    void filesChanged();
};

} // namespace ConsoleFileManagement
