#pragma once

#include "KZ16/Simulator/SimulatedKZ16.h"

#include <string>

namespace KZ16::Simulator {

// A line that says what the host asked of the unit: a parameter write by the parameter's
// name, channel and (for texts) element, "MicLevel[1] = 100"; an area write by its number
// and name, "area 5 CH1VoiceLib"; any other request by what it is, "keep-alive". A write the
// memory refused ends in " (refused)".
std::string describeRequest(const ReceivedRequest& request);

} // namespace KZ16::Simulator
