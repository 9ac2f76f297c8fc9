/*
 * Keeps an in-memory list of the sound-pad files in one folder, sorted oldest first, and lets QML
 * add, remove, rename, recall, import and export them. Each change goes to disk first, through a
 * SoundPadFileData entry or the MBDF helpers. Only then is the list changed and
 * soundPadFileDataListUpdated emitted with Refresh, Add, Remove or Modify and the affected index.
 * The QML-facing overloads run a status-returning worker to completion, wrap its result in an
 * already-ready std::future<bool>, and hand that with a JavaScript callback to
 * Data::callWhenReady. An import extracts and checks every file in temporary folders before any
 * listed file is replaced, then reloads the folder.
 */
#include "Data/SoundPadFileDataList.h"

#include "Data/CallWhenReady.h"
#include "DataLog.h"
#include "FILECACHE/DataFileFunctions.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFFileBlock.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFPadWavBlock.h"
#include "FILECACHE/MBDFSmdChunkDataBlock.h"
#include "FILECACHE/MBDFStatus.h"
#include "FILECACHE/PathFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <string>

namespace {

using FILECACHE::MBDF;

// Returned for every refusal that has no more specific status: a bad index, a missing folder, a
// full list or a rejected import.
constexpr Tavo::Status kFailure = FILECACHE::MBDFStatus::Failure;
constexpr char kFileType[] = "Pad";
constexpr char kModel[] = "KZ16";
constexpr char kExportedFileBlockName[] = "PadFile";
// Passed to storeFile as its level argument for every exported entry.
constexpr int kExportLevel = 6;

// Paths reach the FILECACHE functions as bytes in Qt's local file-name encoding, produced by
// QFile::encodeName.
std::string nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The work has already run synchronously, so the future is ready at once. Its value is true only
// when the status equals Ok itself; the comparison is direct and does not go through
// Tavo::succeeded.
std::future<bool> outcome(Tavo::Status status) {
    std::promise<bool> promise;
    promise.set_value(status == FILECACHE::MBDFStatus::Ok);
    return promise.get_future();
}

// The stored names of an exported file's "#FILE" blocks, in file order, when the whole file
// may replace the listed files: an export of model "KZ16" (file type "Pad", without the pad
// parameters or sounds of a single sound-pad file) whose every name stays inside the folder.
bool exportedFileNames(const MBDF& file, std::vector<std::string>& names) {
    // Model, validity and top block name are checked before any block is read, so a foreign or
    // damaged file yields false with names untouched.
    if (!file.isModel(kModel) || !file.validate() || file.topBlock().name() != kFileType)
        return false;
    for (auto it = file.blocksBegin(); it != file.blocksEnd(); ++it) {
        const std::string identifier = (*it)->identifierText();
        // A block carrying pad sound data means the file is a single sound-pad file, not an export
        // of several, so the whole file is refused.
        if (identifier == FILECACHE::MBDFSmdChunkDataBlock::kTag ||
            identifier == FILECACHE::MBDFPadWavBlock::kTag)
            return false;
        if (identifier != FILECACHE::MBDFFileBlock::kTag)
            continue;
        FILECACHE::MBDFFileBlock block;
        if (Tavo::failed(block.assign(**it)))
            return false;
        const std::string name = block.storedName();
        // A name with any folder part is refused here, before extraction or any move uses it.
        if (!FILECACHE::isPlainFileName(name))
            return false;
        // Duplicate names are kept here; importExport sorts them and drops the repeats.
        names.push_back(name);
    }
    return true;
}

// Moves the named files from one folder into another, in order, until a move fails; moved
// lists those that went.
Tavo::Status moveFiles(const std::vector<std::string>& names, const std::string& from,
                       const std::string& to, std::vector<std::string>& moved) {
    for (const std::string& name : names) {
        // On the first failure the remaining names are left unmoved and moved ends at the last
        // success, so the caller can undo exactly the moves that went.
        if (const Tavo::Status result = FILECACHE::replaceFile(from + '/' + name, to + '/' + name);
            Tavo::failed(result))
            return result;
        moved.push_back(name);
    }
    return FILECACHE::MBDFStatus::Ok;
}

} // namespace

SoundPadFileDataList::SoundPadFileDataList(QObject* parent)
    : QObject(parent) {}

SoundPadFileDataList::~SoundPadFileDataList() = default;

