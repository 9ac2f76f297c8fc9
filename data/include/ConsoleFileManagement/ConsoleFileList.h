#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>

#include <future>

namespace ConsoleFileManagement {

// Console files as QML sees them (the singleton "ConsoleFileList" of com.quorin.kz16): the
// current console's scenes exported to a ".kz16" file of the user's choice, or replaced by
// the scenes of such a file. GUI thread only.
class ConsoleFileList : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Replaces every scene with those of the console file at localPath and stores them as the
    // current console. False, the scenes unchanged, for a file that is not a readable KZ16
    // console file; an error when the scenes were replaced but could not be stored.
    virtual std::future<bool> importFile(const QString& localPath) = 0;
    // Writes every scene to a console file at localPath (replacing it atomically).
    virtual std::future<bool> exportFile(const QString& localPath) = 0;

    // The asynchronous forms for QML, on a local file URL: callback(error, result) as the
    // result bridge delivers it.
    Q_INVOKABLE void importFile(const QUrl& filePath, const QJSValue& callback);
    Q_INVOKABLE void exportFile(const QUrl& filePath, const QJSValue& callback);
};

} // namespace ConsoleFileManagement
