/*
 * Checks every KZ16 parameter scale as an indexed table of values, both across the whole list and
 * at chosen rows. The first four tests walk allScales and trace each scale's name. They check its
 * entry count and value kind, strict growth of numeric tables after a leading run of equal
 * entries, distinct texts in text tables, and that each entry survives indexOf, step and a
 * toText/fromText round trip. firstEqualIndex, asValueKind and sampledIndices serve only that
 * round trip: they give the index indexOf must report for a repeated entry, bring a parsed value
 * to the table's kind, and cap long tables at about a thousand probes. The last two tests pin
 * single rows, texts, lookups and steps to fixed values.
 */
#include "KZ16/ParameterScales.h"

#include "VariantTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace ExpressionTests;
using namespace KZ16;

namespace {

// Used with both signs below: -inf as the first channel level entry, and +inf as the top entry of
// the compressor ratio and radio cutoff tables.
constexpr float inf = std::numeric_limits<float>::infinity();

// One table under test; name only labels the SCOPED_TRACE output, so a failing check names the
// scale it came from.
struct Scale {
    const char* name;
    // The first test compares these pointers to find a scale listed twice, so each entry must
    // point at a different expression object.
    const Tavo::IParameterExpression* expr;
    // Expected count(); the first test asserts it before reading any entry, so a mismatch stops
    // that test at this scale.
    int count;
};

// The list every loop test walks; a scale left out of it is checked only where the last two tests
// name it directly. Counts run from 2 up to 50001 for the output delay time, which is why the
// round trip samples indices instead of visiting all of them.
const std::vector<Scale> allScales = {
    {"kz16OnOffExpr", &kz16OnOffExpr, 2},
    {"kz16MicInputSelectExpr", &kz16MicInputSelectExpr, 2},
    {"kz16StereoInputSelectExpr", &kz16StereoInputSelectExpr, 2},
    {"kz16PresetColorExpr", &kz16PresetColorExpr, 6},
    {"kz16CompKneeExpr", &kz16CompKneeExpr, 3},
    {"kz16EqHighFilterExpr", &kz16EqHighFilterExpr, 3},
    {"kz16EqLowFilterExpr", &kz16EqLowFilterExpr, 2},
    {"kz16VtEffectTypeExpr", &kz16VtEffectTypeExpr, 4},
    {"kz16EchoTypeExpr", &kz16EchoTypeExpr, 3},
    {"kz16ReverbTypeExpr", &kz16ReverbTypeExpr, 5},
    {"kz16AmpHiLoExpr", &kz16AmpHiLoExpr, 2},
    {"kz16AmpSpeakerExpr", &kz16AmpSpeakerExpr, 10},
    {"kz16AmpMicPositionExpr", &kz16AmpMicPositionExpr, 2},
    {"kz16DuckerSourceExpr", &kz16DuckerSourceExpr, 3},
    {"kz16PadColorExpr", &kz16PadColorExpr, 6},
    {"kz16PadPlayModeExpr", &kz16PadPlayModeExpr, 2},
    {"kz16PadReverbTypeExpr", &kz16PadReverbTypeExpr, 5},
    {"kz16FootSwitchExpr", &kz16FootSwitchExpr, 4},
    {"kz16HeadsetGainExpr", &kz16HeadsetGainExpr, 3},
    {"kz16OutputSelectExpr", &kz16OutputSelectExpr, 5},
    {"kz16AuxOutputSelectExpr", &kz16AuxOutputSelectExpr, 2},
    {"kz16LedBrightnessExpr", &kz16LedBrightnessExpr, 2},
    {"kz16RootKeyExpr", &kz16RootKeyExpr, 12},
    {"kz16ScaleExpr", &kz16ScaleExpr, 8},
    {"kz16CorrectModeExpr", &kz16CorrectModeExpr, 2},
    {"kz16FrameRateExpr", &kz16FrameRateExpr, 3},
    {"kz16CompTypeExpr", &kz16CompTypeExpr, 3},
    {"kz16ThresholdExpr", &kz16ThresholdExpr, 74},
    {"kz16DuckerThresholdExpr", &kz16DuckerThresholdExpr, 74},
    {"kz16DuckerRangeExpr", &kz16DuckerRangeExpr, 74},
    {"kz16MbcThresholdExpr", &kz16MbcThresholdExpr, 122},
    {"kz16DimmerLevelExpr", &kz16DimmerLevelExpr, 97},
    {"kz16CompanderWidthExpr", &kz16CompanderWidthExpr, 91},
    {"kz16CompanderAttackExpr", &kz16CompanderAttackExpr, 121},
    {"kz16VhTransposeExpr", &kz16VhTransposeExpr, 2401},
    {"kz16VhFormantExpr", &kz16VhFormantExpr, 127},
    {"kz16VhLevelExpr", &kz16VhLevelExpr, 128},
    {"kz16VhCorrectExpr", &kz16VhCorrectExpr, 101},
    {"kz16PitchExpr", &kz16PitchExpr, 89},
    {"kz16PitchFineExpr", &kz16PitchFineExpr, 115},
    {"kz16PitchLevelExpr", &kz16PitchLevelExpr, 128},
    {"kz16RadioCutoffExpr", &kz16RadioCutoffExpr, 178},
    {"kz16RadioDriveExpr", &kz16RadioDriveExpr, 128},
    {"kz16TremoloDepthExpr", &kz16TremoloDepthExpr, 128},
    {"kz16EchoFeedbackExpr", &kz16EchoFeedbackExpr, 128},
    {"kz16HidInputExpr", &kz16HidInputExpr, 89},
    {"kz16HidMaxOutExpr", &kz16HidMaxOutExpr, 65},
    {"kz16MbcOutputLevelExpr", &kz16MbcOutputLevelExpr, 77},
    {"kz16EchoDelayTimeExpr", &kz16EchoDelayTimeExpr, 13000},
    {"kz16OutputDelayTimeExpr", &kz16OutputDelayTimeExpr, 50001},
    {"kz16OutputDelayFrameExpr", &kz16OutputDelayFrameExpr, 12001},
    {"kz16EqFreqExpr", &kz16EqFreqExpr, 125},
    {"kz16CrossoverFreqExpr", &kz16CrossoverFreqExpr, 125},
    {"kz16EqGainExpr", &kz16EqGainExpr, 361},
    {"kz16EqQExpr", &kz16EqQExpr, 61},
    {"kz16ChannelLevelExpr", &kz16ChannelLevelExpr, 128},
    {"kz16MonitorLevelExpr", &kz16MonitorLevelExpr, 128},
    {"kz16LevelTo6dBExpr", &kz16LevelTo6dBExpr, 128},
    {"kz16EchoDelayLevelExpr", &kz16EchoDelayLevelExpr, 104},
    {"kz16EchoReverbLevelExpr", &kz16EchoReverbLevelExpr, 104},
    {"kz16PadReverbLevelExpr", &kz16PadReverbLevelExpr, 104},
    {"kz16AmpOutputExpr", &kz16AmpOutputExpr, 128},
    {"kz16MbcGainExpr", &kz16MbcGainExpr, 56},
    {"kz16GateRangeExpr", &kz16GateRangeExpr, 74},
    {"kz16CompOutGainExpr", &kz16CompOutGainExpr, 181},
    {"kz16CompanderOutGainExpr", &kz16CompanderOutGainExpr, 181},
    {"kz16CompRatioExpr", &kz16CompRatioExpr, 121},
    {"kz16MbcRatioExpr", &kz16MbcRatioExpr, 8},
    {"kz16CompanderRatioExpr", &kz16CompanderRatioExpr, 15},
    {"kz16CompAttackExpr", &kz16CompAttackExpr, 284},
    {"kz16DuckerAttackExpr", &kz16DuckerAttackExpr, 284},
    {"kz16CompReleaseExpr", &kz16CompReleaseExpr, 301},
    {"kz16HoldExpr", &kz16HoldExpr, 214},
    {"kz16DuckerDecayExpr", &kz16DuckerDecayExpr, 156},
    {"kz16MbcAttackExpr", &kz16MbcAttackExpr, 30},
    {"kz16MbcReleaseExpr", &kz16MbcReleaseExpr, 24},
    {"kz16CompanderReleaseExpr", &kz16CompanderReleaseExpr, 160},
    {"kz16EchoReverbTimeExpr", &kz16EchoReverbTimeExpr, 58},
    {"kz16PadReverbTimeExpr", &kz16PadReverbTimeExpr, 58},
    {"kz16ReverbInitialDelayExpr", &kz16ReverbInitialDelayExpr, 128},
    {"kz16EchoDelayHighRatioExpr", &kz16EchoDelayHighRatioExpr, 11},
    {"kz16EchoHighRatioExpr", &kz16EchoHighRatioExpr, 11},
    {"kz16PadReverbHighRatioExpr", &kz16PadReverbHighRatioExpr, 11},
    {"kz16AmpKnobExpr", &kz16AmpKnobExpr, 101},
    {"kz16ReverbHpfExpr", &kz16ReverbHpfExpr, 61},
    {"kz16ReverbLpfExpr", &kz16ReverbLpfExpr, 61},
    {"kz16RadioLpfCutoffExpr", &kz16RadioLpfCutoffExpr, 61},
    {"kz16TremoloSpeedExpr", &kz16TremoloSpeedExpr, 128},
    {"kz16PanExpr", &kz16PanExpr, 127},
};

// Index of the first entry equal to entry `index` (entries of a leading run are equal).
int firstEqualIndex(const Tavo::IParameterExpression& expr, int index) {
    // Steps back while the previous entry equals this one: for entries [0, 0, 0, 5], index 2 goes
    // to 0 and index 3 stays 3. The index > 0 test comes first, so index 0 returns at once without
    // reading valueAt(-1).
    while (index > 0 && sameVariant(expr.valueAt(index - 1), expr.valueAt(index))) {
        --index;
    }
    return index;
}

// The value a typed text gives, in the expression's own kind, as the accessor stores it.
VVariant asValueKind(const VVariant& parsed, VVariant::Type type) {
    // Only a Float parse for an Int table is converted, rounding to the nearest whole number with
    // halves away from zero, so 123.5 becomes 124 and -0.4 becomes 0; every other pairing,
    // including a String or an invalid result, passes through as parsed.
    if (type == VVariant::Int && parsed.type() == VVariant::Float) {
        return I(static_cast<std::int32_t>(std::lround(parsed.toFloat())));
    }
    return parsed;
}

// At most about a thousand indices spread over the whole table, both ends included.
std::vector<int> sampledIndices(int count) {
    std::vector<int> indices;
    // Tables of up to 2000 entries are probed at every index; longer ones at count / 1000, so
    // 13000 entries give stride 13 and 50001 give stride 50.
    const int stride = count > 2000 ? count / 1000 : 1;
    for (int i = 0; i < count; i += stride) {
        indices.push_back(i);
    }
    // The stride can stop short of the top: with 13000 entries the loop ends at 12987, so 12999 is
    // appended, giving 1001 probes; with 50001 the loop already ends on 50000 and nothing is
    // added.
    if (indices.back() != count - 1) {
        indices.push_back(count - 1);
    }
    return indices;
}

// Besides count and kind, each scale must answer both out-of-range indices with an invalid variant
// and must reject a step whose last argument is 2.
TEST(KZ16ParameterScales, EveryScaleHasItsCountAndValidEntries) {
    // Collects each expression's address; comparing its size with the list size at the end catches
    // the same expression listed under two names.
    std::set<const Tavo::IParameterExpression*> distinct;
    for (const Scale& scale : allScales) {
        SCOPED_TRACE(scale.name);
        distinct.insert(scale.expr);
        const Tavo::IParameterExpression& expr = *scale.expr;
        // ASSERT rather than EXPECT, so the loops below never run against a count the list
        // disagrees with.
        ASSERT_EQ(expr.count(), scale.count);
        const VVariant::Type type = expr.valueType();
        // The kind must be one of the three the text conversions produce; a table holding any
        // other kind fails here.
        EXPECT_TRUE(type == VVariant::Int || type == VVariant::Float || type == VVariant::String);
        for (int i = 0; i < expr.count(); ++i) {
            // Every entry must share the declared kind, so a table cannot mix Int and Float
            // entries; the message gives the first offending index.
            ASSERT_EQ(expr.valueAt(i).type(), type) << "entry " << i;
        }
        // Both neighbours of the valid range are checked, so valueAt must neither clamp nor wrap
        // an out-of-range index.
        EXPECT_FALSE(expr.valueAt(-1).isValid());
        EXPECT_FALSE(expr.valueAt(expr.count()).isValid());
        EXPECT_FALSE(expr.step(expr.valueAt(0), 1, 2).isValid());
    }
    EXPECT_EQ(distinct.size(), allScales.size());
}

// Numeric tables may open with a run of entries equal to entry 0; after it, each entry must be
// strictly larger than the one before, compared as floats. The channel level table, starting at
// -inf and then -96, passes because -inf compares below every finite value.
TEST(KZ16ParameterScales, NumericScalesGrowStrictlyAfterTheirLeadingRun) {
    for (const Scale& scale : allScales) {
        const Tavo::IParameterExpression& expr = *scale.expr;
        // Text tables have no numeric order, so they are skipped here and covered by the next
        // test.
        if (expr.valueType() == VVariant::String) {
            continue;
        }
        SCOPED_TRACE(scale.name);
        // For entries [0, 0, 0, 0.092, ...] the loop leaves first at 2 and the strict check starts
        // at index 3; a table with no run keeps first at 0, so an equal pair anywhere later fails.
        int first = 0; // the last entry of the leading run of equal entries
        while (first + 1 < expr.count() && sameVariant(expr.valueAt(first + 1), expr.valueAt(0))) {
            ++first;
        }
        for (int i = first + 1; i < expr.count(); ++i) {
            ASSERT_LT(expr.valueAt(i - 1).toFloat(), expr.valueAt(i).toFloat()) << "entry " << i;
        }
    }
}

// Each text table must print a different text for every entry, so a typed text can name only one
// entry; the empty text of the ducker source counts once like any other.
TEST(KZ16ParameterScales, TextTablesHoldDistinctTexts) {
    for (const Scale& scale : allScales) {
        const Tavo::IParameterExpression& expr = *scale.expr;
        if (expr.valueType() != VVariant::String) {
            continue;
        }
        SCOPED_TRACE(scale.name);
        std::set<std::string> texts;
        for (int i = 0; i < expr.count(); ++i) {
            // The set keeps one copy of a repeated text, so its size falls below count() when two
            // entries print alike.
            texts.insert(expr.toText(expr.valueAt(i)));
        }
        EXPECT_EQ(texts.size(), static_cast<std::size_t>(expr.count()));
    }
}

// Every entry is found at its own position, and its text reads back to the same entry.
TEST(KZ16ParameterScales, EntriesAndTheirTextsRoundTrip) {
    for (const Scale& scale : allScales) {
        SCOPED_TRACE(scale.name);
        const Tavo::IParameterExpression& expr = *scale.expr;
        // sampledIndices keeps the 50001-entry table to about a thousand probes while still
        // covering both ends.
        for (int i : sampledIndices(expr.count())) {
            const VVariant entry = expr.valueAt(i);
            const std::string text = expr.toText(entry);
            SCOPED_TRACE(text);
            // A repeated entry is reported at the start of its run, so index 2 of [0, 0, 0, 5]
            // must look up as 0, not 2.
            EXPECT_EQ(expr.indexOf(entry), firstEqualIndex(expr, i));
            // Stepping an entry with both arguments 0 must give back the entry itself.
            EXPECT_TRUE(sameVariant(expr.step(entry, 0, 0), entry));
            if (entry.type() != VVariant::String) {
                // The empty check comes first because text.front() below needs at least one
                // character; string entries are exempt since text tables may hold an empty text.
                EXPECT_FALSE(text.empty());
                // An entry equal to zero must not print with a leading minus, as in -0.00.
                EXPECT_FALSE(entry.toFloat() == 0 && text.front() == '-') << "negative zero";
            }
            const VVariant parsed = expr.fromText(text);
            // ASSERT because the next line steps the parsed value; a table whose own entry text
            // cannot be read back ends the test.
            ASSERT_TRUE(parsed.isValid());
            // The parsed value is brought to the table's kind and stepped with zeros, and must
            // come back to this same entry even where the text shows fewer digits than the stored
            // value.
            EXPECT_TRUE(sameVariant(expr.step(asValueKind(parsed, expr.valueType()), 0, 0), entry));
        }
    }
}

// One pinned row: a table, an index into it, and the exact variant expected there.
struct Row {
    const Tavo::IParameterExpression* expr;
    int index;
    VVariant value;
};

// The rows the device scales are pinned to.
TEST(KZ16ParameterScales, KeepTheirTellingRows) {
    // Rows sit at table ends, at the boundary between a leading run and the first distinct entry
    // (compressor attack 56 to 57, release 23 to 24, reverb low-pass 33 to 34), at infinite
    // entries and at chosen text entries, so a table that shifts by one index or rounds a value
    // differently fails here.
    const std::vector<Row> rows = {
        {&kz16EqFreqExpr, 0, F(16)},
        {&kz16EqFreqExpr, 4, F(20)},
        {&kz16EqFreqExpr, 124, F(20000)},
        {&kz16EqQExpr, 1, F(0.53f)},
        {&kz16EqQExpr, 59, F(15.1f)},
        {&kz16EqQExpr, 60, F(16)},
        {&kz16ChannelLevelExpr, 0, F(-inf)},
        {&kz16ChannelLevelExpr, 1, F(-96)},
        {&kz16ChannelLevelExpr, 11, F(-46.66f)},
        {&kz16ChannelLevelExpr, 12, F(-43.33f)},
        {&kz16ChannelLevelExpr, 19, F(-28.89f)},
        {&kz16ChannelLevelExpr, 28, F(-19.29f)},
        {&kz16ChannelLevelExpr, 42, F(-9.57f)},
        {&kz16ChannelLevelExpr, 64, F(0)},
        {&kz16ChannelLevelExpr, 65, F(0.16f)},
        {&kz16ChannelLevelExpr, 68, F(0.63f)},
        {&kz16ChannelLevelExpr, 127, F(10)},
        {&kz16LevelTo6dBExpr, 1, F(-74)},
        {&kz16LevelTo6dBExpr, 103, F(0)},
        {&kz16LevelTo6dBExpr, 127, F(6)},
        {&kz16EchoDelayLevelExpr, 103, F(0)},
        {&kz16AmpOutputExpr, 1, F(-84.2f)},
        {&kz16AmpOutputExpr, 3, F(-65.1f)},
        {&kz16AmpOutputExpr, 126, F(-0.1f)},
        {&kz16CompRatioExpr, 120, F(inf)},
        {&kz16RadioLpfCutoffExpr, 60, F(inf)},
        {&kz16ReverbLpfExpr, 33, F(0)},
        {&kz16ReverbLpfExpr, 34, F(1)},
        {&kz16ReverbInitialDelayExpr, 1, F(1.7f)},
        {&kz16ReverbInitialDelayExpr, 126, F(198.4f)},
        {&kz16DuckerDecayExpr, 0, F(1.3f)},
        {&kz16DuckerDecayExpr, 155, F(50000)},
        {&kz16CompAttackExpr, 56, F(0)},
        {&kz16CompAttackExpr, 57, F(0.092f)},
        {&kz16CompAttackExpr, 58, F(0.095f)},
        {&kz16CompAttackExpr, 59, F(0.097f)},
        {&kz16CompAttackExpr, 60, F(0.1f)},
        {&kz16CompAttackExpr, 80, F(0.183f)},
        {&kz16CompAttackExpr, 100, F(0.333f)},
        {&kz16CompAttackExpr, 120, F(0.606f)},
        {&kz16CompAttackExpr, 137, F(1.008f)},
        {&kz16CompAttackExpr, 160, F(2.008f)},
        {&kz16CompAttackExpr, 180, F(3.656f)},
        {&kz16CompAttackExpr, 200, F(6.656f)},
        {&kz16CompAttackExpr, 217, F(11.08f)},
        {&kz16CompAttackExpr, 240, F(22.06f)},
        {&kz16CompAttackExpr, 260, F(40.17f)},
        {&kz16CompAttackExpr, 280, F(73.12f)},
        {&kz16DuckerAttackExpr, 283, F(80)},
        {&kz16CompReleaseExpr, 23, F(0)},
        {&kz16CompReleaseExpr, 24, F(9.3f)},
        {&kz16CompReleaseExpr, 25, F(9.5f)},
        {&kz16CompReleaseExpr, 26, F(9.7f)},
        {&kz16CompReleaseExpr, 27, F(9.8f)},
        {&kz16CompReleaseExpr, 28, F(10)},
        {&kz16CompReleaseExpr, 40, F(12.2f)},
        {&kz16CompReleaseExpr, 60, F(17.2f)},
        {&kz16CompReleaseExpr, 80, F(24.1f)},
        {&kz16CompReleaseExpr, 100, F(33.9f)},
        {&kz16CompReleaseExpr, 120, F(47.5f)},
        {&kz16CompReleaseExpr, 140, F(66.7f)},
        {&kz16CompReleaseExpr, 164, F(100.1f)},
        {&kz16CompReleaseExpr, 180, F(131.2f)},
        {&kz16CompReleaseExpr, 200, F(184)},
        {&kz16CompReleaseExpr, 220, F(258.1f)},
        {&kz16CompReleaseExpr, 240, F(362.1f)},
        {&kz16CompReleaseExpr, 260, F(507.8f)},
        {&kz16CompReleaseExpr, 280, F(712.2f)},
        {&kz16CompReleaseExpr, 300, F(999)},
        {&kz16HoldExpr, 0, F(0.02f)},
        {&kz16HoldExpr, 1, F(0.04f)},
        {&kz16HoldExpr, 2, F(0.07f)},
        {&kz16HoldExpr, 3, F(0.09f)},
        {&kz16HoldExpr, 10, F(0.25f)},
        {&kz16HoldExpr, 20, F(0.47f)},
        {&kz16HoldExpr, 32, F(0.75f)},
        {&kz16HoldExpr, 40, F(1.1f)},
        {&kz16HoldExpr, 60, F(2.54f)},
        {&kz16HoldExpr, 80, F(5.92f)},
        {&kz16HoldExpr, 94, F(10.8f)},
        {&kz16HoldExpr, 100, F(14.6f)},
        {&kz16HoldExpr, 120, F(34.8f)},
        {&kz16HoldExpr, 140, F(80.7f)},
        {&kz16HoldExpr, 146, F(106)},
        {&kz16HoldExpr, 160, F(189)},
        {&kz16HoldExpr, 180, F(467)},
        {&kz16HoldExpr, 198, F(1020)},
        {&kz16HoldExpr, 200, F(1110)},
        {&kz16HoldExpr, 210, F(1690)},
        {&kz16HoldExpr, 213, F(1960)},
        {&kz16TremoloSpeedExpr, 0, F(0)},
        {&kz16TremoloSpeedExpr, 1, F(0.04f)},
        {&kz16TremoloSpeedExpr, 2, F(0.08f)},
        {&kz16TremoloSpeedExpr, 3, F(0.13f)},
        {&kz16TremoloSpeedExpr, 64, F(2.69f)},
        {&kz16TremoloSpeedExpr, 76, F(3.7f)},
        {&kz16TremoloSpeedExpr, 88, F(5.72f)},
        {&kz16TremoloSpeedExpr, 101, F(10.1f)},
        {&kz16TremoloSpeedExpr, 113, F(18.2f)},
        {&kz16TremoloSpeedExpr, 125, F(34.3f)},
        {&kz16TremoloSpeedExpr, 126, F(37)},
        {&kz16TremoloSpeedExpr, 127, F(39.7f)},
        {&kz16CompanderReleaseExpr, 0, I(5)},
        {&kz16CompanderReleaseExpr, 1, I(11)},
        {&kz16CompanderReleaseExpr, 2, I(16)},
        {&kz16CompanderReleaseExpr, 3, I(21)},
        {&kz16CompanderReleaseExpr, 32, I(176)},
        {&kz16CompanderReleaseExpr, 33, I(187)},
        {&kz16CompanderReleaseExpr, 48, I(347)},
        {&kz16CompanderReleaseExpr, 64, I(688)},
        {&kz16CompanderReleaseExpr, 80, I(1370)},
        {&kz16CompanderReleaseExpr, 96, I(2740)},
        {&kz16CompanderReleaseExpr, 112, I(5470)},
        {&kz16CompanderReleaseExpr, 128, I(10900)},
        {&kz16CompanderReleaseExpr, 144, I(21800)},
        {&kz16CompanderReleaseExpr, 159, I(42300)},
        {&kz16VhLevelExpr, 127, I(127)},
        {&kz16EchoDelayTimeExpr, 0, I(1)},
        {&kz16EchoDelayTimeExpr, 12999, I(13000)},
        {&kz16PanExpr, 0, I(-63)},
        {&kz16PanExpr, 126, I(63)},
        {&kz16DuckerSourceExpr, 2, S("")},
        {&kz16ReverbTypeExpr, 3, S("LargeStage")},
        {&kz16PadReverbTypeExpr, 3, S("SmallStage")},
    };
    for (const Row& row : rows) {
        // Only the index is traced, and rows of different tables share indices, so a failing row
        // is found by its index and expected value together.
        SCOPED_TRACE(row.index);
        EXPECT_TRUE(sameVariant(row.expr->valueAt(row.index), row.value));
    }
}

TEST(KZ16ParameterScales, SnapTextAndStepAsTheDeviceExpects) {
    // The channel level writes decibels without a unit while the monitor level adds dB, yet both
    // write minus infinity in the same unitless spelling.
    EXPECT_EQ(kz16ChannelLevelExpr.toText(F(-96)), "-96.00");
    EXPECT_EQ(kz16MonitorLevelExpr.toText(F(-96)), "-96.00dB");
    EXPECT_EQ(kz16ChannelLevelExpr.toText(F(-inf)), "-\xE2\x88\x9E");
    EXPECT_EQ(kz16MonitorLevelExpr.toText(F(-inf)), "-\xE2\x88\x9E");
    EXPECT_EQ(kz16EqFreqExpr.toText(kz16EqFreqExpr.valueAt(4)), "20.0Hz");
    // Of the 361 gain entries, 0 sits at index 180, the middle one.
    EXPECT_EQ(kz16EqGainExpr.indexOf(F(0)), 180);
    EXPECT_EQ(kz16EqGainExpr.toText(F(-18)), "-18.0dB");
    // Values beyond either end land on the nearest end: 1 Hz, below the first entry of 16, gives
    // 0, and 1e9, above 20000, gives 124.
    EXPECT_EQ(kz16EqFreqExpr.indexOf(F(1.0f)), 0);
    EXPECT_EQ(kz16EqFreqExpr.indexOf(F(1e9f)), 124);
    EXPECT_EQ(kz16ReverbHpfExpr.indexOf(I(21)), 1);
    EXPECT_EQ(kz16ReverbHpfExpr.indexOf(I(24)), 2);
    // -200 lies below the first finite entry, -74 at index 1, and maps to index 0.
    EXPECT_EQ(kz16LevelTo6dBExpr.indexOf(F(-200)), 0);
    // Above the largest finite ratio, 1000 and 501 land on the infinite entry 120 while 400 stays
    // on 119, so a large finite value can select infinity.
    EXPECT_EQ(kz16CompRatioExpr.indexOf(F(1000)), 120);
    EXPECT_EQ(kz16CompRatioExpr.indexOf(F(501)), 120);
    EXPECT_EQ(kz16CompRatioExpr.indexOf(F(400)), 119);
    EXPECT_EQ(kz16CompRatioExpr.toText(kz16CompRatioExpr.valueAt(120)), "INF : 1");
    // Both the short spelling and the written text read back as +inf.
    EXPECT_TRUE(sameVariant(kz16CompRatioExpr.fromText("oo"), F(inf)));
    EXPECT_TRUE(sameVariant(kz16CompRatioExpr.fromText("INF : 1"), F(inf)));
    // The radio cutoff writes its infinite top entry as Thru and its bottom entry in kilohertz.
    EXPECT_EQ(kz16RadioLpfCutoffExpr.toText(kz16RadioLpfCutoffExpr.valueAt(60)), "Thru");
    EXPECT_EQ(kz16RadioLpfCutoffExpr.toText(kz16RadioLpfCutoffExpr.valueAt(0)), "0.0kHz");
    // An empty text entry prints as empty and is still found by indexOf at its own index.
    EXPECT_EQ(kz16DuckerSourceExpr.toText(kz16DuckerSourceExpr.valueAt(2)), "");
    EXPECT_EQ(kz16DuckerSourceExpr.indexOf(S("")), 2);
    EXPECT_TRUE(sameVariant(kz16EchoDelayTimeExpr.step(I(1234), 1, 1), I(1240)));
    EXPECT_TRUE(sameVariant(kz16EchoDelayTimeExpr.step(I(1), 0, 1), I(0)));
    EXPECT_TRUE(sameVariant(kz16EchoDelayTimeExpr.step(I(1), 0, 0), I(1)));
    // Pan writes and reads side letters, so -63 is L63 and R10 reads as 10.
    EXPECT_EQ(kz16PanExpr.toText(I(-63)), "L63");
    EXPECT_TRUE(sameVariant(kz16PanExpr.fromText("R10"), I(10)));
    EXPECT_EQ(kz16CompKneeExpr.indexOf(S("Middle")), 1);
    // Stepping from Hard with arguments 1, 1 leaves Hard in place.
    EXPECT_TRUE(sameVariant(kz16CompKneeExpr.step(S("Hard"), 1, 1), S("Hard")));
    EXPECT_EQ(kz16OnOffExpr.indexOf(S("On")), 1);
    // An unknown text stepped with -2 lands on Off, entry 0 of the two-entry on/off table.
    EXPECT_TRUE(sameVariant(kz16OnOffExpr.step(S("x"), -2, 0), S("Off")));
    // Zero for the compressor attack is found at index 0, the start of its run of zeros, and
    // stepping it with 1, 0 leaves it at 0.
    EXPECT_EQ(kz16CompAttackExpr.indexOf(F(0)), 0);
    EXPECT_TRUE(sameVariant(kz16CompAttackExpr.step(F(0), 1, 0), F(0)));
    // The voice level is an Int table whose last index holds 127 and prints as a bare number.
    EXPECT_EQ(kz16VhLevelExpr.indexOf(I(127)), 127);
    EXPECT_EQ(kz16VhLevelExpr.toText(kz16VhLevelExpr.valueAt(127)), "127");
}

} // namespace
