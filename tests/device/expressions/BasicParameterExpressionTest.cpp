/*
 * Exercises BasicParameterExpression over small tables of ints, floats, C strings and integer
 * ranges, each paired with a finder and a text conversion. Each test is table-driven: a case list
 * holds an expression, used only through the IParameterExpression interface, with an input and the
 * expected index, value, count or stepped result, and SCOPED_TRACE names the input when a case
 * fails. The expressions are constexpr, so compiling the file also checks that they can be
 * constant-initialised.
 */
#include "Tavo/BasicParameterExpression.h"
#include "KZ16/ParameterFinders.h"
#include "KZ16/ParameterScales.h"
#include "Tavo/ParameterFinders.h"
#include "Tavo/Range.h"
#include "Tavo/TextExpressions.h"

#include "VariantTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace ExpressionTests;

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

using Nearest = Tavo::find_by_binary_search_nearest;
using NearestOrInfinity = KZ16::find_by_binary_search_nearest_or_infinity;
using Number = KZ16::kz16_default_text_conv<1, KZ16::Units::none, 0, 0>;
using Level = KZ16::kz16_default_text_conv<1, KZ16::Units::dB, 2, 0>;
using Names = Tavo::TextExpressions::default_conv<const char*>;

// Passes the same table type for both tables; only coarseExpr gives a distinct second range, which
// step selects with table 1.
template <class Table, class Finder, class Conversion = Number>
using Expr = Tavo::BasicParameterExpression<Table, Table, Finder, Conversion>;

constexpr std::array<int, 5> kInts{20, 22, 25, 28, 32};
// Three equal leading entries: an exact 0 finds index 0, while 0.2 finds index 2, the last of
// them.
constexpr std::array<float, 5> kLeadingZeros{0.0f, 0.0f, 0.0f, 0.5f, 1.0f};
constexpr std::array<float, 6> kLevels{-inf, -96.0f, -90.0f, -10.0f, 0.0f, 6.0f};
constexpr std::array<float, 5> kRatios{1.0f, 2.0f, 300.0f, 500.0f, inf};
// Holds a null entry, which reads back as an empty string, and a duplicate "On"; looking up "On"
// gives the first one, index 1.
constexpr std::array<const char*, 4> kNames{"Off", "On", nullptr, "On"};
constexpr std::array<float, 0> kNoFloats{};
// The end value is not included, so -73 to 1 in steps of 1 gives the 74 values -73 to 0.
constexpr Tavo::Range<int> kDecibels{{-73, 1}, {1, 1}};
constexpr Tavo::Range<int> kUnits{{1, 1}, {101, 1}};
constexpr Tavo::Range<int> kTens{{0, 10}, {110, 10}};
// A zero step and a reversed range both give an empty table: count 0, valueType Invalid, and
// Invalid from valueAt.
constexpr Tavo::Range<int> kFlat{{5, 0}, {10, 0}};
constexpr Tavo::Range<int> kBackwards{{10, 1}, {0, 1}};
// Probe the int limits: kWide has INT_MAX entries, the last being INT_MAX - 1.
constexpr Tavo::Range<int> kWide{{0, 1}, {INT_MAX, 1}};
constexpr Tavo::Range<int> kQuarters{{INT_MIN, 1 << 30}, {INT_MAX, 1 << 30}};

// Constant initialisation: these are built at compile time, as the KZ16 scales are.
constexpr Expr<std::array<int, 5>, Nearest> intExpr{&kInts};
constexpr Expr<std::array<float, 5>, Nearest> zerosExpr{&kLeadingZeros};
// Same table as levelNearestExpr with a different finder: -200, below -96, maps to the -inf entry
// here but to -96 there, and ratioExpr likewise sends 501 to inf.
constexpr Expr<std::array<float, 6>, NearestOrInfinity, Level> levelExpr{&kLevels};
constexpr Expr<std::array<float, 6>, Nearest, Level> levelNearestExpr{&kLevels};
constexpr Expr<std::array<float, 5>, NearestOrInfinity> ratioExpr{&kRatios};
constexpr Expr<std::array<const char*, 4>, Tavo::find_char_str, Names> namesExpr{&kNames};
constexpr Expr<std::array<float, 0>, Nearest> emptyExpr{&kNoFloats};
constexpr Expr<Tavo::Range<int>, Nearest> rangeExpr{&kDecibels};
constexpr Expr<Tavo::Range<int>, Nearest> coarseExpr{&kUnits, &kTens};
constexpr Expr<Tavo::Range<int>, Nearest> flatExpr{&kFlat};
constexpr Expr<Tavo::Range<int>, Nearest> backwardsExpr{&kBackwards};
constexpr Expr<Tavo::Range<int>, Nearest> wideExpr{&kWide};
// Ties go up here too: -(1 << 29) lies midway between -(1 << 30) and 0 and gives index 2, while
// one less gives 1.
constexpr Expr<Tavo::Range<int>, Nearest> quartersExpr{&kQuarters};

