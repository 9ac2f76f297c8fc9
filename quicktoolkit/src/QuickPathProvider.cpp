#include "QuickToolkit/QuickPathProvider.h"

#include "QuickToolkit/QuickPath.h"

#include <QQmlEngine>
#include <QQmlFile>

namespace QuickToolkit {

QuickPathProvider::QuickPathProvider(QObject* parent)
    : QObject(parent) {}

QObject* QuickPathProvider::fromUrl(const QUrl& url) const {
    return fromPath(QQmlFile::urlToLocalFileOrQrc(url));
}

QObject* QuickPathProvider::fromPath(const QString& path) const {
    auto* quickPath = new QuickPath(path);
    QQmlEngine::setObjectOwnership(quickPath, QQmlEngine::JavaScriptOwnership);
    return quickPath;
}

} // namespace QuickToolkit
