#pragma once

#include <cstdint>
#include <vector>

// One whole message the port delivered, F0 to F7, as an owned copy.
struct MidiReceiveData {
    std::vector<std::uint8_t> bytes;
};
