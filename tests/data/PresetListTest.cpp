// Presets through the virtual device: saved and recalled in each category, listed by category
// mask, renamed and removed under the rules for factory presets, and damaged files skipped.

#include "Data/PresetData.h"
#include "Data/PresetDataList.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFPresetInfoBlock.h"
#include "FILECACHE/MBDFSmdChunkDataBlock.h"
#include "FILECACHE/PresetCategoryNames.h"
#include "KZ16/ParameterIndex.h"
#include "ParameterChangeLog.h"
#include "PresetManagement/PresetCategoryID.h"
#include "PresetManagement/PresetCategoryMask.h"
#include "PresetManagement/PresetListImpl.h"
#include "PresetManagement/PresetListOperation.h"
#include "PresetManagement/PresetSlots.h"
#include "VirtualDeviceFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUuid>

#include <iterator>
#include <span>
#include <string>

namespace {

namespace P = KZ16::ParameterIndex;
using PresetManagement::PresetCategoryID;
using PresetManagement::PresetCategoryMask;
using PresetManagement::PresetListOperation;
using PresetManagement::PresetMetaData;

QVariantMap named(const QString& name) {
    return {{QStringLiteral("name"), name}};
}

// Warning lines logged while it lives.
class LogCapture {
public:
    LogCapture() {
        lines().clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtWarningMsg)
                    lines().append(message);
            });
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList& lines() {
        static QStringList captured;
        return captured;
    }

private:
    QtMessageHandler m_previous;
};

class PresetListTest : public VirtualDeviceFixture {
protected:
    void SetUp() override {
        VirtualDeviceFixture::SetUp();
        QDir().mkpath(qpath("factory"));
        presets = std::make_unique<PresetDataList>(qpath("factory"), qpath("user"));
        presetList = std::make_unique<PresetManagement::Impl::PresetListImpl>(presets.get());
    }

    // Saves a user preset of the category and returns its ID.
    QString save(int category, const QString& name) {
        QSignalSpy changes(presetList.get(), &PresetManagement::PresetList::presetsChanged);
        const QStringList before = presets->presetIDs(PresetCategoryMask::All);
        EXPECT_TRUE(presetList->save(kVirtual, category, named(name)).get());
        EXPECT_EQ(changes.size(), 1);
        if (!changes.isEmpty()) {
            EXPECT_EQ(changes[0][0].toInt(), PresetListOperation::Refresh);
        }
        for (const QString& id : presets->presetIDs(PresetCategoryMask::All)) {
            if (!before.contains(id))
                return id;
        }
        ADD_FAILURE() << "no preset was added";
        return {};
    }

    QString userFile(const QString& presetID) const {
        return qpath("user/" + presetID.toStdString() + PresetDataList::kExtension);
    }

    // Moves a preset file of the user folder into the factory folder and reloads.
    QString makeFactoryPreset(int category, const QString& name) {
        const QString id = save(category, name);
        EXPECT_TRUE(QFile::rename(
            userFile(id), qpath("factory/" + id.toStdString() + PresetDataList::kExtension)));
        presets->reload();
        return id;
    }

    std::unique_ptr<PresetDataList> presets;
    std::unique_ptr<PresetManagement::Impl::PresetListImpl> presetList;
};

// One parameter of each category's library area, with a value other than its initial one.
struct CategoryProbe {
    int category;
    std::uint16_t index;
    int value;
};

constexpr CategoryProbe kProbes[] = {
    {PresetCategoryID::CH1Simple, P::Mic1CompThreshold, 40},
    {PresetCategoryID::CH1VoiceWithoutVT, P::Mic1GateThreshold, 30},
    {PresetCategoryID::CH1VoiceWithVT, P::VoiceTransHarmTranspose, -700},
    {PresetCategoryID::CH1MuscialInstruments, P::Mic1EqHiGain, 230},
    {PresetCategoryID::CH2Voice, P::Mic2GateThreshold, 35},
    {PresetCategoryID::CH2MusicalInstrumentsWithoutAmpSim, P::Mic2EqLoGain, 100},
    {PresetCategoryID::CH2MusicalInstrumentsWithAmpSim, P::AmpSimGain, 45},
    {PresetCategoryID::FX1, P::Echo1RevTime, 40},
    {PresetCategoryID::FX2, P::Echo2RevTime, 11},
    {PresetCategoryID::SNDPD_FX, P::SoundpadRevTime, 50},
};

