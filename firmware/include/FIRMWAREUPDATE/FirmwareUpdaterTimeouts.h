#pragma once

#include <chrono>

namespace FIRMWAREUPDATE {

// How long a FirmwareUpdater waits, fixed at its construction. A wait counts only the worker's
// idle ticks: it runs out on the tick that finds at most one tick left.
struct FirmwareUpdaterTimeouts {
    std::chrono::milliseconds tickInterval{100}; // the worker's wait and every countdown's step
    std::chrono::milliseconds modelInfoTimeout{1'000};
    // The first model-name wait of an updater launched to resume an update.
    std::chrono::milliseconds modelInfoResumeTimeout{60'000};
    std::chrono::milliseconds metadataTimeout{5'000};
    std::chrono::milliseconds targetSectorTimeout{5'000};
    std::chrono::milliseconds updateDataTimeout{5'000}; // for every block
    std::chrono::milliseconds targetStatusTimeout{30'000};
    std::chrono::milliseconds programSectorTimeout{60'000};
    std::chrono::milliseconds verifyChecksumTimeout{30'000};
    std::chrono::milliseconds rebootTimeout{30'000}; // after the reboot request only
};

} // namespace FIRMWAREUPDATE
