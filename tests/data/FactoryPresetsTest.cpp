// The factory presets carried in the resources: every one of the set loads under its fixed ID
// with its name and category, and recalls into the virtual device without a value clamped or
// changed on the way.

#include "Data/PresetData.h"
#include "Data/PresetDataList.h"
#include "FILECACHE/PresetCategoryNames.h"
#include "FactoryPresetResources.h"
#include "FactoryPresetSet.h"
#include "PresetManagement/PresetCategoryMask.h"
#include "PresetManagement/PresetSlots.h"
#include "VirtualDeviceFixture.h"

#include <QDir>

#include <set>

namespace {

using PresetManagement::PresetCategoryMask;

// Factory presets are read from the Qt resource path, and user presets from a user folder under
// the test directory.
class FactoryPresetsTest : public VirtualDeviceFixture {
protected:
    void SetUp() override {
        VirtualDeviceFixture::SetUp();
        // The resources are set up before the list is built and reloaded, since the list reads its
        // factory presets from the resource path.
        initFactoryPresetResources();
        presets = std::make_unique<PresetDataList>(QStringLiteral(":KZController/presets"),
                                                   qpath("user"));
        presets->reload();
    }

    std::unique_ptr<PresetDataList> presets;
};

// The number of IDs loaded must equal the size of the set, so no preset is missing.
TEST_F(FactoryPresetsTest, EveryPresetOfTheSetLoadsUnderItsID) {
    EXPECT_EQ(presets->presetIDs(PresetCategoryMask::All).size(),
              qsizetype(factoryPresetSet().size()));
    std::set<std::pair<int, int>> orderingKeys;
    for (const FactoryPreset& expected : factoryPresetSet()) {
        SCOPED_TRACE(expected.name.toStdString());
        const PresetData* preset = presets->preset(expected.presetID);
        ASSERT_NE(preset, nullptr);
        EXPECT_TRUE(presets->isFactoryPreset(expected.presetID));
        EXPECT_EQ(preset->presetID(), expected.presetID);
        EXPECT_EQ(preset->name(), expected.name);
        EXPECT_EQ(preset->category().toStdString(),
                  FILECACHE::PresetCategoryNames[std::size_t(expected.categoryID)]);
        // The test expects origin 1 and rating 0 for every factory preset.
        EXPECT_EQ(preset->origin(), 1);
        EXPECT_EQ(preset->rating(), 0);
        ASSERT_EQ(preset->chunks().size(), 1u);
        EXPECT_EQ(preset->chunks().front()->chunkName(),
                  PresetManagement::presetSlotName(expected.categoryID));
        bool numbered = false;
        // The text before the first colon of each name must be an integer. Paired with the
        // category, it must be unique across the set.
        const int key = expected.name.section(QLatin1Char(':'), 0, 0).toInt(&numbered);
        EXPECT_TRUE(numbered);
        EXPECT_TRUE(orderingKeys.emplace(expected.categoryID, key).second) << "key used twice";
    }
    // Each category starts with its default.
    for (int category = 0; category < 10; ++category)
        EXPECT_TRUE(orderingKeys.contains({category, 0})) << category;
}

// Each preset is recalled into the virtual device, and then its area is exported again. Any value
// the device clamped or changed would make the bytes differ.
TEST_F(FactoryPresetsTest, EveryPresetRecallsWithoutAClampedOrChangedValue) {
    for (const FactoryPreset& expected : factoryPresetSet()) {
        SCOPED_TRACE(expected.name.toStdString());
        PresetData* preset = presets->preset(expected.presetID);
        ASSERT_NE(preset, nullptr);
        ASSERT_EQ(preset->recall(kVirtual), 0);
        const auto& chunk = *preset->chunks().front();
        // The buffer is sized by chunkSize, and chunkData fills it, returning 0 on success.
        std::vector<char> bytes(chunk.chunkSize());
        ASSERT_EQ(chunk.chunkData(reinterpret_cast<std::uint8_t*>(bytes.data()),
                                  std::uint32_t(bytes.size())),
                  0);
        // Exported again, the area holds exactly what the preset wrote into it.
        const std::string area = PresetManagement::libraryAreaName(chunk.chunkName());
        EXPECT_EQ(db().getChunkData(area.c_str()), bytes);
    }
}

TEST_F(FactoryPresetsTest, ReadingTheResourcesLeavesNoTemporaryFile) {
    // TMPDIR points at an empty folder during the reload, since Qt takes its temporary path from
    // it on Unix.
    const QByteArray previous = qgetenv("TMPDIR");
    ASSERT_TRUE(QDir().mkpath(qpath("tmp")));
    qputenv("TMPDIR", QFile::encodeName(qpath("tmp")));
    presets->reload();
    // isNull tells an unset variable from an empty one, so the environment goes back to exactly
    // its previous state.
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    EXPECT_EQ(presets->presetIDs(PresetCategoryMask::All).size(),
              qsizetype(factoryPresetSet().size()));
    // The folder is still empty and the full set is loaded, so reading the resources left no file
    // behind.
    EXPECT_TRUE(QDir(qpath("tmp")).isEmpty());
}

} // namespace
