/*
 * Times the data files of the controller: reloading the factory presets, saving and loading
 * console files of scenes, user presets, and sound-pad sets built over the virtual device. Most
 * benchmarks pair the operation with an anchor that reads or writes the same bytes with plain file
 * calls (readFolder, writeFiles). Each iteration times both with a steady clock, and report turns
 * the sums into per-iteration counters. Every scratch folder lies in one temporary directory
 * shared by all benchmarks of the run, so each benchmark picks its own subfolder name.
 */
#include "AudioKit/AudioClip.h"
#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "Data/PresetData.h"
#include "Data/PresetDataList.h"
#include "Data/SoundPadFileData.h"
#include "Data/SoundPadFileDataList.h"
#include "FactoryPresetResources.h"
#include "KZ16/DeviceEnvironment.h"
#include "KZ16/DeviceHost.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "SoundPadIO/SoundData.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <memory>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

const QTemporaryDir& scratch() {
    // Built on first use and, as a QTemporaryDir, removed with its contents when the program
    // exits.
    static const QTemporaryDir folder;
    return folder;
}

// Reads the factory presets from the resources, as the application does at start.
void BM_ReloadFactoryPresets(benchmark::State& state) {
    // The resources must be registered before the list can read the ":KZController/presets" path.
    initFactoryPresetResources();
    PresetDataList presets(QStringLiteral(":KZController/presets"), scratch().filePath("user"));
    for (auto _ : state) {
        presets.reload();
        // DoNotOptimize keeps the list's result alive, so the reload's work cannot be dropped.
        benchmark::DoNotOptimize(presets.presetIDs(-1).size());
    }
}
BENCHMARK(BM_ReloadFactoryPresets)->Unit(benchmark::kMillisecond);

// Writes a console of n scenes to the current console file, then lists the folder.
void BM_StoreCurrentConsole(benchmark::State& state) {
    const KZ16::KZ16ParameterDB db;
    ConsoleDataList scenes;
    const QDateTime start(QDate(2024, 1, 1), QTime(12, 0));
    for (int i = 0; i < state.range(0); ++i) {
        ConsoleData scene;
        // Scenes are captured from a default parameter database, with timestamps one second apart.
        scene.captureFrom(db, QStringLiteral("Scene %1").arg(i), QString(), start.addSecs(i));
        scenes.appendBlock(&scene.block(), false);
    }
    ConsoleFiles files(scratch().filePath("consoles"));
    const QString current = files.folder() + QStringLiteral("/current.kz16");
    for (auto _ : state)
        benchmark::DoNotOptimize(files.saveConsoleFile(QString(), current, &scenes, false, false));
}
// Consoles of 1, 20 and 100 scenes.
BENCHMARK(BM_StoreCurrentConsole)->Arg(1)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// --- Loads and saves of realistic sizes beside reading or writing the same bytes ---
// Each iteration times the operation and then its anchor; counters in milliseconds.

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The bytes of every file of the folder, read whole.
qint64 readFolder(const QString& folder) {
    qint64 bytes = 0;
    // Files that fail to open are skipped; only the byte count is kept.
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return bytes;
}

// Writes each of contents to a file of the folder as the data files are written: atomically,
// on the disk before the new file replaces the old.
void writeFiles(const QString& folder, const std::vector<QByteArray>& contents) {
    // The folder is created on every call, so the first write into it needs no setup.
    QDir().mkpath(folder);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        QSaveFile file(folder + QStringLiteral("/anchor-%1").arg(i));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(contents[i]);
            // The Qt buffer is flushed to the descriptor before fsync, and fsync comes before
            // commit, so the new content is on the disk before it replaces the old file.
            file.flush();
            ::fsync(file.handle());
            file.commit();
        }
    }
}

std::vector<QByteArray> contentsOf(const QString& folder, const QString& filter) {
    std::vector<QByteArray> contents;
    // The filter is a name pattern, and files are read in QDir's default name order.
    for (const QString& name : QDir(folder).entryList({filter}, QDir::Files)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            contents.push_back(file.readAll());
    }
    return contents;
}

void report(benchmark::State& state, const char* figure, double figureMs, const char* anchor,
            double anchorMs) {
    const auto iterations = double(state.iterations());
    // Totals are divided by the iteration count: 300 ms over 3 iterations gives 100.
    state.counters[figure] = figureMs / iterations;
    state.counters[anchor] = anchorMs / iterations;
}

constexpr int kScenes = 100;
constexpr int kPresets = 100;

std::unique_ptr<ConsoleDataList> sceneList(const KZ16::KZ16ParameterDB& db) {
    auto scenes = std::make_unique<ConsoleDataList>();
    const QDateTime start(QDate(2024, 1, 1), QTime(12, 0));
    for (int i = 0; i < kScenes; ++i) {
        ConsoleData scene;
        scene.captureFrom(db, QStringLiteral("Scene %1").arg(i), QString(), start.addSecs(i));
        scenes->appendBlock(&scene.block(), false);
    }
    return scenes;
}

