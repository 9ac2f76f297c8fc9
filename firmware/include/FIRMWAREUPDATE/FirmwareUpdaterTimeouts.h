#pragma once

#include <chrono>

namespace FIRMWAREUPDATE {

// How long a FirmwareUpdater waits, fixed at its construction. Each wait runs out at its
// deadline on the steady clock, whatever comes meanwhile.
struct FirmwareUpdaterTimeouts {
    // The longest the worker sleeps: a request raised as it goes to sleep is seen after it.
    std::chrono::milliseconds tickInterval{100};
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
