// The simulated KZ16's sound pads: the sound-pad states it plays, its recordings and the
// switches that stall it or take it off the bus in the middle of a transfer.

#include "SimulatorTestSupport.h"

#include "KZ16/ParameterIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <utility>

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
namespace Index = KZ16::ParameterIndex;

// The unit reports Idle at start and goes back to it after a transfer or a refused request;
// Editing holds it until Idle is written.
constexpr std::int32_t Idle = 1;
constexpr std::int32_t Editing = 12;

// Puts the pad number above the low byte and the request code in the low byte: sendPad(4) is (4 <<
// 8) | 3 = 1027, and receivePad(1) is (1 << 8) | 4 = 260. sendPad asks the unit to send a pad to
// the host, and receivePad asks it to take an upload.
constexpr std::int32_t sendPad(int pad) {
    return (pad << 8) | 3;
}
constexpr std::int32_t receivePad(int pad) {
    return (pad << 8) | 4;
}

// Byte i is the low byte of i * seed + 3, so seed 5 gives 3, 8, 13 and so on. Different seeds give
// different contents for the same size.
Bytes tone(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * seed + 3);
    }
    return bytes;
}

// Sums the bytes in an unsigned int and keeps the low 31 bits, so the result is a non-negative
// int32. An empty sample gives 0, which is the hash an empty pad reports.
std::int32_t hashOf(const Bytes& bytes) {
    return static_cast<std::int32_t>(std::accumulate(bytes.begin(), bytes.end(), 0u) & 0x7FFFFFFF);
}

KZ16WriteParamMessage soundpadState(std::int32_t value) {
    return paramWrite(Index::SystemSoundpadState, 0, value);
}

// The chunks of sample as the host uploads them.
std::vector<KZ16SampleDataMessage> uploadChunks(int pad, const Bytes& sample) {
    std::vector<KZ16SampleDataMessage> chunks;
    // Chunks are numbered from 0 in order and each one carries the whole sample size. Only the
    // last chunk may be shorter than MaxChunkBytes, and an empty sample gives no chunks at all.
    for (std::size_t at = 0; at < sample.size(); at += KZ16SampleDataMessage::MaxChunkBytes) {
        KZ16SampleDataMessage chunk;
        chunk.pad = static_cast<std::uint8_t>(pad);
        chunk.chunk = static_cast<std::uint8_t>(chunks.size());
        chunk.totalSize = static_cast<std::uint32_t>(sample.size());
        // Clamps the last chunk to the end of the sample so it is not read past.
        const std::size_t end = std::min(sample.size(), at + KZ16SampleDataMessage::MaxChunkBytes);
        chunk.data.assign(sample.begin() + static_cast<std::ptrdiff_t>(at),
                          sample.begin() + static_cast<std::ptrdiff_t>(end));
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

// Pads 1 and 4 start with 9000 and 20000 bytes; every other pad starts empty.
SimulatorOptions withSamples(SimulatorOptions options) {
    options.padSamples[1] = tone(9000, 5);
    options.padSamples[4] = tone(20000, 7);
    return options;
}

class SoundPadSideTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the unit exists before the host end is attached
    // to it.
    SimulatedKZ16 kz16{withSamples(quickOptions())};
    HostEnd host{kz16};
};

TEST_F(SoundPadSideTest, StartsWithItsPadSamplesAndTheirStatusAndHash) {
    // Checks pads 0 to 5: a pad holding a sample reports status 2, and an empty one reports 0.
    for (std::uint16_t pad = 0; pad < 6; ++pad) {
        SCOPED_TRACE(pad);
        const Bytes sample = kz16.padSample(pad);
        EXPECT_EQ(sample.size(), pad == 1 ? 9000u : pad == 4 ? 20000u : 0u);
        EXPECT_EQ(kz16.value(Index::SoundpadStatus, pad), sample.empty() ? 0 : 2);
        EXPECT_EQ(kz16.value(Index::SoundpadHash, pad), hashOf(sample));
    }
    EXPECT_EQ(kz16.value(Index::SystemSoundpadState, 0), Idle);
    EXPECT_TRUE(host.bytes().empty()); // nothing announced before a host is there
}

TEST_F(SoundPadSideTest, EditsUntilIdleAndAnswersTransfersWithItsStateMeanwhile) {
    // While editing, each transfer request is answered with Editing and not acted on. Only Idle
    // ends editing, and the sendPad(1) after it is then taken.
    sendTo(kz16, soundpadState(Editing));
    sendTo(kz16, soundpadState(sendPad(4)));
    sendTo(kz16, soundpadState(receivePad(1)));
    sendTo(kz16, soundpadState(Idle));
    sendTo(kz16, soundpadState(sendPad(1)));

    // Pad 1's 9000 bytes need two chunks, numbered 0 and 1, between the echoed request and the
    // closing Idle.
    ASSERT_TRUE(host.waitFor<KZ16SampleDataMessage>(2));
    EXPECT_EQ(host.all<KZ16WriteParamMessage>(),
              (std::vector<KZ16WriteParamMessage>{soundpadState(Editing), soundpadState(Editing),
                                                  soundpadState(Editing), soundpadState(Idle),
                                                  soundpadState(sendPad(1)), soundpadState(Idle)}));
    const auto chunks = host.all<KZ16SampleDataMessage>();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].pad, 1);
    EXPECT_EQ(chunks[1].chunk, 1);
}

