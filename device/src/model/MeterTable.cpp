/*
 * Holds the latest reading of each meter under a mutex; readings are filled from pairs of values
 * and looked up by meter id.
 */
#include "KZ16/MeterTable.h"

namespace KZ16 {

void MeterTable::store(std::span<const std::int16_t> pairs) {
    std::lock_guard lock(m_mutex);
    // Pair i/2 fills meter i/2, and an odd trailing value is ignored: 5 values fill meters 0 and
    // 1.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const MeterKey key{static_cast<std::uint16_t>(i / 2)};
        m_readings[key] = MeterReading{0, pairs[i], pairs[i + 1]};
    }
}

std::optional<MeterReading> MeterTable::find(std::uint16_t meterId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_readings.find(MeterKey{meterId});
    if (found == m_readings.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace KZ16
