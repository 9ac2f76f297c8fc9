/*
 * Drives a ParameterSynchronizer that sits between a KZ16ParameterDB and a FakeSession. Values
 * from the unit must land in the database tagged Device, and local changes must go out as single
 * writes. An area the unit takes whole goes out as one KZ16WriteParamsMessage, and a sync dump is
 * imported as the Comm chunk. SetUp connects the synchronizer to the session and the recorder to
 * the database, and TearDown removes the recorder again. A hand-moved clock decides when
 * unanswered writes stop being matched against the unit's echoes.
 */
#include "KZ16/ParameterSynchronizer.h"
#include "FakeSession.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/KZ16SyncRequestMessage.h"
#include "KZ16/KZ16SyncResponseMessage.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/KZ16WriteParamsMessage.h"
#include "KZ16/ParameterIndex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using Tavo::ChangeSource;
using Tavo::ParameterAddress;
using test::FakeSession;

// One database report: the address, the value as an integer and a copy of the change source, empty
// when none was given.
struct Report {
    ParameterAddress address;
    std::int32_t value;
    std::optional<ChangeSource> source;
};

// Keeps every change the database reports, in order. Tests clear reports to drop the changes made
// during their own setup.
class ReportRecorder final : public Tavo::IParameterDBObserver {
public:
    // source may be null, and then the stored optional stays empty, which the tests check with
    // ASSERT_TRUE(report.source).
    void onParameterChanged(const ParameterAddress* address, const VVariant& value,
                            const ChangeSource* source) override {
        reports.push_back({*address, value.toInt(),
                           source ? std::optional(*source) : std::optional<ChangeSource>()});
    }
    std::vector<Report> reports;
};

// Builds a single-parameter write as the unit would send it, or as the synchronizer is expected to
// post it.
KZ16WriteParamMessage writeParam(std::uint16_t index, std::int32_t channel, std::int32_t element,
                                 std::uint32_t value) {
    KZ16WriteParamMessage message;
    message.index = index;
    message.channel = channel;
    message.element = element;
    message.value = value;
    return message;
}

class ParameterSynchronizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        synchronizer.setSession(&session);
        db.addObserver(&recorder);
    }
    void TearDown() override { db.removeObserver(&recorder); }

    // Sets one value at index and channel through the database and returns its result. With no
    // source given, the change is treated like a local edit and goes out, as the tests below
    // expect.
    bool set(std::uint16_t index, std::uint16_t channel, const VVariant& value,
             const ChangeSource* source = nullptr) {
        const ParameterAddress address{index, channel};
        return db.setValue(&address, value, true, source);
    }
    // Texts go in as a 64-character VVariant on channel 0. This matches the longest case below,
    // where 64 bytes go out and no zero follows.
    bool setText(std::uint16_t index, const char* text) {
        return set(index, 0, VVariant(text, 64));
    }
    std::int32_t valueOf(std::uint16_t index, std::uint16_t channel = 0) const {
        const ParameterAddress address{index, channel};
        return db.getValue(&address).toInt();
    }
    // Sends a marker write and waits until it went out: everything posted before it has.
    void flush() {
        // The marker runs through 1 to 100 and never repeats on two consecutive calls (1%100+1 =
        // 2, ..., 100%100+1 = 1). Each flush therefore writes a new value and cannot be satisfied
        // by the previous flush's marker.
        const std::uint32_t marker = ++m_marker % 100 + 1;
        ASSERT_TRUE(set(P::StereoLevel, 1, VVariant(marker)));
        // Waits for the marker write itself. ASSERT_TRUE fails the test if waitFor reports that it
        // never came.
        ASSERT_TRUE(session.waitFor([&](const Tavo::Communication::AbstractMessage& m) {
            const auto* param = dynamic_cast<const KZ16WriteParamMessage*>(&m);
            return param && param->index == P::StereoLevel && param->value == marker;
        }));
    }
    // The value writes sent, without the markers.
    std::vector<KZ16WriteParamMessage> writes() const {
        // StereoLevel is the marker parameter, so every StereoLevel write is dropped here. No test
        // can check StereoLevel through writes().
        std::vector<KZ16WriteParamMessage> result;
        for (const auto& message : session.posted<KZ16WriteParamMessage>()) {
            if (message.index != P::StereoLevel) {
                result.push_back(message);
            }
        }
        return result;
    }

    // The unit answers a write of MicLevel channel 0 with value.
    void echo(std::uint32_t value) { session.deliver(writeParam(P::MicLevel, 0, 0, value)); }

    // The synchroniser's clock, moved by the test.
    struct TestClock {
        // The time starts at a default time_point and changes only when a test adds to it, as the
        // TimeOut case does.
        ParameterSynchronizer::Clock::time_point now;
        ParameterSynchronizer::Clock::time_point operator()() const { return now; }
    };

    // The synchronizer gets this as its echo timeout. Moving the clock by exactly this much makes
    // writes in flight stop blocking the unit's values.
    static constexpr std::chrono::milliseconds EchoTimeout{100};
    TestClock clock;
    KZ16ParameterDB db;
    FakeSession session;
    // Declared after clock, db and session, so it is built after them and destroyed before them.
    // std::ref makes it read the fixture's clock as the test moves it, not a copy.
    ParameterSynchronizer synchronizer{&db, EchoTimeout, std::ref(clock)};
    ReportRecorder recorder;
    std::uint32_t m_marker = 0;
};

