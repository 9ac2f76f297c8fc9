/*
 * Picks Qt Quick's software renderer when the machine shows no graphics device, unless an
 * environment variable or the offscreen platform already fixes the backend.
 */
#include "QuickGraphicsBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>

namespace QuickGraphicsBackend {

// True only when the dri folder lists no card* or renderD* device node and no nvidia0 node exists;
// a missing dri folder lists nothing.
bool hasNoGraphicsDevice(const QString& deviceFolder) {
    const QDir dri(deviceFolder + QStringLiteral("/dri"));
    return dri.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")},
                         QDir::System | QDir::Files)
               .isEmpty() &&
           !QFileInfo::exists(deviceFolder + QStringLiteral("/nvidia0"));
}

void choose() {
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") ||
        !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND") ||
        QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    // setGraphicsApi takes effect only before the first QQuickWindow exists.
    if (hasNoGraphicsDevice())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace QuickGraphicsBackend
