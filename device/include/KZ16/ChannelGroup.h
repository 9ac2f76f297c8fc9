#pragma once

#include <cstdint>
#include <span>

namespace KZ16 {

// A set of identical parameter records: channel c of a grouped parameter lies
// c x stride bytes after channel 0.
struct ChannelGroup {
    std::int16_t id;
    std::uint16_t channels;
    std::uint16_t stride;
};

namespace ChannelGroupId {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t MicStrip = 1;
inline constexpr std::int16_t Stereo = 2;
inline constexpr std::int16_t Ducker = 3;
inline constexpr std::int16_t Soundpads = 4;
inline constexpr std::int16_t PresetColor = 5;
inline constexpr std::int16_t MonitorMic = 6;
inline constexpr std::int16_t MonitorStereo = 7;
} // namespace ChannelGroupId

// The group with this id, or null (also for ChannelGroupId::None).
const ChannelGroup* findChannelGroup(std::int16_t id);

// The seven groups, ascending id.
std::span<const ChannelGroup, 7> channelGroups();

} // namespace KZ16
