#pragma once

#include "FIRMWAREUPDATE/FirmwareUpdaterTimeouts.h"
#include "KZ16/AudioSampleSynchronizerTimings.h"

#include <chrono>

namespace KZ16 {

// When a connected device speaks to its unit without being asked, and how long it waits for it.
struct KZ16DeviceTimings {
    std::chrono::milliseconds keepAlivePeriod{1000};        // the first one after one period
    std::chrono::milliseconds versionRetryDelay{1000};      // until the unit answers
    std::chrono::milliseconds resumeSyncDelay{500};         // after leaving the suspended state
    std::chrono::milliseconds echoTimeout{1000};            // for the unit's report of a write
    FIRMWAREUPDATE::FirmwareUpdaterTimeouts firmwareUpdate; // the waits of its firmware update
    // How the pads' transfers are paced.
    AudioSampleSynchronizerTimings sampleTransfer;
};

} // namespace KZ16
