/*
 * Encodes and decodes part 1 of a file block: a 2-byte name length, an XOR byte at offset 3,
 * 4-byte flags at offset 4 and the XOR-masked name from offset 8. It also copies a source file's
 * content, XORed and either stored raw or deflated, into an open FileAccessor or into a byte
 * vector; both copies share pump and differ only in the sink given each chunk produced.
 */
#include "FileEntry.h"

#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace FILECACHE::FileEntry {

namespace {

// Both the read piece and the deflate output chunk have this size; a read shorter than it is taken
// as the end of the source.
constexpr std::uint32_t PieceSize = 1024;
// Largest name length build accepts, so that it fits the 2-byte length field.
constexpr std::uint32_t MaxNameLength = 65534;

using Sink = std::function<bool(const std::uint8_t*, std::uint32_t)>;

// Reads the source in pieces, XORs them and hands them (deflated when level > 0) to sink.
Tavo::Status pump(const char* sourcePath, int level, std::uint8_t xorByte, const Sink& sink) {
    // Level 0 stores the bytes unchanged apart from the XOR; levels 1 to 10 deflate.
    if (!sourcePath || level < 0 || level > 10)
        return MBDFStatus::NotStored;
    FileAccessor source;
    if (Tavo::failed(source.open(sourcePath, FileAccessor::ReadOnly)))
        return MBDFStatus::IoError;
    // An empty source succeeds without calling the sink.
    if (FileAccessor::fileSize(sourcePath) == 0)
        return MBDFStatus::Ok;

    std::array<std::uint8_t, PieceSize> input{};
    auto readPiece = [&](std::uint32_t& done) {
        const Tavo::Status result = source.read(input.data(), PieceSize, done);
        if (Tavo::failed(result))
            return false;
        if (done > 0)
            BinaryAccessor::xorBytes(input.data(), done, xorByte);
        return true;
    };

    if (level == 0) {
        for (;;) {
            std::uint32_t done = 0;
            if (!readPiece(done))
                return MBDFStatus::IoError;
            if (done == 0)
                return MBDFStatus::Ok;
            if (!sink(input.data(), done))
                return MBDFStatus::IoError;
            // With a 2048-byte source the third read returns 0 and ends the loop; with 2500 bytes
            // the 452-byte third piece is handed over and ends it.
            if (done < PieceSize)
                return MBDFStatus::Ok;
        }
    }

    z_stream stream{};
    if (deflateInit(&stream, zlibLevel(level)) != Z_OK)
        return MBDFStatus::FormatError;
    std::array<std::uint8_t, PieceSize> output{};
    Tavo::Status result = MBDFStatus::Ok;
    int flush = Z_NO_FLUSH;
    while (result == 0 && flush != Z_FINISH) {
        std::uint32_t done = 0;
        if (!readPiece(done)) {
            result = MBDFStatus::IoError;
            break;
        }
        // The first short piece, even an empty one, finishes the stream, so a 2048-byte source
        // finishes on an empty third read.
        flush = done < PieceSize ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input.data();
        stream.avail_in = done;
        // deflate is called again while it fills the whole output chunk, since more output may
        // still be pending.
        do {
            stream.next_out = output.data();
            stream.avail_out = PieceSize;
            if (deflate(&stream, flush) == Z_STREAM_ERROR) {
                result = MBDFStatus::FormatError;
                break;
            }
            const std::uint32_t produced = PieceSize - stream.avail_out;
            if (produced > 0 && !sink(output.data(), produced)) {
                result = MBDFStatus::IoError;
                break;
            }
        } while (stream.avail_out == 0);
    }
    // The stream is released on every exit from the loop, whether it succeeded or not.
    deflateEnd(&stream);
    return result;
}

} // namespace

Header parse(const MBDFAbstractBlock& block) {
    Header header;
    const std::uint8_t* data = block.part1Data();
    if (!data || block.part1Size() < NameOffset)
        return header;
    const std::uint32_t length = BinaryAccessor::readUInt(data, 2, true);
    // A 10-byte part 1 that declares a 3-byte name needs 11 bytes, so ok stays false.
    if (block.part1Size() < NameOffset + std::uint64_t{length})
        return header;
    header.xorByte = data[3];
    header.flags = BinaryAccessor::readUInt(data + 4, 4, true);
    header.name.assign(reinterpret_cast<const char*>(data) + NameOffset, length);
    std::for_each(header.name.begin(), header.name.end(),
                  [&](char& c) { c = static_cast<char>(c ^ header.xorByte); });
    header.ok = true;
    return header;
}

std::vector<std::uint8_t> build(const std::string& name, std::uint8_t xorByte,
                                std::uint32_t flags) {
    if (name.size() > MaxNameLength)
        return {};
    std::vector<std::uint8_t> part1(NameOffset + name.size(), 0);
    BinaryAccessor::writeUInt(part1.data(), 2, static_cast<std::uint32_t>(name.size()), true);
    part1[3] = xorByte;
    BinaryAccessor::writeUInt(part1.data() + 4, 4, flags, true);
    std::transform(name.begin(), name.end(), part1.begin() + NameOffset,
                   [xorByte](char c) { return static_cast<std::uint8_t>(c ^ xorByte); });
    return part1;
}

int zlibLevel(int level) {
    // Levels 10 and 9 both map to zlib's strongest level, 9; values below 1 become 1.
    return std::clamp(level, 1, Z_BEST_COMPRESSION);
}

Tavo::Status streamFileInto(FileAccessor& output, const char* sourcePath, int level,
                            std::uint8_t xorByte, std::uint32_t& produced) {
    produced = 0;
    if (!output.isOpen())
        return MBDFStatus::IoError;
    return pump(sourcePath, level, xorByte, [&](const std::uint8_t* bytes, std::uint32_t count) {
        std::uint32_t done = 0;
        // The running total must stay within 32 bits, and a partial write fails the whole copy.
        if (count > std::numeric_limits<std::uint32_t>::max() - produced ||
            Tavo::failed(output.write(bytes, count, done)) || done != count)
            return false;
        produced += count;
        return true;
    });
}

Tavo::Status compressFile(const char* sourcePath, int level, std::uint8_t xorByte,
                          std::vector<std::uint8_t>& out) {
    out.clear();
    return pump(sourcePath, level, xorByte, [&](const std::uint8_t* bytes, std::uint32_t count) {
        // The content is capped 4 bytes below the 32-bit limit.
        if (out.size() + count > std::numeric_limits<std::uint32_t>::max() - 4)
            return false;
        out.insert(out.end(), bytes, bytes + count);
        return true;
    });
}

} // namespace FILECACHE::FileEntry
