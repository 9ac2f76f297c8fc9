// Every kind of save killed (SIGKILL, as a crash or a power cut would) at random moments: this
// program, started again as a child, saves one kind of file in a loop, switching between two
// versions, and is killed after a random short delay; then the file must hold one version or
// the other, whole and readable, never a mixture and never an empty file.
//
// Child mode: KillDuringSaveTest --save-in-a-loop <kind> <folder>. It writes version 0, prints
// "ready" on its output, then saves versions 1, 0, 1, ... until it is killed.

#include "AudioKit/AudioClip.h"
#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "Data/CurrentSceneFile.h"
#include "Data/PresetData.h"
#include "Data/PresetDataList.h"
#include "Data/SoundPadFileData.h"
#include "KZ16/DeviceEnvironment.h"
#include "KZ16/DeviceHost.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/ParameterIndex.h"
#include "PresetManagement/PresetCategoryMask.h"
#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/SoundDataList.h"
#include "Tavo/ParameterAddress.h"
#include "TempDirectory.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace {

namespace P = KZ16::ParameterIndex;
using SoundPadIO::SoundData;
using SoundPadIO::SoundDataList;

// The first argument that makes main run the child instead of the tests.
constexpr char ChildMode[] = "--save-in-a-loop";
const QString Virtual = QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);

// One value per kind of save; each is a test parameter and a child argument.
enum class Save { CurrentScene, ConsoleFile, Preset, PadSound, PadSet };

// The same names serve as child arguments and test names. main maps them back with this function,
// so both sides always agree.
const char* nameOf(Save save) {
    switch (save) {
    case Save::CurrentScene:
        return "CurrentScene";
    case Save::ConsoleFile:
        return "ConsoleFile";
    case Save::Preset:
        return "Preset";
    case Save::PadSound:
        return "PadSound";
    case Save::PadSet:
        return "PadSet";
    }
    return "";
}

// What tells the two versions apart.
constexpr std::array<int, 2> Pans{-20, 30};
const std::array<QString, 2> Names{QStringLiteral("Version A"), QStringLiteral("Version B")};
// Version 0 has two scenes and version 1 three, so the count alone tells them apart on reading.
constexpr std::array<int, 2> SceneCounts{2, 3};

// A pad sound of a few write calls, six of them in a pad set.
QByteArray padBytes(int version) {
    // Version 0 is 40000 bytes and version 1 is 40002, both whole 16-bit samples. Each byte is i ×
    // (version + 3) masked to 8 bits, so byte 1 is 3 in one version and 4 in the other.
    QByteArray bytes(40000 + 2 * version, char(0));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * (version + 3)) & 0xFF);
    return bytes;
}

// Mono 16-bit samples at 48 kHz, matching the even byte counts of padBytes.
QAudioFormat padFormat() {
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

std::unique_ptr<SoundData> padSound(int version) {
    auto sound = std::make_unique<SoundData>();
    sound->setClip(AudioKit::AudioClip(padBytes(version), padFormat()));
    return sound;
}

// Finds the virtual device in the environment's registry and returns its parameter database. It
// needs the environment started, as saveInALoop does first.
KZ16::KZ16ParameterDB& virtualDB() {
    return Tavo::device_pointer_cast<KZ16::KZ16VirtualDevice>(
               KZ16::DeviceEnvironment::instance().registry()->findDevice(
                   KZ16::KZ16VirtualDevice::DeviceId))
        ->db();
}

void setPan(KZ16::KZ16ParameterDB& db, int pan) {
    const Tavo::ParameterAddress address{P::MicPan, 0};
    db.setValue(&address, VVariant(std::int32_t(pan)), true, nullptr);
}

int panOf(const KZ16::KZ16ParameterDB& db) {
    const Tavo::ParameterAddress address{P::MicPan, 0};
    return db.getValue(&address).toInt();
}

// Creates the folder, ignoring the result, and returns its path.
QString subfolder(const QString& folder, const char* name) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    QDir().mkpath(path);
    return path;
}

// --- The child: one kind of save, over and over ---

