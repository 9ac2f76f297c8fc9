/*
 * Keeps an MBDF document as a top block, owned data blocks and an end block, read or written as a
 * whole. Reading measures the size and reads the top block, then data blocks up to the end tag or
 * the measured end, each made by the factory registered for its identifier or as a plain
 * MBDFAbstractBlock, then the end block. Writing checks every block and writes them to a temporary
 * file that replaces the target only on full success. Both directions report progress to an
 * observer and poll an optional abort flag before each block.
 */
#include "FILECACHE/MBDF.h"

#include "FILECACHE/FileAccessor.h"
#include "FILECACHE/IMBDFObserver.h"
#include "FILECACHE/MBDFNullBlock.h"
#include "FILECACHE/PathFunctions.h"

#include <limits>
#include <map>

namespace FILECACHE {

namespace {

constexpr int Reading = 0;
constexpr int Writing = 1;
constexpr const char* TopTag = "#QUORIN MBDF";
constexpr const char* EndTag = "#END";

// One registry is shared by every MBDF object; it holds factory pointers without owning them.
std::map<std::string, const IMBDFBlockFactory*>& factories() {
    static std::map<std::string, const IMBDFBlockFactory*> registry;
    return registry;
}

void registerContainerFactories() {
    static const MBDFBlockFactory<MBDFTopBlock> topFactory;
    static const MBDFBlockFactory<MBDFEndBlock> endFactory;
    // The static initialiser runs once per process, however many MBDF objects are constructed.
    static const bool registered = [] {
        MBDF::registerBlockFactory(TopTag, &topFactory);
        MBDF::registerBlockFactory(EndTag, &endFactory);
        return true;
    }();
    (void)registered;
}

bool aborted(const std::atomic_bool* abortFlag) {
    return abortFlag && abortFlag->load();
}

} // namespace

MBDF::MBDF() {
    registerContainerFactories();
}

MBDF::~MBDF() {
    clear();
}

Tavo::Status MBDF::registerBlockFactory(const char* tag, const IMBDFBlockFactory* factory) {
    if (!tag)
        return MBDFStatus::Failure;
    // Registering a tag again keeps the earlier factory; a null factory is stored and makes
    // readDataBlock fall back to a plain block.
    factories().emplace(tag, factory);
    return MBDFStatus::Ok;
}

bool MBDF::validate() const {
    if (!m_Top.isValid() || !m_End.isValid())
        return false;
    for (const MBDFAbstractBlock* block : m_Blocks) {
        if (!block->isValid())
            return false;
    }
    return true;
}

Tavo::Status MBDF::reload() {
    // Rereads the last path without part 2, abort flag or observer, so a failure is not passed to
    // onError.
    return readFile(m_LastPath.c_str(), false, nullptr, nullptr);
}

Tavo::Status MBDF::read(const char* path, bool loadPart2, const std::atomic_bool* abortFlag,
                        IMBDFObserver* observer) {
    const Tavo::Status result = readFile(path, loadPart2, abortFlag, observer);
    // Errors reach the observer once, here, after readFile has stopped.
    if (Tavo::failed(result) && observer)
        observer->onError(Reading, path, result);
    return result;
}

Tavo::Status MBDF::write(const char* path, const std::atomic_bool* abortFlag,
                         IMBDFObserver* observer) {
    const Tavo::Status result = writeFile(path, abortFlag, observer);
    if (Tavo::failed(result) && observer)
        observer->onError(Writing, path, result);
    return result;
}

Tavo::Status MBDF::create(const char* fileType, const char* modelName, std::uint32_t version,
                          const std::uint8_t* uuidBytes, std::uint32_t uuidLength) {
    // The document is emptied first, so a failed setup leaves it with no data blocks.
    clear();
    if (Tavo::failed(m_Top.setup(fileType, modelName, version, uuidBytes, uuidLength)) ||
        Tavo::failed(m_End.setup()))
        return MBDFStatus::Failure;
    return MBDFStatus::Ok;
}

Tavo::Status MBDF::clear() {
    m_Top.clear();
    m_End.clear();
    for (MBDFAbstractBlock* block : m_Blocks)
        delete block;
    m_Blocks.clear();
    return MBDFStatus::Ok;
}

Tavo::Status MBDF::addBlock(std::unique_ptr<MBDFAbstractBlock> block) {
    if (!block)
        return MBDFStatus::Failure;
    // The document takes ownership; clear deletes the block.
    m_Blocks.push_back(block.release());
    return MBDFStatus::Ok;
}

bool MBDF::isModel(const char* text) const {
    return text && m_Top.modelName() == text;
}

const std::uint8_t* MBDF::uuid() const {
    return m_Top.uuid();
}

MBDFAbstractBlock& MBDF::blockAt(BlockList::const_iterator it) const {
    // The end iterator maps to the shared null block, so callers always receive a reference.
    return it == m_Blocks.end() ? MBDFNullBlock::instance() : **it;
}

Tavo::Status MBDF::readDataBlock(FileAccessor& file, bool loadPart2, bool& endReached) {
    std::uint32_t start = 0;
    if (Tavo::failed(file.tell(start)))
        return MBDFStatus::IoError;
    // The code returns to the block's start with an absolute seek, whose offset is a signed 32-bit
    // value.
    if (start > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return MBDFStatus::FormatError; // beyond what a seek can return to
    // A probe reads the header and part 1, skipping part 2, only to learn the identifier; the file
    // is then rewound so the chosen block type reads the whole block again.
    MBDFAbstractBlock probe;
    if (const Tavo::Status result = probe.readFromFile(file, false); Tavo::failed(result))
        return result;
    if (probe.header()[0] == 0)
        return MBDFStatus::FormatError;
    if (Tavo::failed(file.seek(0, static_cast<std::int32_t>(start))))
        return MBDFStatus::IoError;
    const std::string identifier = probe.identifierText();
    // The end block stays unread at its start, for readOpenFile to read into m_End.
    if (identifier == EndTag) {
        endReached = true;
        return MBDFStatus::Ok;
    }
    const auto factory = factories().find(identifier);
    // The unique_ptr owns the new block until it has proved valid and moves into m_Blocks; on any
    // failure before that it is deleted.
    std::unique_ptr<MBDFAbstractBlock> block(factory != factories().end() && factory->second
                                                 ? factory->second->create()
                                                 : new (std::nothrow) MBDFAbstractBlock());
    if (!block)
        return MBDFStatus::OutOfMemory;
    if (const Tavo::Status result = block->readFromFile(file, loadPart2); Tavo::failed(result))
        return result;
    if (!block->isValid())
        return MBDFStatus::FormatError;
    m_Blocks.push_back(block.release());
    return MBDFStatus::Ok;
}

Tavo::Status MBDF::readFile(const char* path, bool loadPart2, const std::atomic_bool* abortFlag,
                            IMBDFObserver* observer) {
    if (!path)
        return MBDFStatus::Failure;
    // The path is remembered even when opening fails, for reload.
    m_LastPath = path;
    FileAccessor file;
    if (Tavo::failed(file.open(path, FileAccessor::ReadOnly)))
        return MBDFStatus::IoError;
    return readOpenFile(file, path, loadPart2, abortFlag, observer);
}

Tavo::Status MBDF::readFromMemory(std::span<const std::uint8_t> bytes, bool loadPart2) {
    m_LastPath.clear();
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        return MBDFStatus::IoError; // as a file beyond 32 bits
    FileAccessor file;
    if (Tavo::failed(file.openImage(bytes.data(), static_cast<std::uint32_t>(bytes.size()))))
        return MBDFStatus::IoError;
    return readOpenFile(file, "", loadPart2, nullptr, nullptr);
}

Tavo::Status MBDF::readOpenFile(FileAccessor& file, const char* path, bool loadPart2,
                                const std::atomic_bool* abortFlag, IMBDFObserver* observer) {
    DummyMBDFObserver dummy;
    IMBDFObserver& sink = observer ? *observer : dummy;
    std::uint32_t size = 0;
    // The total size is measured by seeking to the end; if that fails size stays 0 and the
    // data-block loop ends at once.
    if (Tavo::failed(file.seek(2, 0)) || Tavo::failed(file.tell(size)))
        size = 0;
    // Existing blocks are dropped before reading, so a failed or aborted read leaves only what was
    // read until then.
    clear();
    if (Tavo::failed(file.seek(0, 0)))
        return MBDFStatus::IoError;

    auto stopIfAborted = [&] {
        if (!aborted(abortFlag))
            return false;
        sink.onProgress(Reading, file.position(), size, path, "Aborted.", true);
        return true;
    };

    // An abort returns Ok after reporting "Aborted.", with the document holding whatever was read.
    if (stopIfAborted())
        return MBDFStatus::Ok;
    sink.onProgress(Reading, file.position(), size, path, "Reading top block...", false);
    if (const Tavo::Status result = m_Top.readFromFile(file, true); Tavo::failed(result))
        return result;
    if (!m_Top.isValid())
        return MBDFStatus::FormatError;

    bool endReached = false;
    while (!endReached) {
        std::uint32_t position = 0;
        if (Tavo::failed(file.tell(position)))
            return MBDFStatus::IoError;
        // Reaching the measured size ends the loop even without an end tag; the end block is then
        // read from that position.
        if (position >= size)
            break;
        if (stopIfAborted())
            return MBDFStatus::Ok;
        sink.onProgress(Reading, position, size, path, "Reading data blocks...", false);
        if (const Tavo::Status result = readDataBlock(file, loadPart2, endReached);
            Tavo::failed(result))
            return result;
    }

    if (stopIfAborted())
        return MBDFStatus::Ok;
    sink.onProgress(Reading, file.position(), size, path, "Reading end block...", false);
    if (const Tavo::Status result = m_End.readFromFile(file, true); Tavo::failed(result))
        return result;
    if (!m_End.isValid())
        return MBDFStatus::FormatError;
    sink.onProgress(Reading, size, size, path, "Finished.", true);
    // On error paths the FileAccessor destructor is what closes the file.
    file.close();
    return MBDFStatus::Ok;
}

Tavo::Status MBDF::writeBlocks(FileAccessor& file, const char* path,
                               const std::atomic_bool* abortFlag, IMBDFObserver& sink,
                               bool& wasAborted) {
    // Top and end blocks count with the data blocks: 3 data blocks give a total of 5, progress
    // reports 0 to 4 before each block, then 5 of 5.
    const auto total = static_cast<std::uint32_t>(m_Blocks.size() + 2);
    std::uint32_t index = 0;
    auto step = [&](MBDFAbstractBlock& block, const char* text) {
        if (aborted(abortFlag)) {
            sink.onProgress(Writing, index, total, path, "Aborted.", true);
            wasAborted = true;
            // Aborting is not an error: Ok is returned with wasAborted set, and the callers stop
            // writing.
            return MBDFStatus::Ok;
        }
        sink.onProgress(Writing, index, total, path, text, false);
        ++index;
        return block.writeToFile(file);
    };

    if (const Tavo::Status result = step(m_Top, "Writing top block..."); result != 0 || wasAborted)
        return result;
    for (MBDFAbstractBlock* block : m_Blocks) {
        if (const Tavo::Status result = step(*block, "Writing data blocks...");
            result != 0 || wasAborted)
            return result;
    }
    if (const Tavo::Status result = step(m_End, "Writing end block..."); result != 0 || wasAborted)
        return result;
    sink.onProgress(Writing, total, total, path, "Finshed.", true);
    return MBDFStatus::Ok;
}

Tavo::Status MBDF::writeFile(const char* path, const std::atomic_bool* abortFlag,
                             IMBDFObserver* observer) {
    if (!path || !validate())
        return MBDFStatus::Failure;
    m_LastPath = path;
    DummyMBDFObserver dummy;
    IMBDFObserver& sink = observer ? *observer : dummy;

    // Replacing the file must not get round a read-only file that writing in place would meet.
    bool readOnly = false, hidden = false, flag40 = false, directory = false;
    // A failed attributes query, as for a path that does not exist yet, lets the write go ahead.
    if (Tavo::succeeded(FileAccessor::attributes(path, readOnly, hidden, flag40, directory)) &&
        (readOnly || directory))
        return MBDFStatus::IoError;
    const std::string temporary = temporaryPathFor(path);
    FileAccessor file;
    if (Tavo::failed(file.open(temporary.c_str(), FileAccessor::CreateAlways)))
        return MBDFStatus::IoError;
    bool wasAborted = false;
    Tavo::Status result = Tavo::failed(file.seek(0, 0))
                              ? MBDFStatus::IoError
                              : writeBlocks(file, path, abortFlag, sink, wasAborted);
    // A failed close turns only a success into IoError; an earlier error is kept.
    if (Tavo::failed(file.close()) && result == 0)
        result = MBDFStatus::IoError;
    // Only a complete, unaborted write replaces the target; otherwise the temporary file is
    // removed and the target is not touched.
    if (result == 0 && !wasAborted)
        return replaceFile(temporary, path);
    removeFile(temporary);
    return result;
}

} // namespace FILECACHE
