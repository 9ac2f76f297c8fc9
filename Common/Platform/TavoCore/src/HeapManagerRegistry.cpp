/*
 * Builds the slot table once, in a function-local static; C++ makes that initialization
 * thread-safe. Only slot 0 is filled, and no trace flag is ever set here, so isHeapTraceEnabled
 * returns false for every slot.
 */
#include "VLIB/HeapManagerRegistry.h"

#include "VLIB/GlobalHeapManager.h"

#include <array>

namespace VLIB {

namespace {

struct Registry {
    std::array<IHeapManager*, HeapManagerSlotCount> managers{};
    std::array<bool, HeapManagerSlotCount> trace{};
};

const Registry& registry() {
    static const Registry instance = [] {
        Registry r;
        r.managers[0] = &GlobalHeapManager::instance();
        return r;
    }();
    return instance;
}

} // namespace

IHeapManager* heapManager(std::uint8_t index) {
    if (index >= HeapManagerSlotCount)
        return nullptr;
    return registry().managers[index];
}

bool isHeapTraceEnabled(std::uint8_t index) {
    if (index >= HeapManagerSlotCount)
        return false;
    const Registry& r = registry();
    // An empty slot reports no tracing even if its flag were set.
    return r.managers[index] != nullptr && r.trace[index];
}

} // namespace VLIB
