/*
 * Measures the KZ16 parameter database on three paths: exporting the "Comm" area as a chunk,
 * importing a chunk into it and reporting what changed, and a run of single writes each reported
 * at once. A CountingObserver is registered on the database under test, and its total becomes the
 * per-import counter. The import alternates between the image changedCommImage builds and the
 * export of a fresh database, so each pass moves every value that can move.
 */
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/ParameterIndex.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

namespace P = KZ16::ParameterIndex;
using Tavo::ChangeSource;
using Tavo::ParameterAddress;

// Counts reports and passes each value through DoNotOptimize, so the toInt conversion cannot be
// discarded.
class CountingObserver : public Tavo::IParameterDBObserver {
public:
    void onParameterChanged(const ParameterAddress*, const VVariant& value,
                            const ChangeSource*) override {
        benchmark::DoNotOptimize(value.toInt());
        ++reports;
    }
    std::int64_t reports = 0;
};

// A "Comm" image whose values all differ from the initial ones where their range allows.
std::vector<char> changedCommImage() {
    KZ16::KZ16ParameterDB db;
    const KZ16::MemoryArea* comm = KZ16::findMemoryArea("Comm");
    // A marker entry sets the channel range for the entries after it. Before any marker, entries
    // cover channel 0 alone.
    std::uint16_t first = 0;
    std::uint16_t count = 1;
    for (const KZ16::MemoryAreaEntry& entry : comm->entries) {
        if (entry.isMarker()) {
            first = entry.firstChannel;
            count = entry.channelCount;
            continue;
        }
        const KZ16::ParameterDescriptor* descriptor = KZ16::findDescriptor(entry.index);
        for (std::uint16_t c = first; c < first + count; ++c) {
            // Takes max unless the initial value is already max, then min. For example, initial 0
            // in 0..127 gives 127, and initial 127 gives 0.
            const std::int32_t value =
                descriptor->initial == descriptor->max ? descriptor->min : descriptor->max;
            // Writes into this throwaway database's memory only, which is then exported as the
            // image.
            db.parameterMemory().importWrite(0, value, descriptor, c);
        }
    }
    return db.getChunkData("Comm");
}

void BM_ExportComm(benchmark::State& state) {
    const KZ16::KZ16ParameterDB db;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.getChunkData("Comm"));
    }
}
BENCHMARK(BM_ExportComm);

// The device's bulk dump: import "Comm" and report every changed value to one observer.
// Alternates between two images so that every import changes the whole area.
void BM_ImportCommAndNotify(benchmark::State& state) {
    KZ16::KZ16ParameterDB db;
    CountingObserver observer;
    db.addObserver(&observer);
    // The second image is a fresh database's export, so stepping between the two flips every value
    // the first one changed.
    const std::array images = {changedCommImage(), KZ16::KZ16ParameterDB().getChunkData("Comm")};
    const ChangeSource source{&db, ChangeSource::Bulk};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.setChunkData(images[next], "Comm", &source));
        // Reports are counted over both the import and this call; the counter divides them by the
        // number of imports.
        db.notifyChanges(&source);
        next ^= 1;
    }
    state.counters["reports/import"] = benchmark::Counter(static_cast<double>(observer.reports) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ImportCommAndNotify)->Unit(benchmark::kMicrosecond);

// A burst of single writes as a dragged control makes them, each reported at once.
void BM_SetValueBurst(benchmark::State& state) {
    KZ16::KZ16ParameterDB db;
    CountingObserver observer;
    db.addObserver(&observer);
    const ChangeSource source{&observer, ChangeSource::Device};
    const ParameterAddress level{P::MicLevel, 0};
    std::uint32_t value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            // Steps 1, 2 … 127, 0, so each write differs from the value stored before it.
            value = (value + 1) % 128;
            benchmark::DoNotOptimize(db.setValue(&level, VVariant(value), true, &source));
        }
    }
    // Each iteration is 100 writes.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SetValueBurst)->Unit(benchmark::kMicrosecond);

} // namespace
