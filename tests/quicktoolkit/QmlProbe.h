#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QtQml/qqml.h>

#include <memory>

// The root type of the tests' QML snippets, so that they import no installed Qt module.
class Probe : public QObject {
    Q_OBJECT
};

inline void registerProbe() {
    qmlRegisterType<Probe>("QuickToolkitTest", 1, 0, "Probe");
}

// Builds source in engine; null with the errors in errors.
inline std::unique_ptr<QObject> createQml(QQmlEngine& engine, const QByteArray& source,
                                          QString* errors = nullptr) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/test/Probe.qml")));
    std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
    if (errors)
        *errors = component.errorString();
    return object;
}
