#include "ConsoleFileManagement/ConsoleFileListImpl.h"

#include "Data/ConsoleFiles.h"
#include "ReadyFuture.h"
#include "SceneManagement/SceneList.h"
#include "SceneManagement/SceneListOperation.h"

namespace ConsoleFileManagement::Impl {

ConsoleFileListImpl::ConsoleFileListImpl(SceneManagement::SceneList* sceneList, ConsoleFiles* files,
                                         ConsoleDataList* scenes, QString consoleFile,
                                         QObject* parent)
    : ConsoleFileList(parent)
    , m_sceneList(sceneList)
    , m_files(files)
    , m_scenes(scenes)
    , m_consoleFile(std::move(consoleFile)) {}

std::future<bool> ConsoleFileListImpl::importFile(const QString& localPath) {
    if (m_files->loadConsoleFile(QString(), localPath, m_scenes) != 0)
        return Data::readyFuture(false);
    emit m_sceneList->scenesChanged(SceneManagement::SceneListOperation::Refresh, {});
    if (m_files->saveConsoleFile(QString(), m_consoleFile, m_scenes, false, false) != 0)
        return Data::failedFuture("The scenes were imported, but they could not be stored.");
    return Data::readyFuture(true);
}

std::future<bool> ConsoleFileListImpl::exportFile(const QString& localPath) {
    return Data::readyFuture(
        m_files->saveConsoleFile(QString(), localPath, m_scenes, false, false) == 0);
}

} // namespace ConsoleFileManagement::Impl