// A console file of 100 scenes.
void BM_SaveScenes(benchmark::State& state) {
    const KZ16::KZ16ParameterDB db;
    const auto scenes = sceneList(db);
    ConsoleFiles files(scratch().filePath("scenes"));
    const QString name = QStringLiteral("hundred.kz16");
    // One save ahead of the loop gives the anchor the exact bytes the real save writes.
    files.saveConsoleFile(files.folder(), name, scenes.get(), false, false);
    // The file name serves as the filter, so only that one file is collected.
    const std::vector<QByteArray> bytes = contentsOf(files.folder(), name);
    double save = 0, write = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // A non-zero result counts as a failure and ends the benchmark.
        if (files.saveConsoleFile(files.folder(), name, scenes.get(), false, false) != 0) {
            state.SkipWithError("the console file was not written");
            return;
        }
        save += millisecondsSince(start);
        start = Clock::now();
        writeFiles(scratch().filePath("scene-anchor"), bytes);
        write += millisecondsSince(start);
    }
    report(state, "save_ms", save, "write_ms", write);
}
BENCHMARK(BM_SaveScenes)->Unit(benchmark::kMillisecond);

void BM_LoadScenes(benchmark::State& state) {
    const KZ16::KZ16ParameterDB db;
    ConsoleFiles files(scratch().filePath("scenes-load"));
    const QString name = QStringLiteral("hundred.kz16");
    // The temporary scene list lives only until the end of this statement; the loop reads from the
    // file alone.
    files.saveConsoleFile(files.folder(), name, sceneList(db).get(), false, false);
    ConsoleDataList loaded;
    double load = 0, read = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (files.loadConsoleFile(files.folder(), name, &loaded) != 0) {
            state.SkipWithError("the console file did not load");
            return;
        }
        load += millisecondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(readFolder(files.folder()));
        read += millisecondsSince(start);
    }
    report(state, "load_ms", load, "read_ms", read);
}
BENCHMARK(BM_LoadScenes)->Unit(benchmark::kMillisecond);

std::vector<std::unique_ptr<PresetData>> presetSet(const KZ16::KZ16ParameterDB& db) {
    std::vector<std::unique_ptr<PresetData>> presets;
    for (int i = 0; i < kPresets; ++i) {
        auto preset = std::make_unique<PresetData>();
        // Each preset gets a fresh UUID, and the third argument cycles through 0 to 9.
        preset->createFrom(QUuid::createUuid(), db, i % 10, QStringLiteral("Preset %1").arg(i),
                           false);
        presets.push_back(std::move(preset));
    }
    return presets;
}

// Each of 100 user presets saved to its own file; counters per preset, as the user saves them.
void BM_SavePresets(benchmark::State& state) {
    initFactoryPresetResources();
    const KZ16::KZ16ParameterDB db;
    const auto presets = presetSet(db);
    const QString folder = scratch().filePath("presets-save");
    PresetDataList list(QStringLiteral(":KZController/presets"), folder);
    // The presets are saved once before timing so that contentsOf finds every preset file for the
    // anchor.
    for (const auto& preset : presets)
        list.savePreset(folder, preset.get(), false);
    const std::vector<QByteArray> bytes =
        contentsOf(folder, QStringLiteral("*") + PresetDataList::kExtension);
    double save = 0, write = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (const auto& preset : presets) {
            if (list.savePreset(folder, preset.get(), false) != 0) {
                state.SkipWithError("a preset was not written");
                return;
            }
        }
        save += millisecondsSince(start);
        start = Clock::now();
        writeFiles(scratch().filePath("preset-anchor"), bytes);
        write += millisecondsSince(start);
    }
    // Per preset: 500 ms for one iteration of 100 saves gives 5 ms.
    report(state, "save_ms", save / kPresets, "write_ms", write / kPresets);
}
BENCHMARK(BM_SavePresets)->Unit(benchmark::kMillisecond);

// The factory presets and 100 user presets, read afresh.
void BM_LoadPresets(benchmark::State& state) {
    initFactoryPresetResources();
    const KZ16::KZ16ParameterDB db;
    const QString folder = scratch().filePath("presets-load");
    PresetDataList list(QStringLiteral(":KZController/presets"), folder);
    // The temporary vector lasts through the loop, and the presets are only needed long enough to
    // be written.
    for (const auto& preset : presetSet(db))
        list.savePreset(folder, preset.get(), false);
    double load = 0, read = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        list.reload();
        benchmark::DoNotOptimize(list.presetIDs(-1).size());
        load += millisecondsSince(start);
        start = Clock::now();
        // The anchor reads both folders the reload reads: the user folder and the factory
        // resources.
        benchmark::DoNotOptimize(readFolder(folder) +
                                 readFolder(QStringLiteral(":KZController/presets")));
        read += millisecondsSince(start);
    }
    // Checked once after timing, because at least the 100 user presets must be listed.
    if (list.presetIDs(-1).size() < kPresets)
        state.SkipWithError("the user presets did not load");
    report(state, "load_ms", load, "read_ms", read);
}
BENCHMARK(BM_LoadPresets)->Unit(benchmark::kMillisecond);

// --- Sound-pad files: nine pad sets, as many as the list adds, over the virtual device ---

