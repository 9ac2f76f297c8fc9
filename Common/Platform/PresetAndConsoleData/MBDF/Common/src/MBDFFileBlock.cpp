/*
 * Turns one file or directory on disk into a block and writes such a block back to disk. Part1
 * holds a FileEntry header with the name, xor byte and flags. Part2 holds the content, which
 * storeFile either compresses into memory or leaves on disk, recording only its size. In the
 * second case, m_SourceFolder and m_Level let writeToFile stream the file into the output later
 * and patch the header afterwards. extractFile reverses the process: it undoes the XOR, inflating
 * first when the entry is compressed, writes to a temporary file and then replaces the target.
 */
#include "FILECACHE/MBDFFileBlock.h"

#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDFStatus.h"
#include "FILECACHE/PathFunctions.h"
#include "FileEntry.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace FILECACHE {

namespace {

constexpr std::uint32_t PieceSize = 1024;

// A short write counts as IoError just like a failed one.
Tavo::Status writeAll(FileAccessor& file, const std::uint8_t* bytes, std::uint32_t count) {
    std::uint32_t done = 0;
    return Tavo::failed(file.write(bytes, count, done)) || done != count ? MBDFStatus::IoError
                                                                         : MBDFStatus::Ok;
}

// The stored content, XOR undone, written in pieces.
Tavo::Status writePlain(FileAccessor& file, const std::uint8_t* data, std::uint64_t size,
                        std::uint8_t xorByte) {
    // Each piece is copied into this buffer before the XOR, so the block's own part2 bytes are
    // left unchanged.
    std::array<std::uint8_t, PieceSize> piece{};
    for (std::uint64_t offset = 0; offset < size; offset += PieceSize) {
        // The last piece may be short. For example, 2500 bytes go out as 1024, 1024 and 452.
        const auto count =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(PieceSize, size - offset));
        std::copy_n(data + offset, count, piece.begin());
        BinaryAccessor::xorBytes(piece.data(), count, xorByte);
        if (const Tavo::Status result = writeAll(file, piece.data(), count); result != 0)
            return result;
    }
    return MBDFStatus::Ok;
}

// Inflates one whole zlib stream; FormatError when it is broken, ends early or gives more than
// maxSize bytes.
Tavo::Status writeInflated(FileAccessor& file, const std::uint8_t* data, std::uint64_t size,
                           std::uint8_t xorByte, std::uint64_t maxSize) {
    // An empty compressed payload yields an empty file without starting zlib.
    if (size == 0)
        return MBDFStatus::Ok;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return MBDFStatus::OutOfMemory;
    stream.next_in = const_cast<std::uint8_t*>(data);
    stream.avail_in = static_cast<uInt>(size);
    std::array<std::uint8_t, PieceSize> piece{};
    std::uint64_t written = 0;
    Tavo::Status result = MBDFStatus::Ok;
    for (;;) {
        stream.next_out = piece.data();
        stream.avail_out = PieceSize;
        // inflate returns Z_BUF_ERROR when it cannot make progress. That result is not Z_OK, so it
        // is reported as FormatError.
        const int inflated = inflate(&stream, Z_SYNC_FLUSH);
        if (inflated != Z_OK && inflated != Z_STREAM_END) {
            result = inflated == Z_MEM_ERROR ? MBDFStatus::OutOfMemory : MBDFStatus::FormatError;
            break;
        }
        const std::uint32_t produced = PieceSize - stream.avail_out;
        // The limit is checked before adding, and written never exceeds maxSize, so the
        // subtraction cannot wrap. With maxSize 1500, the first 1024 bytes pass and a second full
        // piece (1024 > 476) fails.
        if (produced > maxSize - written) {
            result = MBDFStatus::FormatError;
            break;
        }
        written += produced;
        if (produced > 0) {
            BinaryAccessor::xorBytes(piece.data(), produced, xorByte);
            if ((result = writeAll(file, piece.data(), produced)) != 0)
                break;
        }
        if (inflated == Z_STREAM_END)
            break;
        if (produced == 0 && stream.avail_in == 0) {
            result = MBDFStatus::FormatError; // the stream stops before its end
            break;
        }
    }
    // Runs on every path after a successful inflateInit, so zlib's state is always released.
    inflateEnd(&stream);
    return result;
}

} // namespace

Tavo::Status MBDFFileBlock::readFromMemory(const std::uint8_t* data, std::uint32_t length,
                                           std::uint32_t& consumed) {
    // Drops the source folder and level left by an earlier storeFile, so the loaded block is never
    // streamed from an old location.
    m_SourceFolder.clear();
    m_Level = kDefaultLevel;
    return MBDFAbstractBlock::readFromMemory(data, length, consumed);
}