TEST_F(SoundPadSideTest, AnswersTheRequestsItDoesNotTakeWithItsState) {
    // Pads 6 and 9 lie outside pads 0 to 5, and the bare codes 2, 5, 7, 9 and 0 are not requests
    // the unit takes. Each one is answered with Idle, and the state stays Idle.
    const std::int32_t refused[] = {sendPad(6), receivePad(9), 2, 5, 7, 9, 0};
    for (const std::int32_t request : refused) {
        SCOPED_TRACE(request);
        // Clears the host end each time, so only the answer to this request is compared.
        host.clear();
        sendTo(kz16, soundpadState(request));
        EXPECT_EQ(host.all<KZ16WriteParamMessage>(),
                  std::vector<KZ16WriteParamMessage>{soundpadState(Idle)});
        EXPECT_EQ(kz16.value(Index::SystemSoundpadState, 0), Idle);
    }
    // Refused requests are still recorded as received, one per request, and the last one is marked
    // not applied.
    const auto requests = kz16.received();
    ASSERT_EQ(requests.size(), std::size(refused));
    EXPECT_FALSE(requests.back().applied);
}

TEST_F(SoundPadSideTest, ARecordingGoesThroughRecArmingUpdatingCacheAndSavingToIdle) {
    const Bytes take = tone(15000, 11);
    // recordPadSample returns as soon as the take is accepted, and the states and writes follow on
    // their own. The test therefore waits for Idle and for all seven writes.
    ASSERT_TRUE(kz16.recordPadSample(3, take));
    ASSERT_TRUE(host.waitUntil([&] { return kz16.value(Index::SystemSoundpadState, 0) == Idle; }));
    ASSERT_TRUE(host.waitFor<KZ16WriteParamMessage>(7));

    // The pad is busy (8) until the take is saved.
    EXPECT_EQ(host.all<KZ16WriteParamMessage>(),
              (std::vector<KZ16WriteParamMessage>{
                  soundpadState((3 << 8) | 7), paramWrite(Index::SoundpadStatus, 3, 8),
                  soundpadState((3 << 8) | 11), soundpadState((3 << 8) | 6),
                  paramWrite(Index::SoundpadHash, 3, hashOf(take)),
                  paramWrite(Index::SoundpadStatus, 3, 2), soundpadState(Idle)}));
    // The take replaces pad 3's sample. Pad 6 is out of range, and one byte over 128 * 7168 is
    // more than a pad takes, so both of these recordings are refused.
    EXPECT_EQ(kz16.padSample(3), take);
    EXPECT_FALSE(kz16.recordPadSample(6, take));
    EXPECT_FALSE(kz16.recordPadSample(0, Bytes(128 * 7168 + 1)));
}