TEST_F(PresetListTest, APresetOfEachCategoryRecallsItsSettings) {
    for (const CategoryProbe& probe : kProbes) {
        SCOPED_TRACE(probe.category);
        const int initial = value(probe.index);
        setValue(probe.index, probe.value);
        const QString id = save(probe.category, QStringLiteral("Mine"));
        setValue(probe.index, initial);

        ASSERT_TRUE(presetList->recall(kVirtual, id).get());
        EXPECT_EQ(value(probe.index), probe.value);
        const QList<PresetMetaData> meta = presetList->getPresets({id});
        ASSERT_EQ(meta.size(), 1);
        EXPECT_EQ(meta[0].name, QStringLiteral("Mine"));
        EXPECT_EQ(meta[0].category,
                  QString::fromStdString(FILECACHE::PresetCategoryNames[probe.category]));
        EXPECT_FALSE(meta[0].isFactory);
        EXPECT_EQ(presetList->getPresetIDs(PresetCategoryMask::bit(probe.category)),
                  QStringList{id});
        EXPECT_TRUE(QFile::exists(userFile(id)));
    }
}

TEST_F(PresetListTest, RecallReportsEachChangeAsABulkChangeOfTheListedPreset) {
    setValue(P::Echo1RevTime, 40);
    const QString id = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    setValue(P::Echo1RevTime, 11);

    ParameterChangeLog log;
    db().addObserver(&log);
    const bool recalled = presetList->recall(kVirtual, id).get();
    db().removeObserver(&log);
    ASSERT_TRUE(recalled);
    EXPECT_TRUE(log.reported({P::Echo1RevTime, 0}));
    for (const ParameterChangeLog::Change& change : log.changes) {
        ASSERT_TRUE(change.source) << change.address.index;
        EXPECT_EQ(change.source->origin, presets->preset(id));
        EXPECT_EQ(change.source->tag, Tavo::ChangeSource::Bulk);
    }
}

// Saved from the interface as the factory presets were made: origin 1 in the file, and still a
// user preset, in the user folder, that can be renamed.
TEST_F(PresetListTest, ASavedPresetCarriesOrigin1AndStaysAUserPreset) {
    const QString id = save(PresetCategoryID::FX2, QStringLiteral("Plate"));
    FILECACHE::MBDF file;
    ASSERT_EQ(file.read(userFile(id).toStdString().c_str()), 0);
    FILECACHE::MBDFPresetInfoBlock info;
    ASSERT_EQ(info.assign(file.blockAt(std::next(file.blocksBegin()))), 0);
    EXPECT_EQ(int(info.origin()), 1);
    EXPECT_EQ(int(info.rating()), 0);
    EXPECT_EQ(info.presetName(), "Plate");
    presets->reload();
    ASSERT_NE(presets->preset(id), nullptr);
    EXPECT_EQ(presets->preset(id)->origin(), 1);
    EXPECT_FALSE(presets->isFactoryPreset(id));
    EXPECT_TRUE(presetList->setMetaData(id, named(QStringLiteral("Room"))));
}

TEST_F(PresetListTest, APadReverbPresetHoldsOneChunkOfThePadReverbArea) {
    presets->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    const QString id = save(PresetCategoryID::SNDPD_FX, QStringLiteral("Pads"));
    EXPECT_EQ(id, QUuid::fromString(id).toString()); // lowercase, with braces
    FILECACHE::MBDF file;
    ASSERT_EQ(file.read(userFile(id).toStdString().c_str()), 0);
    EXPECT_EQ(file.topBlock().name(), "Preset");
    EXPECT_TRUE(file.isModel("KZ16"));
    FILECACHE::MBDFFileInfoBlock info;
    ASSERT_EQ(info.assign(file.blockAt(file.blocksBegin())), 0);
    EXPECT_EQ(info.date(), "20240305");
    EXPECT_EQ(info.time(), "140709");
    EXPECT_EQ(info.comment(), id.toStdString() + PresetDataList::kExtension);

    const PresetData* preset = presets->preset(id);
    ASSERT_EQ(preset->chunks().size(), 1u);
    const FILECACHE::MBDFSmdChunkDataBlock& chunk = *preset->chunks().front();
    EXPECT_EQ(chunk.chunkName(), "PadRevPreset");
    EXPECT_EQ(PresetManagement::libraryAreaName(chunk.chunkName()), "SPFXLib");
    std::vector<char> bytes(chunk.chunkSize());
    ASSERT_EQ(
        chunk.chunkData(reinterpret_cast<std::uint8_t*>(bytes.data()), std::uint32_t(bytes.size())),
        0);
    EXPECT_EQ(bytes, db().getChunkData("SPFXLib"));
}

