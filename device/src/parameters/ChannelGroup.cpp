/*
 * Exposes the fixed channel-group table and looks groups up by id, returning null when the id is
 * out of range.
 */
#include "KZ16/ChannelGroup.h"

#include "ChannelGroupTable.h"

namespace KZ16 {

const ChannelGroup* findChannelGroup(std::int16_t id) {
    return detail::channelGroupAt(id);
}

std::span<const ChannelGroup, 7> channelGroups() {
    return detail::kChannelGroups;
}

} // namespace KZ16
