/*
 * Compares two device lists, matching entries with isSameDevice.
 */
#include "Tavo/DiscoveredDevice.h"

#include <algorithm>

namespace Tavo {

DeviceListChanges compareDeviceLists(const std::vector<DiscoveredDevice>& current,
                                     const std::vector<DiscoveredDevice>& fresh) {
    // Each fresh device cancels one matching current entry. For example, current {A, B} and fresh
    // {B, C} give departures {A} and arrivals {C}, and a fresh device repeated twice against one
    // match becomes an arrival.
    DeviceListChanges changes{current, {}};
    for (const DiscoveredDevice& device : fresh) {
        const auto match = std::find_if(
            changes.departures.begin(), changes.departures.end(),
            [&device](const DiscoveredDevice& known) { return known.isSameDevice(device); });
        if (match != changes.departures.end()) {
            changes.departures.erase(match);
        } else {
            changes.arrivals.push_back(device);
        }
    }
    return changes;
}

} // namespace Tavo