// Gives null for an index outside the list. The pointer stays owned by the list and no longer
// points at a listed entry after a reload or a remove.
const SoundPadFileData* SoundPadFileDataList::entry(int index) const {
    return isIndex(index) ? m_entries[std::size_t(index)].get() : nullptr;
}

// An empty folder path counts as missing, and so does a path that names something other than a
// folder.
bool SoundPadFileDataList::folderExists() const {
    return !m_soundPadFileDir.isEmpty() && QFileInfo(m_soundPadFileDir).isDir();
}

// Gives one map per entry in list order, so the indices QML sees match those taken by remove,
// recall, renameTitle and soundDataList.
QVariantList SoundPadFileDataList::soundPadFileDataList() const {
    QVariantList list;
    for (const auto& entry : m_entries)
        list.append(QVariantMap{
            {QStringLiteral("name"), entry->title()},
            {QStringLiteral("date"), entry->created().toString(Qt::TextDate)},
            {QStringLiteral("uuid"), entry->uuid().toString()},
        });
    return list;
}

// Reloads even when the folder is unchanged, so setting the same path again rereads its files.
void SoundPadFileDataList::setSoundPadFileDir(const QString& folder) {
    m_soundPadFileDir = folder;
    reloadCurrentSoundPadFilesDir();
}

void SoundPadFileDataList::reloadCurrentSoundPadFilesDir() {
    // With no usable folder the list is emptied. Refresh is emitted only if something was listed,
    // so repeated calls on a missing folder emit nothing.
    if (!folderExists()) {
        // Nothing of an earlier folder stays listed.
        if (!m_entries.empty()) {
            m_entries.clear();
            emit soundPadFileDataListUpdated(Refresh, {});
        }
        return;
    }
    const QStringList names =
        QDir(m_soundPadFileDir).entryList(QStringList{QStringLiteral("*.kz16pad")});
    // Every entry is rebuilt from disk, so pointers taken from entry() before this call are no
    // longer listed.
    m_entries.clear();
    for (const QString& name : names) {
        auto entry = std::make_unique<SoundPadFileData>();
        // A file that fails to load is logged with its status and left out; the rest of the folder
        // still loads.
        if (const Tavo::Status status = entry->load(m_soundPadFileDir, name);
            Tavo::failed(status)) {
            qCWarning(lcDataFiles, "Skipping the sound-pad file %s (status %#x)",
                      qUtf8Printable(m_soundPadFileDir + QLatin1Char('/') + name),
                      static_cast<unsigned>(status));
            continue;
        }
        // After every entry created at the same time or earlier: oldest first, ties by name.
        const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), entry->created(),
                                         [](const QDateTime& created, const auto& listed) {
                                             // upper_bound places a new entry after every listed
                                             // entry with the same time. Loading a (10:00), b
                                             // (09:00) and c (10:00) in that order gives b, a, c.
                                             return created < listed->created();
                                         });
        m_entries.insert(at, std::move(entry));
    }
    // Refresh is emitted even when the folder holds no sound-pad file, so QML clears its view.
    emit soundPadFileDataListUpdated(Refresh, {});
}

Tavo::Status SoundPadFileDataList::add(const QString& deviceID, const QString& title,
                                       const QVariantList& dataList) {
    // A full list or a missing folder is refused before anything is written.
    if (count() >= kMaxAddedEntries || !folderExists())
        return kFailure;
    auto entry = std::make_unique<SoundPadFileData>();
    // createFromDevice writes the new file into the folder; the entry is listed only if that
    // succeeds.
    const Tavo::Status result =
        entry->createFromDevice(m_soundPadFileDir, deviceID, title, dataList);
    if (Tavo::failed(result))
        return result;
    // The same pad set was written over its own file.
    if (std::any_of(m_entries.begin(), m_entries.end(),
                    [&entry](const auto& listed) { return listed->uuid() == entry->uuid(); }))
        return kFailure;
    // The entry is appended at the end, so the Add signal's index is count() - 1; no re-sort
    // happens until the next reload.
    m_entries.push_back(std::move(entry));
    emit soundPadFileDataListUpdated(
        Add, {{QStringLiteral("index"), count() - 1}, {QStringLiteral("name"), title}});
    return result;
}

