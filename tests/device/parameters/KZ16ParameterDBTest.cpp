/*
 * Tests KZ16ParameterDB through its public interface. This covers describing addresses by their
 * descriptors, reading values one by one or in batches, clamping or refusing writes, observer
 * reports, cutting UTF-8 names, and exporting and importing named areas as chunk images. A write
 * with the notify flag true reports at once. With false, the change stays pending until
 * notifyChanges reports it with the source given there. Linked parameters and hooks add follow-up
 * reports after a write's own report. Most cases build a fresh database, so values or pending
 * changes from one row cannot leak into the next.
 */
#include "KZ16/KZ16ParameterDB.h"

#include "KZ16/ParameterIndex.h"
#include "ParameterDBTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using Tavo::ChangeSource;
using Tavo::ParameterAddress;
using test::RecordingObserver;

// Returns a placeholder when the variant is not text or has no characters, so a failing comparison
// prints something readable instead of a null pointer.
std::string textOf(const VVariant& value) {
    bool ok = false;
    const char* text = value.toCString(&ok);
    return ok && text ? std::string(text) : std::string("<not a text>");
}

// Reads one stored element straight from ParameterMemory, without variant conversion. It starts at
// -1, a value no byte element can hold, so an unset result shows up as a mismatch.
std::int32_t storedElement(const KZ16ParameterDB& db, ParameterAddress address,
                           std::uint16_t element) {
    std::int32_t value = -1;
    db.parameterMemory().query(ParameterMemory::Query::Value, element,
                               findDescriptor(address.index), address.channel, value);
    return value;
}

