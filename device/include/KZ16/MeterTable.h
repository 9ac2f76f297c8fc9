#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

namespace KZ16 {

// The key of a meter reading: the meter's position in the device's meter message.
struct MeterKey {
    std::uint16_t meterId = 0;
    std::uint16_t reserved = 0; // always 0

    friend bool operator==(const MeterKey&, const MeterKey&) = default;
};

struct MeterKeyHash {
    std::size_t operator()(const MeterKey& key) const {
        return std::hash<std::uint32_t>{}(std::uint32_t{key.meterId} << 16 | key.reserved);
    }
};

// The latest reading of one meter.
struct MeterReading {
    std::uint16_t reserved = 0; // always 0
    std::int16_t level = 0;     // tenths of a dB
    std::int16_t second = 0;    // the meter's second word (8191: peak)
};

// The latest reading of every meter a device has reported. Entries are overwritten, never
// removed. The mutex guards the readings; any thread.
class MeterTable {
public:
    // Stores pairs (level, second word) as the readings of meters 0, 1, ... under one lock;
    // a trailing odd value is ignored.
    void store(std::span<const std::int16_t> pairs);
    // The meter's reading, or none before the device reported it.
    std::optional<MeterReading> find(std::uint16_t meterId) const;

private:
    mutable std::mutex m_mutex;
    std::unordered_map<MeterKey, MeterReading, MeterKeyHash> m_readings; // guarded by m_mutex
};

} // namespace KZ16
