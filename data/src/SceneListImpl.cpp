/*
 * Implements the scene list over a ConsoleDataList, where a scene's index is its position in that
 * list. Each change edits the in-memory list, emits scenesChanged with the index and, where there
 * is one, the new metadata, and then stores the scenes to m_consoleFile through ConsoleFiles. The
 * boolean results report whether that final store succeeded, so a false can follow a change that
 * already took effect in memory and was announced.
 */
#include "SceneManagement/SceneListImpl.h"

#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "ReadyFuture.h"
#include "SceneManagement/SceneListOperation.h"

namespace SceneManagement::Impl {

namespace {

const QString kIndex = QStringLiteral("index");
const QString kMetaData = QStringLiteral("metaData");
const QString kName = QStringLiteral("name");
const QString kComment = QStringLiteral("comment");

} // namespace

SceneListImpl::SceneListImpl(ConsoleDataList* scenes, ConsoleFiles* files, QString consoleFile,
                             QObject* parent)
    : SceneList(parent)
    , m_scenes(scenes)
    , m_files(files)
    , m_consoleFile(std::move(consoleFile)) {}

QList<SceneMetaData> SceneListImpl::scenes() const {
    QList<SceneMetaData> scenes;
    // Reserved once; metaDataAt then fills the list index by index.
    scenes.reserve(m_scenes->list().size());
    for (int index = 0; index < m_scenes->list().size(); ++index)
        scenes.append(metaDataAt(index));
    return scenes;
}

bool SceneListImpl::setMetaData(int index, QVariantMap metaData) {
    if (!isIndex(index))
        return false;
    // Only the name and comment keys are applied, to the scene's title and comment; other keys are
    // ignored.
    ConsoleData* scene = m_scenes->list().at(index);
    if (metaData.contains(kName))
        scene->setTitle(metaData.value(kName).toString());
    if (metaData.contains(kComment))
        scene->setComment(metaData.value(kComment).toString());
    emit scenesChanged(SceneListOperation::Modify,
                       {{kIndex, index}, {kMetaData, QVariant::fromValue(metaDataAt(index))}});
    return storeCurrentConsole();
}

bool SceneListImpl::remove(int index) {
    if (!isIndex(index) ||
        Tavo::failed(m_scenes->removeConsoleData(m_scenes->list().at(index)->uuid())))
        return false;
    emit scenesChanged(SceneListOperation::Remove, {{kIndex, index}});
    return storeCurrentConsole();
}

std::future<bool> SceneListImpl::recall(const QString& deviceID, int index) {
    // An index out of range resolves to false without touching the device.
    return Data::readyFuture(isIndex(index) && m_scenes->list().at(index)->recall(deviceID) == 0);
}

std::future<bool> SceneListImpl::save(const QString& deviceID, const QVariantMap& metaData) {
    if (m_scenes->addConsoleData(deviceID, metaData.value(kName).toString(),
                                 metaData.value(kComment).toString()) != 0)
        return Data::readyFuture(false);
    // The new scene is taken to be the last one in the list.
    const int index = int(m_scenes->list().size()) - 1;
    emit scenesChanged(SceneListOperation::Add,
                       {{kIndex, index}, {kMetaData, QVariant::fromValue(metaDataAt(index))}});
    // A failed store is reported as an error rather than false, because the scene already exists
    // in memory and was announced with its index.
    if (!storeCurrentConsole())
        return Data::failedFuture("The scene was taken, but the scenes could not be stored.");
    return Data::readyFuture(true);
}

bool SceneListImpl::storeCurrentConsole() {
    // The whole m_scenes list is passed on every store, not just the changed scene.
    return m_files->saveConsoleFile(QString(), m_consoleFile, m_scenes, false, false) == 0;
}

bool SceneListImpl::isIndex(int index) const {
    // Valid indices run from 0 to the list size minus one; an empty list has none.
    return index >= 0 && index < m_scenes->list().size();
}

SceneMetaData SceneListImpl::metaDataAt(int index) const {
    const ConsoleData* scene = m_scenes->list().at(index);
    return {scene->title(), scene->dateCreated(), scene->comment()};
}

} // namespace SceneManagement::Impl
