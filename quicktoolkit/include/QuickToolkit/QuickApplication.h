#pragma once

#include <QList>
#include <QObject>

#include <QScreen>

namespace QuickToolkit {

// The application's screens for QML (singleton QuickApplication). screensChanged follows
// the Qt application's screenAdded and screenRemoved when it is a QGuiApplication.
class QuickApplication : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QScreen*> screens READ screens NOTIFY screensChanged)
public:
    explicit QuickApplication(QObject* parent = nullptr);

    // QGuiApplication::screens() at each read; empty without a QGuiApplication.
    QList<QScreen*> screens() const;

signals:
    void screensChanged();
};

} // namespace QuickToolkit
