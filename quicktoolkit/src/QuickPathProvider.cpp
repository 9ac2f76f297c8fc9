/*
 * Singleton factory for QML. It turns a URL or a text path into a script-owned QuickPath and
 * creates the program's cache folder on request.
 */
#include "QuickToolkit/QuickPathProvider.h"

#include "QuickToolkit/QuickPath.h"

#include <QDir>
#include <QQmlEngine>
#include <QQmlFile>
#include <QStandardPaths>

namespace QuickToolkit {

QuickPathProvider::QuickPathProvider(QObject* parent)
    : QObject(parent) {}

QObject* QuickPathProvider::fromUrl(const QUrl& url) const {
    // A qrc URL becomes ":/..." and a file URL becomes a local path. Any other scheme gives an
    // empty path.
    return fromPath(QQmlFile::urlToLocalFileOrQrc(url));
}

QObject* QuickPathProvider::fromPath(const QString& path) const {
    auto* quickPath = new QuickPath(path);
    // Also applies when fromUrl, rather than QML, calls this.
    QQmlEngine::setObjectOwnership(quickPath, QQmlEngine::JavaScriptOwnership);
    return quickPath;
}

QUrl QuickPathProvider::cacheFolder() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(folder); // a failure shows when the folder is used
    return QUrl::fromLocalFile(folder);
}

} // namespace QuickToolkit
