#pragma once

#include "KZ16/Simulator/SimulatedKZ16.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace KZ16::Simulator {

// What one handling step sends, in order: frames gathered into bursts and bus changes.
struct SimulatedKZ16::Outbox {
    struct Step {
        std::vector<std::uint8_t> bytes;
        std::optional<bool> bus;
    };
    std::vector<std::uint8_t> burst; // frames not cut into pieces yet
    std::vector<Step> steps;
    std::vector<ReceivedRequest> requests; // for the listener
};

} // namespace KZ16::Simulator
