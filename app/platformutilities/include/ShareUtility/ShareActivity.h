#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>

namespace ShareUtility {

class PlatformShareActivity;

// QML type ShareActivity of module ShareUtility 1.0: shares a text and a file through the
// platform's back end, which it creates as its child. GUI thread.
class ShareActivity : public QObject {
    Q_OBJECT

public:
    explicit ShareActivity(QObject* parent = nullptr);

    // Handed to the back end unchanged.
    Q_INVOKABLE void share(const QString& text, const QUrl& url, const QRectF& popoverSourceRect);

private:
    PlatformShareActivity* m_backEnd; // child of this object
};

} // namespace ShareUtility
