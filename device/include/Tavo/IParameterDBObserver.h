#pragma once

#include "Tavo/ChangeSource.h"
#include "Tavo/ParameterAddress.h"
#include "Tavo/VVariant.h"

namespace Tavo {

// Told of every changed value of a parameter database. Called on the thread that made the
// change with the database's lock held, so it may read or write the database again but
// must not block on another thread that waits for the database.
class IParameterDBObserver {
public:
    virtual ~IParameterDBObserver() = default;

    // The value now stored at address; source as the change's author gave it (may be null).
    virtual void onParameterChanged(const ParameterAddress* address, const VVariant& value,
                                    const ChangeSource* source) = 0;
};

} // namespace Tavo
