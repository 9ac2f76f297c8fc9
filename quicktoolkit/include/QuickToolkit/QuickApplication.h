#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QScreen>

namespace QuickToolkit {

// The application's screens and its cache folder for QML (singleton QuickApplication).
// screensChanged follows the Qt application's screenAdded and screenRemoved when it is a
// QGuiApplication.
class QuickApplication : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QScreen*> screens READ screens NOTIFY screensChanged)
public:
    explicit QuickApplication(QObject* parent = nullptr);

    // QGuiApplication::screens() at each read; empty without a QGuiApplication.
    QList<QScreen*> screens() const;
    // The local URL of a file of that name in the application's cache folder, which is made
    // when missing; empty for a name that is not a plain file name (empty, ".", "..", or with
    // a separator) or when the folder cannot be made.
    Q_INVOKABLE QUrl cacheFile(const QString& name) const;

signals:
    void screensChanged();
};

} // namespace QuickToolkit