Tavo::Status MBDFFileBlock::copyFrom(const MBDFAbstractBlock& block, bool deep) {
    m_SourceFolder.clear();
    m_Level = kDefaultLevel;
    return MBDFAbstractBlock::copyFrom(block, deep);
}

// Content cannot be set from outside; compressInto goes straight to the base setPart2 instead.
Tavo::Status MBDFFileBlock::setPart2(const void*, std::uint32_t) {
    return MBDFStatus::Failure;
}

Tavo::Status MBDFFileBlock::clear() {
    m_SourceFolder.clear();
    m_Level = kDefaultLevel;
    return MBDFAbstractBlock::clear();
}

bool MBDFFileBlock::isValid() const {
    return tag() == kTag && part1Size() != 0;
}

Tavo::Status MBDFFileBlock::assign(const MBDFFileBlock& block) {
    if (&block == this)
        return MBDFStatus::Ok;
    // The folder and level are copied only when the base copy succeeded.
    const Tavo::Status result = MBDFAbstractBlock::assign(block);
    if (Tavo::succeeded(result)) {
        m_SourceFolder = block.m_SourceFolder;
        m_Level = block.m_Level;
    }
    return result;
}

std::string MBDFFileBlock::storedName() const {
    return isValid() ? FileEntry::parse(*this).name : std::string();
}

Tavo::Status MBDFFileBlock::storeFile(const char* blockName, bool isDirectory, const char* folder,
                                      const char* fileName, bool inMemory, int level,
                                      std::uint8_t xorByte) {
    clear();
    // A level outside 0..kMaxLevel, or a missing name, stores nothing; the block stays cleared.
    if (!fileName || level < 0 || level > kMaxLevel)
        return MBDFStatus::NotStored;
    const std::string path = joinPath(folder, fileName);
    bool readOnly = false, hidden = false, flag40 = false, directory = false;
    // The path must exist, and its kind must match the caller's isDirectory.
    if (Tavo::failed(FileAccessor::attributes(path.c_str(), readOnly, hidden, flag40, directory)) ||
        directory != isDirectory)
        return MBDFStatus::IoError;

    std::uint32_t flags =
        (readOnly ? FileEntry::ReadOnlyFlag : 0) | (hidden ? FileEntry::HiddenFlag : 0);
    // Directories always carry Attribute40Flag and DirectoryFlag. Files are marked compressed only
    // for a level above 0, so level 0 stores plain bytes.
    if (isDirectory)
        flags |= FileEntry::Attribute40Flag | FileEntry::DirectoryFlag;
    else
        flags |=
            (flag40 ? FileEntry::Attribute40Flag : 0) | (level > 0 ? FileEntry::CompressedFlag : 0);
    const std::vector<std::uint8_t> part1 = FileEntry::build(fileName, xorByte, flags);
    Tavo::Status result = setTag(kTag) | setName(blockName);
    result |= part1.empty() ? MBDFStatus::NotStored
                            : setPart1(part1.data(), static_cast<std::uint32_t>(part1.size()));
    // A header that cannot be set leaves an empty block rather than a partial one.
    if (Tavo::failed(result)) {
        clear();
        return MBDFStatus::NotStored;
    }

    if (!isDirectory) {
        // In memory, the compressed content goes into part2 now. Otherwise only the file size on
        // disk is recorded, and writeToFile reads the content later.
        if (inMemory)
            result |= compressInto(folder, fileName, level, xorByte);
        else
            setPart2Size(FileAccessor::fileSize(path.c_str()));
    }
    // A null folder is kept as an empty string for the later joinPath in writeToFile.
    m_SourceFolder = folder ? folder : "";
    m_Level = level;
    return result;
}

Tavo::Status MBDFFileBlock::compressInto(const char* folder, const char* fileName, int level,
                                         std::uint8_t xorByte) {
    // Requires the header that storeFile sets, since the flags are read from it.
    if (!isValid())
        return MBDFStatus::NotWritable;
    if (!fileName || level < 0 || level > kMaxLevel)
        return MBDFStatus::NotStored;
    // Directory entries have no content, so there is nothing to compress.
    if (FileEntry::parse(*this).flags & FileEntry::DirectoryFlag)
        return MBDFStatus::Ok;
    std::vector<std::uint8_t> payload;
    const std::string path = joinPath(folder, fileName);
    if (const Tavo::Status result = FileEntry::compressFile(path.c_str(), level, xorByte, payload);
        result != 0)
        return result;
    return MBDFAbstractBlock::setPart2(payload.data(), static_cast<std::uint32_t>(payload.size()));
}

