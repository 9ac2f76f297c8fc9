#pragma once

#include "KZ16/ChannelGroup.h"

#include <array>

namespace KZ16::detail {

// id, channels, stride
inline constexpr std::array<ChannelGroup, 7> kChannelGroups = {{
    {ChannelGroupId::MicStrip, 2, 6},      // MicP48V .. MicInputSelect, MicPair
    {ChannelGroupId::Stereo, 3, 4},        // StereoMute .. StereoInputSelect
    {ChannelGroupId::Ducker, 3, 10},       // DuckerOnf .. DuckerDecay
    {ChannelGroupId::Soundpads, 6, 84},    // SoundpadName .. SoundpadRevsndLevel, SoundpadLevel
    {ChannelGroupId::PresetColor, 4, 1},   // PresetColor
    {ChannelGroupId::MonitorMic, 2, 3},    // SystemMonitor1Mic*, SystemMonitor2Mic*
    {ChannelGroupId::MonitorStereo, 3, 3}, // SystemMonitor1Stereo*, SystemMonitor2Stereo*
}};

constexpr const ChannelGroup* channelGroupAt(std::int16_t id) {
    if (id < 1 || id > static_cast<std::int16_t>(kChannelGroups.size())) {
        return nullptr;
    }
    return &kChannelGroups[static_cast<std::size_t>(id - 1)];
}

// Channel count of a group id; 1 for no group (or an unknown id).
constexpr std::uint16_t channelsOfGroup(std::int16_t id) {
    if (id < 1 || id > static_cast<std::int16_t>(kChannelGroups.size())) {
        return 1;
    }
    return kChannelGroups[static_cast<std::size_t>(id - 1)].channels;
}

} // namespace KZ16::detail
