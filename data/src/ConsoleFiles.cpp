/*
 * Reads and writes console files: MBDF containers whose model and top block type mark them as
 * console files, holding file-info blocks and one console data block per scene. Saving builds a
 * new container with a fresh uuid, an info block and the block of every scene, and writes it only
 * when all of them were added. Loading checks the container before it replaces a list's scenes.
 * scanFolder reads each file with the extension in the folder, keeps their info records and a
 * name-to-position index for lookups, and runs again after every successful save.
 */
#include "Data/ConsoleFiles.h"

#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "DataLog.h"
#include "FILECACHE/DataFileFunctions.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/PathFunctions.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <cstdint>

namespace {

using FILECACHE::MBDFStatus::Failure;

std::string pathOf(const QString& dir, const QString& fileName) {
    return FILECACHE::joinPath(dir.toStdString().c_str(), fileName.toStdString().c_str());
}

// Failure unless the file read (status) is an intact KZ16 console file.
Tavo::Status checkConsoleFile(const FILECACHE::MBDF& file, Tavo::Status status) {
    // A failed read keeps its own status; a readable file of the wrong model or type, or one that
    // fails validation, becomes plain Failure.
    if (Tavo::failed(status))
        return status;
    if (!file.isModel(ConsoleFiles::kModel) || !file.validate() ||
        file.topBlock().name() != ConsoleFiles::kFileType)
        return Failure;
    return FILECACHE::MBDFStatus::Ok;
}

// Reads the whole file; Failure unless it is an intact KZ16 console file.
Tavo::Status readConsoleFile(FILECACHE::MBDF& file, const std::string& path) {
    return checkConsoleFile(file, file.read(path.c_str(), true));
}

// Runs the same checks on a container read from memory.
Tavo::Status readConsoleFile(FILECACHE::MBDF& file, std::span<const std::uint8_t> bytes) {
    return checkConsoleFile(file, file.readFromMemory(bytes, true));
}

// Replaces the scenes of list with the console data blocks of file.
void fillList(const FILECACHE::MBDF& file, ConsoleDataList& list) {
    // clear deletes the old snapshots first. Blocks with other tags are skipped, and a block that
    // fails or repeats an identity is dropped without a word by append. Passing notify false keeps
    // the list to one update signal, emitted at the end.
    list.clear();
    for (auto block = file.blocksBegin(); block != file.blocksEnd(); ++block) {
        if ((*block)->tag() == FILECACHE::MBDFConsoleDataBlock::kTag)
            list.appendBlock(*block, false);
    }
    emit list.consoleDataListUpdated();
}

// Appends the records of the file-info blocks of the console file folder/name.
void appendFileInfos(const FILECACHE::MBDF& file, const QString& folder, const QString& name,
                     QList<ConsoleFileInfo>& infos) {
    for (auto block = file.blocksBegin(); block != file.blocksEnd(); ++block) {
        if ((*block)->tag() != FILECACHE::MBDFFileInfoBlock::kTag)
            continue;
        FILECACHE::MBDFFileInfoBlock info;
        // A block that will not assign is skipped, and the file's other records are still read.
        if (Tavo::failed(info.assign(**block)))
            continue;
        infos.append({QString::fromStdString(info.comment()),
                      FILECACHE::fromDateTimeStrings(info.date(), info.time()), folder, name,
                      info.flagBit1(), info.flagBit0()});
    }
}

} // namespace

QString consolesDirPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/consoles");
}

ConsoleFiles::ConsoleFiles(QString folder)
    : m_folder(std::move(folder)) {
    // Creates the folder and any missing parents; the result is not checked.
    QDir::root().mkpath(m_folder);
}

