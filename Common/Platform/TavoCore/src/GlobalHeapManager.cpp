#include "VLIB/GlobalHeapManager.h"

#include "VLIB/StringFunctions.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace VLIB {

namespace {

// Trace lines show the low 32 bits of an address. The pointer is not const: GCC would take a
// const one for a read of the new block, which holds nothing yet.
std::uint32_t traceAddress(void* p) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace

GlobalHeapManager& GlobalHeapManager::instance() {
    static GlobalHeapManager manager;
    return manager;
}

void* GlobalHeapManager::allocate(std::uint32_t size, bool trace, const char* tag) {
    void* block = std::malloc(size);
    if (trace) {
        const char* shownTag = tag ? tag : "????";
        if (block)
            log("     %s::new    > 0x%08X (%12d) = %s\n", name(), traceAddress(block),
                static_cast<int>(size), shownTag);
        else
            log("[NG] %s::new    > NULL       (%12d) = %s\n", name(), static_cast<int>(size),
                shownTag);
    }
    return block;
}

Tavo::Status GlobalHeapManager::deallocate(void* block, bool trace) {
    if (!block)
        return Tavo::StatusCode::Failure;
    if (trace)
        log("     %s::delete > 0x%08X\n", name(), traceAddress(block));
    std::free(block);
    return Tavo::StatusCode::Ok;
}

void GlobalHeapManager::log(const char* format, ...) {
    std::lock_guard lock(m_Mutex);
    va_list args;
    va_start(args, format);
    formatStringV(m_Line, sizeof m_Line, nullptr, format, args);
    va_end(args);
    std::printf("%s", m_Line);
}

} // namespace VLIB
