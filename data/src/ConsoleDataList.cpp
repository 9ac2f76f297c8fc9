/*
 * Owns the scene snapshots of a console as heap-allocated ConsoleData objects, kept in insertion
 * order and unique by identity. New snapshots come from a device through addConsoleData or from
 * file blocks through appendBlock, and both pass through append, which drops failed or duplicate
 * ones. Each listed snapshot's consoleDataUpdated is forwarded. List changes emit
 * consoleDataListUpdated, except appendBlock with notify false, which lets a file reader emit once
 * after many appends.
 */
#include "Data/ConsoleDataList.h"

#include "Data/ConsoleData.h"
#include "FILECACHE/MBDFStatus.h"

#include <algorithm>

ConsoleDataList::ConsoleDataList() = default;

ConsoleDataList::~ConsoleDataList() {
    // The list owns its snapshots, so clear deletes them here.
    clear();
}

void ConsoleDataList::setDeviceID(const QString& deviceID) {
    m_deviceID = deviceID;
    // Emits even when the id did not change.
    emit deviceIDUpdated();
}

Tavo::Status ConsoleDataList::addConsoleData(const QString& deviceID, const QString& title,
                                             const QString& comment) {
    auto* scene = new ConsoleData;
    // m_clock gives the capture moment, and that moment's second takes part in the identity.
    const Tavo::Status status = scene->captureFromDevice(deviceID, title, comment, m_clock());
    const Tavo::Status result = append(scene, status);
    if (Tavo::succeeded(result))
        emit consoleDataListUpdated();
    return result;
}

Tavo::Status ConsoleDataList::appendBlock(const FILECACHE::MBDFAbstractBlock* block, bool notify) {
    if (!block)
        return FILECACHE::MBDFStatus::Failure;
    auto* scene = new ConsoleData;
    const Tavo::Status result = append(scene, scene->setBlock(*block));
    if (Tavo::succeeded(result) && notify)
        emit consoleDataListUpdated();
    return result;
}

// Takes ownership of scene in every case. It deletes the snapshot when status failed or when its
// identity is already listed; a duplicate returns Failure even if the capture succeeded. Only an
// accepted snapshot gets its signal forwarded.
Tavo::Status ConsoleDataList::append(ConsoleData* scene, Tavo::Status status) {
    const QString identity = scene->uuid();
    const bool listed =
        std::any_of(m_scenes.cbegin(), m_scenes.cend(),
                    [&](const ConsoleData* other) { return other->uuid() == identity; });
    if (listed || Tavo::failed(status)) {
        delete scene;
        return listed ? FILECACHE::MBDFStatus::Failure : status;
    }
    connect(scene, &ConsoleData::consoleDataUpdated, this, &ConsoleDataList::consoleDataUpdated);
    m_scenes.append(scene);
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status ConsoleDataList::removeConsoleData(const QString& uuid) {
    // stable_partition moves every snapshot with this uuid to the end and keeps the others in
    // their order. All of the moved snapshots are then deleted and erased.
    const auto removed =
        std::stable_partition(m_scenes.begin(), m_scenes.end(),
                              [&](const ConsoleData* scene) { return scene->uuid() != uuid; });
    if (removed == m_scenes.end())
        return FILECACHE::MBDFStatus::Failure;
    qDeleteAll(removed, m_scenes.end());
    m_scenes.erase(removed, m_scenes.end());
    emit consoleDataListUpdated();
    return FILECACHE::MBDFStatus::Ok;
}

void ConsoleDataList::clear() {
    // Emits nothing; callers such as fillList announce the change themselves.
    qDeleteAll(m_scenes);
    m_scenes.clear();
}
