/*
 * Drives a SimulatedKZ16 through its host-facing protocol while HostEnd captures its replies. It
 * covers the sync dump, parameter writes with clamping and echoes, paired channels, whole-area
 * writes, version and model-name requests, the request log, frames arriving in pieces, and changes
 * made on the unit. sendTo hands one message to the unit, received and its relatives read the
 * request log, and host.all filters replies by type. Most tests clear the host end or the log
 * first, so only the step under test is counted.
 */
#include "SimulatorTestSupport.h"

#include "KZ16/ParameterChunkImage.h"
#include "KZ16/ParameterIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
namespace Index = KZ16::ParameterIndex;

class SimulatedKZ16ProtocolTest : public ::testing::Test {
protected:
    SimulatedKZ16 kz16{quickOptions()};
    HostEnd host{kz16};
};

// Exports in two steps: first the size, then a buffer of exactly that size. The statuses use
// EXPECT, so a failure is reported and the bytes are still returned.
std::vector<std::uint8_t> exportComm(const ParameterMemory& memory) {
    const MemoryArea& comm = *ParameterMemory::findArea("Comm");
    std::size_t size = 0;
    EXPECT_EQ(ParameterChunkImage::exportedSize(memory, comm, ParameterChunkImage::kFormatVersion,
                                                ParameterChunkImage::kAllChannels, size),
              0);
    std::vector<std::uint8_t> bytes(size);
    EXPECT_EQ(ParameterChunkImage::exportChunk(memory, comm, 0, ParameterChunkImage::kFormatVersion,
                                               ParameterChunkImage::kAllChannels, bytes),
              0);
    return bytes;
}

TEST_F(SimulatedKZ16ProtocolTest, AnswersASyncRequestWithTheCommDumpTheHostImports) {
    // changeParameter returns 1 when the stored value changed. host.clear then drops the change
    // reports so that only the dump remains.
    ASSERT_EQ(kz16.changeParameter(Index::MicLevel, 1, 100), 1);
    ASSERT_EQ(kz16.changeText(Index::SoundpadName, 3, "Laugh"), 1);
    host.clear();

    sendTo(kz16, KZ16SyncRequestMessage{});

    const auto dumps = host.all<KZ16SyncResponseMessage>();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(dumps[0].areaNumber, 1u);
    ParameterMemory imported;
    // Importing into empty memory and exporting again must give the simulator's own Comm image, so
    // the dump carries the whole area.
    ASSERT_GE(ParameterChunkImage::importChunk(imported, *ParameterMemory::findArea("Comm"),
                                               dumps[0].data, ParameterChunkImage::kAllChannels),
              0);
    EXPECT_EQ(exportComm(imported), kz16.areaImage("Comm"));
    std::int32_t level = 0;
    ASSERT_EQ(
        imported.query(ParameterMemory::Query::Value, 0, findDescriptor(Index::MicLevel), 1, level),
        0);
    EXPECT_EQ(level, 100);
    // The unit starts idle, and says so in its dump.
    std::int32_t soundpadState = 0;
    imported.query(ParameterMemory::Query::Value, 0, findDescriptor(Index::SystemSoundpadState), 0,
                   soundpadState);
    EXPECT_EQ(soundpadState, 1);
}

TEST_F(SimulatedKZ16ProtocolTest, AppliesParameterWritesAndEchoesTheStoredValue) {
    struct Case {
        const char* what;
        KZ16WriteParamMessage write;
        bool applied;
        std::int32_t stored;
    };
    // Clamping turns MicLevel 200 into 127 and MicPan -70 into -63. Channel 2, element 64 and
    // index 400 are refused.
    const Case cases[] = {
        {"a level", paramWrite(Index::MicLevel, 0, 100), true, 100},
        {"clamped to the maximum", paramWrite(Index::MicLevel, 1, 200), true, 127},
        {"a signed value clamped to the minimum", paramWrite(Index::MicPan, 0, -70), true, -63},
        {"a text element", paramWrite(Index::Mic1EqName, 0, 'x', 2), true, 'x'},
        {"a four-byte value", paramWrite(Index::SoundpadHash, 5, 0x12345678), true, 0x12345678},
        {"a channel out of range", paramWrite(Index::MicLevel, 2, 10), false, 0},
        {"an element out of range", paramWrite(Index::Mic1EqName, 0, 'x', 64), false, 0},
        {"an index without parameter", paramWrite(400, 0, 1), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clear();
        kz16.clearLog();
        sendTo(kz16, c.write);

        const auto requests = kz16.received();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, KZ16WriteParamMessage::Kind);
        EXPECT_EQ(requests[0].index, c.write.index);
        EXPECT_EQ(requests[0].applied, c.applied);
        const auto echoes = host.all<KZ16WriteParamMessage>();
        // A refused write is still logged, with applied false, but draws no echo.
        if (!c.applied) {
            EXPECT_TRUE(echoes.empty());
            continue;
        }
        const auto address = [&](std::uint16_t element) {
            return kz16.value(c.write.index, static_cast<std::uint16_t>(c.write.channel), element);
        };
        EXPECT_EQ(address(static_cast<std::uint16_t>(c.write.element)), c.stored);
        // The echo is the request with its value replaced by the stored one, so a write of 200
        // comes back as 127.
        KZ16WriteParamMessage echo = c.write;
        echo.value = static_cast<std::uint32_t>(c.stored);
        ASSERT_EQ(echoes.size(), 1u);
        EXPECT_EQ(echoes[0], echo);
    }
}