// A pointer table, such as the parameter ID table, can itself be constant-initialised.
constinit const Tavo::IParameterExpression* const scalePointers[] = {&KZ16::kz16OnOffExpr,
                                                                     &KZ16::kz16PanExpr};

struct IndexCase {
    const Tavo::IParameterExpression* expr;
    VVariant value;
    int index;
};

TEST(ParameterExpressionIndexOf, FindsTheNearestEntryWithTiesGoingUp) {
    // Ties pick the higher entry: 21 lies 1 from both 20 and 22 and gives index 1. Inputs past
    // either end clamp to the first or last index, an unsigned 4000000000 included. A variant kind
    // the table does not take, such as a float for an int table or any string, gives -1, yet an
    // int is accepted by a float table.
    const std::vector<IndexCase> cases = {
        {&intExpr, I(21), 1},
        {&intExpr, I(24), 2},
        {&intExpr, I(20), 0},
        {&intExpr, I(-1000), 0},
        {&intExpr, I(INT_MAX), 4},
        {&intExpr, U(4000000000u), 4},
        {&intExpr, I(30), 4},
        {&intExpr, F(21), -1},
        {&intExpr, S("20"), -1},
        {&zerosExpr, F(0), 0},
        {&zerosExpr, F(0.25f), 3},
        {&zerosExpr, F(0.2f), 2},
        {&zerosExpr, I(1), 4},
        {&zerosExpr, U(1), 4},
        {&zerosExpr, F(nan), 0},
        {&zerosExpr, Invalid(), -1},
        {&levelExpr, F(-200), 0},
        {&levelExpr, F(-inf), 0},
        {&levelExpr, F(-96), 1},
        {&levelExpr, F(-95), 1},
        {&levelExpr, F(-93), 2},
        {&levelExpr, F(100), 5},
        {&levelExpr, F(inf), 5},
        {&levelNearestExpr, F(-200), 1},
        {&levelNearestExpr, F(-inf), 0},
        {&ratioExpr, F(501), 4},
        {&ratioExpr, F(400), 3},
        {&ratioExpr, F(inf), 4},
        {&ratioExpr, F(0), 0},
        {&rangeExpr, I(-80), 0},
        {&rangeExpr, I(5), 73},
        {&rangeExpr, I(-1), 72},
        {&rangeExpr, I(INT_MAX), 73},
        {&rangeExpr, I(INT_MIN), 0},
        {&rangeExpr, U(0xFFFFFFFFu), 73},
        {&rangeExpr, F(3), -1},
        {&coarseExpr, I(1), 0},
        {&wideExpr, I(INT_MAX), INT_MAX - 1},
        {&quartersExpr, I(INT_MAX), 2},
        {&quartersExpr, I(-(1 << 29)), 2},
        {&quartersExpr, I(-(1 << 29) - 1), 1},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(describe(c.value));
        EXPECT_EQ(c.expr->indexOf(c.value), c.index);
    }
}

TEST(ParameterExpressionIndexOf, MatchesTextsExactly) {
    EXPECT_EQ(namesExpr.indexOf(S("On")), 1);
    EXPECT_EQ(namesExpr.indexOf(S("on")), -1);
    // An empty string matches the null entry at index 2.
    EXPECT_EQ(namesExpr.indexOf(S("")), 2);
    EXPECT_EQ(namesExpr.indexOf(S("Off ")), -1);
    EXPECT_EQ(namesExpr.indexOf(I(1)), -1);
    EXPECT_EQ(namesExpr.indexOf(Invalid()), -1);
}

struct ValueCase {
    const Tavo::IParameterExpression* expr;
    int index;
    VVariant value;
};

TEST(ParameterExpressionValueAt, GivesTheEntryOrInvalidOutsideTheTable) {
    // Indices outside 0 to count - 1, negative ones included, give Invalid.
    const std::vector<ValueCase> cases = {
        {&intExpr, 0, I(20)},
        {&intExpr, 4, I(32)},
        {&intExpr, 5, Invalid()},
        {&intExpr, -1, Invalid()},
        {&intExpr, INT_MIN, Invalid()},
        {&levelExpr, 0, F(-inf)},
        {&ratioExpr, 4, F(inf)},
        {&namesExpr, 0, S("Off")},
        {&namesExpr, 2, S("")},
        {&namesExpr, 4, Invalid()},
        {&rangeExpr, 0, I(-73)},
        {&rangeExpr, 73, I(0)},
        {&rangeExpr, 74, Invalid()},
        {&coarseExpr, 99, I(100)},
        {&emptyExpr, 0, Invalid()},
        {&flatExpr, 0, Invalid()},
        {&backwardsExpr, 0, Invalid()},
        {&quartersExpr, 2, I(0)},
        {&wideExpr, INT_MAX - 1, I(INT_MAX - 1)},
        {&wideExpr, INT_MAX, Invalid()},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_TRUE(sameVariant(c.expr->valueAt(c.index), c.value));
    }
}

