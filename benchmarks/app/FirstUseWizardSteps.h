#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>

// Walks the window's first-use wizard through its steps, accepting the agreements, as a new
// user pressing Next would, so that the console below takes the keyboard.
inline void finishFirstUseWizard(QObject& window) {
    QObject* wizard = window.findChild<QObject*>(QStringLiteral("firstUseWizard"));
    for (int step = 0; wizard && wizard->property("opened").toBool() && step < 10; ++step)
        QMetaObject::invokeMethod(wizard, "next");
}
