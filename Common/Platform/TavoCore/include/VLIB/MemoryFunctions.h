#pragma once

#include "VLIB/UtilityStatus.h"

#include <cstdint>

namespace VLIB {

// Byte-wise comparison: 0 equal, 1 when a is greater, 2 when a is smaller;
// UtilityStatus::NullArgument when a or b is null.
Tavo::Status memoryCompare(const void* a, const void* b, std::uint32_t count);

// 0, or UtilityStatus::NullArgument when destination or source is null.
Tavo::Status memoryCopy(void* destination, const void* source, std::uint32_t count);

// 0, or UtilityStatus::NullArgument when destination is null or count is 0.
Tavo::Status memorySet(void* destination, std::uint8_t value, std::uint32_t count);

} // namespace VLIB
