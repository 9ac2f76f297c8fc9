/*
 * Keeps the in-memory set of presets, keyed by preset ID, loaded from a factory folder and a user
 * folder of MBDF preset files, and writes, imports, exports and removes them. reload clears the
 * map and reads the factory folder before the user folder, so a user file whose ID is already
 * taken by a factory preset is skipped. Every read, whether from a folder, an imported file or
 * memory, goes through assignPreset, which checks the file's model and collects its preset info
 * and chunk blocks. New and imported presets are written to the user folder before they enter the
 * map, and writePresetFile builds every file in the same block order. Each entry records whether
 * it came from the factory folder, and removePreset refuses those.
 */
#include "Data/PresetDataList.h"

#include "Data/PresetData.h"
#include "DataLog.h"
#include "FILECACHE/DataFileFunctions.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFStatus.h"
#include "FILECACHE/PathFunctions.h"
#include "FILECACHE/PresetCategoryNames.h"
#include "PresetManagement/PresetCategoryID.h"
#include "PresetManagement/PresetCategoryMask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdint>

namespace {

using FILECACHE::MBDFStatus::Failure;

// Preset files are named by their preset ID plus kExtension; savePreset and removePreset both rely
// on this to reach the same file.
QString fileNameOf(const QString& presetID) {
    return presetID + QLatin1String(PresetDataList::kExtension);
}

// A file on disk is read in place; one of the resources (the factory presets) from its bytes.
Tavo::Status readMBDF(const QString& path, FILECACHE::MBDF& file) {
    // A leading ':' marks a Qt resource path, which is not on the file system, so those bytes are
    // read through QFile and parsed from memory instead of being opened by name.
    if (!path.startsWith(QLatin1Char(':')))
        return file.read(path.toStdString().c_str(), true);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return FILECACHE::MBDFStatus::IoError;
    const QByteArray bytes = source.readAll();
    return file.readFromMemory(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
}

// Takes preset from a preset file read (status).
Tavo::Status assignPreset(const FILECACHE::MBDF& file, Tavo::Status status, PresetData& preset) {
    // A failed read is passed on unchanged so callers can log its status; a readable file of
    // another model, or one that fails validate, becomes Failure.
    if (Tavo::failed(status))
        return status;
    if (!file.isModel(PresetDataList::kModel) || !file.validate())
        return Failure;

    QUuid uuid;
    FILECACHE::uuidFromBytes(uuid, file.uuid(), FILECACHE::MBDF::uuidLength());
    FILECACHE::MBDFPresetInfoBlock info;
    PresetData::Chunks chunks;
    // Blocks with other tags are ignored; any info or chunk block that fails to assign rejects the
    // whole file, and chunks keep their file order.
    for (auto it = file.blocksBegin(); it != file.blocksEnd(); ++it) {
        const std::string tag = (*it)->tag();
        if (tag == FILECACHE::MBDFPresetInfoBlock::kTag) {
            if (Tavo::failed(info.assign(**it)))
                return Failure;
        } else if (tag == FILECACHE::MBDFSmdChunkDataBlock::kTag) {
            auto chunk = std::make_unique<FILECACHE::MBDFSmdChunkDataBlock>();
            if (Tavo::failed(chunk->assign(**it)))
                return Failure;
            chunks.push_back(std::move(chunk));
        }
    }
    // A file whose info block is missing or invalid is refused even when its chunks read fine.
    if (!info.isValid())
        return Failure;
    // The uuid is taken from the file header, not from any block, and preset takes ownership of
    // the chunks.
    return preset.assign(uuid, info, std::move(chunks));
}

// Reads a preset file into preset.
Tavo::Status readPresetFile(const QString& path, PresetData& preset) {
    FILECACHE::MBDF file;
    return assignPreset(file, readMBDF(path, file), preset);
}

// The category whose name that is, or -1.
int categoryIDOf(const QString& categoryName) {
    const std::string name = categoryName.toStdString();
    // Exact, case-sensitive comparison against each of the Count category names; the index of the
    // match is the category ID, so the name at index 3 gives 3.
    for (int categoryID = 0; categoryID < PresetManagement::PresetCategoryID::Count; ++categoryID) {
        if (name == FILECACHE::PresetCategoryNames[static_cast<std::size_t>(categoryID)])
            return categoryID;
    }
    return -1;
}

} // namespace

PresetDataList::PresetDataList(QString factoryDir, QString userDir, QObject* parent)
    : QObject(parent)
    , m_factoryDir(std::move(factoryDir))
    , m_userDir(std::move(userDir)) {
    // Only the user folder is created, with any missing parents; the factory folder is only ever
    // read.
    QDir::root().mkpath(m_userDir);
}

PresetDataList::~PresetDataList() = default;

void PresetDataList::reload() {
    // Clearing first drops presets whose files are gone; the update signal is sent once, after
    // both folders are read.
    m_presets.clear();
    loadFolder(m_factoryDir, true);
    loadFolder(m_userDir, false);
    emit presetDataListUpdated();
}

void PresetDataList::loadFolder(const QString& folder, bool isFactory) {
    // Only regular files ending in kExtension are read; subfolders are not searched.
    const QStringList names =
        QDir(folder).entryList({QLatin1Char('*') + QLatin1String(kExtension)}, QDir::Files);
    for (const QString& name : names) {
        auto preset = std::make_unique<PresetData>();
        if (const Tavo::Status status = readPresetFile(folder + QLatin1Char('/') + name, *preset);
            Tavo::failed(status)) {
            qCWarning(lcDataFiles, "Skipping the preset file %s/%s (status %#x)",
                      qUtf8Printable(folder), qUtf8Printable(name), static_cast<unsigned>(status));
            continue;
        }
        const QString presetID = preset->presetID();
        // A duplicate ID keeps the entry loaded first, so between the two folders the factory copy
        // wins.
        if (m_presets.contains(presetID)) {
            qCWarning(lcDataFiles, "Skipping the preset file %s/%s: preset %s is already loaded",
                      qUtf8Printable(folder), qUtf8Printable(name), qUtf8Printable(presetID));
            continue;
        }
        m_presets.emplace(presetID, Entry{std::move(preset), isFactory});
    }
}

Tavo::Status PresetDataList::readPreset(std::span<const std::uint8_t> bytes, PresetData& preset) {
    FILECACHE::MBDF file;
    // Same parsing as a folder read, but from bytes in memory; nothing is added to the map.
    return assignPreset(file, file.readFromMemory(bytes, true), preset);
}

Tavo::Status PresetDataList::createPreset(const QString& deviceID, int categoryID,
                                          const QString& name, bool factoryOrigin) {
    // The category is checked before any device data is read.
    if (!PresetManagement::PresetCategoryID::isValid(categoryID))
        return Failure;
    auto preset = std::make_unique<PresetData>();
    if (const Tavo::Status status = preset->createFromDevice(QUuid::createUuid(), deviceID,
                                                             categoryID, name, factoryOrigin);
        Tavo::failed(status))
        return status;
    // Written before it is added, so a failed write leaves the list unchanged and the new preset
    // is dropped.
    if (const Tavo::Status status = savePreset(m_userDir, preset.get(), false);
        Tavo::failed(status))
        return status;
    const QString presetID = preset->presetID();
    m_presets.emplace(presetID, Entry{std::move(preset), false});
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status PresetDataList::savePreset(const QString& folder, const PresetData* preset,
                                        bool flagBit0) {
    if (!preset)
        return Failure;
    // The file goes into folder under the ID-based name, the same name removePreset later deletes.
    const QString fileName = fileNameOf(preset->presetID());
    const std::string path =
        FILECACHE::joinPath(folder.toStdString().c_str(), fileName.toStdString().c_str());
    return writePresetFile(path, fileName, *preset, flagBit0);
}

Tavo::Status PresetDataList::exportPreset(const QString& presetID, const QString& path) {
    const PresetData* preset = this->preset(presetID);
    if (!preset)
        return Failure;
    // The file info block records the exported file's own base name, not the ID-based name used in
    // the user folder.
    return writePresetFile(path.toStdString(), QFileInfo(path).fileName(), *preset, false);
}

Tavo::Status PresetDataList::importPreset(const QString& path, QString* presetID) {
    auto preset = std::make_unique<PresetData>();
    if (const Tavo::Status status = readPresetFile(path, *preset); Tavo::failed(status)) {
        qCWarning(lcDataFiles, "Not a readable preset file: %s (status %#x)", qUtf8Printable(path),
                  static_cast<unsigned>(status));
        return status;
    }
    // An import must name a known category and carry at least one chunk block.
    if (categoryIDOf(preset->category()) < 0 || preset->chunks().empty())
        return Failure;
    // An ID already in the map is not overwritten: the preset is rebuilt with deep copies of its
    // chunks and a fresh random uuid, keeping its info, and stored as a separate preset.
    if (m_presets.contains(preset->presetID())) {
        PresetData::Chunks chunks;
        for (const auto& chunk : preset->chunks()) {
            auto copy = std::make_unique<FILECACHE::MBDFSmdChunkDataBlock>();
            if (Tavo::failed(copy->assign(*chunk)))
                return Failure;
            chunks.push_back(std::move(copy));
        }
        auto renewed = std::make_unique<PresetData>();
        if (Tavo::failed(renewed->assign(QUuid::createUuid(), preset->info(), std::move(chunks))))
            return Failure;
        preset = std::move(renewed);
    }
    if (const Tavo::Status status = savePreset(m_userDir, preset.get(), false);
        Tavo::failed(status))
        return status;
    const QString id = preset->presetID();
    m_presets.emplace(id, Entry{std::move(preset), false});
    // presetID is optional; it receives the ID the preset was stored under, which may be the
    // renewed one.
    if (presetID)
        *presetID = id;
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status PresetDataList::writePresetFile(const std::string& path, const QString& fileName,
                                             const PresetData& preset, bool flagBit0) {
    // The header's uuid field is zero-filled and then written from the preset's uuid.
    std::array<std::uint8_t, FILECACHE::MBDF::uuidLength()> uuid{};
    FILECACHE::uuidToBytes(preset.uuid(), uuid.data(), static_cast<std::uint32_t>(uuid.size()));
    FILECACHE::MBDF file;
    // Statuses are OR-ed together so a failure in any step survives to the check before writing.
    Tavo::Status status =
        file.create(kFileType, kModel, 0, uuid.data(), static_cast<std::uint32_t>(uuid.size()));

    std::string date, time;
    // The date and time stamp is taken from m_clock() at the moment of writing.
    FILECACHE::toDateTimeStrings(m_clock(), date, time);
    FILECACHE::MBDFFileInfoBlock fileInfo;
    status |= fileInfo.setInfo(date, time, fileName.toStdString(), false, flagBit0);
    status |= file.addBlock(fileInfo);
    FILECACHE::MBDFPresetInfoBlock info;
    // origin and rating are narrowed to one byte each for the info block.
    status |= info.setInfo(preset.category().toStdString(), preset.name().toStdString(),
                           static_cast<std::uint8_t>(preset.origin()),
                           static_cast<std::uint8_t>(preset.rating()));
    status |= file.addBlock(info);
    for (const auto& chunk : preset.chunks())
        status |= file.addBlock(*chunk);

    // A file short of a block is not written over the previous one.
    if (Tavo::succeeded(status))
        status = file.write(path.c_str());
    if (Tavo::failed(status))
        qCWarning(lcDataFiles, "Could not write the preset file %s (status %#x)", path.c_str(),
                  static_cast<unsigned>(status));
    return status;
}

// Entries with no preset or with a category name outside the known list are never returned; a
// preset is listed when its category's bit is set in categoryMask, so a mask with no bits set
// gives an empty list.
QStringList PresetDataList::presetIDs(int categoryMask) const {
    QStringList ids;
    for (const auto& [presetID, entry] : m_presets) {
        if (!entry.preset)
            continue;
        const int categoryID = categoryIDOf(entry.preset->category());
        if (categoryID >= 0 &&
            (categoryMask & PresetManagement::PresetCategoryMask::bit(categoryID)))
            ids.append(presetID);
    }
    return ids;
}

// The pointer is owned by the map entry and becomes invalid once reload or removePreset drops it;
// unknown IDs give nullptr.
PresetData* PresetDataList::preset(const QString& presetID) const {
    const auto entry = m_presets.find(presetID);
    return entry == m_presets.end() ? nullptr : entry->second.preset.get();
}

bool PresetDataList::isFactoryPreset(const QString& presetID) const {
    const auto entry = m_presets.find(presetID);
    // Unknown IDs count as not factory.
    return entry != m_presets.end() && entry->second.isFactory;
}

Tavo::Status PresetDataList::removePreset(const QString& presetID) {
    const auto entry = m_presets.find(presetID);
    // A user file may carry a factory preset's uuid: it must not take the factory preset along.
    if (entry == m_presets.end() || !entry->second.preset || entry->second.isFactory)
        return Failure;
    // The file must be deleted first; if it is missing or cannot be removed, the entry stays in
    // the map.
    if (!QDir(m_userDir).remove(fileNameOf(presetID)))
        return Failure;
    m_presets.erase(entry);
    return FILECACHE::MBDFStatus::Ok;
}
