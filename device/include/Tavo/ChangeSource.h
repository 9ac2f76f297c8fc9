#pragma once

#include <cstdint>

namespace Tavo {

// Who made a database change and of what kind, handed unchanged to every observer so an
// observer can recognise its own changes. Passed by pointer; a null source is allowed.
struct ChangeSource {
    enum Tag : std::int32_t {
        Device = 0,   // a value written by the device
        Bulk = 1,     // a chunk import: device dump or a recalled file
        FollowUp = 2, // values a single write changed besides its own (linked channel, hooks)
    };

    const void* origin = nullptr; // the object that made the change
    std::int32_t tag = Device;
};

} // namespace Tavo
