/*
 * Carries a firmware update's complex metadata bytes to the unit as a message of kind 13;
 * KZ16ComplexMetadataResponseMessage is its reply.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <vector>

namespace KZ16 {

// Firmware update: complex metadata bytes.
class KZ16ComplexMetadataRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 13;

    KZ16ComplexMetadataRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16ComplexMetadataRequestMessage& other) const {
        // Equal only when both byte vectors match in length and content.
        return bytes == other.bytes;
    }

    std::vector<std::uint8_t> bytes;
};

} // namespace KZ16
