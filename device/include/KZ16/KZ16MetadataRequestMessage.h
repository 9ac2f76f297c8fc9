/*
 * Host firmware-update request of kind 12 whose payload is the raw header bytes. Equality compares
 * the vectors, so both length and byte order count.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <vector>

namespace KZ16 {

// Firmware update: an update section header.
class KZ16MetadataRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 12;

    KZ16MetadataRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16MetadataRequestMessage& other) const { return bytes == other.bytes; }

    std::vector<std::uint8_t> bytes;
};

} // namespace KZ16