TEST_F(PresetListTest, GetPresetIDsListsTheCategoriesOfTheMask) {
    const QString simple = save(PresetCategoryID::CH1Simple, QStringLiteral("A"));
    const QString fx1 = save(PresetCategoryID::FX1, QStringLiteral("B"));
    const QString fx2 = save(PresetCategoryID::FX2, QStringLiteral("C"));
    const QString pads = save(PresetCategoryID::SNDPD_FX, QStringLiteral("D"));
    const struct {
        int mask;
        QStringList ids;
    } cases[] = {
        {PresetCategoryMask::CH1Simple | PresetCategoryMask::FX1, {simple, fx1}},
        {PresetCategoryMask::FX2, {fx2}},
        {PresetCategoryMask::SNDPD_FX | PresetCategoryMask::CH2MIAmp, {pads}},
        {PresetCategoryMask::CH1Voice, {}},
        {PresetCategoryMask::None, {}},
        {PresetCategoryMask::All, {simple, fx1, fx2, pads}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        QStringList ids = presetList->getPresetIDs(c.mask);
        ids.sort();
        QStringList expected = c.ids;
        expected.sort();
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(PresetListTest, PresetsAreFoundByTheirIDsExactlyAsListed) {
    const QString id = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    const QList<PresetMetaData> found = presetList->getPresets(
        {id.toUpper(), id, QUuid::fromString(id).toString(QUuid::WithoutBraces), QString()});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].name, QStringLiteral("Hall"));
    EXPECT_FALSE(presetList->recall(kVirtual, id.toUpper()).get());
    EXPECT_FALSE(presetList->remove(id.toUpper()));
}

TEST_F(PresetListTest, SaveRefusesUnknownCategoriesAndDevices) {
    for (const int category : {-1, 10}) {
        EXPECT_FALSE(presetList->save(kVirtual, category, named(QStringLiteral("X"))).get());
    }
    EXPECT_FALSE(presetList
                     ->save(QStringLiteral("no-such-device"), PresetCategoryID::FX1,
                            named(QStringLiteral("X")))
                     .get());
    EXPECT_TRUE(presetList->getPresetIDs(PresetCategoryMask::All).isEmpty());
    EXPECT_TRUE(QDir(qpath("user")).isEmpty());
}

TEST_F(PresetListTest, RemoveDeletesAUserPresetAndItsFile) {
    const QString id = save(PresetCategoryID::FX2, QStringLiteral("Delay"));
    QSignalSpy changes(presetList.get(), &PresetManagement::PresetList::presetsChanged);
    EXPECT_TRUE(presetList->remove(id));
    EXPECT_FALSE(QFile::exists(userFile(id)));
    EXPECT_EQ(presets->preset(id), nullptr);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), PresetListOperation::Remove);
    EXPECT_EQ(changes[0][1].toMap(), (QVariantMap{{QStringLiteral("id"), id}}));
    EXPECT_FALSE(presetList->remove(id));
}

TEST_F(PresetListTest, SetMetaDataRenamesAUserPreset) {
    const QString id = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    QSignalSpy changes(presetList.get(), &PresetManagement::PresetList::presetsChanged);
    EXPECT_TRUE(presetList->setMetaData(id, named(QStringLiteral("Big Hall"))));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), PresetListOperation::Modify);
    EXPECT_EQ(changes[0][1].toMap().value(QStringLiteral("metaData")).value<PresetMetaData>().name,
              QStringLiteral("Big Hall"));

    // The new name is in the file.
    presets->reload();
    EXPECT_EQ(presets->preset(id)->name(), QStringLiteral("Big Hall"));
}

TEST_F(PresetListTest, SetMetaDataWithoutANameAnswersFalseButRewritesTheFile) {
    const QString id = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    QFile::remove(userFile(id));
    QSignalSpy changes(presetList.get(), &PresetManagement::PresetList::presetsChanged);
    EXPECT_FALSE(presetList->setMetaData(id, {}));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(QFile::exists(userFile(id)));
    EXPECT_FALSE(presetList->setMetaData(QStringLiteral("{no-such-preset}"), named("X")));
}

TEST_F(PresetListTest, ARenameWhoseFileCannotBeWrittenAnswersFalseAndKeepsTheName) {
    const QString id = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    const std::string before = contentOf(userFile(id).toStdString());
    ASSERT_TRUE(QDir().mkdir(userFile(id) + QStringLiteral(".tmp")));
    QSignalSpy changes(presetList.get(), &PresetManagement::PresetList::presetsChanged);

    EXPECT_FALSE(presetList->setMetaData(id, named(QStringLiteral("Big Hall"))));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(presets->preset(id)->name(), QStringLiteral("Hall"));
    EXPECT_EQ(contentOf(userFile(id).toStdString()), before);
}

