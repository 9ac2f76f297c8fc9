#pragma once

#include <chrono>

namespace KZ16 {

// How the sample synchroniser paces itself. Tests and benchmarks switch the pauses off with
// zeros; a request then waits only for the unit's reports.
struct AudioSampleSynchronizerTimings {
    // The longest the worker sleeps between events.
    std::chrono::milliseconds eventWait{100};
    // Between reads of SystemSoundpadState while a request waits for the unit to take it (a
    // report of the unit ends a wait early); 0: one read at once, then only the reports.
    std::chrono::milliseconds pollInterval{100};
    // How long a request waits for the unit before it counts as not taken.
    std::chrono::milliseconds confirmTimeout{20000};
    // The pause after each chunk of an upload.
    std::chrono::milliseconds chunkGap{50};
};

} // namespace KZ16
