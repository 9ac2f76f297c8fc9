#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

// Makes QuickPath objects for QML (singleton NewPath); the script engine owns them.
class QuickPathProvider : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewPath)
    QML_SINGLETON
public:
    explicit QuickPathProvider(QObject* parent = nullptr);

    // A qrc URL gives a resource path (":/..."), a file URL a local path.
    Q_INVOKABLE QObject* fromUrl(const QUrl& url) const;
    // The text as it is.
    Q_INVOKABLE QObject* fromPath(const QString& path) const;
    // The file URL of the user's own cache folder of this program (QStandardPaths'
    // CacheLocation), made when missing: where scratch files such as a sound to listen to go.
    Q_INVOKABLE QUrl cacheFolder() const;
};

} // namespace QuickToolkit
