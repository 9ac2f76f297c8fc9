#pragma once

#include "Com/Guid.h"
#include "Com/HResult.h"

namespace Com {

// The base of every COM interface. An object lives as long as its reference count is
// above zero; the last Release frees it. Objects are never deleted through an interface.
class IUnknown {
public:
    // Stores an AddRef'd pointer to the interface iid in *object, or null and
    // E_NOINTERFACE (E_POINTER for a null object).
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    // Both return the new reference count.
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

inline constexpr IID IID_IUnknown{
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

} // namespace Com