// SetUp has already connected the session. Connecting the same session again must not ask again.
// Switching sessions moves the observer and asks the new session once. nullptr detaches from the
// current session.
TEST_F(ParameterSynchronizerTest, ASessionIsAskedForTheWholeStateOnce) {
    EXPECT_EQ(session.kinds(), std::vector<std::int32_t>{KZ16SyncRequestMessage::Kind});
    EXPECT_EQ(session.observerCount(), 1u);
    synchronizer.setSession(&session);
    EXPECT_EQ(session.kinds().size(), 1u);

    FakeSession next;
    synchronizer.setSession(&next);
    EXPECT_EQ(session.observerCount(), 0u);
    EXPECT_EQ(next.kinds(), std::vector<std::int32_t>{KZ16SyncRequestMessage::Kind});
    synchronizer.setSession(nullptr);
    EXPECT_EQ(next.observerCount(), 0u);
}

// The source's origin is the synchronizer itself, which marks the change as its own. The flush
// then shows that it is not written back to the unit.
TEST_F(ParameterSynchronizerTest, AValueFromTheUnitIsStoredWithTagDeviceAndNotSentBack) {
    session.deliver(writeParam(P::MicLevel, 1, 0, 100));
    EXPECT_EQ(valueOf(P::MicLevel, 1), 100);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_EQ(recorder.reports[0].address, (ParameterAddress{P::MicLevel, 1}));
    ASSERT_TRUE(recorder.reports[0].source);
    EXPECT_EQ(recorder.reports[0].source->tag, ChangeSource::Device);
    EXPECT_EQ(recorder.reports[0].source->origin, &synchronizer);
    flush();
    EXPECT_TRUE(writes().empty());
}

// Three writes (10, 20, 30) are in flight. Echoes 10 and 20 answer the earlier writes, so the
// database keeps 30 and reports nothing. Echo 30 answers the last write, and once none is left in
// flight, echo 5 is stored as the unit's own change.
TEST_F(ParameterSynchronizerTest, ReportsOfEarlierWritesInFlightDoNotSetTheValueBack) {
    for (const std::uint32_t step : {10u, 20u, 30u}) {
        ASSERT_TRUE(set(P::MicLevel, 0, VVariant(step)));
    }
    recorder.reports.clear();
    echo(10);
    echo(20);
    EXPECT_EQ(valueOf(P::MicLevel), 30);
    EXPECT_TRUE(recorder.reports.empty());
    echo(30);
    EXPECT_EQ(valueOf(P::MicLevel), 30);

    // No write in flight: the unit's own changes are taken.
    echo(5);
    EXPECT_EQ(valueOf(P::MicLevel), 5);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_EQ(recorder.reports[0].source->tag, ChangeSource::Device);
}

// Echo 10 answers the first write. 25 then arrives while 20 is the last write in flight, and it is
// stored because it is what the unit holds.
TEST_F(ParameterSynchronizerTest, TheReportOfTheLastWriteInFlightIsTakenAsTheUnitStoredIt) {
    ASSERT_TRUE(set(P::MicLevel, 0, VVariant(10u)));
    ASSERT_TRUE(set(P::MicLevel, 0, VVariant(20u)));
    echo(10);
    echo(25); // the unit holds another value than the one written last
    EXPECT_EQ(valueOf(P::MicLevel), 25);
}

