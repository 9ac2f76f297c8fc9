/*
 * Checks the table that maps each VQParamID key to a device database address (parameter number
 * plus instance), a storage kind and an optional scale expression. Every test but the last walks
 * the rows by index from 0 to NumberOfIDs. Together they check that keys and rows pair off one to
 * one, that addresses are unique, and that rows sharing a parameter number agree on kind and
 * expression. They also check that each address names a descriptor inside the live range and its
 * channel count, and that the descriptor's min and max fit the expression. A final spot check pins
 * chosen keys to fixed rows, with keyOf naming the failing row in every message.
 */
#include "VQ/KZ16ParamIDTable.h"

#include "KZ16/ChannelGroup.h"
#include "KZ16/ParameterDescriptor.h"
#include "KZ16/ParameterScales.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// Returns the key text for an id so failure messages name the row; valueToKey gives null for a
// value that has no key.
const char* keyOf(int id) {
    return QMetaEnum::fromType<VQParamID::ID>().valueToKey(id);
}

int channelCount(const KZ16::ParameterDescriptor& descriptor) {
    // A parameter with no channel group counts as one channel, so instance 0 is then its only
    // valid instance.
    const KZ16::ChannelGroup* group = KZ16::findChannelGroup(descriptor.group);
    return group ? group->channels : 1;
}

// Whether `value` is itself one of the expression's settings.
bool isEntry(const Tavo::IParameterExpression& expression, std::int32_t value) {
    // Looks the value up by index and reads back the setting stored at that index. It passes only
    // if that setting is an Int equal to value, so an index that lands on a different or
    // non-integer setting fails.
    const VVariant entry = expression.valueAt(expression.indexOf(VVariant(value)));
    bool ok = false;
    // `ok` is read only after toInt has set it, because && evaluates its left side first.
    return entry.type() == VVariant::Int && entry.toInt(&ok) == value && ok;
}

// QML names a row by its key: every key but the two bounds reaches a row of its own, every row
// is reached, and the bounds reach none (callers check against them).
TEST(VQParamIDTest, EveryKeyReachesItsOwnRowAndEveryRowHasAKey) {
    const QMetaEnum ids = QMetaEnum::fromType<VQParamID::ID>();
    std::set<int> reached;
    for (int k = 0; k < ids.keyCount(); ++k) {
        const std::string key = ids.key(k);
        bool found = false;
        // Round-trips each key to its value; found is false only for a key the enum cannot convert
        // back.
        const int id = ids.keyToValue(key.c_str(), &found);
        ASSERT_TRUE(found) << key;
        // A row exists only for ids 0 to size - 1, so negative ids and ids at or past the size
        // reach none.
        const bool isRow = id >= 0 && std::size_t(id) < KZ16ParamIDTable.size();
        if (key == "InvalidID" || key == "NumberOfIDs") {
            EXPECT_FALSE(isRow) << key;
            continue;
        }
        EXPECT_TRUE(isRow) << key;
        // insert returns false for an id already seen, which would mean two keys land on one row.
        EXPECT_TRUE(reached.insert(id).second) << key << " shares row " << id;
    }
    // Each non-bound key adds a distinct in-range id, so an equal count means every row was
    // reached.
    EXPECT_EQ(reached.size(), KZ16ParamIDTable.size());
}

TEST(KZ16ParamIDTableTest, EveryRowHasItsOwnAddress) {
    std::set<std::pair<int, int>> addresses;
    for (int id = 0; id < VQParamID::NumberOfIDs; ++id) {
        const KZ16ParamIDEntry& row = KZ16ParamIDTable[id];
        // emplace returns false for a repeated (parameterNumber, instance) pair, so two rows
        // writing the same device address fail here.
        EXPECT_TRUE(addresses.emplace(row.parameterNumber, row.instance).second) << keyOf(id);
    }
}

