#include "FIRMWAREUPDATE/SectorInfo.h"

#include "LittleEndian.h"

namespace FIRMWAREUPDATE {

SectorInfo SectorInfo::read(std::span<const std::uint8_t, kSize> bytes) {
    SectorInfo info;
    info.sectorId = LittleEndian::readU32(bytes, 0);
    info.eraseTime = LittleEndian::readU16(bytes, 4);
    info.programTime = LittleEndian::readU16(bytes, 6);
    info.sectorSize = LittleEndian::readU32(bytes, 8);
    info.reserved[0] = bytes[12];
    info.reserved[1] = bytes[13];
    info.reserved[2] = bytes[14];
    info.checksum = bytes[15];
    return info;
}

} // namespace FIRMWAREUPDATE