// Saves version 0 once, says so, then alternates until killed. Returns only on failure.
int saveInALoop(Save save, const QString& folder) {
    // The host is made and the environment started before virtualDB looks the device up.
    KZ16::DeviceHost host{KZ16::DeviceHost::inProcessEndpoints()};
    KZ16::DeviceEnvironment::instance().start(nullptr, nullptr);
    KZ16::KZ16ParameterDB& db = virtualDB();

    // The lambdas below capture these locals by reference. They stay valid because the loop never
    // leaves this function until a save fails.
    std::function<bool(int)> saveVersion;
    ConsoleDataList scenes[2];
    ConsoleFiles consoleFiles(subfolder(folder, "consoles"));
    const QString presets = subfolder(folder, "presets");
    PresetDataList presetList(subfolder(folder, "factory"), presets);
    PresetData* preset = nullptr;
    SoundDataList pads(subfolder(folder, "soundpad"));
    std::array<std::unique_ptr<SoundData>, 2> sounds{padSound(0), padSound(1)};
    std::vector<std::unique_ptr<SoundData>> setSounds;
    std::array<QVariantList, 2> setLists;

    switch (save) {
    case Save::CurrentScene:
        saveVersion = [&](int version) {
            setPan(db, Pans[version]);
            return CurrentSceneFile::store(folder + QStringLiteral("/current.scene"), db);
        };
        break;
    case Save::ConsoleFile:
        // Both scene lists are built once, before any save. Version 0 is pans 0 and 10, and
        // version 1 is -30, -20 and -10, so each save only writes the file. A failed setup returns
        // 2.
        for (int version = 0; version < 2; ++version) {
            for (int scene = 0; scene < SceneCounts[version]; ++scene) {
                setPan(db, 10 * scene - 30 * version);
                const QString title = QStringLiteral("Scene %1.%2").arg(version).arg(scene);
                if (Tavo::failed(scenes[version].addConsoleData(Virtual, title, title)))
                    return 2;
            }
        }
        saveVersion = [&](int version) {
            return Tavo::succeeded(
                consoleFiles.saveConsoleFile(consoleFiles.folder(), QStringLiteral("show.kz16"),
                                             &scenes[version], false, version == 1));
        };
        break;
    case Save::Preset:
        // The preset of the child before, or a new one.
        presetList.reload();
        if (presetList.presetIDs(PresetManagement::PresetCategoryMask::All).isEmpty() &&
            Tavo::failed(presetList.createPreset(Virtual, 0, Names[0], false)))
            return 2;
        preset = presetList.preset(
            presetList.presetIDs(PresetManagement::PresetCategoryMask::All).value(0));
        if (preset == nullptr)
            return 2;
        // Each save renames the preset, captures the device into it and writes it, so the name
        // marks the version.
        saveVersion = [&](int version) {
            return Tavo::succeeded(preset->setName(Names[version])) &&
                   Tavo::succeeded(preset->captureFromDevice(Virtual, 0)) &&
                   Tavo::succeeded(presetList.savePreset(presets, preset, false));
        };
        break;
    case Save::PadSound:
        saveVersion = [&](int version) {
            // Each save writes one version's sound to pad 0.
            return pads.apply(0, sounds[version].get());
        };
        break;
    case Save::PadSet:
        // Each version gets kPadCount sounds of its own. setSounds owns them and setLists hands
        // them on as QObject pointers.
        for (int version = 0; version < 2; ++version) {
            for (int pad = 0; pad < SoundPadFileData::kPadCount; ++pad) {
                setSounds.push_back(padSound(version));
                setLists[version].append(QVariant::fromValue<QObject*>(setSounds.back().get()));
            }
        }
        // Every save creates a new set in the sets folder, titled with the version's name.
        saveVersion = [&](int version) {
            SoundPadFileData set;
            return Tavo::succeeded(set.createFromDevice(subfolder(folder, "sets"), Virtual,
                                                        Names[version], setLists[version]));
        };
        break;
    }

    // Version 0 is saved before ready is printed. The flush pushes the line through the pipe so
    // the parent can start its timer.
    if (!saveVersion(0))
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    // round % 2 gives versions 1, 0, 1 and so on. The loop ends only when a save fails, with exit
    // code 4.
    for (int round = 1;; ++round) {
        if (!saveVersion(round % 2))
            return 4;
    }
}

// --- The parent: what a killed save left ---

