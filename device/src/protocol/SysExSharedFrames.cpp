/*
 * Builds and decodes the write-parameter, memory-area and sample-data frames with SysExFrameWriter
 * and the field readers. The decoders read at fixed offsets that follow the writer's layout, where
 * a 16-bit field takes 3 bytes and a 32-bit field 5. Each decoder checks the sizes it relies on
 * before it reads.
 */
#include "KZ16/SysExSharedFrames.h"

#include "KZ16/CodecStatus.h"
#include "KZ16/KZ16SampleDataMessage.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/SysExFrameWriter.h"

namespace KZ16::SysEx {

namespace {

// The full frame is a 4-byte head, a 3-byte code, three 3-byte fields, a 5-byte value and F7,
// which makes 22. Without the element it is 19.
constexpr std::size_t WriteParamFrameBytes = 22;
constexpr std::size_t ShortWriteParamFrameBytes = 19;
constexpr std::size_t AreaFrameOverhead = 16;
constexpr std::size_t SampleFrameOverhead = 27;
constexpr std::uint32_t SampleNumber = 3;
constexpr std::uint32_t MaxChunkCounter = 0x7F;
constexpr std::uint32_t MaxTotalSize = 0x0FFFFFFF;

std::uint16_t low16(std::int32_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
}

} // namespace

void buildWriteParamFrame(const KZ16WriteParamMessage& message, bool withElement,
                          std::vector<std::uint8_t>& out) {
    SysExFrameWriter frame(out, withElement ? WriteParamFrameBytes : ShortWriteParamFrameBytes);
    frame.head(SystemGroup)
        .code({ModelId, 0x01, 0x01})
        .u16(message.index)
        .u16(low16(message.channel));
    if (withElement) {
        frame.u16(low16(message.element));
    }
    frame.u32(message.value).end();
}

Tavo::Status decodeWriteParamFrame(std::span<const std::uint8_t> frame,
                                   std::unique_ptr<Tavo::Communication::AbstractMessage>& message) {
    // The size alone tells the two layouts apart. The element and value sit at 13 and 16, or the
    // value alone at 13.
    const bool withElement = frame.size() == WriteParamFrameBytes;
    if (!withElement && frame.size() != ShortWriteParamFrameBytes) {
        return CodecStatus::Malformed;
    }
    auto param = std::make_unique<KZ16WriteParamMessage>();
    const std::uint8_t* f = frame.data();
    param->index = readU16(f + 7);
    param->channel = readU16(f + 10);
    param->element = withElement ? readU16(f + 13) : 0;
    param->value = readU32(f + (withElement ? 16 : 13));
    message = std::move(param);
    return CodecStatus::Ok;
}

Tavo::Status buildAreaFrame(std::uint32_t area, std::span<const std::uint8_t> data,
                            std::vector<std::uint8_t>& out) {
    // The head and its 14-bit length fill bytes 0 to 5, the code 6 to 8 and the area 9 to 13. Then
    // come the packed data, the checksum and F7, for 16 bytes around the data.
    const std::size_t frameSize = packedSize(data.size()) + AreaFrameOverhead;
    if (frameSize - LongFrameOverhead > MaxLongLength) {
        return CodecStatus::Unsupported;
    }
    SysExFrameWriter(out, frameSize)
        .longHead()
        .code({ModelId, 0x01, 0x01})
        .u32(area)
        .packed(data)
        .checksumFrom(7)
        .end();
    return CodecStatus::Ok;
}

Tavo::Status decodeAreaFrame(std::span<const std::uint8_t> frame,
                             std::optional<std::uint32_t> requiredArea, std::uint32_t& area,
                             std::vector<std::uint8_t>& data) {
    const std::size_t n = frame.size();
    // A frame needs at least one byte beyond the 16 fixed ones, so a frame with no data at all is
    // rejected.
    if (n < AreaFrameOverhead + 1) {
        return CodecStatus::Malformed;
    }
    const std::uint8_t* f = frame.data();
    area = readU32(f + 9);
    // The area is checked before the length and checksum, so a frame for another area reports
    // WrongArea even when it is damaged.
    if (requiredArea && area != *requiredArea) {
        return CodecStatus::WrongArea;
    }
    if (n != readN14(f + 4) + LongFrameOverhead) {
        return CodecStatus::Malformed;
    }
    if (Tavo::Status status = unpack7(frame.subspan(14, n - AreaFrameOverhead), data);
        Tavo::failed(status)) {
        return status;
    }
    if (checksum(frame.subspan(7, n - LongFrameOverhead)) != f[n - 2]) {
        // Leaves no data behind on a checksum mismatch.
        data.clear();
        return CodecStatus::BadChecksum;
    }
    return CodecStatus::Ok;
}

Tavo::Status buildSampleDataFrame(const KZ16SampleDataMessage& message,
                                  std::vector<std::uint8_t>& out) {
    // The chunk goes out as one raw 7-bit byte and the total size as a 28-bit field, which is why
    // the limits are 0x7F and 0x0FFFFFFF.
    if (message.data.size() > KZ16SampleDataMessage::MaxChunkBytes ||
        message.chunk > MaxChunkCounter || message.totalSize > MaxTotalSize) {
        return CodecStatus::Unsupported;
    }
    const std::size_t packed = packedSize(message.data.size());
    // The layout is head 0-3, length 4-8, code 9-11, sample number 12-16, pad 17, chunk 18, packed
    // size 19-20, total size 21-24 and data from 25, then checksum and F7. When packedSize gives
    // 16, the frame is 43 bytes with 31 in its length field.
    const std::size_t frameSize = packed + SampleFrameOverhead;
    SysExFrameWriter(out, frameSize)
        .head(SampleGroup)
        .u32(static_cast<std::uint32_t>(frameSize - 12))
        .code({ModelId, 0x01, 0x01})
        .u32(SampleNumber)
        .raw(message.pad)
        .raw(message.chunk)
        .n14(static_cast<std::uint32_t>(packed))
        .n28(message.totalSize)
        .packed(message.data)
        .checksumFrom(9)
        .end();
    return CodecStatus::Ok;
}

Tavo::Status decodeSampleDataFrame(std::span<const std::uint8_t> frame,
                                   std::unique_ptr<Tavo::Communication::AbstractMessage>& message) {
    const std::size_t n = frame.size();
    const std::uint8_t* f = frame.data();
    if (n < 14) {
        return CodecStatus::Malformed;
    }
    const std::uint32_t length = readU32(f + 4);
    if (length == 0) {
        return CodecStatus::Malformed;
    }
    if (f[10] != 0x01) {
        // A sub-code other than 0x01 is Unsupported below 0x04 and otherwise accepted with no
        // message. A code other than 0x01 is also accepted with no message.
        return f[10] < 0x04 ? CodecStatus::Unsupported : CodecStatus::Ok;
    }
    if (f[11] != 0x01) {
        return CodecStatus::Ok;
    }
    if (n <= 19) {
        return CodecStatus::Malformed;
    }
    if (readU32(f + 12) != SampleNumber) {
        return CodecStatus::WrongArea;
    }
    // The 64-bit sum keeps a length near the 32-bit limit from wrapping into a false match.
    if (n != std::uint64_t{length} + 12 || n < SampleFrameOverhead) {
        return CodecStatus::Malformed;
    }
    auto sample = std::make_unique<KZ16SampleDataMessage>();
    if (Tavo::Status status = unpack7(frame.subspan(25, n - SampleFrameOverhead), sample->data);
        Tavo::failed(status)) {
        return status;
    }
    if (checksum(frame.subspan(9, n - 11)) != f[n - 2]) {
        return CodecStatus::BadChecksum;
    }
    sample->pad = f[17];
    sample->chunk = f[18];
    sample->totalSize = readN28(f + 21);
    message = std::move(sample);
    return CodecStatus::Ok;
}

} // namespace KZ16::SysEx
