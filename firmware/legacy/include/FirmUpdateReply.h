#pragma once

#include <cstdint>
#include <string>

// A firmware reply of the KZ16 as the legacy update path decodes it. Its kind is the number
// of the command it answers.
struct FirmUpdateReply {
    enum Kind {
        FirmwareVersions = 1,
        UpdateMode = 2,
        ModelName = 4,
        Metadata = 5,
        SetTargetSector = 6,
        UpdateData = 7,
        TargetSectorReport = 8, // sent by the unit once a sector's last block arrived
        EraseAndProgramSector = 9,
        ChecksumVerified = 10,
        ComplexMetadata = 12,
        EraseSector = 13,
        ProgramSector = 14,
    };

    // The result of a reply too short for the fields of its kind: a failure that no unit
    // sends (its result bytes are 7-bit).
    static constexpr std::uint8_t Malformed = 0xFF;

    int kind = 0;
    std::uint8_t result = 0;   // 0: success
    std::uint8_t second = 0;   // Metadata: the byte after the result
    std::string modelName;     // ModelName: at most 16 characters
    std::uint16_t sector = 0;  // SetTargetSector, TargetSectorReport and the sector replies
    std::uint32_t size = 0;    // TargetSectorReport
    std::uint8_t checksum = 0; // TargetSectorReport
    std::uint16_t block = 0;   // UpdateData: the block number as sent (counting from 1)
};
