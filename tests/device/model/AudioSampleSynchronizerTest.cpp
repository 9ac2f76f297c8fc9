// The sample synchroniser against a simulated KZ16 with no transport between: the unit's
// reports reach the database through a parameter synchroniser, as on a connected device.

#include "KZ16/AudioSampleSynchronizer.h"
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/ParameterSynchronizer.h"
#include "KZ16/Simulator/SimulatedKZ16.h"
#include "PadStore.h"
#include "SimulatedUnitSession.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QThread>

#include "Eventually.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <numeric>
#include <thread>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using namespace std::chrono_literals;
using Simulator::ReceivedRequest;
using Simulator::SimulatedKZ16;
using Simulator::SimulatorOptions;
using test::Bytes;
using test::EditAnswers;
using test::padBytes;
using test::PadStore;
using test::SimulatedUnitSession;
using Answer = EditAnswers::Answer;

// Long enough for anything a test waits for; only reached when a test fails.
constexpr auto Patience = 5s;

// These are values of the unit's SystemSoundpadState as the tests set, request and read them.
constexpr std::int32_t Idle = 1;
constexpr std::int32_t Editing = 12;
// The pad number goes above the low byte, with 3 in the low byte: sendPad(2) is 0x203, 515.
constexpr std::int32_t sendPad(int pad) {
    return (pad << 8) | 3;
}
// The same packing with 4 in the low byte: receivePad(4) is 0x404, 1028.
constexpr std::int32_t receivePad(int pad) {
    return (pad << 8) | 4;
}

// The synchroniser's pacing switched off.
AudioSampleSynchronizerTimings pacingOff() {
    AudioSampleSynchronizerTimings timings;
    // With no poll interval and no chunk gap the worker never sleeps. The confirm timeout of
    // Patience means a wait times out only when a test fails.
    timings.pollInterval = 0ms;
    timings.confirmTimeout = Patience;
    timings.chunkGap = 0ms;
    return timings;
}

SimulatorOptions quickUnit() {
    SimulatorOptions options;
    // The simulated unit restarts and moves pads without delay.
    options.restartDelay = 0ms;
    options.padTransferDelay = 0ms;
    return options;
}

std::int32_t hashOf(const Bytes& bytes) {
    // Bytes are summed as unsigned, wrapping modulo 2^32, and the top bit is cleared: {200, 100}
    // gives 300. A test compares this with the hash the unit reports for an uploaded pad.
    return static_cast<std::int32_t>(std::accumulate(bytes.begin(), bytes.end(), 0u) & 0x7FFFFFFF);
}

using KZ16Testing::eventually;

class AudioSampleSynchronizerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The synchroniser is detached from the database and the session and stopped before
        // anything it points at is destroyed. The resets below then free the synchroniser before
        // the objects it uses, and the session before its unit.
        if (sync) {
            sync->setParameterDB(nullptr);
            sync->setSession(nullptr);
            sync->stop();
            sync->removeObserver(&answers);
        }
        sync.reset();
        params.reset();
        session.reset();
        unit.reset();
    }

    void makeUnit() { unit = std::make_unique<SimulatedKZ16>(unitOptions); }
    // The unit plugged in with the options, the synchroniser started as a device starts it.
    void connect() {
        // Tests that must set up the unit first, such as stalling it or making it drop
        // mid-transfer, call makeUnit before connect.
        if (!unit) {
            makeUnit();
        }
        session = std::make_unique<SimulatedUnitSession>(*unit);
        params = std::make_unique<ParameterSynchronizer>(&db);
        sync = std::make_unique<AudioSampleSynchronizer>(&pads.list(), timings);
        // The observer is added before start, so answers sees every answer the synchroniser gives.
        sync->addObserver(&answers);
        // The parameter synchroniser gets the session before the sample synchroniser, so the
        // unit's reports reach the database that the sample synchroniser is given last.
        params->setSession(session.get());
        sync->start();
        sync->setSession(session.get());
        sync->setParameterDB(&db);
    }
    void lose() {
        // Only the synchronisers let go of the session; the session object is kept for replug.
        sync->setSession(nullptr);
        params->setSession(nullptr);
    }
    void replug() {
        // The unit is back on the bus before either synchroniser gets the session again, in the
        // same order as connect.
        unit->returnToBus();
        params->setSession(session.get());
        sync->setSession(session.get());
    }
    // Ready with nothing pending, the unit idle, and every sample of the unit in the store
    // (so the unit's records have come: before, nothing is pending yet either).
    bool settled() {
        return eventually([&] {
            const AudioSampleSynchronizer::Snapshot now = sync->snapshot();
            // The state must be Ready, every pad's pending action None, and the unit's state Idle.
            if (now.state != AudioSampleSynchronizer::Ready ||
                !std::ranges::all_of(
                    now.pending,
                    [](int action) { return action == AudioSampleSynchronizer::None; }) ||
                unit->value(P::SystemSoundpadState, 0) != Idle) {
                return false;
            }
            for (int pad = 0; pad < 6; ++pad) {
                // Pads empty on the unit are not checked, so a store pad that the unit lacks does
                // not keep this false.
                const Bytes onUnit = unit->padSample(std::size_t(pad));
                if (!onUnit.empty() && pads.read(pad) != onUnit) {
                    return false;
                }
            }
            return true;
        });
    }
    // The SystemSoundpadState values the unit was asked for, in order.
    std::vector<std::int32_t> stateRequests() const {
        std::vector<std::int32_t> values;
        // Only parameter writes to SystemSoundpadState count, in the order the unit received them.
        for (const ReceivedRequest& request : unit->received()) {
            if (request.kind == KZ16WriteParamMessage::Kind &&
                request.index == P::SystemSoundpadState) {
                values.push_back(request.value);
            }
        }
        return values;
    }
    bool edit() {
        // The expected count after this answer arrives. edit is true only if the request is
        // accepted with status 0 and the next answer equals {false, true}.
        const std::size_t asked = answers.all().size() + 1;
        return sync->getEditAuthorityRequest() == 0 &&
               answers.waitFor(asked, Patience) == Answer{false, true};
    }
    std::optional<Answer> release() {
        const std::size_t asked = answers.all().size() + 1;
        sync->releaseEditAuthorityRequest();
        return answers.waitFor(asked, Patience);
    }

    SimulatorOptions unitOptions = quickUnit();
    AudioSampleSynchronizerTimings timings = pacingOff();
    KZ16ParameterDB db;
    PadStore pads;
    EditAnswers answers;
    std::unique_ptr<SimulatedKZ16> unit;
    std::unique_ptr<SimulatedUnitSession> session;
    std::unique_ptr<ParameterSynchronizer> params;
    std::unique_ptr<AudioSampleSynchronizer> sync;
};

