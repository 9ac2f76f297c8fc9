/*
 * Turns the messages a KZ16 sends into SysEx frames and turns host frames back into request
 * messages; nothing here keeps state between calls. encode passes encodeMessage to
 * SysEx::encodeFrame, and encodeMessage picks a branch by message kind. Each branch sizes a
 * SysExFrameWriter, then writes the head, the code bytes and the fields. decode passes decodeFrame
 * to SysEx::decodeFrames. decodeFrame checks the head, which yields a group, and hands the frame
 * to that group's decoder; each decoder matches the code bytes and the exact length before it
 * builds a request.
 */
#include "KZ16/Simulator/DeviceMessageTranslator.h"

#include "KZ16/CodecStatus.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/SysExFrameWriter.h"
#include "KZ16/SysExSharedFrames.h"
#include "KZ16/SysExTranslation.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace KZ16::Simulator {

namespace {

using SysEx::MessagePtr;
using SysEx::withMessage;
using Tavo::Status;
using Frame = std::span<const std::uint8_t>;
using SysEx::SysExFrameWriter;

// Fixed text widths. A version record is a name and a version of 8 bytes each, so every record
// adds 16 bytes to the frame.
constexpr std::size_t VersionTextBytes = 8;
constexpr std::size_t ModelNameBytes = 16;

// A text travels when it fits its field and every character is 7-bit and not NUL.
bool travels(std::string_view text, std::size_t width) {
    // "V2.00" (5 bytes, all below 0x80) travels in an 8-byte field. A text with a byte of 0x80 or
    // more, a NUL, or more characters than width does not. An empty text travels, since all_of
    // over no characters is true.
    return text.size() <= width && std::all_of(text.begin(), text.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte > 0 && byte < 0x80;
           });
}

// System reply 14 00 70 <code> <status> then fields.
SysExFrameWriter systemReply(std::vector<std::uint8_t>& out, std::size_t frameSize,
                             std::uint8_t code, std::uint8_t status) {
    // Returns the writer so callers can chain their fields and end(). The sizes callers pass add
    // up as 5 bytes besides code and fields, plus the code bytes, status and fields; the
    // model-name reply is 5 + 4 + 1 + 16 = 26.
    SysExFrameWriter frame(out, frameSize);
    frame.head(SysEx::SystemGroup).code({SysEx::ModelId, 0x00, 0x70, code}).raw(status);
    return frame;
}

// Long reply 14 00 70 <code> <status> [block] checksum.
Status longReply(std::vector<std::uint8_t>& out, std::uint8_t code, std::uint8_t status,
                 const std::uint16_t* block) {
    // 13 bytes without a block; the u16 block adds 3 more. The checksum covers the bytes from
    // offset 7 onward, matching what readLongPayload checks.
    SysExFrameWriter frame(out, block ? 16 : 13);
    frame.longHead().code({SysEx::ModelId, 0x00, 0x70, code}).raw(status);
    if (block) {
        frame.u16(*block);
    }
    frame.checksumFrom(7).end();
    return CodecStatus::Ok;
}

// Erase and program replies pass padding 6 to reach the payload length the host reads; the others
// pass 0, giving 13 bytes (u16 sector as 3 bytes).
template <typename T>
Status sectorReply(const KZ16Message& message, std::uint8_t code, std::size_t padding,
                   std::vector<std::uint8_t>& out) {
    return withMessage<T>(message, [&](const T& m) {
        systemReply(out, 13 + padding, code, m.status).u16(m.sector).zeros(padding).end();
        return CodecStatus::Ok;
    });
}

Status encodeMeters(const KZ16MeterDataIndicationMessage& m, std::vector<std::uint8_t>& out) {
    // values must hold one (level, second word) pair per meter; any other count is not a
    // well-formed meter message and is Refused rather than Unsupported.
    if (m.values.size() != 2 * std::size_t{m.count}) {
        return CodecStatus::Refused;
    }
    // Each value must fit a signed 14-bit field, -8192 to 8191; kPeak 8191 and -600 both fit.
    const bool fits = std::all_of(m.values.begin(), m.values.end(),
                                  [](std::int16_t v) { return v >= -0x2000 && v < 0x2000; });
    if (m.count == 0 || !fits) {
        return CodecStatus::Unsupported;
    }
    // 4 bytes per meter, two 2-byte n14 words; 53 meters give 8 + 212 = 220 bytes.
    SysExFrameWriter frame(out, 8 + 4 * std::size_t{m.count});
    frame.head(SysEx::SystemGroup).code({SysEx::ModelId, 0x02, 0x03});
    for (std::int16_t v : m.values) {
        // Keeps two's-complement bits in 14 bits: -600 is 0xFDA8, sent as 0x3DA8.
        frame.n14(static_cast<std::uint16_t>(v) & 0x3FFFu);
    }
    frame.end();
    return CodecStatus::Ok;
}