class KillDuringSaveTest : public TempDirectory, public ::testing::WithParamInterface<Save> {
protected:
    // One QCoreApplication is built on first use and kept for the whole process, since Qt allows
    // only one per process.
    static QCoreApplication& application() {
        static int argc = 1;
        static char name[] = "data_kill_during_save_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* instance = new QCoreApplication(argc, argv);
        return *instance;
    }

    void SetUp() override {
        TempDirectory::SetUp();
        application();
        // Each test's own temporary folder, so no round sees files from another kind of save.
        files = QString::fromStdString(path("files"));
        ASSERT_TRUE(QDir().mkpath(files));
    }

    // Starts a child saving in a loop, kills it after delay once it is ready, and waits for it.
    void killAfter(std::chrono::microseconds delay) {
        // The child is this same executable in child mode. Its error output goes to the parent's,
        // so child failures show up in the test log.
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(
            QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(ChildMode), QString::fromLatin1(nameOf(GetParam())), files});
        ASSERT_TRUE(child.waitForStarted());
        // Waits up to 10 seconds per read until the whole first line has arrived.
        while (!child.canReadLine()) {
            ASSERT_TRUE(child.waitForReadyRead(10000)) << "the child never saved its first file";
        }
        ASSERT_EQ(child.readLine(), QByteArray("ready\n"));
        std::this_thread::sleep_for(delay);
        // A child that has already exited, with code 2, 3 or 4, failed a save rather than being
        // killed.
        ASSERT_EQ(child.state(), QProcess::Running) << "the child stopped saving";
        // On Unix, QProcess::kill sends SIGKILL, which the child cannot catch, so the exit counts
        // as a crash.
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    }

    // The version the files hold, after checking that each one reads whole; -1 when not.
    int versionOnDisk() const {
        switch (GetParam()) {
        case Save::CurrentScene: {
            KZ16::KZ16ParameterDB db;
            if (!CurrentSceneFile::restore(files + QStringLiteral("/current.scene"), db))
                return -1;
            return versionOfPan(panOf(db));
        }
        case Save::ConsoleFile: {
            ConsoleFiles reader(files + QStringLiteral("/consoles"));
            ConsoleDataList scenes;
            if (Tavo::failed(
                    reader.loadConsoleFile(reader.folder(), QStringLiteral("show.kz16"), &scenes)))
                return -1;
            const int count = int(scenes.list().size());
            // Two scenes mean version 0, three mean version 1, and any other count means a mixed
            // or damaged file.
            return count == SceneCounts[0] ? 0 : count == SceneCounts[1] ? 1 : -1;
        }
        case Save::Preset: {
            PresetDataList presets(files + QStringLiteral("/factory"),
                                   files + QStringLiteral("/presets"));
            presets.reload();
            const QStringList ids = presets.presetIDs(PresetManagement::PresetCategoryMask::All);
            // More or fewer than one preset means a save added a file or lost the one it had.
            if (ids.size() != 1)
                return -1;
            PresetData* preset = presets.preset(ids.front());
            const int version = Names.at(0) == preset->name()   ? 0
                                : Names.at(1) == preset->name() ? 1
                                                                : -1;
            // Its settings read whole.
            KZ16::KZ16ParameterDB db;
            // The preset must also recall into a fresh database, proving its settings chunk reads
            // whole.
            return version >= 0 && Tavo::succeeded(preset->recallInto(db)) ? version : -1;
        }
        case Save::PadSound: {
            SoundDataList pads(files + QStringLiteral("/soundpad"));
            SoundData sound;
            // Anything but Read means the pad file is missing or damaged.
            if (pads.read(0, sound) != SoundDataList::PadFile::Read)
                return -1;
            const QByteArray& bytes = sound.pcm()->data();
            return bytes == padBytes(0) ? 0 : bytes == padBytes(1) ? 1 : -1;
        }
        case Save::PadSet:
            return padSetsVersion();
        }
        return -1;
    }

    // -20 means version 0, 30 means version 1, and any other pan means neither.
    static int versionOfPan(int pan) { return pan == Pans[0] ? 0 : pan == Pans[1] ? 1 : -1; }

    // Every pad set in the folder reads whole with six sounds of one version; the version of
    // the last one read (each save names its file by title and time, so both may be there).
    int padSetsVersion() const {
        const QString sets = files + QStringLiteral("/sets");
        const QStringList names = QDir(sets).entryList({QStringLiteral("*.kz16pad")});
        if (names.isEmpty())
            return -1;
        int version = -1;
        for (const QString& file : names) {
            SoundPadFileData set;
            QByteArray params;
            QString chunk;
            QList<QByteArray> waves;
            if (Tavo::failed(set.load(sets, file)) ||
                Tavo::failed(set.readPadParams(params, chunk)) || params.isEmpty() ||
                Tavo::failed(set.readPadWaves(waves)))
                return -1;
            version = Names.at(0) == set.title() ? 0 : Names.at(1) == set.title() ? 1 : -1;
            const QVariantList sounds = set.soundDataList();
            if (version < 0 || sounds.size() != SoundPadFileData::kPadCount)
                return -1;
            for (const QVariant& item : sounds) {
                // The unique_ptr takes ownership of each sound the list hands out, so it is
                // deleted after the comparison.
                std::unique_ptr<SoundData> sound(qobject_cast<SoundData*>(item.value<QObject*>()));
                if (!sound || sound->pcm()->data() != padBytes(version))
                    return -1;
            }
        }
        return version;
    }

    // No file the program lists is empty.
    void expectNoEmptyFile() const {
        for (const QString& sub :
             {QStringLiteral("consoles/*.kz16"), QStringLiteral("presets/*.kz16preset"),
              QStringLiteral("soundpad/*.wav"), QStringLiteral("sets/*.kz16pad"),
              QStringLiteral("current.scene")}) {
            const QFileInfo pattern(files + QLatin1Char('/') + sub);
            for (const QFileInfo& file :
                 QDir(pattern.path()).entryInfoList({pattern.fileName()}, QDir::Files))
                EXPECT_GT(file.size(), 0) << file.filePath().toStdString();
        }
    }

    QString files; // where the child saves
};

