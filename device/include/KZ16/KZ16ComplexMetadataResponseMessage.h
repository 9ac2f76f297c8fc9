/*
 * The unit's reply of kind 0x1009 to a complex-metadata request, holding a single status byte
 * where 0 reports success.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Device reply to KZ16ComplexMetadataRequestMessage.
class KZ16ComplexMetadataResponseMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x1009;

    KZ16ComplexMetadataResponseMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16ComplexMetadataResponseMessage& other) const {
        // Kind is fixed by the constructor, so the status byte alone decides equality.
        return status == other.status;
    }

    std::uint8_t status = 0; // 0 on success
};

} // namespace KZ16
