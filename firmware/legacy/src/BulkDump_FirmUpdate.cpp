/*
 * Builds the long bulk-dump frames of the legacy update path (one area's metadata, all selected
 * areas' metadata at once, and one block of a sector's data) and reads their replies. Each builder
 * puts a one-byte request code before its packed data and wraps it through bulkRequest. decode
 * accepts a long reply or a short reply of group 2x, and parse hands each reply it recognises to
 * the command manager, which queues it for its own thread.
 */
#include "BulkDump_FirmUpdate.h"

#include "CommandManager.h"
#include "LegacyFrame.h"

#include <algorithm>

namespace {

using namespace KZ16::SysEx;

// F0 7D 00 3E <L> 14 00 70 <payload> <checksum> F7; empty when L does not fit 14 bits.
std::vector<std::uint8_t> bulkRequest(const std::vector<std::uint8_t>& payload) {
    // L is the payload size plus two. The checksum below runs from byte 7 on: the last two
    // firmware-code bytes (00 70), then the payload. So a 5-byte payload gives L = 7.
    const std::size_t length = payload.size() + 2;
    if (length > MaxLongLength) {
        return {};
    }
    std::vector<std::uint8_t> frame =
        LegacyFrame::head(LegacyFrame::LongGroup, length + LongFrameOverhead);
    LegacyFrame::appendField<N14Bytes>(frame, static_cast<std::uint32_t>(length));
    frame.insert(frame.end(), std::begin(LegacyFrame::FirmwareCode),
                 std::end(LegacyFrame::FirmwareCode));
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(checksum(std::span(frame).subspan(7)));
    frame.push_back(End);
    return frame;
}

} // namespace

BulkDump_FirmUpdate::BulkDump_FirmUpdate(CommandManager& manager)
    : m_manager(manager) {}

std::vector<std::uint8_t> BulkDump_FirmUpdate::metadataRequest(const UFData::Area& area) const {
    std::vector<std::uint8_t> payload{0x01};
    LegacyFrame::appendPacked(payload, area.metadata);
    return bulkRequest(payload);
}

std::vector<std::uint8_t> BulkDump_FirmUpdate::updateDataRequest(const UFData::Area& area,
                                                                 const UFData::Sector& sector,
                                                                 int block) const {
    // Blocks count from 0 here but go out from 1 (block + 1 below), and the last block may be
    // short. With blockSize 256 and 600 data bytes, block 2 starts at 512 and carries 88 bytes.
    // Block 3 would start at 768, past the end, so its request is empty.
    const std::size_t from = static_cast<std::size_t>(block) * area.blockSize;
    if (block < 0 || area.blockSize == 0 || from >= sector.data.size()) {
        return {};
    }
    const std::size_t length = std::min<std::size_t>(area.blockSize, sector.data.size() - from);
    std::vector<std::uint8_t> payload{0x05};
    LegacyFrame::appendField<U16Bytes>(payload, static_cast<std::uint32_t>(block + 1));
    LegacyFrame::appendPacked(payload, std::span(sector.data).subspan(from, length));
    return bulkRequest(payload);
}

std::vector<std::uint8_t>
BulkDump_FirmUpdate::complexMetadataRequest(const std::vector<const UFData::Area*>& areas) const {
    // Each area's metadata is packed in the order given. An empty list sends the request code
    // alone.
    std::vector<std::uint8_t> payload{0x03};
    for (const UFData::Area* area : areas) {
        LegacyFrame::appendPacked(payload, area->metadata);
    }
    return bulkRequest(payload);
}

std::optional<FirmUpdateReply> BulkDump_FirmUpdate::decode(std::span<const std::uint8_t> message) {
    if (message.size() < 10 || message[0] != Start || message[1] != ManufacturerId ||
        message[3] != DeviceId) {
        return std::nullopt;
    }
    std::size_t at = 0; // where the model byte is
    // A group byte below 10 marks a long reply, which has two length bytes before the firmware
    // code. Group 2x is a short reply without them. Any other group, including the 1x and 3x short
    // replies that ParameterChange_FirmUpdate reads, is not a bulk-dump reply.
    if (message[2] < 0x10) {
        at = 6;
    } else if (message[2] >= 0x20 && message[2] <= 0x2F) {
        at = 4;
    } else {
        return std::nullopt;
    }
    if (!std::equal(std::begin(LegacyFrame::FirmwareCode), std::end(LegacyFrame::FirmwareCode),
                    message.begin() + static_cast<std::ptrdiff_t>(at))) {
        return std::nullopt;
    }
    FirmUpdateReply reply;
    std::size_t fieldBytes = 0; // after the result, up to the checksum
    // The reply code follows the three firmware-code bytes, and the result follows the reply code.
    switch (message[at + 3]) {
    case 0x02:
        reply.kind = FirmUpdateReply::Metadata;
        fieldBytes = 1;
        break;
    case 0x04:
        reply.kind = FirmUpdateReply::ComplexMetadata;
        break;
    case 0x06:
        reply.kind = FirmUpdateReply::UpdateData;
        fieldBytes = U16Bytes;
        break;
    default:
        return std::nullopt;
    }
    const std::size_t result = at + 4;
    // The fields, then at least the closing F7.
    if (message.size() < result + 1 + fieldBytes + 1) {
        reply.result = FirmUpdateReply::Malformed;
        return reply;
    }
    reply.result = message[result];
    if (reply.kind == FirmUpdateReply::Metadata) {
        reply.second = message[result + 1];
    } else if (reply.kind == FirmUpdateReply::UpdateData) {
        reply.block = readU16(message.data() + result + 1);
    }
    return reply;
}

void BulkDump_FirmUpdate::parse(std::span<const std::uint8_t> message) {
    if (const std::optional<FirmUpdateReply> reply = decode(message)) {
        m_manager.postReply(*reply);
    }
}
