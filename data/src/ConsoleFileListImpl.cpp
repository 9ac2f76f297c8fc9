/*
 * Implements the console file list over ConsoleFiles and the shared ConsoleDataList. Named files
 * live in the ConsoleFiles folder, while m_consoleFile is the current console file that holds the
 * scenes in use and is kept out of the list. Import and load replace the scenes, tell the scene
 * list to refresh and then rewrite the current file; save and export write the scenes out. Each
 * result is already decided when the future is returned.
 */
#include "ConsoleFileManagement/ConsoleFileListImpl.h"

#include "Data/ConsoleFiles.h"
#include "FILECACHE/PathFunctions.h"
#include "ReadyFuture.h"
#include "SceneManagement/SceneList.h"
#include "SceneManagement/SceneListOperation.h"

#include <QDir>
#include <QFileInfo>

namespace ConsoleFileManagement::Impl {

ConsoleFileListImpl::ConsoleFileListImpl(SceneManagement::SceneList* sceneList, ConsoleFiles* files,
                                         ConsoleDataList* scenes, QString consoleFile,
                                         QObject* parent)
    : ConsoleFileList(parent)
    , m_sceneList(sceneList)
    , m_files(files)
    , m_scenes(scenes)
    , m_consoleFile(std::move(consoleFile)) {
    // Folder rescans reach QML as filesChanged; scanning here fills the list before QML first
    // reads it.
    connect(m_files, &ConsoleFiles::consoleFileInfoListUpdated, this,
            &ConsoleFileList::filesChanged);
    m_files->scanFolder();
}

std::future<bool> ConsoleFileListImpl::importFile(const QString& localPath) {
    // A file that fails to read leaves the scenes as they were, because the list is cleared only
    // after a successful read.
    if (m_files->loadConsoleFile(QString(), localPath, m_scenes) != 0)
        return Data::readyFuture(false);
    // Refresh comes before storing, since the scenes have changed whether or not the current file
    // can be rewritten; a failed store becomes an error result.
    emit m_sceneList->scenesChanged(SceneManagement::SceneListOperation::Refresh, {});
    if (m_files->saveConsoleFile(QString(), m_consoleFile, m_scenes, false, false) != 0)
        return Data::failedFuture("The scenes were imported, but they could not be stored.");
    return Data::readyFuture(true);
}

std::future<bool> ConsoleFileListImpl::exportFile(const QString& localPath) {
    return Data::readyFuture(
        m_files->saveConsoleFile(QString(), localPath, m_scenes, false, false) == 0);
}

QVariantList ConsoleFileListImpl::files() const {
    const QString current = QFileInfo(m_consoleFile).fileName();
    QVariantList files;
    QString previous;
    for (const ConsoleFileInfo& info : m_files->fileInfoList()) {
        // A file holds one file-info record; a second one adds no file.
        if (info.fileName == current || info.fileName == previous)
            continue;
        previous = info.fileName;
        files.append(QVariantMap{
            {QStringLiteral("fileName"), info.fileName},
            {QStringLiteral("name"),
             info.fileName.chopped(qsizetype(sizeof ConsoleFiles::kExtension) - 1)},
            {QStringLiteral("created"), info.created},
        });
    }
    return files;
}

std::future<bool> ConsoleFileListImpl::saveFile(const QString& name) {
    const QString fileName = name + QLatin1String(ConsoleFiles::kExtension);
    // Refuses a name that is not a plain file name, a name starting with a dot, or a name that
    // would land on the current console file.
    if (!FILECACHE::isPlainFileName(name.toStdString()) || name.startsWith(QLatin1Char('.')) ||
        fileName == QFileInfo(m_consoleFile).fileName())
        return Data::readyFuture(false);
    return Data::readyFuture(
        m_files->saveConsoleFile(m_files->folder(), fileName, m_scenes, false, false) == 0);
}

std::future<bool> ConsoleFileListImpl::loadFile(const QString& fileName) {
    if (!isListed(fileName))
        return Data::readyFuture(false);
    // A listed file is loaded as an import from the folder, so it also replaces the scenes and
    // rewrites the current file.
    return importFile(m_files->folder() + QLatin1Char('/') + fileName);
}

bool ConsoleFileListImpl::removeFile(const QString& fileName) {
    // Only listed files are removed. The rescan that follows emits filesChanged through the
    // connection made in the constructor.
    if (!isListed(fileName) || !QDir(m_files->folder()).remove(fileName))
        return false;
    m_files->scanFolder();
    return true;
}

bool ConsoleFileListImpl::isListed(const QString& fileName) const {
    // indexOf answers from the index built by the last scan.
    return m_files->indexOf(fileName) >= 0 && fileName != QFileInfo(m_consoleFile).fileName();
}

} // namespace ConsoleFileManagement::Impl
