#pragma once

#include "Com/HResult.h"

#include <atomic>

namespace Com {

// Reference counting for an object implementing Interface (an IUnknown): it starts with
// one reference, held by its creator, and deletes itself on the last Release. Any thread.
template <typename Interface>
class RefCounted : public Interface {
public:
    ULONG AddRef() final { return m_references.fetch_add(1, std::memory_order_relaxed) + 1; }
    ULONG Release() final {
        const ULONG left = m_references.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    std::atomic<ULONG> m_references{1};
};

} // namespace Com