TEST(KZ16ParamIDTableTest, RowsOfOneParameterNumberShareStorageKindAndExpression) {
    std::map<int, const KZ16ParamIDEntry*> first;
    for (int id = 0; id < VQParamID::NumberOfIDs; ++id) {
        const KZ16ParamIDEntry& row = KZ16ParamIDTable[id];
        // Each row must use one of exactly two storage kinds.
        EXPECT_TRUE(row.storageKind == KZ16ParamIDEntry::StoresIndex ||
                    row.storageKind == KZ16ParamIDEntry::StoresValue)
            << keyOf(id);
        // The first row of each parameter number becomes the reference. Later rows are compared
        // with it, and the expression is compared by pointer, so they must share the same object.
        const auto [it, added] = first.emplace(row.parameterNumber, &row);
        if (!added) {
            EXPECT_EQ(row.storageKind, it->second->storageKind) << keyOf(id);
            EXPECT_EQ(row.expression, it->second->expression) << keyOf(id);
        }
    }
}

TEST(KZ16ParamIDTableTest, EveryAddressIsALiveDatabaseParameter) {
    for (int id = 0; id < VQParamID::NumberOfIDs; ++id) {
        const KZ16ParamIDEntry& row = KZ16ParamIDTable[id];
        // These ASSERTs end the test at the first out-of-range number, before findDescriptor is
        // asked and before the uint16 cast could wrap.
        ASSERT_GE(row.parameterNumber, 0) << keyOf(id);
        ASSERT_LT(row.parameterNumber, static_cast<int>(KZ16::kLiveParameterCount)) << keyOf(id);
        const KZ16::ParameterDescriptor* descriptor =
            KZ16::findDescriptor(static_cast<std::uint16_t>(row.parameterNumber));
        ASSERT_NE(descriptor, nullptr) << keyOf(id);
        EXPECT_GE(row.instance, 0) << keyOf(id);
        // An instance must lie below the channel count, e.g. 0 to 5 for a six-channel group and
        // only 0 for an ungrouped parameter.
        EXPECT_LT(row.instance, channelCount(*descriptor)) << keyOf(id);
        // Texts (the names) are stored as they are and have no scale; nothing else is.
        const bool isText = descriptor->isArray();
        // The check holds both ways: an array descriptor needs StoresValue with a null expression,
        // and such a row needs an array descriptor.
        EXPECT_EQ(isText, row.storageKind == KZ16ParamIDEntry::StoresValue && !row.expression)
            << keyOf(id);
    }
}

TEST(KZ16ParamIDTableTest, DatabaseRangesLieWithinTheirExpressions) {
    // The device accepts an eleventh speaker type that has no name: its index is one past
    // the scale, and the accessor shows no text for it.
    const std::set<int> namelessTopSetting = {VQParamID::GAS_SP_TYPE};
    for (int id = 0; id < VQParamID::NumberOfIDs; ++id) {
        const KZ16ParamIDEntry& row = KZ16ParamIDTable[id];
        const KZ16::ParameterDescriptor* descriptor =
            KZ16::findDescriptor(static_cast<std::uint16_t>(row.parameterNumber));
        ASSERT_NE(descriptor, nullptr) << keyOf(id);
        // Rows without an expression have no scale to measure the range against.
        if (!row.expression) {
            continue;
        }
        const Tavo::IParameterExpression& expression = *row.expression;
        // For StoresIndex the device range holds indexes into the expression. With count 10 the
        // max may be at most 9, except for the listed key, whose max must equal 10.
        if (row.storageKind == KZ16ParamIDEntry::StoresIndex) {
            EXPECT_GE(descriptor->min, 0) << keyOf(id);
            if (namelessTopSetting.contains(id)) {
                EXPECT_EQ(descriptor->max, expression.count()) << keyOf(id);
            } else {
                EXPECT_LT(descriptor->max, expression.count()) << keyOf(id);
            }
        } else {
            // For StoresValue the device's min and max must each be a setting of the expression,
            // not just lie between its ends.
            EXPECT_TRUE(isEntry(expression, descriptor->min)) << keyOf(id);
            EXPECT_TRUE(isEntry(expression, descriptor->max)) << keyOf(id);
        }
    }
}