// Each round puts two writes in flight, clears them one of three ways, and then requires a unit
// value of 7 to be stored. The new-session round leaves the synchronizer on next, and later rounds
// deliver there.
TEST_F(ParameterSynchronizerTest,
       UnansweredWritesHoldNoReportBackAfterTheTimeOutTheDumpOrANewSession) {
    enum class Clearing { TimeOut, Dump, NewSession };
    FakeSession next;
    for (const Clearing clearing : {Clearing::TimeOut, Clearing::Dump, Clearing::NewSession}) {
        SCOPED_TRACE(static_cast<int>(clearing));
        ASSERT_TRUE(set(P::MicLevel, 0, VVariant(10u)));
        ASSERT_TRUE(set(P::MicLevel, 0, VVariant(20u)));
        FakeSession* unit = &session;
        switch (clearing) {
        case Clearing::TimeOut:
            // Exactly one EchoTimeout, not more: a write as old as the timeout no longer holds
            // back the unit's value.
            clock.now += EchoTimeout;
            break;
        case Clearing::Dump: {
            KZ16SyncResponseMessage dump;
            dump.areaNumber = 1;
            // The database's own Comm image goes back as the area 1 dump, so the import brings no
            // new values, only the clearing.
            const std::vector<char> image = db.getChunkData("Comm");
            dump.data.assign(image.begin(), image.end());
            session.deliver(dump);
            break;
        }
        case Clearing::NewSession:
            synchronizer.setSession(&next);
            unit = &next;
            break;
        }
        unit->deliver(writeParam(P::MicLevel, 0, 0, 7));
        EXPECT_EQ(valueOf(P::MicLevel), 7);
    }
    synchronizer.setSession(nullptr); // before next goes
}

// A text parameter, an index with no parameter and a channel MicLevel does not have: none of these
// may change a value or cause a report.
TEST_F(ParameterSynchronizerTest, UnitWritesToTextsAndUnknownAddressesAreIgnored) {
    const std::int32_t before = valueOf(P::Mic1EqName);
    session.deliver(writeParam(P::Mic1EqName, 0, 0, 'Z'));
    session.deliver(writeParam(1151, 0, 0, 1));
    session.deliver(writeParam(P::MicLevel, 40, 0, 1));
    EXPECT_EQ(valueOf(P::Mic1EqName), before);
    EXPECT_TRUE(recorder.reports.empty());
}

// With MicPair on, the level set on channel 0 is mirrored into channel 1 as a follow-up. Only the
// two direct writes may go out, in the order they were made.
TEST_F(ParameterSynchronizerTest, ALocalChangeGoesOutOnceAndItsLinkedChannelNot) {
    ASSERT_TRUE(set(P::MicPair, 0, VVariant(1u)));
    ASSERT_TRUE(set(P::MicLevel, 0, VVariant(90u)));
    EXPECT_EQ(valueOf(P::MicLevel, 1), 90); // the paired channel, reported as a follow-up
    flush();
    EXPECT_EQ(writes(),
              (std::vector{writeParam(P::MicPair, 0, 0, 1), writeParam(P::MicLevel, 0, 0, 90)}));
}

TEST_F(ParameterSynchronizerTest, ATextGoesOutByteByByteWithAZeroAfterIt) {
    struct Case {
        const char* text;
        std::vector<std::uint32_t> elements; // values of elements 0, 1, ...
    };
    const std::string longest(64, 'n');
    const std::vector<Case> cases{
        {"Vocal", {'V', 'o', 'c', 'a', 'l', 0}},
        {"Vox", {'V', 'o', 'x', 0}}, // shorter: the device must not keep "Voxal"
        {"", {0}},
        {longest.c_str(), std::vector<std::uint32_t>(64, 'n')}, // full length: no zero
    };
    // session.clear() drops the previous case's writes, so writes() holds only this text's
    // elements and the flush marker.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        session.clear();
        ASSERT_TRUE(setText(P::Mic1EqName, c.text));
        flush();
        std::vector<KZ16WriteParamMessage> expected;
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            expected.push_back(
                writeParam(P::Mic1EqName, 0, static_cast<std::int32_t>(i), c.elements[i]));
        }
        EXPECT_EQ(writes(), expected);
    }
}

// Only the Device change from another origin is sent. Bulk and FollowUp changes are not sent
// whatever their origin, and neither is a Device change whose origin is the synchronizer.
TEST_F(ParameterSynchronizerTest, BulkAndFollowUpReportsAreNotSent) {
    const ChangeSource bulk{this, ChangeSource::Bulk};
    const ChangeSource followUp{this, ChangeSource::FollowUp};
    const ChangeSource own{&synchronizer, ChangeSource::Device};
    const ChangeSource local{this, ChangeSource::Device};
    ASSERT_TRUE(set(P::MicLevel, 0, VVariant(10u), &bulk));
    ASSERT_TRUE(set(P::MicLevel, 0, VVariant(11u), &followUp));
    ASSERT_TRUE(set(P::MicLevel, 0, VVariant(12u), &own));
    ASSERT_TRUE(set(P::MicLevel, 0, VVariant(13u), &local));
    flush();
    EXPECT_EQ(writes(), std::vector{writeParam(P::MicLevel, 0, 0, 13)});
}

