#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>

namespace ShareUtility {

// A platform's way of offering a text and a file to other programs. GUI thread.
class PlatformShareActivity : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // popoverSourceRect is where the platform may anchor its share sheet, in window
    // coordinates.
    virtual void share(const QString& text, const QUrl& url, const QRectF& popoverSourceRect) = 0;
};

} // namespace ShareUtility