Tavo::Status SoundPadFileDataList::remove(int index) {
    // The file must be removed first. If removeFile fails, the entry stays listed and nothing is
    // emitted.
    if (!isIndex(index) || Tavo::failed(m_entries[std::size_t(index)]->removeFile()))
        return kFailure;
    m_entries.erase(m_entries.begin() + index);
    emit soundPadFileDataListUpdated(Remove, {{QStringLiteral("index"), index}});
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status SoundPadFileDataList::importExport(const QString& localPath) {
    if (!folderExists())
        return kFailure;
    MBDF file;
    std::vector<std::string> names;
    // A file that cannot be read, or is not an acceptable export, is refused before any temporary
    // folder is created.
    if (Tavo::failed(file.read(nativePath(localPath).c_str())) || !exportedFileNames(file, names))
        return kFailure;
    // No more sets than the list keeps, each capped below: many blocks cannot fill the disk.
    if (names.size() > std::size_t(kMaxAddedEntries))
        return kFailure;

    // Everything is extracted aside and loaded there first, so that a file that cannot be
    // extracted, is larger than a pad set or is no pad set costs no listed file.
    const QTemporaryDir staging(m_soundPadFileDir + QStringLiteral("/.import-XXXXXX"));
    // QTemporaryDir deletes the staging folder and everything extracted into it when it goes out
    // of scope, on every return path below.
    if (!staging.isValid())
        return FILECACHE::MBDFStatus::IoError;
    const std::string stagingFolder = nativePath(staging.path());
    for (auto it = file.blocksBegin(); it != file.blocksEnd(); ++it) {
        // Every #FILE block is extracted, each capped at kMaxFileSize. The first failed extraction
        // returns its status with no listed file touched.
        if ((*it)->identifierText() != FILECACHE::MBDFFileBlock::kTag)
            continue;
        if (const Tavo::Status result = FILECACHE::MBDFFileBlock::extractFile(
                **it, stagingFolder.c_str(), SoundPadFileData::kMaxFileSize);
            Tavo::failed(result))
            return result;
    }
    // std::unique drops only adjacent repeats, hence the sort. Without it a name stored twice
    // would be loaded and moved twice.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names) {
        // Loading here only proves that each extracted file is a sound-pad file; the loaded data
        // is discarded.
        SoundPadFileData extracted;
        if (const Tavo::Status status =
                extracted.load(staging.path(), QFile::decodeName(name.c_str()));
            Tavo::failed(status)) {
            qCWarning(lcDataFiles, "Not importing %s: its file %s is no sound-pad file",
                      qUtf8Printable(localPath), name.c_str());
            return kFailure;
        }
    }

    // The listed files go aside and the new ones come in; the old ones are deleted only once
    // every move succeeded, and put back otherwise.
    QTemporaryDir aside(m_soundPadFileDir + QStringLiteral("/.replaced-XXXXXX"));
    if (!aside.isValid())
        return FILECACHE::MBDFStatus::IoError;
    const std::string folder = nativePath(m_soundPadFileDir);
    const std::string asideFolder = nativePath(aside.path());
    // setAside and movedIn record only the moves that completed, so a failure undoes exactly
    // those.
    std::vector<std::string> listed, setAside, movedIn;
    // Only files of listed entries are set aside. A file that failed to load during the last
    // reload stays in the folder.
    for (const auto& entry : m_entries)
        listed.push_back(nativePath(entry->fileName()));
    // Every listed file goes aside before any new file comes in; the second call runs only if the
    // first moved all of them.
    Tavo::Status result = moveFiles(listed, folder, asideFolder, setAside);
    if (Tavo::succeeded(result))
        result = moveFiles(names, stagingFolder, folder, movedIn);
    // The undo runs in two steps: files that came in are deleted, then the set-aside files are
    // moved back. If any move back fails, the aside folder is kept on disk and its path is logged,
    // so those files are not deleted with it.
    if (Tavo::failed(result)) {
        for (const std::string& name : movedIn)
            FILECACHE::removeFile(folder + '/' + name);
        bool restored = true;
        for (const std::string& name : setAside)
            restored &= Tavo::succeeded(
                FILECACHE::replaceFile(asideFolder + '/' + name, folder + '/' + name));
        if (!restored) {
            aside.setAutoRemove(false);
            qCWarning(lcDataFiles, "Could not put the sound-pad files back from %s",
                      asideFolder.c_str());
        }
    }
    // The list shows what the folder now holds (also when a listed file had gone).
    reloadCurrentSoundPadFilesDir();
    // On success the aside folder, holding the replaced files, is deleted when aside goes out of
    // scope after this return.
    return result;
}