// CH1VoiceLib is built in a separate database with ratio 4, so it differs from the fixture's and
// its import produces reports. Setting CurScene to its own image adds a chunk with no area number.
// Exactly one area message is expected: area 5 with the CH1VoiceLib bytes, and no single writes.
TEST_F(ParameterSynchronizerTest, AnAreaTheUnitTakesWholeGoesOutAsOneMessage) {
    KZ16ParameterDB preset;
    const ParameterAddress ratio{P::Mic1CompRatio, 0};
    ASSERT_TRUE(preset.setValue(&ratio, VVariant(4u), false, nullptr));
    const std::vector<char> image = preset.getChunkData("CH1VoiceLib");
    ASSERT_FALSE(image.empty());

    const ChangeSource recall{this, ChangeSource::Bulk};
    ASSERT_TRUE(db.setChunkData(image, "CH1VoiceLib", &recall));
    db.notifyChanges(&recall);
    EXPECT_FALSE(recorder.reports.empty());
    ASSERT_TRUE(db.setChunkData(db.getChunkData("CurScene"), "CurScene", &recall));
    flush();
    const auto areas = session.posted<KZ16WriteParamsMessage>();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].areaNumber, 5u);
    EXPECT_EQ(areas[0].data, std::vector<std::uint8_t>(image.begin(), image.end()));
    EXPECT_TRUE(writes().empty());
}

// The dump is three bytes longer than the image and must still import. Every report must be Bulk
// with the synchronizer as origin, so nothing goes back out as single writes or areas.
TEST_F(ParameterSynchronizerTest, TheDumpIsImportedAsCommWithTagBulkAndNotSentBack) {
    KZ16ParameterDB unit;
    const ParameterAddress level{P::MicLevel, 1};
    ASSERT_TRUE(unit.setValue(&level, VVariant(100u), false, nullptr));
    const std::vector<char> image = unit.getChunkData("Comm");
    KZ16SyncResponseMessage dump;
    dump.areaNumber = 1;
    dump.data.assign(image.begin(), image.end());
    dump.data.resize(dump.data.size() + 3); // the zero padding of the last 7-byte group

    session.deliver(dump);
    EXPECT_EQ(valueOf(P::MicLevel, 1), 100);
    ASSERT_FALSE(recorder.reports.empty());
    for (const Report& report : recorder.reports) {
        ASSERT_TRUE(report.source);
        EXPECT_EQ(report.source->tag, ChangeSource::Bulk);
        EXPECT_EQ(report.source->origin, &synchronizer);
    }
    flush();
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(session.posted<KZ16WriteParamsMessage>().empty());
}

// Neither an empty payload nor 700 bytes of 0x5A is accepted as a Comm image, so no value changes
// and nothing is reported.
TEST_F(ParameterSynchronizerTest, ADumpThatIsNoCommImageChangesNothing) {
    KZ16SyncResponseMessage dump;
    dump.areaNumber = 1;
    for (const std::vector<std::uint8_t>& data :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(700, 0x5A)}) {
        dump.data = data;
        session.deliver(dump);
    }
    EXPECT_TRUE(recorder.reports.empty());
}

// areaNumber maps the areas sent whole to 2 through 14. Comm, CurScene, Backup and CH1IntLib0 get
// no number, which is why CurScene above is not sent as an area.
TEST(ParameterSynchronizerAreas, NumbersTheAreasTheUnitTakesWhole) {
    const std::vector<std::pair<const char*, std::optional<std::uint32_t>>> cases{
        {"Scene", 2},    {"CH1SimpleLib", 4}, {"CH1VoiceLib", 5}, {"CH1VoiceVTLib", 6},
        {"CH1MILib", 7}, {"CH2VoiceLib", 8},  {"CH2MILib", 9},    {"CH2MIAmpLib", 10},
        {"FX1Lib", 11},  {"FX2Lib", 12},      {"SPFXLib", 13},    {"SPLib", 14},
        {"Comm", {}},    {"CurScene", {}},    {"Backup", {}},     {"CH1IntLib0", {}},
    };
    for (const auto& [area, number] : cases) {
        EXPECT_EQ(ParameterSynchronizer::areaNumber(area), number) << area;
    }
}

} // namespace
} // namespace KZ16
