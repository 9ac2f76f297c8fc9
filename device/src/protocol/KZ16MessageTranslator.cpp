/*
 * Converts KZ16 messages to and from SysEx frames. For encoding, SysEx::encodeFrame calls
 * encodeMessage, which switches on the message kind and builds the frame with SysExFrameWriter or
 * a shared frame builder. For decoding, SysEx::decodeFrames hands each frame to decodeFrame. That
 * function checks the head, then dispatches on the group number to a decoder that reads fixed byte
 * positions and creates the matching response. Decoders return Malformed, Unsupported or Ok, and
 * Ok sometimes leaves no message. Allocation failure while decoding becomes OutOfMemory with the
 * message cleared.
 */
#include "KZ16/KZ16MessageTranslator.h"

#include "KZ16/CodecStatus.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/SysExFrameWriter.h"
#include "KZ16/SysExSharedFrames.h"
#include "KZ16/SysExTranslation.h"

#include <new>

namespace KZ16 {

namespace {

using SysEx::MessagePtr;
using SysEx::withMessage;
using Tavo::Status;
using Frame = std::span<const std::uint8_t>;
using SysEx::SysExFrameWriter;

// A frame of fixed bytes after the head.
Status fixedFrame(std::uint8_t group, std::initializer_list<std::uint8_t> body,
                  std::vector<std::uint8_t>& out) {
    // The writer is sized as the body length plus five.
    SysExFrameWriter(out, body.size() + 5).head(group).code(body).end();
    return CodecStatus::Ok;
}

Status sectorFrame(std::uint8_t code, std::uint16_t sector, std::vector<std::uint8_t>& out) {
    // The sector follows the four code bytes, in a frame sized at 12 bytes.
    SysExFrameWriter(out, 12)
        .head(SysEx::ControlGroup)
        .code({SysEx::ModelId, 0x00, 0x70, code})
        .u16(sector)
        .end();
    return CodecStatus::Ok;
}

// Long frame 14 00 70 <code>, [block], packed bytes, checksum; refused when its length
// field cannot hold it.
Status updateFrame(std::uint8_t code, const std::uint16_t* block,
                   const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& out) {
    // The size is the packed payload plus 12, plus the u16 block's bytes when a block is given.
    // Subtracting the long-frame overhead gives the length that must fit MaxLongLength.
    const std::size_t frameSize =
        SysEx::packedSize(bytes.size()) + 12 + (block ? SysEx::U16Bytes : 0);
    if (frameSize - SysEx::LongFrameOverhead > SysEx::MaxLongLength) {
        return CodecStatus::Unsupported;
    }
    SysExFrameWriter frame(out, frameSize);
    frame.longHead().code({SysEx::ModelId, 0x00, 0x70, code});
    if (block) {
        frame.u16(*block);
    }
    // The checksum covers bytes from index 7 onward.
    frame.packed(bytes).checksumFrom(7).end();
    return CodecStatus::Ok;
}

Status encodeMessage(const KZ16Message& message, std::vector<std::uint8_t>& out) {
    using namespace SysEx;
    switch (message.kind()) {
    case KZ16SyncRequestMessage::Kind:
        // A fixed request with no fields from the message.
        return fixedFrame(SyncGroup, {ModelId, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01}, out);
    case KZ16WriteParamMessage::Kind:
        return withMessage<KZ16WriteParamMessage>(message, [&](const auto& m) {
            buildWriteParamFrame(m, true, out);
            return CodecStatus::Ok;
        });
    case KZ16TxMeterDataControlMessage::Kind:
        return withMessage<KZ16TxMeterDataControlMessage>(message, [&](const auto& m) {
            // The enabled flag goes on the wire as 0x7F when nonzero and 0x00 otherwise, after the
            // raw setting byte.
            SysExFrameWriter(out, 10)
                .head(ControlGroup)
                .code({ModelId, 0x02, 0x03})
                .raw(m.setting)
                .code({m.enabled != 0 ? std::uint8_t{0x7F} : std::uint8_t{0x00}})
                .end();
            return CodecStatus::Ok;
        });
    case KZ16ActiveSenseNotificationMessage::Kind:
        return withMessage<KZ16ActiveSenseNotificationMessage>(message, [&](const auto& m) {
            SysExFrameWriter(out, 9)
                .head(SystemGroup)
                .code({ModelId, 0x00, 0x04})
                .raw(m.value)
                .end();
            return CodecStatus::Ok;
        });
    case KZ16WriteParamsMessage::Kind:
        return withMessage<KZ16WriteParamsMessage>(
            message, [&](const auto& m) { return buildAreaFrame(m.areaNumber, m.data, out); });
    case KZ16DownloadSampleDataRequestMessage::Kind:
        return withMessage<KZ16DownloadSampleDataRequestMessage>(message, [&](const auto& m) {
            SysExFrameWriter(out, 9)
                .head(ControlGroup)
                .code({ModelId, 0x03, 0x01})
                .raw(m.value)
                .end();
            return CodecStatus::Ok;
        });
    case KZ16SampleDataMessage::Kind:
        return withMessage<KZ16SampleDataMessage>(
            message, [&](const auto& m) { return buildSampleDataFrame(m, out); });
    case KZ16FirmwareVersionRequestMessage::Kind:
        return fixedFrame(ControlGroup, {ModelId, 0x00, 0x70, 0x02}, out);
    case KZ16ModelNameRequestMessage::Kind:
        return fixedFrame(ControlGroup, {ModelId, 0x00, 0x70, 0x01}, out);
    case KZ16SetTargetSectorRequestMessage::Kind:
        return withMessage<KZ16SetTargetSectorRequestMessage>(message, [&](const auto& m) {
            // Sector, size and checksum follow the code bytes, in a frame sized at 19 bytes.
            SysExFrameWriter(out, 19)
                .head(ControlGroup)
                .code({ModelId, 0x00, 0x70, 0x03})
                .u16(m.sector)
                .u32(m.size)
                .u8(m.checksum)
                .end();
            return CodecStatus::Ok;
        });
    case KZ16GetTargetSectorRequestMessage::Kind:
        return withMessage<KZ16GetTargetSectorRequestMessage>(
            message, [&](const auto& m) { return sectorFrame(0x04, m.sector, out); });
    case KZ16UpdateDataRequestMessage::Kind:
        return withMessage<KZ16UpdateDataRequestMessage>(
            message, [&](const auto& m) { return updateFrame(0x05, &m.block, m.data, out); });
    case KZ16MetadataRequestMessage::Kind:
        return withMessage<KZ16MetadataRequestMessage>(
            message, [&](const auto& m) { return updateFrame(0x01, nullptr, m.bytes, out); });
    case KZ16ComplexMetadataRequestMessage::Kind:
        return withMessage<KZ16ComplexMetadataRequestMessage>(message, [&](const auto& m) {
            // This kind has a further bound: the packed payload plus 12 must stay below 0x4000
            // (16384), checked before updateFrame's own length check.
            if (packedSize(m.bytes.size()) + 12 >= 0x4000) {
                return CodecStatus::Unsupported;
            }
            return updateFrame(0x03, nullptr, m.bytes, out);
        });
    case KZ16EraseSectorRequestMessage::Kind:
        return withMessage<KZ16EraseSectorRequestMessage>(
            message, [&](const auto& m) { return sectorFrame(0x05, m.sector, out); });
    case KZ16ProgramSectorRequestMessage::Kind:
        return withMessage<KZ16ProgramSectorRequestMessage>(
            message, [&](const auto& m) { return sectorFrame(0x06, m.sector, out); });
    case KZ16EraseAndProgramSectorRequestMessage::Kind:
        return withMessage<KZ16EraseAndProgramSectorRequestMessage>(
            message, [&](const auto& m) { return sectorFrame(0x07, m.sector, out); });
    case KZ16NotifyChecksumRequestMessage::Kind:
        return withMessage<KZ16NotifyChecksumRequestMessage>(message, [&](const auto& m) {
            SysExFrameWriter(out, 12)
                .head(SystemGroup)
                .code({ModelId, 0x00, 0x70, 0x08})
                .raw(m.first)
                .u8(m.checksum)
                .end();
            return CodecStatus::Ok;
        });
    case KZ16UpdateModeRequestMessage::Kind:
        // Update mode and reboot share code 0x0A and differ only in the last byte, 0x01 or 0x02.
        return fixedFrame(ControlGroup, {ModelId, 0x00, 0x70, 0x0A, 0x01}, out);
    case KZ16RebootRequestMessage::Kind:
        return fixedFrame(ControlGroup, {ModelId, 0x00, 0x70, 0x0A, 0x02}, out);
    default:
        // Kinds not listed above are refused, and nothing is written for them.
        return CodecStatus::Refused;
    }
}

// Group 0: the parameter dump and the firmware-update replies.
Status decodeSyncFrame(Frame frame, MessagePtr& message) {
    const std::size_t n = frame.size();
    // A frame whose 14-bit field at byte 4 is zero is rejected before byte 7 is looked at.
    if (SysEx::readN14(frame.data() + 4) == 0) {
        return CodecStatus::Malformed;
    }
    switch (frame[7]) {
    case 0x01: {
        if (frame[8] != 0x01) {
            // Code 0x01 with any other byte 8 is accepted and produces no message.
            return CodecStatus::Ok;
        }
        auto dump = std::make_unique<KZ16SyncResponseMessage>();
        if (Status status = SysEx::decodeAreaFrame(frame, 1, dump->areaNumber, dump->data);
            Tavo::failed(status)) {
            return status;
        }
        message = std::move(dump);
        return CodecStatus::Ok;
    }
    case 0x00:
        if (frame[8] != 0x70) {
            return CodecStatus::Unsupported;
        }
        switch (frame[9]) {
        case 0x02:
        case 0x04: {
            // Metadata replies are exactly 13 bytes, with the status at byte 10. Code 0x02 maps to
            // the plain reply and 0x04 to the complex one.
            if (n != 13) {
                return CodecStatus::Malformed;
            }
            if (frame[9] == 0x02) {
                auto reply = std::make_unique<KZ16MetadataResponseMessage>();
                reply->status = frame[10];
                message = std::move(reply);
            } else {
                auto reply = std::make_unique<KZ16ComplexMetadataResponseMessage>();
                reply->status = frame[10];
                message = std::move(reply);
            }
            return CodecStatus::Ok;
        }
        case 0x06: {
            // The update-data reply is exactly 16 bytes: status at byte 10, block at byte 11.
            if (n != 16) {
                return CodecStatus::Malformed;
            }
            auto reply = std::make_unique<KZ16UpdateDataResponseMessage>();
            reply->status = frame[10];
            reply->block = SysEx::readU16(frame.data() + 11);
            message = std::move(reply);
            return CodecStatus::Ok;
        }
        default:
            return CodecStatus::Unsupported;
        }
    case 0x02:
    case 0x03:
        return CodecStatus::Unsupported;
    default:
        // Codes 0x02 and 0x03 are unsupported. Any other code is accepted and produces no message.
        return CodecStatus::Ok;
    }
}

// Meter pairs from byte 7: each a signed 14-bit level and a signed 14-bit second word.
Status decodeMeterDataFrame(Frame frame, MessagePtr& message) {
    // Each pair takes 4 bytes. A 20-byte frame gives 3 pairs, which are 6 values read from byte 7.
    // Frames of 9 to 11 bytes give 0 pairs and are malformed.
    const std::size_t count = (frame.size() - 8) / 4;
    if (count == 0) {
        return CodecStatus::Malformed;
    }
    auto meters = std::make_unique<KZ16MeterDataIndicationMessage>();
    meters->count = static_cast<std::uint32_t>(count);
    meters->values.resize(2 * count);
    const std::uint8_t* p = frame.data() + 7;
    for (std::size_t i = 0; i < 2 * count; ++i, p += SysEx::N14Bytes) {
        meters->values[i] = SysEx::signed14(SysEx::readN14(p));
    }
    message = std::move(meters);
    return CodecStatus::Ok;
}

// Records of an 8-byte name and an 8-byte version from byte 9, each complete before the F7.
Status decodeFirmwareVersionFrame(Frame frame, MessagePtr& message) {
    constexpr std::size_t RecordBytes = 16;
    constexpr std::size_t TextBytes = 8;
    // Only whole 16-byte records count. A 43-byte frame gives 2 records, read from bytes 9 and 25,
    // and the second ends at byte 40.
    const std::size_t records = (frame.size() - 10) / RecordBytes;
    if (records == 0) {
        return CodecStatus::Malformed;
    }
    auto reply = std::make_unique<KZ16FirmwareVersionResponseMessage>();
    reply->versions.reserve(records);
    for (const std::uint8_t* p = frame.data() + 9; reply->versions.size() < records;
         p += RecordBytes) {
        reply->versions.emplace_back(SysEx::readText(p, TextBytes),
                                     SysEx::readText(p + TextBytes, TextBytes));
    }
    message = std::move(reply);
    return CodecStatus::Ok;
}

template <typename T>
Status sectorReply(Frame frame, std::size_t needed, MessagePtr& message) {
    // At least needed bytes must follow the first nine. The status is at byte 8 and the sector at
    // byte 9.
    if (frame.size() - 9 < needed) {
        return CodecStatus::Malformed;
    }
    auto reply = std::make_unique<T>();
    reply->status = frame[8];
    reply->sector = SysEx::readU16(frame.data() + 9);
    message = std::move(reply);
    return CodecStatus::Ok;
}

// Group 1, bytes 5 and 6 = 00 70: firmware replies; the payload is bytes 8 to N - 2.
Status decodeSystemReply(Frame frame, MessagePtr& message) {
    // Payload is the frame size minus 9.
    if (frame.size() <= 9) {
        return CodecStatus::Malformed;
    }
    const std::size_t payload = frame.size() - 9;
    const std::uint8_t* f = frame.data();
    switch (f[7]) {
    case 0x01: {
        // Payload 17 means a status byte followed by a 16-byte name starting at byte 9.
        if (payload != 17) {
            return CodecStatus::Malformed;
        }
        auto reply = std::make_unique<KZ16ModelNameResponseMessage>();
        reply->status = f[8];
        reply->modelName = SysEx::readText(f + 9, 16);
        message = std::move(reply);
        return CodecStatus::Ok;
    }
    case 0x02:
        return decodeFirmwareVersionFrame(frame, message);
    case 0x03:
        // The exact payload check is stricter than the minimum of 4 that sectorReply applies.
        if (payload != 4) {
            return CodecStatus::Malformed;
        }
        return sectorReply<KZ16SetTargetSectorResponseMessage>(frame, 4, message);
    case 0x04: {
        // With 11 or more payload bytes, the size is read at byte 12 and the checksum at byte 17.
        if (payload < 11) {
            return CodecStatus::Malformed;
        }
        auto reply = std::make_unique<KZ16GetTargetSectorResponseMessage>();
        reply->status = f[8];
        reply->sector = SysEx::readU16(f + 9);
        reply->size = SysEx::readU32(f + 12);
        reply->checksum = SysEx::readU8(f + 17);
        message = std::move(reply);
        return CodecStatus::Ok;
    }
    case 0x05:
        return sectorReply<KZ16EraseSectorResponseMessage>(frame, 10, message);
    case 0x06:
        return sectorReply<KZ16ProgramSectorResponseMessage>(frame, 10, message);
    case 0x07:
        return sectorReply<KZ16EraseAndProgramSectorResponseMessage>(frame, 4, message);
    case 0x09: {
        // Takes only the status byte; the frame size is checked only by the guard above.
        auto reply = std::make_unique<KZ16VerifyChecksumResponseMessage>();
        reply->status = f[8];
        message = std::move(reply);
        return CodecStatus::Ok;
    }
    case 0x0A: {
        // Byte 8 must be 0x01, and the status comes from byte 9.
        if (payload < 2 || f[8] != 0x01) {
            return CodecStatus::Malformed;
        }
        auto reply = std::make_unique<KZ16UpdateModeResponseMessage>();
        reply->status = f[9];
        message = std::move(reply);
        return CodecStatus::Ok;
    }
    default:
        return CodecStatus::Unsupported;
    }
}

// Group 1: parameter changes, meters and firmware replies.
Status decodeSystemFrame(Frame frame, MessagePtr& message) {
    const std::size_t n = frame.size();
    // Byte 5 picks the category and byte 6 must then match. An 8-byte parameter-change frame is
    // malformed, while an 8-byte meter frame is accepted with no message.
    switch (frame[5]) {
    case 0x01:
        if (n == 8) {
            return CodecStatus::Malformed;
        }
        return frame[6] == 0x01 ? SysEx::decodeWriteParamFrame(frame, message)
                                : CodecStatus::Unsupported;
    case 0x02:
        if (n == 8) {
            return CodecStatus::Ok;
        }
        return frame[6] == 0x03 ? decodeMeterDataFrame(frame, message) : CodecStatus::Unsupported;
    case 0x00:
        if (frame[6] == 0x70) {
            return decodeSystemReply(frame, message);
        }
        if (frame[6] == 0x71) {
            // Subcode 0x71 is accepted only as a bare 8-byte frame, which produces no message.
            return n == 8 ? CodecStatus::Ok : CodecStatus::Unsupported;
        }
        return CodecStatus::Unsupported;
    default:
        return CodecStatus::Unsupported;
    }
}

// Group 2 carries nothing for the host.
Status decodeGroup2Frame(Frame frame) {
    // No group-2 frame produces a message. Codes 0x02, 0x04 and 0x06 are unsupported, and any
    // other code is malformed.
    if (frame[5] != 0x00) {
        return CodecStatus::Unsupported;
    }
    if (frame[6] != 0x01) {
        return CodecStatus::Malformed;
    }
    const std::uint8_t code = frame[7];
    return code == 0x02 || code == 0x04 || code == 0x06 ? CodecStatus::Unsupported
                                                        : CodecStatus::Malformed;
}

// Group 3: only the device's checksum request.
Status decodeGroup3Frame(Frame frame, MessagePtr& message) {
    // Only the bytes 00 70 08 are checked; the rest of the frame is not read.
    if (frame[5] != 0x00 || frame[6] != 0x70 || frame[7] != 0x08) {
        return CodecStatus::Unsupported;
    }
    message = std::make_unique<KZ16ChecksumRequestMessage>();
    return CodecStatus::Ok;
}

} // namespace

Status KZ16MessageTranslator::encode(const Tavo::Communication::AbstractMessage& message,
                                     std::vector<std::uint8_t>& out) {
    return SysEx::encodeFrame(message, out, encodeMessage);
}

Status KZ16MessageTranslator::unsupported() {
    return Tavo::StatusCode::Failure;
}

Status KZ16MessageTranslator::decode(std::vector<std::uint8_t>& received,
                                     std::vector<MessagePtr>& messages) {
    // Returns Ok in every case; each frame's status comes from decodeFrame.
    SysEx::decodeFrames(received, messages, decodeFrame);
    return CodecStatus::Ok;
}

Status KZ16MessageTranslator::decodeFrame(Frame frame, MessagePtr& message) {
    unsigned group = 0;
    // A failed head check is returned before any group decoder runs.
    if (Status status = SysEx::checkHead(frame, group); Tavo::failed(status)) {
        return status;
    }
    // An allocation failure from make_unique or vector growth becomes OutOfMemory, and the message
    // is reset so no partial result is kept.
    try {
        switch (group) {
        case 0:
            return decodeSyncFrame(frame, message);
        case 1:
            return decodeSystemFrame(frame, message);
        case 2:
            return decodeGroup2Frame(frame);
        case 3:
            return decodeGroup3Frame(frame, message);
        default:
            // Groups above 3 are all decoded as sample data.
            return SysEx::decodeSampleDataFrame(frame, message);
        }
    } catch (const std::bad_alloc&) {
        message.reset();
        return CodecStatus::OutOfMemory;
    }
}

} // namespace KZ16