TEST_F(AudioSampleSynchronizerTest, DownloadsEveryPadOfTheUnitThatTheStoreLacksOnConnection) {
    for (std::size_t pad = 0; pad < 6; ++pad) {
        // Each pad gets its own length and content: 3000, 8000 and so on up to 28000 bytes.
        unitOptions.padSamples[pad] = padBytes(3000 + 5000 * pad, unsigned(pad + 3));
    }
    connect();
    ASSERT_TRUE(settled());

    for (int pad = 0; pad < 6; ++pad) {
        SCOPED_TRACE(pad);
        EXPECT_EQ(pads.read(pad), unitOptions.padSamples[pad]);
        // The test expects status 2 on every pad after its download.
        EXPECT_EQ(sync->padStatus(pad), 2);
    }
    EXPECT_EQ(stateRequests(), (std::vector{sendPad(0), sendPad(1), sendPad(2), sendPad(3),
                                            sendPad(4), sendPad(5)}));
    // Only downloads happen here, so no chunk was posted to the unit.
    EXPECT_TRUE(session->chunksPosted().empty());
}

TEST_F(AudioSampleSynchronizerTest, DownloadsOnlyThePadWhoseHashDiffersAndLeavesTheUnitIdle) {
    for (std::size_t pad = 0; pad < 6; ++pad) {
        unitOptions.padSamples[pad] = padBytes(2000, unsigned(pad + 1));
        ASSERT_TRUE(
            pads.write(int(pad), pad == 2 ? padBytes(2000, 99) : unitOptions.padSamples[pad]));
    }
    connect();
    ASSERT_TRUE(settled());

    EXPECT_EQ(stateRequests(), std::vector{sendPad(2)});
    EXPECT_EQ(pads.read(2), unitOptions.padSamples[2]);
    EXPECT_EQ(unit->value(P::SystemSoundpadState, 0), Idle);
}

TEST_F(AudioSampleSynchronizerTest, ADownloadCompletesWhenTheUnitIsIdleBeforeTheFirstPoll) {
    // The unit sends the pad and is idle again long before the first read of its state, 100 ms
    // after the request.
    timings.pollInterval = 100ms;
    // 30000 bytes on pad 1, with a poll interval of 100 ms.
    unitOptions.padSamples[1] = padBytes(30000, 7);
    connect();
    ASSERT_TRUE(settled());
    EXPECT_EQ(pads.read(1), unitOptions.padSamples[1]);
    EXPECT_EQ(stateRequests(), std::vector{sendPad(1)});
}

TEST_F(AudioSampleSynchronizerTest, EditAuthorityIsGrantedOnceTheUnitReportsEditing) {
    connect();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(edit());
    EXPECT_EQ(sync->state(), AudioSampleSynchronizer::Editing);
    EXPECT_EQ(unit->value(P::SystemSoundpadState, 0), Editing);
    // Held already: refused at once, by the status alone.
    EXPECT_EQ(sync->getEditAuthorityRequest(), Tavo::StatusCode::Failure);
    EXPECT_EQ(answers.all(), (std::vector<Answer>{{false, true}}));
    EXPECT_EQ(release(), (Answer{true, true}));
    EXPECT_EQ(answers.all().size(), 2u);
    EXPECT_EQ(unit->value(P::SystemSoundpadState, 0), Idle);
    // Editing is requested on edit and Idle on release; the edit itself changed no pad, so nothing
    // follows.
    EXPECT_EQ(stateRequests(), (std::vector{Editing, Idle}));
}

