/*
 * Wraps a QFileInfo so QML can read a path's parts, type, size and times, change the file system,
 * and derive further paths. Each derived path is a new parentless QuickPath. Lists and property
 * reads set script ownership explicitly through ownedByScript. File information comes from the one
 * QFileInfo built in the constructor.
 */
#include "QuickToolkit/QuickPath.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QStringDecoder>

namespace QuickToolkit {

namespace {

// The engine only takes parentless objects returned directly from an invokable method, so objects
// in a list or from a property need their ownership set here.
QuickPath* ownedByScript(QuickPath* path) {
    QQmlEngine::setObjectOwnership(path, QQmlEngine::JavaScriptOwnership);
    return path;
}

} // namespace

QuickPath::QuickPath(const QString& path, QObject* parent)
    : QObject(parent)
    , info(path) {}

QString QuickPath::filePath() const {
    return info.filePath();
}

QUrl QuickPath::url() const {
    const QString path = filePath();
    // Example: ":/sounds/a.wav" becomes "qrc:/sounds/a.wav".
    if (path.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

QuickPath* QuickPath::parentPath() const {
    // A property read hands the engine no ownership, so it is given explicitly.
    return ownedByScript(new QuickPath(info.path()));
}

QString QuickPath::name() const {
    return info.fileName();
}

QString QuickPath::suffix() const {
    return info.suffix();
}

QVariant QuickPath::suffixes() const {
    // Example: "a.tar.gz" gives ["tar", "gz"] and "a..b" gives ["", "b"]. A name with no dot gives
    // one empty string.
    return info.completeSuffix().split(QLatin1Char('.'));
}

QString QuickPath::stem() const {
    return info.baseName();
}

bool QuickPath::isFile() const {
    return info.isFile();
}

bool QuickPath::isDir() const {
    return info.isDir();
}

double QuickPath::size() const {
    return double(info.size());
}

QDateTime QuickPath::birthTime() const {
    return info.birthTime();
}

QDateTime QuickPath::lastModified() const {
    return info.lastModified();
}

QDateTime QuickPath::lastRead() const {
    return info.lastRead();
}

QString QuickPath::absolutePath() const {
    return info.absoluteFilePath();
}

// Goes through QDir::root() with the absolute path, so a relative path is resolved against the
// current folder, not a stored folder.
bool QuickPath::mkdir() const {
    return QDir::root().mkpath(absolutePath());
}

bool QuickPath::rmdir() const {
    return QDir::root().rmdir(absolutePath());
}

bool QuickPath::exists() const {
    return info.exists();
}

// An invokable's parentless return value is taken by the engine without an explicit ownership
// call.
QObject* QuickPath::resolve() const {
    return new QuickPath(absolutePath());
}

bool QuickPath::rename(QuickPath* target) const {
    return target && QDir::root().rename(absolutePath(), target->absolutePath());
}

QObject* QuickPath::joinpath(const QStringList& other) const {
    QString joined = filePath();
    // For example, "a" joined with ["b", "../c"] becomes "a/b/../c" and is cleaned to "a/c".
    // cleanPath also turns native separators into "/".
    for (const QString& part : other)
        joined += QDir::separator() + part;
    return new QuickPath(QDir::cleanPath(joined));
}

QList<QObject*> QuickPath::glob(const QStringList& nameFilters) const {
    QList<QObject*> entries;
    // Uses QDir's default filter and sort. A relative filePath is read against the current folder.
    for (const QFileInfo& entry : QDir(filePath()).entryInfoList(nameFilters))
        entries.append(ownedByScript(new QuickPath(entry.filePath())));
    return entries;
}

bool QuickPath::unlink() const {
    return QDir::root().remove(absolutePath());
}

QString QuickPath::readText(const QString& encoding) const {
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The encoding name is looked up as given, e.g. "UTF-16" or "ISO-8859-1".
    QStringDecoder decoder(encoding.toUtf8().constData());
    if (!decoder.isValid())
        return {};
    return decoder.decode(file.readAll());
}

QString QuickPath::readText() const {
    return readText(QStringLiteral("UTF-8"));
}

} // namespace QuickToolkit