Tavo::Status MBDFFileBlock::writeToFile(FileAccessor& accessor) {
    if (!isValid())
        return MBDFStatus::NotWritable;
    const FileEntry::Header entry = FileEntry::parse(*this);
    // Directories and blocks whose part2 is already in memory use the ordinary writer. Only
    // content still on disk is streamed.
    if ((entry.flags & FileEntry::DirectoryFlag) || isPart2Loaded())
        return MBDFAbstractBlock::writeToFile(accessor);

    std::uint32_t start = 0;
    // Seek takes an int32 offset, so the start must fit one before anything is written.
    if (!accessor.isOpen() || Tavo::failed(accessor.tell(start)) ||
        start > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return MBDFStatus::IoError;
    // The header goes out first with the part2 size not yet known; it is rewritten after the
    // streaming.
    if (const Tavo::Status result = writeHeaderAndPart1(accessor); result != 0)
        return result;
    std::uint32_t produced = 0;
    const std::string source = joinPath(m_SourceFolder.c_str(), entry.name.c_str());
    if (const Tavo::Status result =
            FileEntry::streamFileInto(accessor, source.c_str(), m_Level, entry.xorByte, produced);
        result != 0)
        return result;
    const std::array<std::uint8_t, 4> zeros{};
    std::uint32_t end = 0;
    // The content is followed by paddingSize(produced) zero bytes, and the end position is
    // recorded for the return seek.
    if (Tavo::failed(writeAll(accessor, zeros.data(), BinaryAccessor::paddingSize(produced))) ||
        Tavo::failed(accessor.tell(end)))
        return MBDFStatus::IoError;
    // The part2 size is updated before the header is written again at start, so the header bytes
    // written there can carry the streamed size.
    setPart2Size(produced);
    std::uint32_t done = 0;
    // After rewriting the header at start, the accessor seeks back to end so the next block
    // follows this one.
    if (Tavo::failed(accessor.seek(0, static_cast<std::int32_t>(start))) ||
        Tavo::failed(accessor.write(header().data(), kHeaderSize, done)) || done != kHeaderSize ||
        end > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) ||
        Tavo::failed(accessor.seek(0, static_cast<std::int32_t>(end))))
        return MBDFStatus::IoError;
    return MBDFStatus::Ok;
}

Tavo::Status MBDFFileBlock::extractFile(const char* folder, std::uint64_t maxSize) const {
    return extractFile(*this, folder, maxSize);
}

Tavo::Status MBDFFileBlock::extractFile(const MBDFAbstractBlock& block, const char* folder,
                                        std::uint64_t maxSize) {
    if (block.tag() != kTag || block.part1Size() == 0)
        return MBDFStatus::NotWritable;
    const FileEntry::Header entry = FileEntry::parse(block);
    if (!entry.ok)
        return MBDFStatus::FormatError;
    // The stored name must pass isPlainFileName before it is joined to the target folder.
    if (!isPlainFileName(entry.name))
        return MBDFStatus::Failure;
    const bool directory = entry.flags & FileEntry::DirectoryFlag;
    // A file with content declared but not loaded cannot be extracted.
    if (!directory && block.part2Size() != 0 && !block.part2Data())
        return MBDFStatus::Part2NotLoaded;
    const bool compressed = entry.flags & FileEntry::CompressedFlag;
    // Plain content is checked against maxSize up front. Compressed content is checked piece by
    // piece in writeInflated.
    if (!directory && !compressed && block.part2Size() > maxSize)
        return MBDFStatus::FormatError;
    if (folder && *folder && Tavo::failed(FileAccessor::makeDirectories(folder)))
        return MBDFStatus::IoError;

    const std::string target = joinPath(folder, entry.name.c_str());
    const bool readOnly = entry.flags & FileEntry::ReadOnlyFlag;
    const bool hidden = entry.flags & FileEntry::HiddenFlag;
    if (directory) {
        if (Tavo::failed(FileAccessor::makeDirectories(target.c_str())))
            return MBDFStatus::IoError;
        FileAccessor::setAttributes(target.c_str(), readOnly, hidden, false);
        return MBDFStatus::Ok;
    }

    // Content goes to a temporary path first; the target is replaced only after the write and
    // close both succeed.
    const std::string temporary = temporaryPathFor(target);
    FileAccessor file;
    if (Tavo::failed(file.open(temporary.c_str(), FileAccessor::CreateAlways)))
        return MBDFStatus::IoError;
    Tavo::Status result =
        compressed
            ? writeInflated(file, block.part2Data(), block.part2Size(), entry.xorByte, maxSize)
            : writePlain(file, block.part2Data(), block.part2Size(), entry.xorByte);
    // A close failure turns success into IoError but does not replace an earlier error.
    if (Tavo::failed(file.close()) && result == 0)
        result = MBDFStatus::IoError;
    if (result == 0)
        result = replaceFile(temporary, target);
    // On any failure the temporary file is removed, and the error is returned without touching the
    // attributes.
    if (result != 0) {
        removeFile(temporary);
        return result;
    }
    FileAccessor::setAttributes(target.c_str(), readOnly, hidden, false);
    return MBDFStatus::Ok;
}

} // namespace FILECACHE