TEST_F(AudioSampleSynchronizerTest, ReleasingAfterAnEditUploadsThePadIn7168ByteChunks) {
    connect();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(edit());
    // 20000 bytes make chunks of 7168, 7168 and 20000 - 14336 = 5664.
    const Bytes sample = padBytes(20000, 9);
    ASSERT_TRUE(pads.write(4, sample));
    // The progress as the unit takes each chunk, read on the thread that sends it.
    std::vector<std::pair<int, int>> progress;
    std::vector<double> shown;
    unit->setRequestListener([&](const ReceivedRequest& request) {
        if (request.kind == KZ16SampleDataMessage::Kind) {
            int state = 0;
            char percent = 0;
            sync->progress(&state, &percent);
            progress.emplace_back(state, percent);
            shown.push_back(AudioSampleSynchronizerAPI::instance()->progress());
        }
    });
    // Before any transfer the API reports no progress.
    EXPECT_EQ(AudioSampleSynchronizerAPI::instance()->progress(), 0.0);

    ASSERT_EQ(release(), (Answer{true, true}));
    ASSERT_TRUE(eventually([&] { return unit->padSample(4) == sample; }));
    ASSERT_TRUE(settled());
    unit->setRequestListener(nullptr);

    const auto chunks = session->chunksPosted();
    ASSERT_EQ(chunks.size(), 3u);
    // At each chunk the percent is cut down to a whole number: 7168/20000 is 35.84% and reads 35,
    // and 14336/20000 is 71.68% and reads 71. The API gives the same figures as fractions.
    const std::size_t sizes[] = {7168, 7168, 5664};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chunks[i].pad, 4);
        EXPECT_EQ(chunks[i].chunk, i);
        EXPECT_EQ(chunks[i].totalSize, 20000u);
        EXPECT_EQ(chunks[i].data.size(), sizes[i]);
    }
    EXPECT_EQ(unit->padSample(4), sample);
    EXPECT_EQ(unit->value(P::SoundpadHash, 4), hashOf(sample));
    // The upload's receive request follows the Idle of the release.
    EXPECT_EQ(stateRequests(), (std::vector{Editing, Idle, receivePad(4)}));
    const int Uploading = AudioSampleSynchronizer::Uploading;
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{
                            {Uploading, 35}, {Uploading, 71}, {Uploading, 100}}));
    EXPECT_EQ(shown, (std::vector{0.35, 0.71, 1.0}));
    // The API's progress is back to 0 once the upload is done.
    EXPECT_EQ(AudioSampleSynchronizerAPI::instance()->progress(), 0.0);
}

TEST_F(AudioSampleSynchronizerTest, ASecondEditedPadIsUploadedOnceTheUnitIsIdleAgain) {
    connect();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(edit());
    const Bytes first = padBytes(9000, 3);
    const Bytes second = padBytes(16000, 5);
    ASSERT_TRUE(pads.write(1, first));
    ASSERT_TRUE(pads.write(3, second));
    ASSERT_EQ(release(), (Answer{true, true}));
    ASSERT_TRUE(eventually([&] { return unit->padSample(3) == second; }));
    ASSERT_TRUE(settled());

    EXPECT_EQ(unit->padSample(1), first);
    EXPECT_EQ(unit->padSample(3), second);
    // Both pads go up one after the other, in pad order, after the release.
    EXPECT_EQ(stateRequests(), (std::vector{Editing, Idle, receivePad(1), receivePad(3)}));
    // No later download took the edits back.
    EXPECT_EQ(pads.read(1), first);
    EXPECT_EQ(pads.read(3), second);
}