Tavo::Status ConsoleFiles::saveConsoleFile(const QString& dir, const QString& fileName,
                                           const ConsoleDataList* list, bool flagBit1,
                                           bool flagBit0) {
    if (!list)
        return Failure;
    // Every save gets a new container uuid, even for the same file name.
    std::array<std::uint8_t, FILECACHE::MBDF::uuidLength()> uuid{};
    FILECACHE::newUuidBytes(uuid.data(), static_cast<std::uint32_t>(uuid.size()));
    FILECACHE::MBDF file;
    Tavo::Status status =
        file.create(kFileType, kModel, 0, uuid.data(), static_cast<std::uint32_t>(uuid.size()));

    std::string date, time;
    FILECACHE::toDateTimeStrings(QDateTime::currentDateTime(), date, time);
    FILECACHE::MBDFFileInfoBlock info;
    // The info record holds the moment of writing and the file name given here.
    status |= info.setInfo(date, time, fileName.toStdString(), flagBit1, flagBit0);
    status |= file.addBlock(info);
    for (const ConsoleData* scene : list->list())
        status |= file.addBlock(scene->block());

    // A file short of a block is not written over the previous one.
    const std::string path = pathOf(dir, fileName);
    if (Tavo::succeeded(status))
        status = file.write(path.c_str());
    if (Tavo::succeeded(status))
        scanFolder();
    else
        qCWarning(lcDataFiles, "Could not write the console file %s (status %#x)", path.c_str(),
                  static_cast<unsigned>(status));
    return status;
}

Tavo::Status ConsoleFiles::loadConsoleFile(const QString& dir, const QString& fileName,
                                           ConsoleDataList* list) {
    if (!list)
        return Failure;
    const std::string path = pathOf(dir, fileName);
    // The container is local, so the list is touched only after the file passed every check.
    FILECACHE::MBDF file;
    if (const Tavo::Status status = readConsoleFile(file, path); Tavo::failed(status)) {
        // No file is no scene; a file that does not read is worth a line.
        if (QFileInfo::exists(QString::fromStdString(path)))
            qCWarning(lcDataFiles, "Not a readable console file: %s (status %#x)", path.c_str(),
                      static_cast<unsigned>(status));
        return Failure;
    }
    fillList(file, *list);
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status ConsoleFiles::loadConsoleData(std::span<const std::uint8_t> bytes,
                                           ConsoleDataList* list) {
    // Works like loadConsoleFile on bytes in memory, but logs nothing on failure.
    if (!list)
        return Failure;
    FILECACHE::MBDF file;
    if (Tavo::failed(readConsoleFile(file, bytes)))
        return Failure;
    fillList(file, *list);
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status ConsoleFiles::scanFolder() {
    // Only regular files whose names end in the extension are read.
    const QStringList names =
        QDir(m_folder).entryList({QLatin1Char('*') + QLatin1String(kExtension)}, QDir::Files);
    QList<ConsoleFileInfo> infos;
    for (const QString& name : names) {
        const std::string path = pathOf(m_folder, name);
        FILECACHE::MBDF file;
        // A file that fails to read is logged and skipped, and the scan goes on; the scan still
        // returns Ok.
        if (const Tavo::Status status = readConsoleFile(file, path); Tavo::failed(status)) {
            qCWarning(lcDataFiles, "Skipping the console file %s (status %#x)", path.c_str(),
                      static_cast<unsigned>(status));
            continue;
        }
        appendFileInfos(file, m_folder, name, infos);
    }
    // The whole record list is replaced, so files that are gone drop out of it.
    m_fileInfos = std::move(infos);
    // The index is rebuilt after the replacement, so its positions match the new list.
    rebuildIndex();
    emit consoleFileInfoListUpdated();
    return FILECACHE::MBDFStatus::Ok;
}

// Reads the records of a file in memory without touching the folder's list; they are filed under
// this folder and the given name.
Tavo::Status ConsoleFiles::readFileInfos(std::span<const std::uint8_t> bytes,
                                         const QString& fileName,
                                         QList<ConsoleFileInfo>& infos) const {
    FILECACHE::MBDF file;
    if (Tavo::failed(readConsoleFile(file, bytes)))
        return Failure;
    appendFileInfos(file, m_folder, fileName, infos);
    return FILECACHE::MBDFStatus::Ok;
}

void ConsoleFiles::rebuildIndex() {
    m_index.clear();
    // Each record's file name maps to its position in m_fileInfos.
    for (int position = 0; position < m_fileInfos.size(); ++position)
        m_index.insert(m_fileInfos[position].fileName, position);
}
