#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace QuickToolkit {

// Makes QuickPath objects for QML (singleton NewPath); the script engine owns them.
class QuickPathProvider : public QObject {
    Q_OBJECT
public:
    explicit QuickPathProvider(QObject* parent = nullptr);

    // A qrc URL gives a resource path (":/..."), a file URL a local path.
    Q_INVOKABLE QObject* fromUrl(const QUrl& url) const;
    // The text as it is.
    Q_INVOKABLE QObject* fromPath(const QString& path) const;
};

} // namespace QuickToolkit
