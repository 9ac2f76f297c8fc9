/*
 * Status-returning wrappers over memcmp, memmove and memset that refuse null pointers with
 * NullArgument; memorySet also refuses a count of 0 with that status.
 */
#include "VLIB/MemoryFunctions.h"

#include <cstring>

namespace VLIB {

Tavo::Status memoryCompare(const void* a, const void* b, std::uint32_t count) {
    if (!a || !b)
        return UtilityStatus::NullArgument;
    const int order = std::memcmp(a, b, count);
    // Maps memcmp's sign to 0 when equal, 1 when a sorts after b and 2 when it sorts before; a
    // count of 0 compares equal.
    return order == 0 ? 0 : order > 0 ? 1 : 2;
}

Tavo::Status memoryCopy(void* destination, const void* source, std::uint32_t count) {
    if (!destination || !source)
        return UtilityStatus::NullArgument;
    std::memmove(destination, source, count);
    return Tavo::StatusCode::Ok;
}

Tavo::Status memorySet(void* destination, std::uint8_t value, std::uint32_t count) {
    if (!destination || count == 0)
        return UtilityStatus::NullArgument;
    std::memset(destination, value, count);
    return Tavo::StatusCode::Ok;
}

} // namespace VLIB
