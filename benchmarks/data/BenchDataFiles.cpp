#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "Data/PresetDataList.h"
#include "FactoryPresetResources.h"
#include "KZ16/KZ16ParameterDB.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QTemporaryDir& scratch() {
    static const QTemporaryDir folder;
    return folder;
}

// Reads the factory presets from the resources, as the application does at start.
void BM_ReloadFactoryPresets(benchmark::State& state) {
    initFactoryPresetResources();
    PresetDataList presets(QStringLiteral(":KZController/presets"), scratch().filePath("user"));
    for (auto _ : state) {
        presets.reload();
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
        scene.captureFrom(db, QStringLiteral("Scene %1").arg(i), QString(), start.addSecs(i));
        scenes.appendBlock(&scene.block(), false);
    }
    ConsoleFiles files(scratch().filePath("consoles"));
    const QString current = files.folder() + QStringLiteral("/current.kz16");
    for (auto _ : state)
        benchmark::DoNotOptimize(files.saveConsoleFile(QString(), current, &scenes, false, false));
}
BENCHMARK(BM_StoreCurrentConsole)->Arg(1)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
