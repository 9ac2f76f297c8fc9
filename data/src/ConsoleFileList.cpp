/*
 * Gives QML the asynchronous forms of the file operations. Each form turns a URL into a local path
 * where needed, starts the operation, and hands its future to callWhenReady, which calls the
 * callback with null and the result, or with an error.
 */
#include "ConsoleFileManagement/ConsoleFileList.h"

#include "Data/CallWhenReady.h"

namespace ConsoleFileManagement {

void ConsoleFileList::importFile(const QUrl& filePath, const QJSValue& callback) {
    Data::callWhenReady(this, importFile(filePath.toLocalFile()), callback);
}

void ConsoleFileList::exportFile(const QUrl& filePath, const QJSValue& callback) {
    Data::callWhenReady(this, exportFile(filePath.toLocalFile()), callback);
}

void ConsoleFileList::saveFile(const QString& name, const QJSValue& callback) {
    Data::callWhenReady(this, saveFile(name), callback);
}

void ConsoleFileList::loadFile(const QString& fileName, const QJSValue& callback) {
    Data::callWhenReady(this, loadFile(fileName), callback);
}

} // namespace ConsoleFileManagement
