#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KZ16::Simulator {

// Area name to the ids of the area's flash sectors: what a firmware update must write before
// the area takes the new version.
using FlashAreas = std::map<std::string, std::vector<std::uint16_t>>;

// The KZ16's: "MAIN" in sectors 80 to 88, 110, 112 to 291 and 382, as the built-in image
// writes them.
FlashAreas kz16FlashAreas();

// The exchanges of a firmware update, each as the unit answers it.
enum class UpdateStep {
    ModelName,    // the model-name reply
    UpdateMode,   // the restart into update mode that the update-mode request makes
    Ready,        // the update-mode reply: in update mode, ready for the transfer
    Metadata,     // the metadata reply
    TargetSector, // the set-target-sector reply
    UpdateData,   // the update-data reply of a block
    SectorReport, // the target-sector report after a sector's last block
    Program,      // the erase-and-program reply
    Checksum,     // the verify-checksum reply
    Reboot,       // the restart into the new firmware that the reboot request makes
};

// What goes wrong at a step.
enum class UpdateFault {
    NoAnswer, // no reply; at UpdateMode and Reboot the unit does not restart
    // The reply carries status 1; at UpdateMode the unit answers with a refusing update-mode
    // reply instead of restarting; at Reboot it restarts with the firmware it had.
    Refusal,
    // The reply goes out with one byte spoilt, as a bit flip on the line would: its model byte
    // has its top bit set, so the host's decoder drops it. Not at UpdateMode and Reboot.
    CorruptByte,
};

// A fault that hits one answer of its step, once, after `after` answers of that step went
// out well.
struct UpdateFaultSwitch {
    UpdateStep step = UpdateStep::ModelName;
    UpdateFault fault = UpdateFault::NoAnswer;
    unsigned after = 0;

    bool operator==(const UpdateFaultSwitch&) const = default;
};

// Whether step can take fault (restarts cannot be corrupted).
bool takesFault(UpdateStep step, UpdateFault fault);

// "STEP=FAULT" or "STEP=FAULT@N": a step of model-name, update-mode, ready, metadata,
// target-sector, data, sector-report, program, checksum or reboot, a fault of no-answer, refuse
// or corrupt, and N answers of the step before it. None when the text is not such a switch or
// the step cannot take the fault.
std::optional<UpdateFaultSwitch> parseUpdateFault(std::string_view text);

} // namespace KZ16::Simulator
