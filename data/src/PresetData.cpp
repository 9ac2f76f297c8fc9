/*
 * Holds one preset: an info block with its category, name, origin and rating, plus SMD chunk
 * blocks holding the library area bytes of its category. createFrom fills the info block and
 * captures the category's library area from a parameter database as one chunk named after the
 * slot. recallInto writes each chunk back into the area its name maps to. The forms that take a
 * device id look the device up first. The readers return empty or zero while the info block is
 * invalid.
 */
#include "Data/PresetData.h"

#include "Data/KZ16DeviceLookup.h"
#include "FILECACHE/MBDFStatus.h"
#include "FILECACHE/PresetCategoryNames.h"
#include "KZ16/KZ16AbstractDevice.h"
#include "PresetManagement/PresetCategoryID.h"
#include "PresetManagement/PresetSlots.h"
#include "Tavo/ChangeSource.h"

#include <vector>

using FILECACHE::MBDFStatus::Failure;

PresetData::PresetData() = default;

Tavo::Status PresetData::assign(const QUuid& uuid, const FILECACHE::MBDFAbstractBlock& info,
                                Chunks chunks) {
    // The uuid and the chunks are replaced before the info is assigned, so they change even when
    // that assign fails; the result is the assign's status.
    m_uuid = uuid;
    m_chunks = std::move(chunks);
    return m_info.assign(info);
}

QString PresetData::category() const {
    return m_info.isValid() ? QString::fromStdString(m_info.categoryName()) : QString();
}

QString PresetData::name() const {
    return m_info.isValid() ? QString::fromStdString(m_info.presetName()) : QString();
}

int PresetData::origin() const {
    return m_info.isValid() ? m_info.origin() : 0;
}

int PresetData::rating() const {
    return m_info.isValid() ? m_info.rating() : 0;
}

Tavo::Status PresetData::setName(const QString& name) {
    // No name can be set before the info block is valid.
    if (!m_info.isValid())
        return Failure;
    return m_info.setPresetName(name.toStdString());
}

Tavo::Status PresetData::createFromDevice(const QUuid& uuid, const QString& deviceID,
                                          int categoryID, const QString& name, bool factoryOrigin) {
    const auto device = Data::findKZ16Device(deviceID);
    if (!device)
        return Failure;
    return createFrom(uuid, device->db(), categoryID, name, factoryOrigin);
}

Tavo::Status PresetData::createFrom(const QUuid& uuid, const KZ16::KZ16ParameterDB& db,
                                    int categoryID, const QString& name, bool factoryOrigin) {
    // The range check also guards the PresetCategoryNames index below it.
    if (!PresetManagement::PresetCategoryID::isValid(categoryID))
        return Failure;
    m_uuid = uuid;
    // The preset starts with a rating of 0; its origin is factory or user as asked.
    const Tavo::Status status = m_info.setInfo(
        FILECACHE::PresetCategoryNames[static_cast<std::size_t>(categoryID)], name.toStdString(),
        factoryOrigin ? FILECACHE::MBDFPresetInfoBlock::kFactoryOrigin
                      : FILECACHE::MBDFPresetInfoBlock::kUserOrigin,
        0);
    // When the capture fails after this point, the new info stays set and the old chunks stay in
    // place.
    if (Tavo::failed(status))
        return status;
    return captureFrom(db, categoryID);
}

Tavo::Status PresetData::captureFromDevice(const QString& deviceID, int categoryID) {
    const auto device = Data::findKZ16Device(deviceID);
    if (!device)
        return Failure;
    return captureFrom(device->db(), categoryID);
}

Tavo::Status PresetData::captureFrom(const KZ16::KZ16ParameterDB& db, int categoryID) {
    // An id outside 0 to 9 gives an empty slot name and so Failure; a slot with no library area
    // fails the same way.
    const std::string slot = PresetManagement::presetSlotName(categoryID);
    const std::string area = PresetManagement::libraryAreaName(slot);
    if (slot.empty() || area.empty())
        return Failure;
    const std::vector<char> bytes = db.getChunkData(area.c_str());
    // An empty area gives no chunk, and the old chunks are kept.
    if (bytes.empty())
        return Failure;
    auto chunk = std::make_unique<FILECACHE::MBDFSmdChunkDataBlock>();
    if (Tavo::failed(chunk->setChunk(slot, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                     static_cast<std::uint32_t>(bytes.size()))))
        return Failure;
    // The old chunks are dropped only after the new chunk was built, so a failed capture leaves
    // them in place.
    m_chunks.clear();
    m_chunks.push_back(std::move(chunk));
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status PresetData::recall(const QString& deviceID) {
    if (!m_info.isValid())
        return Failure;
    const auto device = Data::findKZ16Device(deviceID);
    if (!device)
        return Failure;
    return recallInto(device->db());
}

Tavo::Status PresetData::recallInto(KZ16::KZ16ParameterDB& db) {
    if (!m_info.isValid())
        return Failure;
    Tavo::Status result = FILECACHE::MBDFStatus::Ok;
    // Every chunk is tried even after one fails. Any failure makes the whole result Failure, but
    // the chunks already written stay written.
    for (const auto& chunk : m_chunks) {
        const std::string area = PresetManagement::libraryAreaName(chunk->chunkName());
        // A size field that claims more than the block holds is not believed.
        const std::uint64_t size = chunk->chunkSize();
        // For example, a size field of 100 is believed only when the block's second part holds at
        // least 100 plus kChunkHeaderSize bytes. A size of 0 is never believed.
        const bool held = size > 0 && size + FILECACHE::MBDFSmdChunkDataBlock::kChunkHeaderSize <=
                                          chunk->part2Size();
        std::vector<char> bytes(held ? size : 0);
        const bool read =
            held && Tavo::succeeded(chunk->chunkData(reinterpret_cast<std::uint8_t*>(bytes.data()),
                                                     static_cast<std::uint32_t>(bytes.size())));
        // Short-circuiting means the area is written only when the bytes were read and the chunk
        // name maps to an area.
        if (!read || area.empty() || !db.setChunkData(bytes, area.c_str(), nullptr))
            result = Failure;
    }
    // Listeners are told even after a failure, because earlier chunks may already have changed the
    // memory.
    const Tavo::ChangeSource source{this, Tavo::ChangeSource::Bulk};
    db.notifyChanges(&source);
    return result;
}
