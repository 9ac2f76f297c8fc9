#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Host request for a pad's sample data.
class KZ16DownloadSampleDataRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 5;

    KZ16DownloadSampleDataRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16DownloadSampleDataRequestMessage& other) const {
        return value == other.value;
    }

    std::uint8_t value = 0; // sent as a 7-bit byte
};

} // namespace KZ16