// Same kind and same value.
::testing::AssertionResult same(const VVariant& actual, const VVariant& expected) {
    // Both type and value must match, because equals alone accepts an Int and a UInt with the same
    // bits (see the rewrite test below).
    if (actual.type() == expected.type() && actual.equals(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "kind " << actual.type() << " value " << actual.toInt() << " \""
           << (actual.type() == VVariant::String ? textOf(actual) : "") << "\"";
}

// Builds a string variant with the largest string byte count; the names tested here are up to 64
// bytes.
VVariant text(const char* value) {
    return VVariant(value, VVariant::MaxStringBytes);
}

TEST(KZ16ParameterDB, DescribesValuesByTheirDescriptors) {
    const KZ16ParameterDB db;
    const struct {
        ParameterAddress address;
        VVariant::Type type;
        int size;
        int channels;
    } rows[] = {
        {{P::MicPan, 1}, VVariant::Int, 4, 2},
        {{P::MicLevel, 0}, VVariant::UInt, 4, 2},
        {{P::VoiceTransHarmTranspose, 0}, VVariant::Int, 4, 1},
        {{P::SoundpadHash, 5}, VVariant::Int, 4, 6},
        {{P::Mic1EqName, 0}, VVariant::String, 64, 1},
        {{P::SoundpadName, 5}, VVariant::String, 64, 6},
        {{P::Mic1CompAttack_Preset4, 0}, VVariant::UInt, 4, 1},
        {{P::SoundpadName, 6}, VVariant::Invalid, 0, 6}, // no such channel
        {{P::MicLevel, 2}, VVariant::Invalid, 0, 2},
        {{P::Mic1EqName, 1}, VVariant::Invalid, 0, 1},
        {{400, 0}, VVariant::Invalid, 0, 0}, // empty slot
        {{1152, 0}, VVariant::Invalid, 0, 0},
        {{0xFFFF, 0}, VVariant::Invalid, 0, 0},
    };
    // A known parameter reports its kind, a size of 4 for numbers or 64 for names, and its channel
    // count. A channel past that count keeps the count but is Invalid with size 0. An unknown
    // index reports 0 channels.
    for (const auto& row : rows) {
        const bool available = row.type != VVariant::Invalid;
        EXPECT_EQ(db.valueType(&row.address), row.type) << row.address.index;
        EXPECT_EQ(db.valueSize(&row.address), row.size) << row.address.index;
        EXPECT_EQ(db.channelCount(&row.address), row.channels) << row.address.index;
        EXPECT_EQ(db.isAvailable(&row.address), available) << row.address.index;
        EXPECT_EQ(db.getValue(&row.address).isValid(), available) << row.address.index;
    }
    // A null address is treated like an unknown one by every query.
    EXPECT_EQ(db.valueType(nullptr), VVariant::Invalid);
    EXPECT_EQ(db.valueSize(nullptr), 0);
    EXPECT_EQ(db.channelCount(nullptr), 0);
    EXPECT_FALSE(db.isAvailable(nullptr));
    EXPECT_FALSE(db.getValue(nullptr).isValid());
}

TEST(KZ16ParameterDB, GivesRangesAndInitialValuesOfTheParameterKind) {
    const KZ16ParameterDB db;
    // For the name kind, the initial, minimum and maximum values are all the empty text.
    const VVariant empty = text("");
    const struct {
        ParameterAddress address;
        VVariant initial;
        VVariant minimum;
        VVariant maximum;
    } rows[] = {
        {{P::MicPan, 1}, VVariant(0), VVariant(-63), VVariant(63)},
        {{P::Echo1DelayTime, 0}, VVariant(2400u), VVariant(1u), VVariant(13000u)},
        {{P::SoundpadEndAdrs, 3}, VVariant(5461u), VVariant(0u), VVariant(5461u)},
        {{P::Mic1EqName, 0}, empty, empty, empty},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(same(db.initialValue(&row.address), row.initial)) << row.address.index;
        EXPECT_TRUE(same(db.minimumValue(&row.address), row.minimum)) << row.address.index;
        EXPECT_TRUE(same(db.maximumValue(&row.address), row.maximum)) << row.address.index;
    }
    // Index 400 is an empty slot in the index space, so it has no range or initial value.
    const ParameterAddress unknown{400, 0};
    EXPECT_FALSE(db.initialValue(&unknown).isValid());
    EXPECT_FALSE(db.minimumValue(&unknown).isValid());
    EXPECT_FALSE(db.maximumValue(&unknown).isValid());
}

TEST(KZ16ParameterDB, ReadsValuesOneByOneOrTogether) {
    KZ16ParameterDB db;
    const ParameterAddress level{P::MicLevel, 1};
    // Notify false: only the stored value matters in this test.
    ASSERT_TRUE(db.setValue(&level, VVariant(33u), false, nullptr));
    const std::vector<ParameterAddress> addresses = {
        {P::Echo1DelayTime, 0}, {400, 0}, level, {P::SoundpadColor, 5}, {P::MicPan, 0}};
    // Returns exactly one result per address, in the given order, with an invalid variant in place
    // of the unknown address.
    const std::vector<VVariant> values = db.getValues(addresses);
    ASSERT_EQ(values.size(), addresses.size());
    EXPECT_TRUE(same(values[0], VVariant(2400u)));
    EXPECT_FALSE(values[1].isValid());
    EXPECT_TRUE(same(values[2], VVariant(33u)));
    EXPECT_TRUE(same(values[3], VVariant(5u)));
    EXPECT_TRUE(same(values[4], VVariant(0)));
    EXPECT_TRUE(same(db.getValue(&level), VVariant(33u)));
}

// Integers of either signedness are converted and clamped into range; for example, 200 becomes
// 127, -1 becomes 0u, and 5000u becomes 1200. Floats, text, empty variants, numbers for names and
// invalid addresses are refused and leave the value unchanged.
TEST(KZ16ParameterDB, ClampsConvertibleValuesAndRefusesTheRest) {
    const struct {
        ParameterAddress address;
        VVariant value;
        bool accepted;
        VVariant stored;
    } rows[] = {
        {{P::MicLevel, 0}, VVariant(200), true, VVariant(127u)},
        {{P::MicLevel, 0}, VVariant(64u), true, VVariant(64u)},
        {{P::MicLevel, 0}, VVariant(-1), true, VVariant(0u)},
        {{P::MicPan, 1}, VVariant(-70), true, VVariant(-63)},
        {{P::VoiceTransHarmTranspose, 0}, VVariant(-700), true, VVariant(-700)},
        {{P::VoiceTransHarmTranspose, 0}, VVariant(5000u), true, VVariant(1200)},
        {{P::Echo1DelayTime, 0}, VVariant(0u), true, VVariant(1u)},
        {{P::MicLevel, 0}, VVariant(3.0f), false, VVariant(0u)},
        {{P::MicLevel, 0}, text("5"), false, VVariant(0u)},
        {{P::MicLevel, 0}, VVariant(), false, VVariant(0u)},
        {{P::Mic1EqName, 0}, VVariant(5), false, text("")},
        {{P::MicLevel, 2}, VVariant(5u), false, VVariant()},
        {{400, 0}, VVariant(5u), false, VVariant()},
    };
    for (const auto& row : rows) {
        KZ16ParameterDB db;
        RecordingObserver observer;
        db.addObserver(&observer);
        // A report is expected only when the write is accepted and the clamped result differs from
        // what a fresh database holds.
        const bool changes = row.accepted && !db.getValue(&row.address).equals(row.stored);
        EXPECT_EQ(db.setValue(&row.address, row.value, true, nullptr), row.accepted)
            << row.address.index;
        const VVariant stored = db.getValue(&row.address);
        // An invalid expected value marks rows whose address does not exist; reading them must
        // stay invalid.
        if (row.stored.isValid()) {
            EXPECT_TRUE(same(stored, row.stored)) << row.address.index;
        } else {
            EXPECT_FALSE(stored.isValid());
        }
        // A change is reported first for its own address (hooks may add follow-ups).
        EXPECT_EQ(observer.reports.empty(), !changes) << row.address.index;
        if (changes && !observer.reports.empty()) {
            EXPECT_EQ(observer.reports[0].address, row.address);
        }
        db.removeObserver(&observer);
    }
    KZ16ParameterDB db;
    // A null address is refused even with notify set.
    EXPECT_FALSE(db.setValue(nullptr, VVariant(1), true, nullptr));
}

TEST(KZ16ParameterDB, RewritingTheStoredValueTellsNobody) {
    KZ16ParameterDB db;
    const ParameterAddress level{P::MicLevel, 0};
    ASSERT_TRUE(db.setValue(&level, VVariant(127u), false, nullptr));
    // Flushes the change still pending from the setup write before the observer is attached, so
    // the observer sees only the writes below.
    db.notifyChanges(nullptr);
    RecordingObserver observer;
    db.addObserver(&observer);
    EXPECT_TRUE(db.setValue(&level, VVariant(127u), true, nullptr));
    // Each of these stores the same 127 already there: the signed 127 converts to the same value
    // and 300u clamps to it. So nothing is reported, either at once or from the later
    // notifyChanges.
    EXPECT_TRUE(db.setValue(&level, VVariant(127), true, nullptr));  // same bits
    EXPECT_TRUE(db.setValue(&level, VVariant(300u), true, nullptr)); // clamps to the same
    db.notifyChanges(nullptr);
    EXPECT_TRUE(observer.reports.empty());
}

TEST(KZ16ParameterDB, ReportsALinkedWriteWithTheCallersSourceThenAsFollowUp) {
    KZ16ParameterDB db;
    const ParameterAddress pair{P::MicPair, 0};
    // Pairing links the two microphone channels, so a level written to one is copied to the other.
    ASSERT_TRUE(db.setValue(&pair, VVariant(1u), false, nullptr)); // pairs both channels
    db.notifyChanges(nullptr);
    RecordingObserver observer;
    db.addObserver(&observer);

    const int caller = 0;
    const ChangeSource source{&caller, ChangeSource::Device};
    const ParameterAddress level{P::MicLevel, 1};
    ASSERT_TRUE(db.setValue(&level, VVariant(64u), true, &source));

    ASSERT_EQ(observer.reports.size(), 2u);
    const auto& own = observer.reports[0];
    EXPECT_EQ(own.address, level);
    EXPECT_TRUE(same(own.value, VVariant(64u)));
    // The write's own report carries the caller's source object itself. The linked channel's
    // report carries a copy tagged FollowUp that keeps the caller's origin.
    EXPECT_EQ(own.source, &source);
    const auto& linked = observer.reports[1];
    EXPECT_EQ(linked.address, (ParameterAddress{P::MicLevel, 0}));
    EXPECT_TRUE(same(linked.value, VVariant(64u)));
    ASSERT_TRUE(linked.sourceCopy);
    EXPECT_EQ(linked.sourceCopy->tag, ChangeSource::FollowUp);
    EXPECT_EQ(linked.sourceCopy->origin, &caller);

    observer.reports.clear();
    // With no source given, the own report has a null source, but a FollowUp copy is still made,
    // with a null origin.
    ASSERT_TRUE(db.setValue(&level, VVariant(10u), true, nullptr));
    ASSERT_EQ(observer.reports.size(), 2u);
    EXPECT_EQ(observer.reports[0].source, nullptr);
    ASSERT_TRUE(observer.reports[1].sourceCopy);
    EXPECT_EQ(observer.reports[1].sourceCopy->tag, ChangeSource::FollowUp);
    EXPECT_EQ(observer.reports[1].sourceCopy->origin, nullptr);
}

TEST(KZ16ParameterDB, ReportsHookChangesAsFollowUpInIndexOrder) {
    KZ16ParameterDB db;
    RecordingObserver observer;
    db.addObserver(&observer);
    const ChangeSource source{&observer, ChangeSource::Device};
    const ParameterAddress level{P::Echo1Level, 0};
    ASSERT_TRUE(db.setValue(&level, VVariant(50u), true, &source));
    // The level is shown in the current effect type's send level; the preset is now edited.
    const std::vector<ParameterAddress> expected = {
        level, {P::PresetEdit, 0}, {P::Echo1RevSendLevel, 0}};
    EXPECT_EQ(observer.addresses(), expected);
    EXPECT_EQ(observer.reports[0].source, &source);
    for (std::size_t i = 1; i < observer.reports.size(); ++i) {
        EXPECT_EQ(observer.reports[i].sourceCopy->tag, ChangeSource::FollowUp);
    }
}

TEST(KZ16ParameterDB, ReportsDeferredChangesOnceWithTheGivenSource) {
    KZ16ParameterDB db;
    RecordingObserver observer;
    db.addObserver(&observer);
    const ParameterAddress color{P::SoundpadColor, 4};
    const ParameterAddress stereo{P::StereoLevel, 2};
    // Both writes are deferred, so nothing is reported until notifyChanges.
    ASSERT_TRUE(db.setValue(&stereo, VVariant(9u), false, nullptr));
    ASSERT_TRUE(db.setValue(&color, VVariant(1u), false, nullptr));
    EXPECT_TRUE(observer.reports.empty());

    const ChangeSource bulk{&db, ChangeSource::Bulk};
    // Each pending change is reported once, with the source passed to notifyChanges; a second call
    // finds nothing left to report.
    db.notifyChanges(&bulk);
    EXPECT_EQ(observer.addresses(), (std::vector<ParameterAddress>{stereo, color}));
    EXPECT_EQ(observer.reports[0].source, &bulk);
    EXPECT_EQ(observer.reports[1].source, &bulk);
    observer.reports.clear();
    db.notifyChanges(&bulk);
    EXPECT_TRUE(observer.reports.empty());
}

TEST(KZ16ParameterDB, WritesManyValuesAndReportsThemTogether) {
    KZ16ParameterDB db;
    RecordingObserver observer;
    db.addObserver(&observer);
    const ChangeSource source{&db, ChangeSource::Bulk};
    // The unknown address and the float value are skipped without stopping the batch. The accepted
    // writes are reported together, not in the order given: StereoLevel 0 comes before
    // SoundpadName 2.
    db.setValues({{{P::SoundpadName, 2}, text("Pad")},
                  {{400, 0}, VVariant(1u)},
                  {{P::StereoLevel, 1}, VVariant(2.0f)},
                  {{P::StereoLevel, 0}, VVariant(20u)}},
                 true, &source);
    EXPECT_EQ(observer.addresses(),
              (std::vector<ParameterAddress>{{P::StereoLevel, 0}, {P::SoundpadName, 2}}));
    EXPECT_EQ(textOf(observer.reports[1].value), "Pad");
    EXPECT_EQ(observer.reports[1].source, &source);

    observer.reports.clear();
    // With notify false, setValues stores the value but reports nothing.
    db.setValues({{{P::StereoLevel, 0}, VVariant(21u)}}, false, &source);
    EXPECT_TRUE(observer.reports.empty());
    EXPECT_TRUE(
        same(db.getValue(&observer.addresses().emplace_back(ParameterAddress{P::StereoLevel, 0})),
             VVariant(21u)));
}

// Names hold 64 bytes and are cut back to the last complete UTF-8 character. For example, 63 'a'
// plus the 2-byte é would need 65 bytes, so é is dropped, leaving 63. Likewise 62 + 3 = 65 drops
// the euro sign, while 62 + 2 fits exactly.
TEST(KZ16ParameterDB, StoresNamesCutToTheirLengthOnACharacterBoundary) {
    const std::string a62(62, 'a');
    const std::string a63(63, 'a');
    const std::string a64(64, 'a');
    const struct {
        std::string written;
        std::string stored;
    } rows[] = {
        {"Vocal", "Vocal"},
        {"", ""},
        {a64, a64},
        {std::string(70, 'x'), std::string(64, 'x')},
        {a63 + "\xC3\xA9", a63},              // a 2-byte character across the end
        {a62 + "\xE2\x82\xAC", a62},          // a 3-byte character across the end
        {a62 + "\xC3\xA9", a62 + "\xC3\xA9"}, // ends exactly at the end
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},
    };
    for (const auto& row : rows) {
        KZ16ParameterDB db;
        const ParameterAddress name{P::SoundpadName, 5};
        // A longer name written first shows that the bytes after the new text are cleared rather
        // than left over.
        ASSERT_TRUE(db.setValue(&name, text("a longer name before"), false, nullptr));
        EXPECT_TRUE(db.setValue(&name, text(row.written.c_str()), true, nullptr));
        EXPECT_EQ(textOf(db.getValue(&name)), row.stored);
        // All 64 raw elements must hold the text's bytes followed by zeros.
        for (std::uint16_t element = 0; element < 64; ++element) {
            const auto expected =
                element < row.stored.size() ? static_cast<unsigned char>(row.stored[element]) : 0;
            ASSERT_EQ(storedElement(db, name, element), expected) << row.written << element;
        }
    }
}

TEST(KZ16ParameterDB, ReadsANameWithoutAZeroAsItsWholeLength) {
    KZ16ParameterDB db;
    const ParameterAddress name{P::Mic1EqName, 0};
    // Fills all 64 bytes with no zero byte, so reading must stop at the name's length.
    for (std::uint16_t element = 0; element < 64; ++element) {
        db.parameterMemory().write(element, 'n', findDescriptor(P::Mic1EqName), 0);
    }
    EXPECT_EQ(textOf(db.getValue(&name)), std::string(64, 'n'));
}

TEST(KZ16ParameterDB, ExportsKnownAreasOnly) {
    const KZ16ParameterDB db;
    // Unknown, empty and null area names all export nothing; the FX1Lib area exports 158 bytes.
    EXPECT_TRUE(db.getChunkData("NoSuchArea").empty());
    EXPECT_TRUE(db.getChunkData("").empty());
    EXPECT_TRUE(db.getChunkData(nullptr).empty());
    EXPECT_EQ(db.getChunkData("FX1Lib").size(), 158u);
}

class RecordingChunkObserver : public IKZ16ParameterDBObserver {
public:
    // Copies the area name and bytes of each call, so the report outlives the arguments.
    struct Report {
        std::string area;
        std::vector<char> bytes;
        const ChangeSource* source;
    };
    void onChunkDataChanged(const char* area, const std::vector<char>& bytes,
                            const ChangeSource* source) override {
        reports.push_back({area, bytes, source});
    }
    std::vector<Report> reports;
};

TEST(KZ16ParameterDB, ImportsAnAreaTellingChunkObserversThenReportsWhatDiffered) {
    KZ16ParameterDB source;
    const ParameterAddress pan{P::MicPan, 1};
    const ParameterAddress threshold{P::Mic1CompThreshold, 0};
    const ParameterAddress transpose{P::VoiceTransHarmTranspose, 0};
    // Three values are changed in the source database, and its Scene area is exported to be
    // imported into a fresh target.
    ASSERT_TRUE(source.setValue(&pan, VVariant(20), false, nullptr));
    ASSERT_TRUE(source.setValue(&threshold, VVariant(30u), false, nullptr));
    ASSERT_TRUE(source.setValue(&transpose, VVariant(-700), false, nullptr));
    const std::vector<char> bytes = source.getChunkData("Scene");
    ASSERT_FALSE(bytes.empty());

    KZ16ParameterDB target;
    RecordingObserver values;
    RecordingChunkObserver first;
    RecordingChunkObserver second;
    target.addObserver(&values);
    target.addChunkObserver(&first);
    target.addChunkObserver(&second);
    const ChangeSource file{&bytes, ChangeSource::Bulk};
    ASSERT_TRUE(target.setChunkData(bytes, "Scene", &file));

    // Each chunk observer is told once, at import time, with the same bytes and source. Value
    // observers hear nothing until notifyChanges.
    for (const auto* observer : {&first, &second}) {
        ASSERT_EQ(observer->reports.size(), 1u);
        EXPECT_EQ(observer->reports[0].area, "Scene");
        EXPECT_EQ(observer->reports[0].bytes, bytes);
        EXPECT_EQ(observer->reports[0].source, &file);
    }
    EXPECT_TRUE(values.reports.empty());

    target.notifyChanges(&file);
    // Exactly the values that differ from a new database's, each once.
    const KZ16ParameterDB fresh;
    // Walks every channel of every descriptor and collects the addresses whose value differs from
    // a fresh database. The reports must list exactly those, in descriptor and channel order.
    std::vector<ParameterAddress> differing;
    for (const ParameterDescriptor& descriptor : parameterDescriptors()) {
        for (std::uint16_t c = 0; c < ParameterMemory::channelCount(&descriptor); ++c) {
            const ParameterAddress address{descriptor.index, c};
            if (!target.getValue(&address).equals(fresh.getValue(&address))) {
                differing.push_back(address);
            }
        }
    }
    EXPECT_EQ(values.addresses(), differing);
    EXPECT_EQ(differing.size(), 3u); // pan, threshold, transpose
    EXPECT_TRUE(same(target.getValue(&transpose), VVariant(-700)));
    EXPECT_TRUE(same(target.getValue(&pan), VVariant(20)));
}

TEST(KZ16ParameterDB, RefusesBytesThatAreNoImageOfTheArea) {
    const KZ16ParameterDB source;
    const std::vector<char> scene = source.getChunkData("Scene");
    const struct {
        const char* what;
        std::vector<char> bytes;
        const char* area;
    } rows[] = {
        {"empty", {}, "Scene"},
        {"truncated", {scene.begin(), scene.end() - 1}, "Scene"},
        {"garbage", std::vector<char>(300, '\x5A'), "Scene"},
        {"other area", scene, "FX1Lib"},
        {"unknown area", scene, "Nowhere"},
        {"no area", scene, nullptr},
    };
    // Empty, one byte short, garbage, a Scene image given under another area name, an unknown area
    // name and a null area name are all refused. In each case no chunk observer is told and no
    // value change is left pending.
    for (const auto& row : rows) {
        KZ16ParameterDB db;
        RecordingObserver values;
        RecordingChunkObserver chunks;
        db.addObserver(&values);
        db.addChunkObserver(&chunks);
        EXPECT_FALSE(db.setChunkData(row.bytes, row.area, nullptr)) << row.what;
        db.notifyChanges(nullptr);
        EXPECT_TRUE(chunks.reports.empty()) << row.what;
        EXPECT_TRUE(values.reports.empty()) << row.what;
    }
}

TEST(KZ16ParameterDB, AcceptsAnImportThatWasFixedUp) {
    KZ16ParameterDB source;
    const ParameterAddress gate{P::Mic1GateOnf, 0};
    ASSERT_TRUE(source.setValue(&gate, VVariant(1u), false, nullptr));
    std::vector<char> bytes = source.getChunkData("Scene");
    // The first header is 32 bytes, and its little-endian size field at bytes 28 and 29 gives the
    // length of the data that follows, so the next header starts at 32 plus that size.
    const std::size_t dataHeader =
        32 + (static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8);
    for (const std::size_t header : {std::size_t{0}, dataHeader}) {
        // Only the low byte of each header's 4-byte version field at offset 24 is rewritten.
        bytes[header + 24] = static_cast<char>(10202 & 0xFF); // version 10202
    }
    KZ16ParameterDB target;
    RecordingChunkObserver chunks;
    target.addChunkObserver(&chunks);
    EXPECT_TRUE(target.setChunkData(bytes, "Scene", nullptr));
    EXPECT_EQ(chunks.reports.size(), 1u);
    // The import is accepted, yet the gate reads 0 instead of the exported 1: the image is
    // accepted but not copied byte for byte.
    EXPECT_TRUE(same(target.getValue(&gate), VVariant(0u)));
}

TEST(KZ16ParameterDB, LetsObserversCallBackIntoTheDatabase) {
    KZ16ParameterDB db;
    class Echoing : public Tavo::IParameterDBObserver {
    public:
        explicit Echoing(KZ16ParameterDB& db)
            : m_db(db) {}
        void onParameterChanged(const ParameterAddress* address, const VVariant& value,
                                const ChangeSource*) override {
            // Inside the callback, the database already returns the reported value.
            seen.push_back(*address);
            EXPECT_TRUE(m_db.getValue(address).equals(value));
            if (address->index == P::StereoLevel) {
                const ParameterAddress mute{P::StereoMute, address->channel};
                // A write from inside a callback is accepted, and its report follows the outer
                // one.
                m_db.setValue(&mute, VVariant(1u), true, nullptr);
            }
        }
        std::vector<ParameterAddress> seen;

    private:
        KZ16ParameterDB& m_db;
    } echoing(db);
    db.addObserver(&echoing);
    const ParameterAddress level{P::StereoLevel, 1};
    ASSERT_TRUE(db.setValue(&level, VVariant(70u), true, nullptr));
    EXPECT_EQ(echoing.seen, (std::vector<ParameterAddress>{level, {P::StereoMute, 1}}));
}

TEST(KZ16ParameterDB, CallsTheLatestObserverFirstAndNoRemovedOne) {
    KZ16ParameterDB db;
    std::vector<int> calls;
    class Counting : public Tavo::IParameterDBObserver {
    public:
        Counting(std::vector<int>& calls, int id)
            : m_calls(calls)
            , m_id(id) {}
        void onParameterChanged(const ParameterAddress*, const VVariant&,
                                const ChangeSource*) override {
            m_calls.push_back(m_id);
        }

    private:
        std::vector<int>& m_calls;
        int m_id;
    } one(calls, 1), two(calls, 2), three(calls, 3);
    db.addObserver(&one);
    db.addObserver(&two);
    db.addObserver(&three);
    db.removeObserver(&two);
    const ParameterAddress level{P::StereoLevel, 0};
    ASSERT_TRUE(db.setValue(&level, VVariant(5u), true, nullptr));
    // Observers are called from the most recently added one first, and the removed one is not
    // called at all.
    EXPECT_EQ(calls, (std::vector<int>{3, 1}));
}

} // namespace
} // namespace KZ16