TEST_F(SimulatedKZ16ProtocolTest, WritesThePairedChannelButEchoesOnlyTheWrittenOne) {
    // Pairing is switched on first, and its own echo is cleared.
    sendTo(kz16, paramWrite(Index::MicPair, 0, 1));
    host.clear();

    sendTo(kz16, paramWrite(Index::MicLevel, 0, 90));

    // Channel 1 follows channel 0 through the pairing, yet the host hears only about channel 0.
    EXPECT_EQ(kz16.value(Index::MicLevel, 1), 90);
    const auto echoes = host.all<KZ16WriteParamMessage>();
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(echoes[0], paramWrite(Index::MicLevel, 0, 90));
}

TEST(SimulatedKZ16EchoTest, SendsNoEchoWhenEchoesAreOff) {
    SimulatorOptions options = quickOptions();
    options.echoWrites = false;
    SimulatedKZ16 kz16(options);
    HostEnd host(kz16);

    sendTo(kz16, paramWrite(Index::MicLevel, 0, 100));

    EXPECT_EQ(kz16.value(Index::MicLevel, 0), 100);
    // With echoes off the host receives no bytes at all, not just no echo.
    EXPECT_TRUE(host.bytes().empty());
}

TEST_F(SimulatedKZ16ProtocolTest, ReplacesTheAreaANumberNames) {
    SimulatedKZ16 source;
    // source sets Echo1Level to 50 so that its FX1Lib image differs from what kz16 holds.
    source.editMemory(
        [](ParameterMemory& memory) { memory.write(0, 50, findDescriptor(Index::Echo1Level), 0); });
    // Area 3 comes first and is refused, so 103 is the value the image did not overwrite. Area 11
    // then applies the image and the value becomes 50.
    for (const auto& [number, applied] : {std::pair{3u, false}, std::pair{11u, true}}) {
        SCOPED_TRACE(number);
        KZ16WriteParamsMessage area;
        area.areaNumber = number;
        area.data = source.areaImage("FX1Lib");
        area.data.resize(area.data.size() + 6); // the host's packing slack
        kz16.clearLog();
        sendTo(kz16, area);

        const auto requests = kz16.received();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].area, number);
        EXPECT_EQ(requests[0].applied, applied);
        EXPECT_EQ(kz16.value(Index::Echo1Level, 0), applied ? 50 : 103);
    }
    // Area writes draw no reply.
    EXPECT_TRUE(host.bytes().empty());
}

TEST_F(SimulatedKZ16ProtocolTest, AnswersVersionAndModelNameRequests) {
    sendTo(kz16, KZ16FirmwareVersionRequestMessage{});
    sendTo(kz16, KZ16ModelNameRequestMessage{});

    const auto messages = host.messages();
    ASSERT_EQ(messages.size(), 2u);
    ASSERT_EQ(messages[0]->kind(), KZ16FirmwareVersionResponseMessage::Kind);
    const auto& versions = static_cast<const KZ16FirmwareVersionResponseMessage&>(*messages[0]);
    EXPECT_EQ(versions.versions,
              (std::vector<std::pair<std::string, std::string>>{{"MAIN", "V2.00"}}));
    ASSERT_EQ(messages[1]->kind(), KZ16ModelNameResponseMessage::Kind);
    const auto& model = static_cast<const KZ16ModelNameResponseMessage&>(*messages[1]);
    EXPECT_EQ(model.status, 0);
    EXPECT_EQ(model.modelName, "KZ16");
}

TEST_F(SimulatedKZ16ProtocolTest, NeverAnswersAVersionRequestWithoutVersions) {
    // With an empty version list the unit stays silent to version requests but still logs both of
    // them.
    kz16.setVersions({});
    sendTo(kz16, KZ16FirmwareVersionRequestMessage{});
    sendTo(kz16, KZ16FirmwareVersionRequestMessage{});

    EXPECT_EQ(kz16.receivedCount(KZ16FirmwareVersionRequestMessage::Kind), 2u);
    EXPECT_TRUE(host.bytes().empty());
}