TEST(ParameterExpressionShape, CountsAndValueKinds) {
    struct ShapeCase {
        const Tavo::IParameterExpression* expr;
        int count;
        VVariant::Type type;
    };
    const std::vector<ShapeCase> cases = {
        {&intExpr, 5, VVariant::Int},        {&levelExpr, 6, VVariant::Float},
        {&namesExpr, 4, VVariant::String},   {&rangeExpr, 74, VVariant::Int},
        {&coarseExpr, 100, VVariant::Int},   {&emptyExpr, 0, VVariant::Invalid},
        {&flatExpr, 0, VVariant::Invalid},   {&backwardsExpr, 0, VVariant::Invalid},
        {&wideExpr, INT_MAX, VVariant::Int}, {&quartersExpr, 3, VVariant::Int},
    };
    for (const ShapeCase& c : cases) {
        EXPECT_EQ(c.expr->count(), c.count);
        EXPECT_EQ(c.expr->valueType(), c.type);
    }
    // Confirms the constant-initialised pointer table leads to a working expression.
    EXPECT_EQ(scalePointers[0]->count(), 2);
}

struct StepCase {
    const Tavo::IParameterExpression* expr;
    VVariant value;
    int steps;
    int table;
    VVariant result;
};

TEST(ParameterExpressionStep, MovesWithinTheSelectedTable) {
    // A value is snapped to its nearest index, moved by steps and clamped to the table's ends. In
    // the tens table, 15 ties between 10 and 20, goes up to 20, and one step gives 30. Huge step
    // counts clamp to the ends, and table 2 or -1 gives Invalid.
    const std::vector<StepCase> cases = {
        {&rangeExpr, I(-80), 0, 0, I(-73)},
        {&rangeExpr, I(5), -1, 0, I(-1)},
        {&rangeExpr, F(3), 0, 0, Invalid()},
        {&rangeExpr, I(-10), INT_MAX, 0, I(0)},
        {&rangeExpr, I(-10), INT_MIN, 0, I(-73)},
        {&rangeExpr, I(0), 1, 0, I(0)},
        {&rangeExpr, I(0), 1, 2, Invalid()},
        {&rangeExpr, I(0), 1, -1, Invalid()},
        {&coarseExpr, I(1), 0, 1, I(0)},
        {&coarseExpr, I(1), 0, 0, I(1)},
        {&coarseExpr, I(-36), 1, 1, I(10)},
        {&coarseExpr, I(15), 1, 1, I(30)},
        {&zerosExpr, F(0), 1, 0, F(0)},
        {&zerosExpr, F(0), 3, 0, F(0.5f)},
        {&zerosExpr, F(0.7f), -1, 0, F(0)},
        {&levelExpr, F(-120), 1, 0, F(-96)},
        {&levelExpr, F(-inf), -1, 0, F(-inf)},
        {&ratioExpr, F(1000), 0, 0, F(inf)},
        {&ratioExpr, F(1000), -1, 0, F(500)},
        {&namesExpr, S("On"), 0, 0, S("On")},
        {&namesExpr, S("x"), 0, 0, S("On")},
        {&namesExpr, S("x"), -2, 0, S("")},
        {&namesExpr, S("x"), -100, 0, S("Off")},
        {&namesExpr, S("Off"), 1, 1, S("On")},
        {&namesExpr, S("On"), 100, 0, S("On")},
        {&namesExpr, I(1), 0, 0, Invalid()},
        {&intExpr, U(23), 1, 0, I(25)},
        {&intExpr, F(23), 0, 0, Invalid()},
        {&emptyExpr, F(0), 0, 0, Invalid()},
        {&flatExpr, I(5), 0, 0, Invalid()},
        {&wideExpr, I(7), INT_MAX, 0, I(INT_MAX - 1)},
    };
    // By these cases an unmatched text steps as if from one past the last name: 0 steps clamp to
    // index 3, -2 reach the null entry at index 2, and -100 clamp to index 0.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(describe(c.value) + " by " + std::to_string(c.steps) + " in table " +
                     std::to_string(c.table));
        EXPECT_TRUE(sameVariant(c.expr->step(c.value, c.steps, c.table), c.result));
    }
}

TEST(ParameterExpressionText, UsesTheConversionWithoutSnapping) {
    // Neither conversion snaps to the table: -95.5 stays -95.5, 2.5 comes back as a float from an
    // int range, and an unknown name comes back as itself.
    EXPECT_EQ(levelExpr.toText(F(-inf)), "-\xE2\x88\x9E");
    EXPECT_EQ(levelExpr.toText(F(-95)), "-95.0dB");
    EXPECT_TRUE(sameVariant(levelExpr.fromText("-95.5dB"), F(-95.5f)));
    EXPECT_TRUE(sameVariant(rangeExpr.fromText("2.5"), F(2.5f)));
    EXPECT_TRUE(sameVariant(namesExpr.fromText("Maybe"), S("Maybe")));
    EXPECT_EQ(namesExpr.toText(namesExpr.valueAt(2)), "");
}

} // namespace
