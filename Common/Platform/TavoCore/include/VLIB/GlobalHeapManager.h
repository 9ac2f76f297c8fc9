#pragma once

#include "VLIB/IHeapManager.h"

#include <mutex>

namespace VLIB {

class GlobalHeapManagerBase : public IHeapManager {
public:
    // Formats with VLIB::formatString and prints the line to standard output.
    virtual void log(const char* format, ...) = 0;
};

// The process-wide manager of registry slot 0: blocks come from the C heap.
// Thread-safe; log lines are formatted and printed under m_Mutex.
class GlobalHeapManager final : public GlobalHeapManagerBase {
public:
    static GlobalHeapManager& instance();

    const char* name() const override { return "GlobalHeapManager"; }
    std::uint32_t freeSize() const override { return 0xFFFFFFFFu; }
    void* allocate(std::uint32_t size, bool trace, const char* tag) override;
    Tavo::Status deallocate(void* block, bool trace) override;
    void log(const char* format, ...) override;

private:
    GlobalHeapManager() = default;

    std::mutex m_Mutex;
    char m_Line[256] = {}; // guarded by m_Mutex
};

} // namespace VLIB
