/*
 * Decodes one sector-table entry field by field: id from bytes 0-3, erase and programming times
 * from 4-5 and 6-7, size from 8-11, reserved 12-14 and checksum 15. Nothing is checked here;
 * UpdateSection::create rejects bad sizes.
 */
#include "FIRMWAREUPDATE/SectorInfo.h"

#include "Tavo/ByteOrder.h"

namespace FIRMWAREUPDATE {

SectorInfo SectorInfo::read(std::span<const std::uint8_t, kSize> bytes) {
    SectorInfo info;
    info.sectorId = Tavo::readLittleEndian<std::uint32_t>(bytes.data());
    info.eraseTime = Tavo::readLittleEndian<std::uint16_t>(bytes.data() + 4);
    info.programTime = Tavo::readLittleEndian<std::uint16_t>(bytes.data() + 6);
    info.sectorSize = Tavo::readLittleEndian<std::uint32_t>(bytes.data() + 8);
    info.reserved[0] = bytes[12];
    info.reserved[1] = bytes[13];
    info.reserved[2] = bytes[14];
    info.checksum = bytes[15];
    return info;
}

} // namespace FIRMWAREUPDATE
