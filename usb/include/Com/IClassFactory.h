#pragma once

#include "Com/IUnknown.h"

namespace Com {

// Makes the objects of one registered class (see CoRegisterClassObject).
class IClassFactory : public IUnknown {
public:
    // A new object, asked for the interface iid. An outer object (aggregation) is not
    // supported: CLASS_E_NOAGGREGATION.
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;

protected:
    ~IClassFactory() = default;
};

inline constexpr IID IID_IClassFactory{
    0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

} // namespace Com