Status encodeVersions(const KZ16FirmwareVersionResponseMessage& m, std::vector<std::uint8_t>& out) {
    const bool fits = std::all_of(m.versions.begin(), m.versions.end(), [](const auto& record) {
        return travels(record.first, VersionTextBytes) && travels(record.second, VersionTextBytes);
    });
    // A reply without records is Unsupported even though every record test passes on an empty
    // list.
    if (m.versions.empty() || !fits) {
        return CodecStatus::Unsupported;
    }
    // 5 bytes besides code and fields, plus 5 code bytes, plus 16 per record.
    SysExFrameWriter frame(out, 10 + 2 * VersionTextBytes * m.versions.size());
    frame.head(SysEx::SystemGroup).code({SysEx::ModelId, 0x00, 0x70, 0x02, 0x00});
    for (const auto& [name, version] : m.versions) {
        frame.text(name, VersionTextBytes).text(version, VersionTextBytes);
    }
    frame.end();
    return CodecStatus::Ok;
}

Status encodeMessage(const KZ16Message& message, std::vector<std::uint8_t>& out) {
    using namespace SysEx;
    switch (message.kind()) {
    case KZ16WriteParamMessage::Kind:
        return withMessage<KZ16WriteParamMessage>(message, [&](const auto& m) {
            // Only the low 16 bits of element choose the form; element 0 takes the shorter form
            // without element.
            buildWriteParamFrame(m, (m.element & 0xFFFF) != 0, out);
            return CodecStatus::Ok;
        });
    case KZ16SampleDataMessage::Kind:
        return withMessage<KZ16SampleDataMessage>(
            message, [&](const auto& m) { return buildSampleDataFrame(m, out); });
    case KZ16SyncResponseMessage::Kind:
        // The host reads no dump without data.
        return withMessage<KZ16SyncResponseMessage>(message, [&](const auto& m) {
            return m.data.empty() ? CodecStatus::Unsupported
                                  : buildAreaFrame(m.areaNumber, m.data, out);
        });
    case KZ16MeterDataIndicationMessage::Kind:
        return withMessage<KZ16MeterDataIndicationMessage>(
            message, [&](const auto& m) { return encodeMeters(m, out); });
    case KZ16FirmwareVersionResponseMessage::Kind:
        return withMessage<KZ16FirmwareVersionResponseMessage>(
            message, [&](const auto& m) { return encodeVersions(m, out); });
    case KZ16ModelNameResponseMessage::Kind:
        return withMessage<KZ16ModelNameResponseMessage>(message, [&](const auto& m) {
            if (!travels(m.modelName, ModelNameBytes)) {
                return CodecStatus::Unsupported;
            }
            systemReply(out, 26, 0x01, m.status).text(m.modelName, ModelNameBytes).end();
            return CodecStatus::Ok;
        });
    case KZ16SetTargetSectorResponseMessage::Kind:
        return sectorReply<KZ16SetTargetSectorResponseMessage>(message, 0x03, 0, out);
    case KZ16GetTargetSectorResponseMessage::Kind:
        return withMessage<KZ16GetTargetSectorResponseMessage>(message, [&](const auto& m) {
            systemReply(out, 20, 0x04, m.status).u16(m.sector).u32(m.size).u8(m.checksum).end();
            return CodecStatus::Ok;
        });
    case KZ16UpdateDataResponseMessage::Kind:
        return withMessage<KZ16UpdateDataResponseMessage>(
            message, [&](const auto& m) { return longReply(out, 0x06, m.status, &m.block); });
    case KZ16MetadataResponseMessage::Kind:
        return withMessage<KZ16MetadataResponseMessage>(
            message, [&](const auto& m) { return longReply(out, 0x02, m.status, nullptr); });
    case KZ16ComplexMetadataResponseMessage::Kind:
        return withMessage<KZ16ComplexMetadataResponseMessage>(
            message, [&](const auto& m) { return longReply(out, 0x04, m.status, nullptr); });
    // The host reads a sector reply of code 05 or 06 only from ten payload bytes on.
    case KZ16EraseSectorResponseMessage::Kind:
        return sectorReply<KZ16EraseSectorResponseMessage>(message, 0x05, 6, out);
    case KZ16ProgramSectorResponseMessage::Kind:
        return sectorReply<KZ16ProgramSectorResponseMessage>(message, 0x06, 6, out);
    case KZ16EraseAndProgramSectorResponseMessage::Kind:
        return sectorReply<KZ16EraseAndProgramSectorResponseMessage>(message, 0x07, 0, out);
    case KZ16ChecksumRequestMessage::Kind:
        // The device's own checksum request carries no status or fields, only the control-group
        // head and code 08 in 9 bytes.
        SysExFrameWriter(out, 9).head(ControlGroup).code({ModelId, 0x00, 0x70, 0x08}).end();
        return CodecStatus::Ok;
    case KZ16VerifyChecksumResponseMessage::Kind:
        return withMessage<KZ16VerifyChecksumResponseMessage>(message, [&](const auto& m) {
            systemReply(out, 10, 0x09, m.status).end();
            return CodecStatus::Ok;
        });
    case KZ16UpdateModeResponseMessage::Kind:
        return withMessage<KZ16UpdateModeResponseMessage>(message, [&](const auto& m) {
            SysExFrameWriter(out, 11)
                .head(SystemGroup)
                .code({ModelId, 0x00, 0x70, 0x0A, 0x01})
                .raw(m.status)
                .end();
            return CodecStatus::Ok;
        });
    // Any kind the device does not send, including the host's requests, is Refused.
    default:
        return CodecStatus::Refused;
    }
}

