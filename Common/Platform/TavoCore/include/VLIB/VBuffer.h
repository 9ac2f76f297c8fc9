#pragma once

#include "VLIB/HeapManagerRegistry.h"

#include <cstdint>
#include <limits>
#include <type_traits>

namespace VLIB {

// A fixed-size buffer owned for its lifetime, taken from one heap-manager registry slot.
// A failed allocation (empty slot, no memory) leaves data() null and size() 0; callers test
// data(). Not copyable: it owns its bytes. Not thread-safe.
template <typename T>
class VBuffer {
    static_assert(std::is_trivial_v<T>, "VBuffer holds raw elements");

public:
    VBuffer(std::uint8_t heapIndex, std::uint32_t size, const char* tag)
        : m_HeapIndex(heapIndex)
        , m_Tag(tag) {
        IHeapManager* manager = heapManager(heapIndex);
        if (!manager || size > std::numeric_limits<std::uint32_t>::max() / sizeof(T))
            return;
        m_Data = static_cast<T*>(manager->allocate(static_cast<std::uint32_t>(size * sizeof(T)),
                                                   isHeapTraceEnabled(heapIndex), tag));
        if (m_Data)
            m_Size = size;
    }

    VBuffer(const VBuffer&) = delete;
    VBuffer& operator=(const VBuffer&) = delete;

    virtual ~VBuffer() {
        if (m_Data) {
            if (IHeapManager* manager = heapManager(m_HeapIndex))
                manager->deallocate(m_Data, isHeapTraceEnabled(m_HeapIndex));
        }
        m_Data = nullptr;
        m_Size = 0;
    }

    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    std::uint32_t size() const { return m_Size; }
    const char* tag() const { return m_Tag; }

private:
    std::uint8_t m_HeapIndex;
    const char* m_Tag;
    T* m_Data = nullptr;
    std::uint32_t m_Size = 0;
};

} // namespace VLIB
