#pragma once

#include "FirmUpdateReply.h"
#include "UFData.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CommandManager;

// The long firmware frames of the legacy update path:
//   requests  F0 7D 00 3E <L: 7 + 7 bits> 14 00 70 <payload> <checksum> F7
//   replies   F0 7D 0x 3E <L> 14 00 70 <sub-code> <result> <fields> <checksum> F7
//             (group byte 2x: no length, every field 2 bytes earlier)
// L is the payload length plus 2; the checksum is the 7-bit two's complement of the sum of
// the 00 70 and the payload. Payloads are 8-to-7 packed; a request whose L would not fit its
// 14 bits is refused (empty). Building is const and safe from any thread; parse runs on the
// receive thread.
class BulkDump_FirmUpdate : public QObject {
    Q_OBJECT

public:
    explicit BulkDump_FirmUpdate(CommandManager& manager);

    // Request type 5: 01 and the area's packed metadata.
    std::vector<std::uint8_t> metadataRequest(const UFData::Area& area) const;
    // Request type 7: 05, block + 1 (u16) and the packed bytes of block (from 0) of sector:
    // the area's block size in bytes from block * block size, the last block only the bytes
    // left. Empty for a block past the sector's end.
    std::vector<std::uint8_t> updateDataRequest(const UFData::Area& area,
                                                const UFData::Sector& sector, int block) const;
    // Request type 12: 03 and the packed metadata of each area, one after another.
    std::vector<std::uint8_t>
    complexMetadataRequest(const std::vector<const UFData::Area*>& areas) const;

    // The firmware reply of a message of at least 10 bytes with a group byte of 0x or 2x,
    // 3E and 14 00 70: sub-code 02 metadata, 04 complex metadata, 06 update data; none for
    // anything else. A reply too short for its kind's fields comes with the result
    // FirmUpdateReply::Malformed.
    static std::optional<FirmUpdateReply> decode(std::span<const std::uint8_t> message);

    // Decodes message and hands its reply to the manager.
    void parse(std::span<const std::uint8_t> message);

private:
    CommandManager& m_manager;
};