// Each step's status is OR-ed into result, and the file is written only if the combination does
// not count as failed. An empty list still gives an export holding just the info block.
Tavo::Status SoundPadFileDataList::writeExport(const QString& localPath) const {
    MBDF file;
    std::array<std::uint8_t, MBDF::uuidLength()> uuid{};
    FILECACHE::newUuidBytes(uuid.data(), MBDF::uuidLength());
    Tavo::Status result = file.create(kFileType, kModel, 0, uuid.data(), MBDF::uuidLength());
    std::string date, time;
    FILECACHE::toDateTimeStrings(QDateTime::currentDateTime(), date, time);
    FILECACHE::MBDFFileInfoBlock info;
    result |= info.setInfo(date, time, std::string(), false, false);
    result |= file.addBlock(info);
    for (const auto& entry : m_entries) {
        // Streamed from the entry's file when the export is written.
        FILECACHE::MBDFFileBlock block;
        result |=
            block.storeFile(kExportedFileBlockName, false, nativePath(entry->folder()).c_str(),
                            nativePath(entry->fileName()).c_str(), false, kExportLevel, 0);
        result |= file.addBlock(block);
    }
    if (Tavo::failed(result))
        return result;
    return result | file.write(nativePath(localPath).c_str());
}

std::future<bool> SoundPadFileDataList::addSoundPadFileData(const QString& deviceID,
                                                            const QString& title,
                                                            const QVariantList& dataList) {
    // Synchronous despite the future: add has finished before this returns.
    return outcome(add(deviceID, title, dataList));
}

std::future<bool> SoundPadFileDataList::removeSoundPadFileData(int index) {
    return outcome(remove(index));
}

std::future<bool> SoundPadFileDataList::importFile(const QString& localPath) {
    return outcome(importExport(localPath));
}

std::future<bool> SoundPadFileDataList::exportFile(const QString& localPath) {
    return outcome(writeExport(localPath));
}

std::future<bool> SoundPadFileDataList::recall(int index, const QString& deviceID) {
    // An index outside the list gives a future holding false, and no entry is asked to recall.
    return outcome(isIndex(index) ? m_entries[std::size_t(index)]->recall(deviceID) : kFailure);
}

void SoundPadFileDataList::renameTitle(int index, const QString& title) {
    if (!isIndex(index))
        return;
    SoundPadFileData& entry = *m_entries[std::size_t(index)];
    // A bad index or a failed rename emits nothing. Modify carries entry.title(), read back after
    // the rename.
    if (Tavo::succeeded(entry.rename(title)))
        emit soundPadFileDataListUpdated(
            Modify, {{QStringLiteral("index"), index}, {QStringLiteral("name"), entry.title()}});
}

QVariantList SoundPadFileDataList::soundDataList(int index) const {
    if (!isIndex(index))
        return {};
    QVariantList sounds = m_entries[std::size_t(index)]->soundDataList();
    // QML takes objects in a list as it takes a returned object: its collector may delete them.
    for (const QVariant& sound : std::as_const(sounds))
        QJSEngine::setObjectOwnership(sound.value<QObject*>(), QJSEngine::JavaScriptOwnership);
    return sounds;
}

void SoundPadFileDataList::addSoundPadFileData(const QString& deviceID, const QString& title,
                                               const QVariantList& dataList,
                                               const QJSValue& callback) {
    // Each QML overload passes the ready future and the callback to callWhenReady, with this list
    // as the context object.
    Data::callWhenReady(this, addSoundPadFileData(deviceID, title, dataList), callback);
}

void SoundPadFileDataList::removeSoundPadFileData(int index, const QJSValue& callback) {
    Data::callWhenReady(this, removeSoundPadFileData(index), callback);
}

// QUrl::toLocalFile gives an empty path for a URL that is not a local file.
void SoundPadFileDataList::importFile(const QUrl& filePathUrl, const QJSValue& callback) {
    Data::callWhenReady(this, importFile(filePathUrl.toLocalFile()), callback);
}

void SoundPadFileDataList::exportFile(const QUrl& filePathUrl, const QJSValue& callback) {
    Data::callWhenReady(this, exportFile(filePathUrl.toLocalFile()), callback);
}

void SoundPadFileDataList::recall(int index, const QString& deviceID, const QJSValue& callback) {
    Data::callWhenReady(this, recall(index, deviceID), callback);
}