// Packed bytes of a long frame from packedAt up to its checksum, with its length and checksum
// checked.
Status readLongPayload(Frame frame, std::size_t packedAt, std::vector<std::uint8_t>& bytes) {
    // packedAt is where packed data begins; at least the checksum and end byte must follow it. The
    // length field at offset 4 plus LongFrameOverhead must equal the frame size exactly.
    const std::size_t n = frame.size();
    if (n < packedAt + 2 || n != SysEx::readN14(frame.data() + 4) + SysEx::LongFrameOverhead) {
        return CodecStatus::Malformed;
    }
    // A failed unpack passes its status through unchanged.
    if (Status status = SysEx::unpack7(frame.subspan(packedAt, n - 2 - packedAt), bytes);
        Tavo::failed(status)) {
        return status;
    }
    // The checksum byte sits just before the end byte and covers the frame from offset 7. On
    // mismatch bytes is cleared so no unverified data is left behind.
    if (SysEx::checksum(frame.subspan(7, n - SysEx::LongFrameOverhead)) != frame[n - 2]) {
        bytes.clear();
        return CodecStatus::BadChecksum;
    }
    return CodecStatus::Ok;
}

template <typename T>
Status bytesRequest(Frame frame, MessagePtr& message) {
    // Packed data starts at offset 10, right after the code byte at 9. message is set only when
    // the payload read succeeds.
    auto request = std::make_unique<T>();
    if (Status status = readLongPayload(frame, 10, request->bytes); Tavo::failed(status)) {
        return status;
    }
    message = std::move(request);
    return CodecStatus::Ok;
}

// Group 0: area replacement and firmware data.
Status decodeLongFrame(Frame frame, MessagePtr& message) {
    // Code 01 01 is an area write; everything else in group 0 must carry 00 70 and a firmware code
    // at offset 9.
    if (frame[7] == 0x01 && frame[8] == 0x01) {
        auto request = std::make_unique<KZ16WriteParamsMessage>();
        if (Status status =
                SysEx::decodeAreaFrame(frame, std::nullopt, request->areaNumber, request->data);
            Tavo::failed(status)) {
            return status;
        }
        message = std::move(request);
        return CodecStatus::Ok;
    }
    if (frame[7] != 0x00 || frame[8] != 0x70) {
        return CodecStatus::Unsupported;
    }
    switch (frame[9]) {
    case 0x05: {
        // 15 is the least that holds the 3-byte block at 10 to 12 plus checksum and end byte, so
        // the block is read only from a frame long enough for it.
        if (frame.size() < 15) {
            return CodecStatus::Malformed;
        }
        auto request = std::make_unique<KZ16UpdateDataRequestMessage>();
        request->block = SysEx::readU16(frame.data() + 10);
        if (Status status = readLongPayload(frame, 13, request->data); Tavo::failed(status)) {
            return status;
        }
        message = std::move(request);
        return CodecStatus::Ok;
    }
    case 0x01:
        return bytesRequest<KZ16MetadataRequestMessage>(frame, message);
    case 0x03:
        return bytesRequest<KZ16ComplexMetadataRequestMessage>(frame, message);
    default:
        return CodecStatus::Unsupported;
    }
}