TEST(SoundPadSideRecordingTest, TakesNoRequestWhileRecordingAndEndsTheRecordingOffTheBus) {
    SimulatorOptions options = quickOptions();
    options.padTransferDelay = 1h; // the recording stays armed for the test
    SimulatedKZ16 kz16(options);
    HostEnd host(kz16);
    ASSERT_TRUE(kz16.recordPadSample(2, tone(700, 3)));
    EXPECT_FALSE(kz16.recordPadSample(1, tone(700, 3))); // not idle

    // While the recording is armed, a transfer request and even Idle are answered with the
    // recording state (2 << 8) | 7, and neither changes anything.
    sendTo(kz16, soundpadState(sendPad(2)));
    sendTo(kz16, soundpadState(Idle));
    EXPECT_EQ(host.all<KZ16WriteParamMessage>(),
              (std::vector<KZ16WriteParamMessage>{
                  soundpadState((2 << 8) | 7), paramWrite(Index::SoundpadStatus, 2, 8),
                  soundpadState((2 << 8) | 7), soundpadState((2 << 8) | 7)}));

    // Leaving the bus ends the recording. After the unit returns it is Idle, and pad 2, which was
    // empty before, stays empty with status 0.
    kz16.dropOffBus();
    kz16.returnToBus();
    EXPECT_EQ(kz16.value(Index::SystemSoundpadState, 0), Idle);
    EXPECT_TRUE(kz16.padSample(2).empty());
    EXPECT_EQ(kz16.value(Index::SoundpadStatus, 2), 0); // no longer busy
}

// An upload of pad 1 (20000 bytes, three chunks) spoilt one way.
struct SpoiltUpload {
    const char* name;
    // Changes a correct chunk list in place so that it breaks one rule of an upload.
    std::function<void(std::vector<KZ16SampleDataMessage>&)> spoil;
};

// Each parameter runs on the fixture's unit, so pad 1 starts with its 9000-byte sample.
class SoundPadSideUploadTest : public SoundPadSideTest,
                               public ::testing::WithParamInterface<SpoiltUpload> {};

const SpoiltUpload spoiltUploads[] = {
    {"ChunkOfAnotherPad",
     [](auto& chunks) {
         // A chunk for pad 2 arrives in the middle of pad 1's upload.
         chunks[1].pad = 2;
     }},
    {"Gap",
     [](auto& chunks) {
         // Chunk 2 arrives straight after chunk 0.
         std::swap(chunks[1], chunks[2]);
     }},
    {"Repeat",
     [](auto& chunks) {
         // Chunk 1 arrives twice and chunk 2 never arrives.
         chunks[2] = chunks[1];
     }},
    {"NoChunkZero",
     [](auto& chunks) {
         // The upload starts at chunk 1.
         chunks.erase(chunks.begin());
     }},
    {"AnotherTotalOnTheWay",
     [](auto& chunks) {
         // Only the middle chunk reports a total one byte larger than the other chunks.
         chunks[1].totalSize += 1;
     }},
    {"TotalZero",
     [](auto& chunks) {
         // Chunk 0 claims a total of zero bytes.
         chunks[0].totalSize = 0;
     }},
    {"TotalAboveAPad",
     [](auto& chunks) {
         // Every chunk agrees on a total one byte over 128 chunks of 7168 bytes.
         for (auto& chunk : chunks) {
             chunk.totalSize = 128 * 7168 + 1;
         }
     }},
    {"EmptyChunk",
     [](auto& chunks) {
         // Chunk 1 carries no bytes.
         chunks[1].data.clear();
     }},
};

TEST_P(SoundPadSideUploadTest, RefusesAnUploadOutOfOrderAndKeepsThePadItHad) {
    const Bytes old = kz16.padSample(1);
    std::vector<KZ16SampleDataMessage> chunks = uploadChunks(1, tone(20000, 13));
    GetParam().spoil(chunks);
    sendTo(kz16, soundpadState(receivePad(1)));
    // All chunks are sent, even those after the one that breaks the upload. The ones after the
    // refusal must not start a new upload or change the pad.
    for (const KZ16SampleDataMessage& chunk : chunks) {
        sendTo(kz16, chunk);
    }
    // Idle again, and nothing after the refusal was taken.
    EXPECT_EQ(
        host.all<KZ16WriteParamMessage>(),
        (std::vector<KZ16WriteParamMessage>{soundpadState(receivePad(1)), soundpadState(Idle)}));
    EXPECT_EQ(kz16.padSample(1), old);
    EXPECT_EQ(kz16.value(Index::SoundpadHash, 1), hashOf(old));
    EXPECT_EQ(kz16.value(Index::SoundpadStatus, 1), 2);

    // The unit takes the next upload whole.
    const Bytes sample = tone(20000, 13);
    sendTo(kz16, soundpadState(receivePad(1)));
    for (const KZ16SampleDataMessage& chunk : uploadChunks(1, sample)) {
        sendTo(kz16, chunk);
    }
    // The pad is written after the last chunk, so the test polls until the pad holds the new
    // sample.
    ASSERT_TRUE(host.waitUntil([&] { return kz16.padSample(1) == sample; }));
}