TEST_F(PresetListTest, FactoryPresetsCannotBeRenamedOrRemoved) {
    const QString id = makeFactoryPreset(PresetCategoryID::FX1, QStringLiteral("0:Default"));
    const std::string factoryFile =
        path("factory/" + id.toStdString() + PresetDataList::kExtension);
    const std::string before = contentOf(factoryFile);

    EXPECT_TRUE(presets->isFactoryPreset(id));
    EXPECT_TRUE(presetList->getPresets({id}).first().isFactory);
    EXPECT_FALSE(presetList->setMetaData(id, named(QStringLiteral("Mine"))));
    EXPECT_FALSE(presetList->remove(id));
    EXPECT_EQ(presets->preset(id)->name(), QStringLiteral("0:Default"));
    EXPECT_EQ(contentOf(factoryFile), before);
    EXPECT_TRUE(QDir(qpath("user")).isEmpty());
}

TEST_F(PresetListTest, AUserFileWithAFactoryUuidNeitherLoadsNorRemovesTheFactoryPreset) {
    const QString id = makeFactoryPreset(PresetCategoryID::FX1, QStringLiteral("0:Default"));
    // A user file of the same uuid, e.g. copied by hand.
    ASSERT_TRUE(QFile::copy(qpath("factory/" + id.toStdString() + PresetDataList::kExtension),
                            userFile(id)));
    {
        const LogCapture log;
        presets->reload();
        EXPECT_TRUE(LogCapture::lines().join('\n').contains(id))
            << LogCapture::lines().join('\n').toStdString();
    }

    EXPECT_TRUE(presets->isFactoryPreset(id));
    EXPECT_EQ(presetList->getPresetIDs(PresetCategoryMask::All), QStringList{id});
    EXPECT_FALSE(presetList->remove(id));
    EXPECT_FALSE(presetList->setMetaData(id, named(QStringLiteral("Mine"))));
    EXPECT_TRUE(QFile::exists(userFile(id)));
    EXPECT_NE(presets->preset(id), nullptr);
}

TEST_F(PresetListTest, AnExportedPresetImportsIntoAnotherLibraryAndRecalls) {
    setValue(P::Echo1RevTime, 40);
    const QString id = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    ASSERT_TRUE(presetList->exportFile(id, qpath("Hall.kz16preset")).get());

    QDir().mkpath(qpath("other"));
    PresetDataList other(qpath("factory"), qpath("other"));
    PresetManagement::Impl::PresetListImpl otherList(&other);
    QSignalSpy changes(&otherList, &PresetManagement::PresetList::presetsChanged);
    ASSERT_TRUE(otherList.importFile(qpath("Hall.kz16preset")).get());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), PresetListOperation::Refresh);
    // The same preset, under its own ID, kept in the user folder.
    EXPECT_EQ(other.presetIDs(PresetCategoryMask::FX1), QStringList{id});
    EXPECT_FALSE(other.isFactoryPreset(id));
    EXPECT_TRUE(QFile::exists(qpath("other/" + id.toStdString() + PresetDataList::kExtension)));

    setValue(P::Echo1RevTime, 11);
    ASSERT_TRUE(otherList.recall(kVirtual, id).get());
    EXPECT_EQ(value(P::Echo1RevTime), 40);
}

TEST_F(PresetListTest, ImportingAListedPresetAddsACopyWithANewID) {
    const QString id = save(PresetCategoryID::FX2, QStringLiteral("Delay"));
    ASSERT_TRUE(presetList->exportFile(id, qpath("Delay.kz16preset")).get());

    ASSERT_TRUE(presetList->importFile(qpath("Delay.kz16preset")).get());
    const QStringList ids = presetList->getPresetIDs(PresetCategoryMask::FX2);
    ASSERT_EQ(ids.size(), 2);
    const QString copy = ids[0] == id ? ids[1] : ids[0];
    EXPECT_EQ(presets->preset(copy)->name(), QStringLiteral("Delay"));
    presets->reload();
    EXPECT_EQ(presetList->getPresetIDs(PresetCategoryMask::FX2).size(), 2);
}