// Group 1: parameter writes, keep-alive and the checksum notice.
Status decodeSystemFrame(Frame frame, MessagePtr& message) {
    const std::uint8_t* f = frame.data();
    const std::size_t n = frame.size();
    if (f[5] == 0x01 && f[6] == 0x01) {
        return SysEx::decodeWriteParamFrame(frame, message);
    }
    if (f[5] == 0x00 && f[6] == 0x04) {
        // A keep-alive is exactly 9 bytes; its single value byte is at offset 7.
        if (n != 9) {
            return CodecStatus::Malformed;
        }
        auto request = std::make_unique<KZ16ActiveSenseNotificationMessage>();
        request->value = f[7];
        message = std::move(request);
        return CodecStatus::Ok;
    }
    if (f[5] == 0x00 && f[6] == 0x70 && f[7] == 0x08) {
        // 12 bytes: code 08 at 7, first at 8, a 2-byte u8 at 9 and 10, the end byte at 11.
        if (n != 12) {
            return CodecStatus::Malformed;
        }
        auto request = std::make_unique<KZ16NotifyChecksumRequestMessage>();
        request->first = f[8];
        request->checksum = SysEx::readU8(f + 9);
        message = std::move(request);
        return CodecStatus::Ok;
    }
    return CodecStatus::Unsupported;
}

// Group 2: the sync request, 14 01 01 00 00 00 00 01.
Status decodeSyncFrame(Frame frame, MessagePtr& message) {
    constexpr std::uint8_t Body[] = {0x00, 0x00, 0x00, 0x00, 0x01};
    // A group 2 frame with other code bytes is an unknown code (Unsupported). The right code with
    // a wrong length or body is Malformed.
    if (frame[5] != 0x01 || frame[6] != 0x01) {
        return CodecStatus::Unsupported;
    }
    if (frame.size() != 13 || !std::equal(std::begin(Body), std::end(Body), frame.begin() + 7)) {
        return CodecStatus::Malformed;
    }
    message = std::make_unique<KZ16SyncRequestMessage>();
    return CodecStatus::Ok;
}

template <typename T>
Status sectorRequest(Frame frame, MessagePtr& message) {
    // 12 bytes: code at 7, a 3-byte u16 sector at 8 to 10, the end byte at 11.
    if (frame.size() != 12) {
        return CodecStatus::Malformed;
    }
    auto request = std::make_unique<T>();
    request->sector = SysEx::readU16(frame.data() + 8);
    message = std::move(request);
    return CodecStatus::Ok;
}

template <typename T>
Status emptyRequest(Frame frame, std::size_t length, MessagePtr& message) {
    // Only the length is checked; any bytes in between are not looked at.
    if (frame.size() != length) {
        return CodecStatus::Malformed;
    }
    message = std::make_unique<T>();
    return CodecStatus::Ok;
}

