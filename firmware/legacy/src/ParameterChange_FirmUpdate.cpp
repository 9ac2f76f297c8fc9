/*
 * Builds the short SysEx requests of the legacy firmware-update protocol and decodes the device's
 * short replies. Each request is the frame head, the firmware code bytes and a one- or two-byte
 * command code, then its fields and End. parse claims a message whenever isShortReply matches it.
 * It decodes the reply code at byte 7 into a FirmUpdateReply, stores firmware versions in the
 * command manager and posts each recognised reply there; unknown codes are claimed without a post.
 */
#include "ParameterChange_FirmUpdate.h"

#include "CommandManager.h"
#include "LegacyFrame.h"

namespace {

using namespace KZ16::SysEx;

// Returns the head, firmware code and command code only; callers append fields and End.
std::vector<std::uint8_t> shortRequest(std::uint8_t group, std::span<const std::uint8_t> code) {
    // The longest short request, set target sector, is 19 bytes.
    std::vector<std::uint8_t> frame = LegacyFrame::head(group, 19);
    frame.insert(frame.end(), std::begin(LegacyFrame::FirmwareCode),
                 std::end(LegacyFrame::FirmwareCode));
    frame.insert(frame.end(), code.begin(), code.end());
    return frame;
}

// Reply code at byte 7 -> the reply's kind and the shortest frame that holds its fields.
struct ReplyShape {
    int kind;
    std::size_t minimumLength;
};

std::optional<ReplyShape> shapeOf(std::uint8_t code) {
    switch (code) {
    case 0x01:
        return ReplyShape{FirmUpdateReply::ModelName, 26};
    case 0x02:
        return ReplyShape{FirmUpdateReply::FirmwareVersions, 10};
    case 0x03:
        return ReplyShape{FirmUpdateReply::SetTargetSector, 13};
    case 0x04:
        return ReplyShape{FirmUpdateReply::TargetSectorReport, 20};
    case 0x05:
        return ReplyShape{FirmUpdateReply::EraseSector, 13};
    case 0x06:
        return ReplyShape{FirmUpdateReply::ProgramSector, 13};
    case 0x07:
        return ReplyShape{FirmUpdateReply::EraseAndProgramSector, 13};
    case 0x09:
        return ReplyShape{FirmUpdateReply::ChecksumVerified, 10};
    case 0x0A:
        return ReplyShape{FirmUpdateReply::UpdateMode, 11};
    default:
        return std::nullopt;
    }
}

constexpr std::size_t VersionRecordBytes = 16;
constexpr std::size_t VersionTextBytes = 8;
constexpr std::size_t ModelNameBytes = 16;

} // namespace

ParameterChange_FirmUpdate::ParameterChange_FirmUpdate(CommandManager& manager)
    : m_manager(manager) {}

// Maps request types to command codes; any other type gives an empty frame.
std::vector<std::uint8_t> ParameterChange_FirmUpdate::request(int type) const {
    std::vector<std::uint8_t> code;
    switch (type) {
    case 1:
        code = {0x02};
        break;
    case 2:
        code = {0x0A, 0x01};
        break;
    case 4:
        code = {0x01};
        break;
    case 11:
        code = {0x0A, 0x02};
        break;
    default:
        return {};
    }
    std::vector<std::uint8_t> frame = shortRequest(LegacyFrame::ShortRequestGroup, code);
    frame.push_back(End);
    return frame;
}

// Type 6 carries sector id, size and checksum, the other types only the sector id; any other type
// gives an empty frame.
std::vector<std::uint8_t>
ParameterChange_FirmUpdate::sectorRequest(int type, const UFData::Sector& sector) const {
    std::uint8_t code = 0;
    switch (type) {
    case 6:
        code = 0x03;
        break;
    case 9:
        code = 0x07;
        break;
    case 13:
        code = 0x05;
        break;
    case 14:
        code = 0x06;
        break;
    default:
        return {};
    }
    std::vector<std::uint8_t> frame = shortRequest(LegacyFrame::ShortRequestGroup, {&code, 1});
    LegacyFrame::appendField<U16Bytes>(frame, sector.id);
    if (type == 6) {
        LegacyFrame::appendField<U32Bytes>(frame, sector.size);
        LegacyFrame::appendField<U8Bytes>(frame, sector.checksum);
    }
    frame.push_back(End);
    return frame;
}