// The KZ16_KILL_ROUNDS variable sets the rounds per kind, at least 1. A non-number gives 0 and so
// 1; with no variable the default is 8.
int rounds() {
    const char* rounds = std::getenv("KZ16_KILL_ROUNDS");
    return rounds != nullptr ? std::max(1, std::atoi(rounds)) : 8;
}

TEST_P(KillDuringSaveTest, TheFileHoldsThePreviousVersionOrTheNewOneWhole) {
    // Seeded per kind, so each kind gets the same delays on every run.
    std::mt19937 random(static_cast<unsigned>(GetParam()) + 27);
    // Delays range from 0 to 20000 microseconds, so kills fall within 20 ms of ready.
    std::uniform_int_distribution<int> delay(0, 20000);
    std::array<int, 2> seen{0, 0};
    for (int round = 0; round < rounds(); ++round) {
        SCOPED_TRACE(round);
        killAfter(std::chrono::microseconds(delay(random)));
        const int version = versionOnDisk();
        ASSERT_GE(version, 0) << "the killed save left a damaged or mixed file";
        // Counts how often each version survived; the counts go into the test report as
        // properties.
        ++seen[std::size_t(version)];
        expectNoEmptyFile();
    }
    RecordProperty("version_a", seen[0]);
    RecordProperty("version_b", seen[1]);
}

INSTANTIATE_TEST_SUITE_P(EverySave, KillDuringSaveTest,
                         ::testing::Values(Save::CurrentScene, Save::ConsoleFile, Save::Preset,
                                           Save::PadSound, Save::PadSet),
                         [](const ::testing::TestParamInfo<Save>& info) {
                             // Test names are the kind names, for example
                             // EverySave/KillDuringSaveTest.TheFileHoldsThePreviousVersionOrTheNewOneWhole/Preset.
                             return std::string(nameOf(info.param));
                         });

} // namespace

int main(int argc, char** argv) {
    // Child mode needs exactly three arguments after the program name. It builds its own
    // application, and an unknown kind exits with 1.
    if (argc == 4 && std::string(argv[1]) == ChildMode) {
        QCoreApplication application(argc, argv);
        for (Save save :
             {Save::CurrentScene, Save::ConsoleFile, Save::Preset, Save::PadSound, Save::PadSet}) {
            if (std::string(argv[2]) == nameOf(save))
                return saveInALoop(save, QString::fromLocal8Bit(argv[3]));
        }
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
