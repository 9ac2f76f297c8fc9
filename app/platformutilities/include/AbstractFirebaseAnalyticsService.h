#pragma once

#include <QObject>
#include <QString>

// The usage analytics the interface reports to (singleton FirebaseAnalytics of module
// com.quorin.kz16): screen views, device connections and the user's analytics switch, which
// the interface keeps in its settings and hands over with setEnabled. A platform back end
// derives from this class; here every call is accepted and does nothing, and initialized()
// stays false. GUI thread.
class AbstractFirebaseAnalyticsService : public QObject {
    Q_OBJECT

public:
    // The interface's four views.
    enum ViewMode { Simple = 0, Detail = 1, SoundPad = 2, TrimEditor = 3 };
    Q_ENUM(ViewMode)

    using QObject::QObject;

    // Starts the platform's analytics; called once at start.
    Q_INVOKABLE virtual void initialize();
    // Whether the platform's analytics started.
    Q_INVOKABLE virtual bool initialized() const;
    // The user's analytics switch: whether anything may be reported.
    Q_INVOKABLE virtual void setEnabled(bool enabled);
    Q_INVOKABLE virtual void sendScreenViewEvent(ViewMode viewMode, bool portrait);
    Q_INVOKABLE virtual void sendDeviceConnectedEvent(const QString& deviceName,
                                                      const QString& deviceVersion);

protected:
    // Set by a back end once its platform's analytics has started.
    bool m_initialized = false;
};
