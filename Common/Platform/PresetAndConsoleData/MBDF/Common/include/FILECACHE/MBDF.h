#pragma once

#include "FILECACHE/IMBDFBlockFactory.h"
#include "FILECACHE/MBDFAbstractBlock.h"
#include "FILECACHE/MBDFEndBlock.h"
#include "FILECACHE/MBDFStatus.h"
#include "FILECACHE/MBDFTopBlock.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

namespace FILECACHE {

class IMBDFObserver;

// One MBDF file in memory: the top block, the data blocks in file order (owned), the end
// block, and the path of the last read or write. A short-lived object of one thread.
//
// read fills the container block by block; a data block whose identifier text has a
// registered factory comes out typed, every other one generic. write replaces the file at
// path atomically: the blocks go to a temporary file beside it, which is flushed and renamed
// over the path only when every block was written, so a failed or aborted write leaves the
// old file as it was; a read-only file or a directory at path is refused with IoError. Results are
// MBDFStatus codes; an aborted read or write returns 0.
class MBDF {
public:
    using BlockList = std::list<MBDFAbstractBlock*>;

    MBDF();
    MBDF(const MBDF&) = delete;
    MBDF& operator=(const MBDF&) = delete;
    virtual ~MBDF();

    // True when top, end and every data block are valid.
    virtual bool validate() const;
    // Reads the last path again with every part 2 skipped.
    virtual Tavo::Status reload();
    // The observer, when given, also hears of a failure through onError.
    virtual Tavo::Status read(const char* path, bool loadPart2 = true,
                              const std::atomic_bool* abortFlag = nullptr,
                              IMBDFObserver* observer = nullptr);
    // Reads the bytes of a file as read reads the file; the last path becomes empty.
    Tavo::Status readFromMemory(std::span<const std::uint8_t> bytes, bool loadPart2 = true);
    virtual Tavo::Status write(const char* path, const std::atomic_bool* abortFlag = nullptr,
                               IMBDFObserver* observer = nullptr);

    // Clears, then sets up the top and end blocks; Failure when a step failed.
    Tavo::Status create(const char* fileType, const char* modelName, std::uint32_t version,
                        const std::uint8_t* uuidBytes, std::uint32_t uuidLength);
    // Empties top and end blocks and deletes every data block.
    Tavo::Status clear();

    bool isModel(const char* text) const;
    // The top block's 16 uuid bytes, null when it is not valid.
    const std::uint8_t* uuid() const;
    static constexpr std::uint32_t uuidLength() { return 16; }

    MBDFTopBlock& topBlock() { return m_Top; }
    const MBDFTopBlock& topBlock() const { return m_Top; }
    MBDFEndBlock& endBlock() { return m_End; }
    const MBDFEndBlock& endBlock() const { return m_End; }
    const std::string& lastPath() const { return m_LastPath; }

    BlockList::const_iterator blocksBegin() const { return m_Blocks.begin(); }
    BlockList::const_iterator blocksEnd() const { return m_Blocks.end(); }
    std::size_t blockCount() const { return m_Blocks.size(); }
    // The block at it, or the shared null block at blocksEnd.
    MBDFAbstractBlock& blockAt(BlockList::const_iterator it) const;

    // Appends a deep copy of block, of the same class (a file block also keeps its source
    // folder and level); Failure when it cannot be allocated.
    template <typename T>
    requires std::is_base_of_v<MBDFAbstractBlock, T> Tavo::Status addBlock(const T& block) {
        std::unique_ptr<T> copy(new (std::nothrow) T());
        if (!copy || Tavo::failed(copy->assign(block)))
            return MBDFStatus::Failure;
        m_Blocks.push_back(copy.release());
        return MBDFStatus::Ok;
    }
    // Appends block itself, without a copy; Failure (nothing added) for null.
    Tavo::Status addBlock(std::unique_ptr<MBDFAbstractBlock> block);

    // Failure for a null tag; the first registration of a tag stays. The factory must live
    // until the process ends. GUI thread.
    static Tavo::Status registerBlockFactory(const char* tag, const IMBDFBlockFactory* factory);

private:
    Tavo::Status readFile(const char* path, bool loadPart2, const std::atomic_bool* abortFlag,
                          IMBDFObserver* observer);
    // The container from an open file; path names it in the progress reports.
    Tavo::Status readOpenFile(FileAccessor& file, const char* path, bool loadPart2,
                              const std::atomic_bool* abortFlag, IMBDFObserver* observer);
    Tavo::Status writeFile(const char* path, const std::atomic_bool* abortFlag,
                           IMBDFObserver* observer);
    Tavo::Status writeBlocks(FileAccessor& file, const char* path,
                             const std::atomic_bool* abortFlag, IMBDFObserver& observer,
                             bool& aborted);
    Tavo::Status readDataBlock(FileAccessor& file, bool loadPart2, bool& endReached);

    BlockList m_Blocks;
    MBDFTopBlock m_Top;
    MBDFEndBlock m_End;
    std::string m_LastPath;
};

} // namespace FILECACHE