// Pairs a key with the whole row it must reach.
struct SpotRow {
    VQParamID::ID id;
    KZ16ParamIDEntry expected;
};

// By key, as QML names them: a key out of its row's place reaches another address here.
TEST(KZ16ParamIDTableTest, SpotRowsMatchTheDevice) {
    using namespace KZ16;
    // Plain ints so they fit the braced row initialisers below.
    constexpr int Index = KZ16ParamIDEntry::StoresIndex;
    constexpr int Value = KZ16ParamIDEntry::StoresValue;
    // Rows of one parameter number differ by instance, e.g. PRESET1_COLOR and PRESET4_COLOR are
    // parameter 14, instances 0 and 3.
    const SpotRow rows[] = {
        {VQParamID::MIC1_P48V, {0, 0, Index, &kz16OnOffExpr}},
        {VQParamID::MIC2_PAN, {3, 1, Value, &kz16PanExpr}},
        {VQParamID::PRESET1_COLOR, {14, 0, Index, &kz16PresetColorExpr}},
        {VQParamID::PRESET4_COLOR, {14, 3, Index, &kz16PresetColorExpr}},
        {VQParamID::MIC2_COMP_THRESHOLD, {85, 0, Index, &kz16ThresholdExpr}},
        {VQParamID::MIC1_EQ_NAME_STR, {26, 0, Value, nullptr}},
        {VQParamID::MIC1_ECHO_DLY_TIME, {70, 0, Value, &kz16EchoDelayTimeExpr}},
        {VQParamID::DUCKER1_THRESHOLD, {144, 0, Index, &kz16DuckerThresholdExpr}},
        {VQParamID::DUCKER3_THRESHOLD, {144, 2, Index, &kz16DuckerThresholdExpr}},
        {VQParamID::SNDPD4_COLOR, {150, 3, Index, &kz16PadColorExpr}},
        {VQParamID::SNDPD6_NAME_STR, {149, 5, Value, nullptr}},
        {VQParamID::SNDPD1_STATUS, {151, 0, Index, nullptr}},
        {VQParamID::SNDPD_LEVEL, {160, 0, Index, &kz16LevelTo6dBExpr}},
        {VQParamID::SNDPD_STATE, {159, 0, Index, nullptr}},
        {VQParamID::SNDPD6_LEVEL, {247, 5, Index, &kz16LevelTo6dBExpr}},
        {VQParamID::MIC2_PAIR, {248, 1, Index, &kz16OnOffExpr}},
        {VQParamID::OUTPUT_DELAY_FRAME, {260, 0, Value, &kz16OutputDelayFrameExpr}},
        {VQParamID::MONITOR1_STEREO78_SEND_POINT, {304, 2, Index, &kz16OnOffExpr}},
        {VQParamID::MONITOR2_STEREO78_LEVEL, {311, 2, Index, &kz16MonitorLevelExpr}},
        {VQParamID::MONITOR2_SOUNDPAD_LEVEL, {314, 0, Index, &kz16MonitorLevelExpr}},
    };
    for (const SpotRow& spot : rows) {
        // The table is indexed by the enum value directly, so a key moved within the enum reads a
        // different row.
        const KZ16ParamIDEntry& row = KZ16ParamIDTable[spot.id];
        EXPECT_EQ(row.parameterNumber, spot.expected.parameterNumber) << keyOf(spot.id);
        EXPECT_EQ(row.instance, spot.expected.instance) << keyOf(spot.id);
        EXPECT_EQ(row.storageKind, spot.expected.storageKind) << keyOf(spot.id);
        EXPECT_EQ(row.expression, spot.expected.expression) << keyOf(spot.id);
    }
}

} // namespace