// Group 3, 14 00 70 <code>: firmware requests.
Status decodeFirmwareRequest(Frame frame, MessagePtr& message) {
    const std::uint8_t* f = frame.data();
    switch (f[7]) {
    case 0x01:
        return emptyRequest<KZ16ModelNameRequestMessage>(frame, 9, message);
    case 0x02:
        return emptyRequest<KZ16FirmwareVersionRequestMessage>(frame, 9, message);
    case 0x03: {
        // 19 bytes: u16 sector at 8 to 10, u32 size at 11 to 15, u8 checksum at 16 and 17, the end
        // byte at 18.
        if (frame.size() != 19) {
            return CodecStatus::Malformed;
        }
        auto request = std::make_unique<KZ16SetTargetSectorRequestMessage>();
        request->sector = SysEx::readU16(f + 8);
        request->size = SysEx::readU32(f + 11);
        request->checksum = SysEx::readU8(f + 16);
        message = std::move(request);
        return CodecStatus::Ok;
    }
    case 0x04:
        return sectorRequest<KZ16GetTargetSectorRequestMessage>(frame, message);
    case 0x05:
        return sectorRequest<KZ16EraseSectorRequestMessage>(frame, message);
    case 0x06:
        return sectorRequest<KZ16ProgramSectorRequestMessage>(frame, message);
    case 0x07:
        return sectorRequest<KZ16EraseAndProgramSectorRequestMessage>(frame, message);
    case 0x0A:
        // The length is checked before the sub-code, so a 10-byte frame with a sub-code other than
        // 01 or 02 is Unsupported rather than Malformed.
        if (frame.size() != 10) {
            return CodecStatus::Malformed;
        }
        if (f[8] == 0x01) {
            return emptyRequest<KZ16UpdateModeRequestMessage>(frame, 10, message);
        }
        if (f[8] == 0x02) {
            return emptyRequest<KZ16RebootRequestMessage>(frame, 10, message);
        }
        return CodecStatus::Unsupported;
    default:
        return CodecStatus::Unsupported;
    }
}

// Group 3: meter control, sample download request and firmware requests.
Status decodeControlFrame(Frame frame, MessagePtr& message) {
    const std::uint8_t* f = frame.data();
    const std::size_t n = frame.size();
    if (f[5] == 0x02 && f[6] == 0x03) {
        if (n != 10) {
            return CodecStatus::Malformed;
        }
        auto request = std::make_unique<KZ16TxMeterDataControlMessage>();
        request->setting = f[7];
        // Any nonzero byte counts as enabled, stored as 1; setting is kept as sent.
        request->enabled = f[8] != 0 ? 1 : 0;
        message = std::move(request);
        return CodecStatus::Ok;
    }
    if (f[5] == 0x03 && f[6] == 0x01) {
        if (n != 9) {
            return CodecStatus::Malformed;
        }
        auto request = std::make_unique<KZ16DownloadSampleDataRequestMessage>();
        request->value = f[7];
        message = std::move(request);
        return CodecStatus::Ok;
    }
    if (f[5] == 0x00 && f[6] == 0x70) {
        return decodeFirmwareRequest(frame, message);
    }
    return CodecStatus::Unsupported;
}

} // namespace

Status DeviceMessageTranslator::encode(const Tavo::Communication::AbstractMessage& message,
                                       std::vector<std::uint8_t>& out) {
    // Frame building and error handling are left to SysEx::encodeFrame; this class supplies only
    // encodeMessage.
    return SysEx::encodeFrame(message, out, encodeMessage);
}

Status DeviceMessageTranslator::unsupported() {
    return Tavo::StatusCode::Failure;
}

Status DeviceMessageTranslator::decode(std::vector<std::uint8_t>& received,
                                       std::vector<MessagePtr>& messages) {
    // Statuses of single frames are not returned; decode reports Ok whatever the frames held.
    SysEx::decodeFrames(received, messages, decodeFrame);
    return CodecStatus::Ok;
}

Status DeviceMessageTranslator::decodeFrame(Frame frame, MessagePtr& message) {
    unsigned group = 0;
    // checkHead fails frames with a bad head and yields the group used to choose a decoder.
    if (Status status = SysEx::checkHead(frame, group); Tavo::failed(status)) {
        return status;
    }
    // Decoders allocate messages and payload vectors; an allocation failure anywhere below becomes
    // OutOfMemory.
    try {
        switch (group) {
        case 0:
            return decodeLongFrame(frame, message);
        case 1:
            return decodeSystemFrame(frame, message);
        case 2:
            return decodeSyncFrame(frame, message);
        case 3:
            return decodeControlFrame(frame, message);
        default:
            // Every group above 3 goes to the shared sample-data decoder.
            return SysEx::decodeSampleDataFrame(frame, message);
        }
    } catch (const std::bad_alloc&) {
        // Drops any message a decoder may have set before the allocation failed, so the caller
        // never gets one alongside OutOfMemory.
        message.reset();
        return CodecStatus::OutOfMemory;
    }
}

} // namespace KZ16::Simulator