TEST_F(PresetListTest, ImportRefusesFilesThatAreNoKZ16PresetOfAKnownCategory) {
    const QString id = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    const std::string whole = contentOf(userFile(id).toStdString());
    createFile("garbage.kz16preset", "not an MBDF file");
    createFile("short.kz16preset", whole.substr(0, whole.size() / 2));
    ASSERT_TRUE(presetList->remove(id));

    QSignalSpy changes(presetList.get(), &PresetManagement::PresetList::presetsChanged);
    for (const char* name : {"garbage.kz16preset", "short.kz16preset", "missing.kz16preset"}) {
        EXPECT_FALSE(presetList->importFile(qpath(name)).get()) << name;
    }
    EXPECT_FALSE(presetList->exportFile(QStringLiteral("{no-such-preset}"), qpath("x")).get());
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(presetList->getPresetIDs(PresetCategoryMask::All).isEmpty());
    EXPECT_TRUE(QDir(qpath("user")).isEmpty());
}

TEST_F(PresetListTest, DamagedPresetFilesAreSkippedWithALogLine) {
    const QString good = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    const std::string whole = contentOf(userFile(good).toStdString());
    std::string foreign = whole;
    // The model name in the top block's part 1 (after the 36-byte header).
    foreign.replace(36, 4, "KZ99");
    const struct {
        const char* name;
        std::string content;
    } damaged[] = {
        {"{00000000-0000-0000-0000-000000000001}.kz16preset", whole.substr(0, whole.size() - 5)},
        {"{00000000-0000-0000-0000-000000000002}.kz16preset", "garbage"},
        {"{00000000-0000-0000-0000-000000000003}.kz16preset", ""},
        {"{00000000-0000-0000-0000-000000000004}.kz16preset", foreign},
    };
    for (const auto& file : damaged)
        createFile(std::string("user/") + file.name, file.content);

    const LogCapture log;
    presets->reload();
    EXPECT_EQ(presetList->getPresetIDs(PresetCategoryMask::All), QStringList{good});
    const QString logged = LogCapture::lines().join('\n');
    for (const auto& file : damaged)
        EXPECT_TRUE(logged.contains(QLatin1String(file.name))) << file.name;
}

TEST_F(PresetListTest, GetPresetsLeavesOutIDsThatNameNoPreset) {
    const QString a = save(PresetCategoryID::FX1, QStringLiteral("A"));
    const QString b = save(PresetCategoryID::FX2, QStringLiteral("B"));
    const QList<PresetMetaData> found = presetList->getPresets({b, QStringLiteral("{unknown}"), a});
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].name, QStringLiteral("B"));
    EXPECT_EQ(found[1].name, QStringLiteral("A"));
}

TEST_F(PresetListTest, AChunkThatClaimsMoreThanItsBlockHoldsIsNotRecalled) {
    const QString id = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    std::string bytes = contentOf(userFile(id).toStdString());
    // The chunk size field: 20 bytes into part 2, which follows the 36-byte block header.
    const std::size_t chunk = bytes.find("#SMD CHUNK");
    ASSERT_NE(chunk, std::string::npos);
    bytes.replace(chunk + 36 + 20, 4, "\xff\xff\xff\xf0");
    createFile("user/" + id.toStdString() + PresetDataList::kExtension, bytes);
    presets->reload();

    ASSERT_NE(presets->preset(id), nullptr);
    const int before = value(P::Echo1RevTime);
    EXPECT_FALSE(presetList->recall(kVirtual, id).get());
    EXPECT_EQ(value(P::Echo1RevTime), before);
}

} // namespace

TEST_F(PresetListTest, TheBytesOfAPresetFileReadAsTheFileLoads) {
    const QString good = save(PresetCategoryID::FX1, QStringLiteral("Hall"));
    const std::string whole = contentOf(userFile(good).toStdString());
    std::string foreign = whole;
    foreign.replace(36, 4, "KZ99");
    const std::string refused[] = {whole.substr(0, whole.size() - 5), "garbage", "", foreign};
    const auto bytesOf = [](const std::string& text) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                             text.size());
    };

    PresetData read;
    ASSERT_EQ(PresetDataList::readPreset(bytesOf(whole), read), 0);
    const PresetData* loaded = presets->preset(good);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(read.presetID(), good);
    EXPECT_EQ(read.category(), loaded->category());
    EXPECT_EQ(read.name(), loaded->name());
    EXPECT_EQ(read.origin(), loaded->origin());
    EXPECT_EQ(read.rating(), loaded->rating());
    ASSERT_EQ(read.chunks().size(), loaded->chunks().size());
    EXPECT_EQ(read.chunks()[0]->header(), loaded->chunks()[0]->header());
    for (const std::string& bytes : refused) {
        PresetData none;
        EXPECT_TRUE(Tavo::failed(PresetDataList::readPreset(bytesOf(bytes), none))) << bytes.size();
    }
}
