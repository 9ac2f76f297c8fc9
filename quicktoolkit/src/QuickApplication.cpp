#include "QuickToolkit/QuickApplication.h"

#include <QGuiApplication>
#include <QScreen>

namespace QuickToolkit {

QuickApplication::QuickApplication(QObject* parent)
    : QObject(parent) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::screenAdded, this,
                &QuickApplication::screensChanged);
        connect(application, &QGuiApplication::screenRemoved, this,
                &QuickApplication::screensChanged);
    }
}

QList<QScreen*> QuickApplication::screens() const {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QGuiApplication::screens();
}

} // namespace QuickToolkit