TEST_F(AudioSampleSynchronizerTest, ARecordingOnTheUnitIsDownloaded) {
    unitOptions.padSamples[3] = padBytes(4000, 2);
    connect();
    ASSERT_TRUE(settled());
    ASSERT_EQ(pads.read(3), unitOptions.padSamples[3]);

    const Bytes take = padBytes(12000, 11);
    // The recording changes the unit's pad, which brings a second send request for pad 3.
    ASSERT_TRUE(unit->recordPadSample(3, take));
    ASSERT_TRUE(eventually([&] { return pads.read(3) == take; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(stateRequests(), (std::vector{sendPad(3), sendPad(3)}));
}

TEST_F(AudioSampleSynchronizerTest, UnpluggedMidDownloadNothingIsStoredAndThePadComesOnReplug) {
    unitOptions.padSamples[0] = padBytes(20000, 5);
    unitOptions.padSamples[1] = padBytes(10000, 6);
    makeUnit();
    unit->dropOffBusMidPadTransfer(); // pad 0 goes first and stops after one chunk of three
    connect();
    ASSERT_TRUE(eventually([&] { return !unit->onBus(); }));
    lose();
    ASSERT_TRUE(eventually([&] { return sync->state() == AudioSampleSynchronizer::NoUnit; }));
    EXPECT_FALSE(pads.exists(0)); // nothing stored half
    EXPECT_FALSE(pads.exists(1));

    replug();
    ASSERT_TRUE(settled());
    EXPECT_EQ(pads.read(0), unitOptions.padSamples[0]);
    EXPECT_EQ(pads.read(1), unitOptions.padSamples[1]);
    // Pad 0 is asked for twice, once cut off and once after replug, and then pad 1.
    EXPECT_EQ(stateRequests(), (std::vector{sendPad(0), sendPad(0), sendPad(1)}));
}

TEST_F(AudioSampleSynchronizerTest, UnpluggedMidUploadThePadIsUploadedAgainOnReplug) {
    const Bytes old = padBytes(3000, 4);
    unitOptions.padSamples[2] = old;
    connect();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(edit());
    const Bytes sample = padBytes(20000, 8);
    ASSERT_TRUE(pads.write(2, sample));
    unit->dropOffBusMidPadTransfer();
    ASSERT_EQ(release(), (Answer{true, true}));
    ASSERT_TRUE(eventually([&] { return !unit->onBus(); }));
    lose();
    ASSERT_TRUE(eventually([&] { return sync->state() == AudioSampleSynchronizer::NoUnit; }));
    EXPECT_EQ(unit->padSample(2), old); // nothing stored half
    // The upload the unplug cut off stays pending for the next connection.
    EXPECT_EQ(sync->pendingAction(2), AudioSampleSynchronizer::Upload);

    // Chunks are cleared so the count below holds only the replug's upload: 20000 bytes in three
    // chunks.
    session->clearChunks();
    replug();
    ASSERT_TRUE(settled());
    EXPECT_EQ(unit->padSample(2), sample);
    EXPECT_EQ(session->chunksPosted().size(), 3u);
    EXPECT_EQ(pads.read(2), sample); // the unit's old pad did not come back
}

TEST_F(AudioSampleSynchronizerTest,
       AShortDownloadIsDroppedWhenTheUnitGoesIdleAndThePadStaysPending) {
    // The unit claims a sample on pad 5 but has none to send.
    unitOptions.padSamples[0] = padBytes(1000, 3);
    connect();
    ASSERT_TRUE(settled());
    unit->editMemory([](ParameterMemory& memory) {
        // Pad 5 gets a status and a hash on the unit but no sample bytes.
        memory.write(0, 2, findDescriptor(P::SoundpadStatus), 5);
        memory.write(0, 4321, findDescriptor(P::SoundpadHash), 5);
    });
    lose();
    // Dropping off the bus and replugging makes the unit's dump carry the changed pad 5.
    unit->dropOffBus();
    replug(); // the dump brings the claim

    ASSERT_TRUE(eventually([&] {
        return sync->pendingAction(5) == AudioSampleSynchronizer::Download &&
               sync->state() == AudioSampleSynchronizer::Ready && stateRequests().size() == 2;
    }));
    EXPECT_FALSE(pads.exists(5));
    EXPECT_EQ(stateRequests(), (std::vector{sendPad(0), sendPad(5)}));
    // Not asked for again until the unit has news.
    ASSERT_TRUE(edit());
    EXPECT_EQ(stateRequests().back(), Editing);
}

// Chunks of a download as a unit might send them, each as (counter, total, bytes).
struct ChunkSpec {
    // The chunk counter the unit would put in the message.
    std::uint8_t chunk;
    // The total size the chunk claims for the whole pad.
    std::uint32_t total;
    // How many bytes of data the chunk carries.
    std::size_t bytes;
};
struct DownloadCase {
    const char* name;
    std::vector<ChunkSpec> chunks;
    // Whether the case's chunks should end with the pad in the store.
    bool stored;
};

// gtest prints a case by its name alone.
void PrintTo(const DownloadCase& download, std::ostream* out) {
    *out << download.name;
}

class AudioSampleSynchronizerDownloadTest : public AudioSampleSynchronizerTest,
                                            public ::testing::WithParamInterface<DownloadCase> {};

// The chunk size the synchroniser uploads in, and the size a full download chunk has here.
constexpr std::uint32_t Full = 7168;

const DownloadCase downloadCases[] = {
    {"InOrder", {{0, 3 * Full, Full}, {1, 3 * Full, Full}, {2, 3 * Full, Full}}, true},
    {"LastChunkPadded", {{0, Full + 5, Full}, {1, Full + 5, 7}}, true},
    {"RepeatedChunkInPlaceOfTheLast",
     {{0, 3 * Full, Full}, {1, 3 * Full, Full}, {1, 3 * Full, Full}},
     false},
    {"Gap", {{0, 3 * Full, Full}, {2, 3 * Full, Full}, {1, 3 * Full, Full}}, false},
    {"ChunkZeroAgain", {{0, 2 * Full, Full}, {0, 2 * Full, Full}, {1, 2 * Full, Full}}, false},
    {"NoChunkZero", {{1, 2 * Full, Full}, {2, 2 * Full, Full}}, false},
    {"TotalChangesOnTheWay", {{0, 2 * Full, Full}, {1, 2 * Full + 1, Full}}, false},
    {"ChunkPastTheTotal", {{0, Full, Full}, {1, Full, Full}}, false},
    {"TotalZero", {{0, 0, Full}}, false},
    {"TotalAboveAPad", {{0, 200'000'000, Full}, {1, 200'000'000, Full}}, false},
};

TEST_P(AudioSampleSynchronizerDownloadTest, TakesChunksOnlyInCounterOrderWithinWhatAPadHolds) {
    const DownloadCase& download = GetParam();
    // The unit announces pad 2 but sends nothing itself: the chunks are the case's.
    unitOptions.padTransferDelay = 1h;
    const Bytes onUnit = padBytes(5000, 3);
    unitOptions.padSamples[2] = onUnit;
    connect();
    ASSERT_TRUE(eventually([&] {
        return sync->state() == AudioSampleSynchronizer::Downloading &&
               unit->value(P::SystemSoundpadState, 0) == sendPad(2);
    }));
    Bytes sent;
    for (const ChunkSpec& spec : download.chunks) {
        KZ16SampleDataMessage chunk;
        chunk.pad = 2;
        chunk.chunk = spec.chunk;
        chunk.totalSize = spec.total;
        chunk.data = padBytes(spec.bytes, spec.chunk + 5u);
        // The expected bytes take a chunk only when its counter times 7168 equals the bytes
        // collected so far. In-order chunks append; repeats and gaps are skipped.
        if (spec.chunk * std::size_t{Full} == sent.size()) {
            sent.insert(sent.end(), chunk.data.begin(), chunk.data.end());
        }
        // Chunks go straight to the synchroniser, past the session, as though received.
        sync->onMessageReceived(chunk);
    }
    // The unit going Idle ends the download, whether the chunks were complete or not.
    ASSERT_EQ(unit->changeParameter(P::SystemSoundpadState, 0, Idle), 1);

    if (download.stored) {
        // The expected bytes are cut to the first chunk's total, as in LastChunkPadded: 7175 down
        // to 7173.
        sent.resize(download.chunks.front().total);
        ASSERT_TRUE(eventually([&] { return pads.read(2) == sent; }));
        EXPECT_EQ(sync->pendingAction(2), AudioSampleSynchronizer::None);
    } else {
        // Nothing stored; the pad waits for news of the unit.
        ASSERT_TRUE(eventually([&] {
            const AudioSampleSynchronizer::Snapshot now = sync->snapshot();
            return now.state == AudioSampleSynchronizer::Ready &&
                   now.pending[2] == AudioSampleSynchronizer::Download;
        }));
        EXPECT_FALSE(pads.exists(2));
    }
    // In every case one send request goes out and a rejected download is not asked for again.
    EXPECT_EQ(stateRequests(), std::vector{sendPad(2)});
}

INSTANTIATE_TEST_SUITE_P(Chunks, AudioSampleSynchronizerDownloadTest,
                         ::testing::ValuesIn(downloadCases),
                         [](const ::testing::TestParamInfo<DownloadCase>& info) {
                             // Each instance is named by its case's name field.
                             return std::string(info.param.name);
                         });

TEST_F(AudioSampleSynchronizerTest, APadEditedWhenTheUnitWentBeforeTheReleaseIsUploadedOnReplug) {
    const Bytes old = padBytes(6000, 4);
    unitOptions.padSamples[3] = old;
    connect();
    ASSERT_TRUE(settled());
    ASSERT_EQ(pads.read(3), old);
    ASSERT_TRUE(edit());
    const Bytes edited = padBytes(15000, 9);
    ASSERT_TRUE(pads.write(3, edited));

    unit->dropOffBus();
    lose();
    ASSERT_TRUE(eventually([&] { return sync->state() == AudioSampleSynchronizer::NoUnit; }));
    // A release with no unit is still answered {true, true} and leaves the edited pad to be
    // uploaded.
    EXPECT_EQ(release(), (Answer{true, true}));
    ASSERT_TRUE(
        eventually([&] { return sync->pendingAction(3) == AudioSampleSynchronizer::Upload; }));

    replug();
    ASSERT_TRUE(eventually([&] { return unit->padSample(3) == edited; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(pads.read(3), edited);
    // No Idle request appears, since the release came while the unit was gone. On replug the
    // pending upload goes out without a download first.
    EXPECT_EQ(stateRequests(), (std::vector{sendPad(3), Editing, receivePad(3)}));
}

TEST_F(AudioSampleSynchronizerTest, APadEditedWithoutAUnitIsReplacedByTheUnitsOnConnection) {
    const Bytes old = padBytes(6000, 4);
    unitOptions.padSamples[3] = old;
    connect();
    ASSERT_TRUE(settled());
    unit->dropOffBus();
    lose();
    ASSERT_TRUE(eventually([&] { return sync->state() == AudioSampleSynchronizer::NoUnit; }));
    ASSERT_TRUE(edit()); // at once
    const Bytes edited = padBytes(15000, 9);
    ASSERT_TRUE(pads.write(3, edited));
    EXPECT_EQ(release(), (Answer{true, true}));

    replug();
    // The pad edited with no unit is not pending, so the unit's sample on connection replaces the
    // store's.
    ASSERT_TRUE(eventually([&] { return pads.read(3) == old; })); // the unit wins
    ASSERT_TRUE(settled());
    EXPECT_EQ(unit->padSample(3), old);
    EXPECT_EQ(stateRequests(), (std::vector{sendPad(3), sendPad(3)}));
}

TEST_F(AudioSampleSynchronizerTest, StopAnswersARequestTheWorkerHadNotReachedWithFalse) {
    // The worker waits for a stalled unit to send pad 1 when authority is asked for.
    unitOptions.padSamples[1] = padBytes(3000, 2);
    makeUnit();
    // The stalled unit never finishes sending pad 1, so the worker stays in that wait.
    unit->setPadsStalled(true);
    timings.confirmTimeout = 20000ms; // longer than the test waits
    connect();
    ASSERT_TRUE(eventually([&] { return stateRequests() == std::vector{sendPad(1)}; }));
    // The request is accepted with status 0 but stays unanswered while the worker waits.
    ASSERT_EQ(sync->getEditAuthorityRequest(), 0);

    sync->stop();
    // Stop answers the waiting request with {false, false}.
    EXPECT_EQ(answers.all(), (std::vector<Answer>{{false, false}}));
    // Stopped: refused by the status, not answered.
    EXPECT_EQ(sync->getEditAuthorityRequest(), Tavo::StatusCode::Failure);
    EXPECT_EQ(sync->releaseEditAuthorityRequest(), Tavo::StatusCode::Failure);
    EXPECT_EQ(answers.all().size(), 1u);
}

TEST_F(AudioSampleSynchronizerTest, AnEditedPadTooLongToTravelIsDroppedAndTheAuthorityGivenBack) {
    connect();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(edit());
    const Bytes fitting = padBytes(9000, 4);
    // Pad 0 is two bytes over kMaxSampleBytes.
    ASSERT_TRUE(pads.write(0, Bytes(AudioSampleSynchronizer::kMaxSampleBytes + 2, 1)));
    ASSERT_TRUE(pads.write(1, fitting));

    // Told why before the answer, which is false; the unit is idle again and takes the rest.
    EXPECT_EQ(release(), (Answer{true, false}));
    // The over-long pad is reported in tooLong; the answer's second value is false.
    EXPECT_EQ(answers.tooLong(), std::vector{0});
    ASSERT_TRUE(eventually([&] { return unit->padSample(1) == fitting; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(stateRequests(), (std::vector{Editing, Idle, receivePad(1)}));
    EXPECT_TRUE(unit->padSample(0).empty());
    // The 9000-byte pad took two chunks: 7168 and 1832.
    EXPECT_EQ(session->chunksPosted().size(), 2u);

    // Authority can be had again; a pad that fits is uploaded.
    ASSERT_TRUE(edit());
    const Bytes fits(AudioSampleSynchronizer::kMaxSampleBytes, 2);
    ASSERT_TRUE(pads.write(0, fits));
    EXPECT_EQ(release(), (Answer{true, true}));
    ASSERT_TRUE(eventually([&] { return unit->padSample(0) == fits; }));
    ASSERT_TRUE(settled());
    // A pad of exactly kMaxSampleBytes is accepted, and it takes 128 chunks of at most 7168 bytes.
    EXPECT_EQ(session->chunksPosted().size(), 2u + 128u);
    EXPECT_EQ(answers.tooLong(), std::vector{0});
}

TEST_F(AudioSampleSynchronizerTest, APadTooLongToTravelIsNeverAskedForWhenTheUnitSaves) {
    ASSERT_TRUE(pads.write(0, Bytes(AudioSampleSynchronizer::kMaxSampleBytes + 2, 1)));
    const Bytes small = padBytes(5000, 3);
    ASSERT_TRUE(pads.write(1, small));
    connect(); // the unit's pads are empty: nothing to download
    ASSERT_TRUE(settled());

    // Saved on the unit without a recording: the pads that differ from the unit's go to it.
    ASSERT_EQ(unit->changeParameter(P::SystemSoundpadState, 0, 6), 1);
    ASSERT_EQ(unit->changeParameter(P::SystemSoundpadState, 0, Idle), 1);
    ASSERT_TRUE(eventually([&] { return unit->padSample(1) == small; }));
    ASSERT_TRUE(settled());
    // Only the pad that fits is sent; the over-long pad 0 is never asked for and stays empty on
    // the unit.
    EXPECT_EQ(stateRequests(), std::vector{receivePad(1)});
    EXPECT_TRUE(unit->padSample(0).empty());
}

TEST_F(AudioSampleSynchronizerTest, UnpluggingEndsAWaitForAStalledUnitAtOnce) {
    timings.confirmTimeout = 20000ms; // longer than the test waits
    timings.pollInterval = 100ms;
    connect();
    ASSERT_TRUE(settled());
    unit->setPadsStalled(true);
    ASSERT_EQ(sync->getEditAuthorityRequest(), 0);
    // The Editing request goes out, but the stalled unit never confirms it.
    ASSERT_TRUE(eventually([&] { return stateRequests().size() == 1; }));

    unit->dropOffBus();
    lose();
    // Losing the session answers the waiting request at once with {false, false}, long before the
    // confirm timeout.
    EXPECT_EQ(answers.waitFor(1, Patience), (Answer{false, false}));
    EXPECT_TRUE(eventually([&] { return sync->state() == AudioSampleSynchronizer::NoUnit; }));

    // Stopping ends a wait at once too.
    replug();
    ASSERT_TRUE(eventually([&] { return sync->state() == AudioSampleSynchronizer::Ready; }));
    ASSERT_EQ(sync->getEditAuthorityRequest(), 0);
    ASSERT_TRUE(eventually([&] { return stateRequests().size() == 2; }));
    // Stop runs on its own thread so that a hanging stop fails the wait below instead of blocking
    // the test.
    auto stopped = std::async(std::launch::async, [&] { sync->stop(); });
    EXPECT_EQ(stopped.wait_for(Patience), std::future_status::ready);
}

TEST_F(AudioSampleSynchronizerTest, WithoutAUnitEditAuthorityComesAtOnceAndReleaseOnlyReloads) {
    connect();
    ASSERT_TRUE(settled());
    unit->dropOffBus();
    lose();
    ASSERT_TRUE(eventually([&] { return sync->state() == AudioSampleSynchronizer::NoUnit; }));

    EXPECT_EQ(sync->getEditAuthorityRequest(), 0);
    EXPECT_EQ(answers.all(), (std::vector<Answer>{{false, true}}));
    ASSERT_TRUE(pads.write(2, padBytes(500, 1)));
    EXPECT_EQ(sync->releaseEditAuthorityRequest(), 0);
    EXPECT_EQ(answers.all(), (std::vector<Answer>{{false, true}, {true, true}}));
    // With no unit, the grant and the release send no state request at all.
    EXPECT_EQ(stateRequests(), std::vector<std::int32_t>{});
}

// The process's application object; the test thread is its thread.
QCoreApplication& application() {
    // argc and argv are static because QCoreApplication must have them valid for its whole life.
    // The object itself is created once and never deleted.
    static int argc = 1;
    static char name[] = "device_audio_sample_synchronizer_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

// The QML side: callbacks of a script engine, each call noted as "error,result".
class AudioSampleSynchronizerAPITest : public AudioSampleSynchronizerTest {
protected:
    void SetUp() override {
        // No synchroniser is bound to the API, because every earlier test's synchroniser was
        // stopped in TearDown.
        ASSERT_EQ(api->synchronizer(), nullptr); // every earlier synchroniser has stopped
        // Answers posted by the earlier tests, which ran no event loop.
        QCoreApplication::sendPostedEvents();
        // Evaluating the script creates the global calls array that calls() reads back.
        callback = engine.evaluate(
            QStringLiteral("var calls = []; (function(error, result) {"
                           " calls.push(String(error) + ',' + String(result)); })"));
        ASSERT_TRUE(callback.isCallable());
    }
    QStringList calls() {
        return engine.globalObject().property(QStringLiteral("calls")).toVariant().toStringList();
    }
    // Runs the application thread's queued calls until done holds.
    template <typename Done>
    bool processUntil(Done done) {
        // Events are processed on every poll, so calls queued to the application thread run here.
        return eventually([&] {
            QCoreApplication::processEvents();
            return done();
        });
    }
    // Whether another thread gets the API's and the synchroniser's locks while this one is
    // inside an answer. The thread is left to itself: were a lock held, it would go on only
    // once the answer has returned.
    bool locksAreFree() {
        // The promise is shared with the thread, so it stays alive even if the thread is still
        // stuck when this returns.
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> finished = done->get_future();
        // The thread is detached rather than joined, because joining a thread blocked on a held
        // lock would block the test too.
        std::thread([done, api = api, sync = sync.get()] {
            api->progress();
            EditAnswers passing;
            sync->addObserver(&passing);
            sync->removeObserver(&passing);
            sync->snapshot();
            done->set_value();
        }).detach();
        return finished.wait_for(Patience) == std::future_status::ready;
    }

    // Members are built in declaration order, so the application exists before the QJSEngine.
    QCoreApplication& app = application(); // before the engine
    AudioSampleSynchronizerAPI* const api = AudioSampleSynchronizerAPI::instance();
    QJSEngine engine;
    QJSValue callback;
};

TEST_F(AudioSampleSynchronizerAPITest, WithoutASynchronizerEditAuthorityIsGrantedFromTheEventLoop) {
    api->getEditAuthorityRequest(callback);
    api->releaseEditAuthorityRequest(callback);
    // With a QJSValue that is not callable nothing is recorded, so the two calls below are the
    // only ones.
    api->getEditAuthorityRequest(QJSValue()); // not waited for: nothing to call
    EXPECT_TRUE(calls().isEmpty());
    // Answers come from the event loop, not from inside the request calls.
    ASSERT_TRUE(processUntil([&] { return calls().size() >= 2; }));
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("null,true"), QStringLiteral("null,true")}));
    EXPECT_EQ(api->progress(), 0.0);
}

TEST_F(AudioSampleSynchronizerAPITest, TheUnitsAnswerReachesTheCallbackOnTheApplicationThread) {
    connect();
    ASSERT_TRUE(settled());
    ASSERT_EQ(api->synchronizer(), sync.get());
    int emitted = 0;
    QThread* answeredOn = nullptr;
    // The signal counts answers to get-requests; the release below does not emit it.
    QObject::connect(api, &AudioSampleSynchronizerAPI::getEditAuthorityResposeSignal, api,
                     [&](bool) {
                         ++emitted;
                         answeredOn = QThread::currentThread();
                     });

    api->getEditAuthorityRequest(callback);
    EXPECT_TRUE(calls().isEmpty()); // the unit answers first
    ASSERT_TRUE(processUntil([&] { return !calls().isEmpty(); }));
    EXPECT_EQ(calls(), QStringList{QStringLiteral("null,true")});
    EXPECT_EQ(emitted, 1);
    // The unit's answer was delivered on the application's thread.
    EXPECT_EQ(answeredOn, app.thread());
    EXPECT_EQ(sync->state(), AudioSampleSynchronizer::Editing);

    api->releaseEditAuthorityRequest(callback);
    ASSERT_TRUE(processUntil([&] { return calls().size() == 2; }));
    EXPECT_EQ(calls().back(), QStringLiteral("null,true"));
    EXPECT_EQ(emitted, 1);
    QObject::disconnect(api, &AudioSampleSynchronizerAPI::getEditAuthorityResposeSignal, api,
                        nullptr);
}

TEST_F(AudioSampleSynchronizerAPITest, WithoutAUnitTheAnswerComesFromTheEventLoopWithNoLockHeld) {
    connect();
    ASSERT_TRUE(settled());
    unit->dropOffBus();
    lose();
    ASSERT_TRUE(eventually([&] { return sync->state() == AudioSampleSynchronizer::NoUnit; }));
    bool freeInSignal = false;
    QObject::connect(api, &AudioSampleSynchronizerAPI::getEditAuthorityResposeSignal, api,
                     [&](bool) { freeInSignal = locksAreFree(); });
    // The callback gives the authority back from inside its answer, as a save does.
    const QJSValue nested = engine.evaluate(
        QStringLiteral("(function(api, done) { return function(error, result) {"
                       " done(error, result); api.releaseEditAuthorityRequest(done); }; })"));
    const QJSValue releasing =
        nested.call({engine.newQObject(api), callback}); // the API outlives the engine's wrapper
    // The ownership is set once the API has been wrapped for the script.
    QJSEngine::setObjectOwnership(api, QJSEngine::CppOwnership);

    // The script calls done and then asks for the release from inside its own answer.
    api->getEditAuthorityRequest(releasing);
    EXPECT_TRUE(calls().isEmpty());
    ASSERT_TRUE(processUntil([&] { return calls().size() == 2; }));
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("null,true"), QStringLiteral("null,true")}));
    // From within the signal handler, another thread got every lock it tried.
    EXPECT_TRUE(freeInSignal);
    QObject::disconnect(api, &AudioSampleSynchronizerAPI::getEditAuthorityResposeSignal, api,
                        nullptr);
}

TEST_F(AudioSampleSynchronizerAPITest, ARefusalIsAnsweredRequestFailedOnce) {
    connect();
    ASSERT_TRUE(settled());
    // The authority is not held, so the release is refused; that answer too comes only from the
    // event loop.
    api->releaseEditAuthorityRequest(callback); // not held
    EXPECT_TRUE(calls().isEmpty());
    // A later request's answer comes after everything the refusal brought.
    api->getEditAuthorityRequest(callback);
    ASSERT_TRUE(processUntil([&] { return calls().size() >= 2; }));
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("request-failed,undefined"),
                                    QStringLiteral("null,true")}));
    EXPECT_EQ(sync->state(), AudioSampleSynchronizer::Editing);
    api->releaseEditAuthorityRequest(callback);
    ASSERT_TRUE(processUntil([&] { return calls().size() >= 3; }));
    // Exactly three calls: the refusal was answered once, not again after the later requests.
    EXPECT_EQ(calls().size(), 3);
}

TEST_F(AudioSampleSynchronizerAPITest, AReleaseThatDropsAPadTooLongSaysWhichPad) {
    connect();
    ASSERT_TRUE(settled());
    api->getEditAuthorityRequest(callback);
    ASSERT_TRUE(processUntil([&] { return calls().size() == 1; }));
    ASSERT_TRUE(pads.write(4, Bytes(AudioSampleSynchronizer::kMaxSampleBytes + 1, 3)));

    // The callback reads the pads in its answer.
    const QJSValue reading =
        engine.evaluate(QStringLiteral("(function(api) { return function(error, result) {"
                                       " calls.push(String(error) + ',' + String(result) + ','"
                                       " + api.tooLongPads().join(' ')); }; })"));
    // The callback reads tooLongPads inside its answer and appends the pads to its entry, here
    // "4".
    api->releaseEditAuthorityRequest(reading.call({engine.newQObject(api)}));
    QJSEngine::setObjectOwnership(api, QJSEngine::CppOwnership);
    ASSERT_TRUE(processUntil([&] { return calls().size() == 2; }));
    // The release's result is false because pad 4 was dropped; the unit is still taken back to
    // Idle.
    EXPECT_EQ(calls().back(), QStringLiteral("null,false,4"));
    EXPECT_EQ(sync->state(), AudioSampleSynchronizer::Ready);
    EXPECT_EQ(unit->value(P::SystemSoundpadState, 0), Idle);
    EXPECT_EQ(api->tooLongPads(), QList<int>{4});
}

TEST_F(AudioSampleSynchronizerAPITest, StopAnswersAWaitingCallbackWithFalse) {
    unitOptions.padSamples[1] = padBytes(3000, 2);
    makeUnit();
    unit->setPadsStalled(true);
    timings.confirmTimeout = 20000ms; // longer than the test waits
    connect();
    ASSERT_TRUE(eventually([&] { return stateRequests() == std::vector{sendPad(1)}; }));
    // The worker is stuck waiting for pad 1 when the request arrives.
    api->getEditAuthorityRequest(callback);

    sync->stop();
    ASSERT_TRUE(processUntil([&] { return !calls().isEmpty(); }));
    // Unbound now: a later request is granted, after the stop's answer.
    api->getEditAuthorityRequest(callback);
    ASSERT_TRUE(processUntil([&] { return calls().size() >= 2; }));
    // The stop's answer comes before the grant of the request that followed it.
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("null,false"), QStringLiteral("null,true")}));
}

TEST_F(AudioSampleSynchronizerAPITest, OnlyTheBoundSynchronizerUnbindsIt) {
    connect();
    AudioSampleSynchronizer other(&pads.list(), timings);
    other.start();
    // The API binds the synchroniser started last.
    EXPECT_EQ(api->synchronizer(), &other); // the one started last
    // Stopping a synchroniser that is not bound leaves the binding as it is.
    sync->stop();
    EXPECT_EQ(api->synchronizer(), &other);
    other.stop();
    // Stopping the bound one leaves the API with none.
    EXPECT_EQ(api->synchronizer(), nullptr);
    // The one without a unit grants at once; unbound, the API does too.
    api->getEditAuthorityRequest(callback);
    ASSERT_TRUE(processUntil([&] { return !calls().isEmpty(); }));
    EXPECT_EQ(calls(), QStringList{QStringLiteral("null,true")});
}

} // namespace
} // namespace KZ16