std::vector<std::uint8_t> ParameterChange_FirmUpdate::checksumRequest(std::uint8_t checksum) const {
    constexpr std::uint8_t Code[] = {0x08, 0x00};
    std::vector<std::uint8_t> frame = shortRequest(LegacyFrame::ChecksumRequestGroup, Code);
    LegacyFrame::appendField<U8Bytes>(frame, checksum);
    frame.push_back(End);
    return frame;
}

bool ParameterChange_FirmUpdate::isShortReply(std::span<const std::uint8_t> message) {
    if (message.size() < 8 || message[0] != Start || message[1] != ManufacturerId) {
        return false;
    }
    // Only the high nibble of the group byte is compared, so any 0x1n or 0x3n group passes.
    const std::uint8_t group = message[2] & 0xF0;
    return (group == 0x10 || group == 0x30) && message[3] == DeviceId && message[4] == ModelId;
}

std::optional<FirmUpdateReply>
ParameterChange_FirmUpdate::decode(std::span<const std::uint8_t> message,
                                   std::vector<std::pair<std::string, std::string>>& versions) {
    // isShortReply has already required at least 8 bytes, so bytes 5 to 7 can be read.
    if (message[5] != 0x00 || message[6] != 0x70) {
        return std::nullopt;
    }
    const std::optional<ReplyShape> shape = shapeOf(message[7]);
    if (!shape) {
        return std::nullopt;
    }
    FirmUpdateReply reply;
    reply.kind = shape->kind;
    // A reply too short for its fields is still returned, marked Malformed, with no field read.
    if (message.size() < shape->minimumLength) {
        reply.result = FirmUpdateReply::Malformed;
        return reply;
    }
    const std::uint8_t* m = message.data();
    switch (reply.kind) {
    case FirmUpdateReply::UpdateMode:
        reply.result = m[9];
        break;
    case FirmUpdateReply::ModelName:
        reply.result = m[8];
        reply.modelName = readText(m + 9, ModelNameBytes);
        break;
    case FirmUpdateReply::FirmwareVersions:
        reply.result = m[8];
        versions.clear();
        // Records are 16 bytes from byte 9, and the 10 subtracted are the 9 leading bytes and the
        // End; a 42-byte message gives (42 - 10) / 16 = 2 records, and the 10-byte minimum gives
        // none.
        for (std::size_t record = 0; record < (message.size() - 10) / VersionRecordBytes;
             ++record) {
            const std::uint8_t* at = m + 9 + record * VersionRecordBytes;
            versions.emplace_back(readText(at, VersionTextBytes),
                                  readText(at + VersionTextBytes, VersionTextBytes));
        }
        break;
    case FirmUpdateReply::TargetSectorReport:
        reply.result = m[8];
        // Fields are read in the order sectorRequest writes them for type 6: id, size, checksum.
        reply.sector = readU16(m + 9);
        reply.size = readU32(m + 12);
        reply.checksum = readU8(m + 17);
        break;
    case FirmUpdateReply::ChecksumVerified:
        reply.result = m[8];
        break;
    default: // the sector replies
        reply.result = m[8];
        reply.sector = readU16(m + 9);
        break;
    }
    return reply;
}

bool ParameterChange_FirmUpdate::parse(std::span<const std::uint8_t> message) {
    if (!isShortReply(message)) {
        return false;
    }
    std::vector<std::pair<std::string, std::string>> versions;
    const std::optional<FirmUpdateReply> reply = decode(message, versions);
    if (!reply) {
        return true;
    }
    // A Malformed versions reply leaves the manager's list unchanged but is still posted.
    if (reply->kind == FirmUpdateReply::FirmwareVersions &&
        reply->result != FirmUpdateReply::Malformed) {
        m_manager.replaceFirmwareVersions(std::move(versions));
    }
    m_manager.postReply(*reply);
    return true;
}
