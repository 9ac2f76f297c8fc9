/*
 * Checks the one-line text describeRequest gives for logged host requests. write and request build
 * ReceivedRequest values for parameter writes and other kinds, and each case pairs one with its
 * exact expected text.
 */
#include "KZ16/Simulator/RequestText.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/ParameterIndex.h"

#include <gtest/gtest.h>

namespace {

using KZ16::Simulator::describeRequest;
using KZ16::Simulator::ReceivedRequest;
namespace Index = KZ16::ParameterIndex;

// Defaults to element 0 and applied; request below defaults to area 0 and not applied.
ReceivedRequest write(std::uint16_t index, std::uint16_t channel, std::int32_t value,
                      std::uint16_t element = 0, bool applied = true) {
    ReceivedRequest request;
    request.kind = KZ16::KZ16WriteParamMessage::Kind;
    request.index = index;
    request.channel = channel;
    request.element = element;
    request.value = value;
    request.applied = applied;
    return request;
}

ReceivedRequest request(std::int32_t kind, std::uint32_t area = 0, bool applied = false) {
    ReceivedRequest request;
    request.kind = kind;
    request.area = area;
    request.applied = applied;
    return request;
}

TEST(RequestTextTest, SaysWhatTheHostAskedFor) {
    // Text elements show the number and the character, and " (refused)" marks an unapplied
    // request. An index without a name shows "parameter N", an applied area write adds the area's
    // name, and an unknown kind falls back to its number.
    const std::pair<ReceivedRequest, const char*> cases[] = {
        {write(Index::MicLevel, 1, 100), "MicLevel[1] = 100"},
        {write(Index::MicPan, 0, -63), "MicPan[0] = -63"},
        {write(Index::Mic1EqName, 0, 'V', 0), "Mic1EqName[0] element 0 = 86 'V'"},
        {write(Index::SoundpadName, 5, 0, 3), "SoundpadName[5] element 3 = 0"},
        {write(Index::MicLevel, 2, 1, 0, false), "MicLevel[2] = 1 (refused)"},
        {write(400, 0, 1, 0, false), "parameter 400[0] = 1 (refused)"},
        {request(KZ16::KZ16WriteParamsMessage::Kind, 5, true), "area 5 CH1VoiceLib"},
        {request(KZ16::KZ16WriteParamsMessage::Kind, 3), "area 3 (refused)"},
        {request(KZ16::KZ16ActiveSenseNotificationMessage::Kind), "keep-alive"},
        {request(KZ16::KZ16SyncRequestMessage::Kind), "sync request"},
        {request(KZ16::KZ16RebootRequestMessage::Kind), "reboot request"},
        {request(18), "request of kind 18"},
    };
    for (const auto& [request, text] : cases) {
        EXPECT_EQ(describeRequest(request), text);
    }
}

} // namespace