TEST_F(SimulatedKZ16ProtocolTest, LogsEveryRequestInOrderAndCountsRejectedFrames) {
    KZ16ActiveSenseNotificationMessage keepAlive;
    sendTo(kz16, KZ16SyncRequestMessage{});
    sendTo(kz16, meterControl(false, 0x32));
    sendTo(kz16, KZ16FirmwareVersionRequestMessage{});
    sendTo(kz16, keepAlive);
    // A write frame of a wrong length and a frame of another maker.
    kz16.receive(Bytes{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x01, 0x01, 0x00, 0xF7});
    kz16.receive(Bytes{0xF0, 0x41, 0x10, 0x3E, 0x14, 0x01, 0x01, 0x00, 0xF7});
    sendTo(kz16, keepAlive);

    // The log keeps only decoded requests, in arrival order: sync, meter control, version request
    // and two keep-alives. The two bad frames show up only in rejectedFrames.
    EXPECT_EQ(kz16.receivedKinds(), (std::vector<std::int32_t>{0, 2, 7, 3, 3}));
    EXPECT_EQ(kz16.receivedCount(KZ16ActiveSenseNotificationMessage::Kind), 2u);
    EXPECT_EQ(kz16.rejectedFrames(), 2u);
    // A 0 ms wait succeeds because both keep-alives are already logged.
    EXPECT_TRUE(kz16.waitForReceived(KZ16ActiveSenseNotificationMessage::Kind, 2, 0ms));
    // clearLog empties the log, the per-kind counts and the rejected-frame count.
    kz16.clearLog();
    EXPECT_TRUE(kz16.received().empty());
    EXPECT_EQ(kz16.receivedCount(KZ16ActiveSenseNotificationMessage::Kind), 0u);
    EXPECT_EQ(kz16.rejectedFrames(), 0u);
}

TEST_F(SimulatedKZ16ProtocolTest, TakesFramesInAnyPieces) {
    Bytes bytes = frameOf(paramWrite(Index::MicLevel, 0, 42));
    const Bytes sync = frameOf(KZ16SyncRequestMessage{});
    bytes.insert(bytes.end(), sync.begin(), sync.end());
    for (std::size_t at = 0; at < bytes.size(); at += 5) {
        // Five-byte pieces end mid-frame, yet both requests are decoded in order and the write is
        // applied.
        kz16.receive(std::span(bytes).subspan(at, std::min<std::size_t>(5, bytes.size() - at)));
    }

    EXPECT_EQ(kz16.receivedKinds(), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(kz16.value(Index::MicLevel, 0), 42);
}

TEST_F(SimulatedKZ16ProtocolTest, ReportsChangesMadeOnTheUnit) {
    ASSERT_EQ(kz16.changeParameter(Index::MicLevel, 1, 100), 1);
    // Writing the same value again returns 0 instead of 1, but it is still reported to the host.
    ASSERT_EQ(kz16.changeParameter(Index::MicLevel, 1, 100), 0);
    // An out-of-range channel gives Failure and an unknown index gives BadDescriptor; neither is
    // reported.
    EXPECT_EQ(kz16.changeParameter(Index::MicLevel, 2, 100), ParameterMemoryStatus::Failure);
    EXPECT_EQ(kz16.changeParameter(400, 0, 1), ParameterMemoryStatus::BadDescriptor);

    const auto changes = host.all<KZ16WriteParamMessage>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], paramWrite(Index::MicLevel, 1, 100));
    EXPECT_EQ(changes[1], paramWrite(Index::MicLevel, 1, 100));
    // A change without element travels in the short form.
    EXPECT_EQ(host.bytes().size(), 2 * 19u);
}

TEST_F(SimulatedKZ16ProtocolTest, ReportsATextChangeElementByElementWithItsEnd) {
    ASSERT_EQ(kz16.changeText(Index::Mic1EqName, 0, "Vocal"), 1);
    host.clear();

    // Replacing "Vocal" with "Vox" reports four elements: 'V', 'o', 'x', and element 3, the
    // terminating NUL. Nothing is sent for the old characters past it.
    ASSERT_EQ(kz16.changeText(Index::Mic1EqName, 0, "Vox"), 1);

    EXPECT_EQ(kz16.text(Index::Mic1EqName, 0), "Vox");
    const auto changes = host.all<KZ16WriteParamMessage>();
    ASSERT_EQ(changes.size(), 4u);
    for (std::int32_t element = 0; element < 4; ++element) {
        EXPECT_EQ(changes[element], paramWrite(Index::Mic1EqName, 0, "Vox"[element], element));
    }
    EXPECT_EQ(kz16.changeText(Index::MicLevel, 0, "x"), ParameterMemoryStatus::Failure);
    // The text holds 64 elements. 65 characters fail, while 64 fill it with no room for a
    // terminator and still read back whole.
    EXPECT_EQ(kz16.changeText(Index::Mic1EqName, 0, std::string(65, 'x')),
              ParameterMemoryStatus::Failure);
    EXPECT_EQ(kz16.changeText(Index::Mic1EqName, 0, std::string(64, 'x')), 1);
    EXPECT_EQ(kz16.text(Index::Mic1EqName, 0), std::string(64, 'x'));
}

} // namespace
