#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace KZ16 {

// Device reply to KZ16FirmwareVersionRequestMessage: at least one (name, version) pair;
// "MAIN" names the main firmware. Each text has at most 8 characters.
class KZ16FirmwareVersionResponseMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x1003;

    KZ16FirmwareVersionResponseMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16FirmwareVersionResponseMessage& other) const {
        return versions == other.versions;
    }

    std::vector<std::pair<std::string, std::string>> versions;
};

} // namespace KZ16
