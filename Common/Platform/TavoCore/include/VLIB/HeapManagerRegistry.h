#pragma once

#include "VLIB/IHeapManager.h"

#include <cstdint>

namespace VLIB {

// The process-wide table of 32 heap-manager slots with a trace flag each. Slot 0 holds
// VLIB::GlobalHeapManager; the other slots are empty. Filled on first use, thread-safe.
constexpr std::uint8_t HeapManagerSlotCount = 32;

// The manager of a slot, or null for an empty slot or an index above 31.
IHeapManager* heapManager(std::uint8_t index);

// The trace flag of a filled slot; false for an empty slot or an index above 31.
bool isHeapTraceEnabled(std::uint8_t index);

} // namespace VLIB
