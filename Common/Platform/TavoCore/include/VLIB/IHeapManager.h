#pragma once

#include "Tavo/Status.h"

#include <cstdint>

namespace VLIB {

// A source of memory blocks registered in one slot of the heap-manager registry.
// Implementations are called from any thread.
class IHeapManager {
public:
    virtual const char* name() const = 0;
    virtual std::uint32_t freeSize() const = 0;
    // Returns the block, or null when no memory is left. trace logs the request.
    virtual void* allocate(std::uint32_t size, bool trace, const char* tag) = 0;
    // 0 when freed; Tavo::StatusCode::Failure for a null block.
    virtual Tavo::Status deallocate(void* block, bool trace) = 0;
    virtual ~IHeapManager() = default;
};

} // namespace VLIB
