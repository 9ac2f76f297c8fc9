#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace QuickToolkit {

// A file-system or resource path for QML, made by NewPath or by another path. Immutable:
// its file information is read once, on first use, and not refreshed after its own mkdir,
// rmdir, rename or unlink. The paths it returns are new parentless objects that the script
// engine owns (also the one the parent property returns); C++ callers that keep one for
// themselves delete it. Operations on a relative path resolve it against the current folder.
class QuickPath : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filePath READ filePath CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QuickToolkit::QuickPath* parent READ parentPath CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString suffix READ suffix CONSTANT)
    Q_PROPERTY(QVariant suffixes READ suffixes CONSTANT)
    Q_PROPERTY(QString stem READ stem CONSTANT)
    Q_PROPERTY(bool isFile READ isFile CONSTANT)
    Q_PROPERTY(bool isDir READ isDir CONSTANT)
    Q_PROPERTY(double size READ size CONSTANT)
    Q_PROPERTY(QDateTime birthTime READ birthTime CONSTANT)
    Q_PROPERTY(QDateTime lastModified READ lastModified CONSTANT)
    Q_PROPERTY(QDateTime lastRead READ lastRead CONSTANT)
public:
    explicit QuickPath(const QString& path, QObject* parent = nullptr);

    // The path as given, with forward slashes.
    QString filePath() const;
    // qrc:/rest for a resource path ":/rest", otherwise a file URL.
    QUrl url() const;
    // The folder that holds the path.
    QuickPath* parentPath() const;
    // File name with all suffixes; the text after the last dot; before the first dot.
    QString name() const;
    QString suffix() const;
    // Everything after the first dot split at every dot, empty parts kept; a QStringList.
    QVariant suffixes() const;
    QString stem() const;
    bool isFile() const;
    bool isDir() const;
    double size() const;
    QDateTime birthTime() const;
    QDateTime lastModified() const;
    QDateTime lastRead() const;

    // Creates the folder with every missing parent.
    Q_INVOKABLE bool mkdir() const;
    // Removes the folder, which must be empty.
    Q_INVOKABLE bool rmdir() const;
    Q_INVOKABLE bool exists() const;
    // The absolute path.
    Q_INVOKABLE QObject* resolve() const;
    // Renames this path to target's; false without target.
    Q_INVOKABLE bool rename(QuickToolkit::QuickPath* target) const;
    // This path with each element of other appended as a further part, cleaned.
    Q_INVOKABLE QObject* joinpath(const QStringList& other) const;
    // The folder's entries matching the wildcard filters, "." and ".." included, sorted by
    // name without regard to case.
    Q_INVOKABLE QList<QObject*> glob(const QStringList& nameFilters) const;
    // Removes the file.
    Q_INVOKABLE bool unlink() const;
    // The whole file decoded; empty when the file does not open or no decoder has the name.
    Q_INVOKABLE QString readText(const QString& encoding) const;
    Q_INVOKABLE QString readText() const;

private:
    QString absolutePath() const;

    QFileInfo info;
};

} // namespace QuickToolkit