constexpr int kPadSets = SoundPadFileDataList::kMaxAddedEntries;
// Each pad of a set holds five seconds of 48 kHz 16-bit mono.
constexpr int kPadSeconds = 5;

// The device environment's virtual device, whose pad parameters the pad sets take.
struct VirtualDevice {
    // The host member is built before this body runs, so before the environment starts; the
    // destructor sends posted events before the host is destroyed.
    VirtualDevice() { KZ16::DeviceEnvironment::instance().start(nullptr, nullptr); }
    ~VirtualDevice() { QCoreApplication::sendPostedEvents(); }
    KZ16::DeviceHost host{KZ16::DeviceHost::inProcessEndpoints()};
};

// Six pads' sounds, different in every pad.
struct PadSounds {
    // Owns the sounds, and list holds raw QObject pointers to them, which stay valid as long as
    // pads does.
    std::vector<std::unique_ptr<SoundPadIO::SoundData>> pads;
    QVariantList list;

    PadSounds() {
        QAudioFormat format;
        format.setChannelCount(1);
        format.setSampleRate(48000);
        format.setSampleFormat(QAudioFormat::Int16);
        for (int pad = 0; pad < SoundPadFileData::kPadCount; ++pad) {
            // 5 s × 48,000 frames × 2 bytes gives 480,000 bytes per pad.
            QByteArray pcm(kPadSeconds * 48000 * 2, Qt::Uninitialized);
            for (qsizetype i = 0; i < pcm.size(); ++i)
                pcm[i] = char((i * (pad + 3)) >> 4);
            auto sound = std::make_unique<SoundPadIO::SoundData>();
            sound->setClip(AudioKit::AudioClip(pcm, format));
            // The pointer is taken before the move; moving the unique_ptr leaves the object where
            // it is.
            list.append(QVariant::fromValue<QObject*>(sound.get()));
            pads.push_back(std::move(sound));
        }
    }
};

const QString virtualDeviceID = QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);

// Adds the nine pad sets to the list's empty folder; false when one is not written.
bool addPadSets(SoundPadFileDataList& list, const PadSounds& sounds) {
    for (int i = 0; i < kPadSets; ++i)
        if (!list.addSoundPadFileData(virtualDeviceID, QStringLiteral("Pad set %1").arg(i),
                                      sounds.list)
                 .get())
            return false;
    return true;
}

// Nine pad sets saved into an empty folder, as the user adds them one by one; counters per
// pad set.
void BM_SavePadSets(benchmark::State& state) {
    const VirtualDevice device;
    const PadSounds sounds;
    const QString folder = scratch().filePath("padsets-save");
    QDir().mkpath(folder);
    SoundPadFileDataList list;
    list.setSoundPadFileDir(folder);
    std::vector<QByteArray> bytes;
    double save = 0, write = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!addPadSets(list, sounds)) {
            state.SkipWithError("a pad set was not written");
            return;
        }
        save += millisecondsSince(start);
        state.PauseTiming();
        // Collected only on the first iteration, from the files that the first adds wrote.
        if (bytes.empty())
            bytes = contentsOf(folder, QStringLiteral("*.kz16pad"));
        // Removing every set, untimed, lets each iteration add into an empty list again.
        while (list.count() > 0)
            list.removeSoundPadFileData(0).get();
        state.ResumeTiming();
        start = Clock::now();
        writeFiles(scratch().filePath("padset-anchor"), bytes);
        write += millisecondsSince(start);
    }
    // Per pad set: both sums are divided by kPadSets.
    report(state, "save_ms", save / kPadSets, "write_ms", write / kPadSets);
}
BENCHMARK(BM_SavePadSets)->Unit(benchmark::kMillisecond);

// The folder of nine pad sets listed afresh, and the sounds of every set read back.
void BM_LoadPadSets(benchmark::State& state) {
    const VirtualDevice device;
    const QString folder = scratch().filePath("padsets-load");
    // Starting from an empty folder leaves exactly the sets written below.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        const PadSounds sounds;
        SoundPadFileDataList list;
        list.setSoundPadFileDir(folder);
        if (!addPadSets(list, sounds)) {
            state.SkipWithError("a pad set was not written");
            return;
        }
    }
    SoundPadFileDataList list;
    double load = 0, read = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // Setting the folder each iteration makes the list read it afresh.
        list.setSoundPadFileDir(folder);
        int sounds = 0;
        for (int i = 0; i < list.count(); ++i) {
            const QVariantList data = list.soundDataList(i);
            sounds += int(data.size());
            for (const QVariant& sound : data)
                delete sound.value<QObject*>();
        }
        load += millisecondsSince(start);
        // kPadSets sets times kPadCount sounds each are expected.
        if (list.count() != kPadSets || sounds != kPadSets * SoundPadFileData::kPadCount) {
            state.SkipWithError("the pad sets did not load");
            return;
        }
        start = Clock::now();
        benchmark::DoNotOptimize(readFolder(folder));
        read += millisecondsSince(start);
    }
    report(state, "load_ms", load, "read_ms", read);
}
BENCHMARK(BM_LoadPadSets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application object exists for the whole run, before any Qt object of the benchmarks is
    // made.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