// Test names come from the name field. Each name is a plain identifier, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Spoilt, SoundPadSideUploadTest, ::testing::ValuesIn(spoiltUploads),
                         [](const ::testing::TestParamInfo<SpoiltUpload>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SoundPadSideTest, StalledPadsTakeRequestsWithoutAnsweringOrActingOnThem) {
    kz16.setPadsStalled(true);
    sendTo(kz16, soundpadState(sendPad(4)));
    sendTo(kz16, soundpadState(Editing));
    sendTo(kz16, KZ16FirmwareVersionRequestMessage{}); // answered: the requests were handled

    ASSERT_TRUE(host.waitFor<KZ16FirmwareVersionResponseMessage>(1));
    EXPECT_TRUE(host.all<KZ16WriteParamMessage>().empty());
    EXPECT_EQ(kz16.value(Index::SystemSoundpadState, 0), Idle);
    // Both stalled requests were counted as received even though none of them was answered.
    EXPECT_EQ(kz16.receivedCount(KZ16WriteParamMessage::Kind), 2u);

    // Once the pads are unstalled, only the new request is answered; the two taken while stalled
    // are not replayed.
    kz16.setPadsStalled(false);
    sendTo(kz16, soundpadState(Editing));
    EXPECT_EQ(host.all<KZ16WriteParamMessage>(),
              std::vector<KZ16WriteParamMessage>{soundpadState(Editing)});
}

TEST_F(SoundPadSideTest, LeavesTheBusHalfwayThroughADownload) {
    // Makes the unit leave the bus partway through the next pad transfer, which here is pad 4's
    // 20000-byte download.
    kz16.dropOffBusMidPadTransfer();
    sendTo(kz16, soundpadState(sendPad(4)));

    ASSERT_TRUE(host.waitForBus(1));
    EXPECT_EQ(host.busChanges(), std::vector<bool>{false});
    EXPECT_EQ(host.all<KZ16WriteParamMessage>(),
              std::vector<KZ16WriteParamMessage>{soundpadState(sendPad(4))});
    const auto chunks = host.all<KZ16SampleDataMessage>();
    ASSERT_EQ(chunks.size(), 1u); // of three
    EXPECT_EQ(chunks[0].chunk, 0);

    // After returning, the unit is Idle, and a second download of pad 4 completes with all three
    // chunks.
    kz16.returnToBus();
    EXPECT_EQ(kz16.value(Index::SystemSoundpadState, 0), Idle);
    host.clear();
    sendTo(kz16, soundpadState(sendPad(4))); // the switch was for one transfer
    ASSERT_TRUE(host.waitFor<KZ16SampleDataMessage>(3));
}

TEST_F(SoundPadSideTest, LeavesTheBusHalfwayThroughAnUploadAndKeepsThePadItHad) {
    const Bytes sample = tone(20000, 13);
    kz16.dropOffBusMidPadTransfer();
    sendTo(kz16, soundpadState(receivePad(1)));
    for (const KZ16SampleDataMessage& chunk : uploadChunks(1, sample)) {
        sendTo(kz16, chunk);
    }

    // The unit left the bus during the upload, so pad 1 still holds its first 9000-byte sample and
    // its hash is unchanged.
    EXPECT_EQ(host.busChanges(), std::vector<bool>{false});
    EXPECT_EQ(kz16.padSample(1), tone(9000, 5));
    kz16.returnToBus();
    EXPECT_EQ(kz16.value(Index::SystemSoundpadState, 0), Idle);
    EXPECT_EQ(kz16.value(Index::SoundpadHash, 1), hashOf(tone(9000, 5)));
}

} // namespace
