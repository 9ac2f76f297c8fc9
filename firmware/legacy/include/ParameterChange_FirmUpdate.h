#pragma once

#include "FirmUpdateReply.h"
#include "UFData.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CommandManager;

// The short firmware frames of the legacy update path (numbers in 7-bit groups, most
// significant first):
//   requests  F0 7D 30 3E 14 00 70 <sub-code> <data> F7   (type 10: F0 7D 10 3E ...)
//   replies   F0 7D <1x or 3x> 3E 14 00 70 <reply code> <result> <fields> F7
// Building is const and safe from any thread; parse runs on the receive thread.
class ParameterChange_FirmUpdate : public QObject {
    Q_OBJECT

public:
    explicit ParameterChange_FirmUpdate(CommandManager& manager);

    // Request types 1 (firmware versions), 2 (update mode), 4 (model name) and 11 (reboot);
    // empty for any other type.
    std::vector<std::uint8_t> request(int type) const;
    // Request types 6 (set target sector: id, size, checksum), 9 (erase and program), 13
    // (erase) and 14 (program) for sector; empty for any other type.
    std::vector<std::uint8_t> sectorRequest(int type, const UFData::Sector& sector) const;
    // Request type 10: the checksum of an area's data.
    std::vector<std::uint8_t> checksumRequest(std::uint8_t checksum) const;

    // Whether message (a whole F0 ... F7 message) is shaped as a short reply: F0 7D, a group
    // byte of 1x or 3x, 3E 14, at least 8 bytes.
    static bool isShortReply(std::span<const std::uint8_t> message);
    // The firmware reply of a short-shaped message; none for another reply code, or when
    // bytes 5 and 6 are not 00 70 (a parameter change or a meter frame). A reply too short
    // for its kind's fields comes with the result FirmUpdateReply::Malformed; longer ones are
    // read at the same places. The version records of reply code 02 are stored in versions.
    static std::optional<FirmUpdateReply>
    decode(std::span<const std::uint8_t> message,
           std::vector<std::pair<std::string, std::string>>& versions);

    // Decodes a short-shaped message and hands its reply (and version records) to the
    // manager; false, doing nothing, for a message of another shape.
    bool parse(std::span<const std::uint8_t> message);

private:
    CommandManager& m_manager;
};
