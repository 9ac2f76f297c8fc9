/*
 * Gives QML the list of screens, with a signal when one is added or removed, and URLs for files in
 * the program's cache folder.
 */
#include "QuickToolkit/QuickApplication.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

namespace QuickToolkit {

QuickApplication::QuickApplication(QObject* parent)
    : QObject(parent) {
    // Under a plain QCoreApplication, nothing is connected, so screensChanged never fires.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::screenAdded, this,
                &QuickApplication::screensChanged);
        connect(application, &QGuiApplication::screenRemoved, this,
                &QuickApplication::screensChanged);
    }
}

QList<QScreen*> QuickApplication::screens() const {
    // Without a GUI application this is empty instead of calling into QGuiApplication.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QGuiApplication::screens();
}

QUrl QuickApplication::cacheFile(const QString& name) const {
    // Rejects any name that could point outside the cache folder. For example, "a/b.wav" or ".."
    // gives an empty URL.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The URL is also empty when the platform has no cache location or the folder can't be
    // created.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QUrl::fromLocalFile(QDir(folder).filePath(name));
}

} // namespace QuickToolkit
