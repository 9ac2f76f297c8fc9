// The simulated KZ16's receive road: host frames cut, decoded, applied to its memory and
// answered (echo or dump) through the output handler, without a transport.
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/SimulatedKZ16.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using KZ16::Simulator::SimulatedKZ16;
using Bytes = std::vector<std::uint8_t>;

Bytes writeFrame(std::uint16_t index, std::uint16_t channel, std::uint32_t value) {
    KZ16::KZ16WriteParamMessage write;
    write.index = index;
    write.channel = channel;
    write.value = value;
    Bytes frame;
    KZ16::KZ16MessageTranslator().encode(write, frame);
    return frame;
}

// Frames of MicLevel writes, each value different from the one before.
Bytes writeBurst(std::size_t count) {
    Bytes burst;
    for (std::size_t i = 0; i < count; ++i) {
        const Bytes frame =
            writeFrame(KZ16::ParameterIndex::MicLevel, i % 2, static_cast<std::uint32_t>(i % 128));
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    return burst;
}

void runWrites(benchmark::State& state, bool echo) {
    KZ16::Simulator::SimulatorOptions options;
    options.echoWrites = echo;
    SimulatedKZ16 kz16(options);
    std::size_t sent = 0;
    kz16.setOutputHandler([&](std::span<const std::uint8_t> bytes) { sent += bytes.size(); });
    const auto frames = static_cast<std::size_t>(state.range(0));
    const Bytes burst = writeBurst(frames);
    for (auto _ : state) {
        kz16.receive(burst);
    }
    benchmark::DoNotOptimize(sent);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames));
}

// One write per call, as single small transfers bring them; then bursts of a full transfer.
void BM_WritesWithEcho(benchmark::State& state) {
    runWrites(state, true);
}
BENCHMARK(BM_WritesWithEcho)->Arg(1)->Arg(465);

void BM_WritesWithoutEcho(benchmark::State& state) {
    runWrites(state, false);
}
BENCHMARK(BM_WritesWithoutEcho)->Arg(1)->Arg(465);

void BM_SyncDump(benchmark::State& state) {
    SimulatedKZ16 kz16;
    std::size_t sent = 0;
    kz16.setOutputHandler([&](std::span<const std::uint8_t> bytes) { sent += bytes.size(); });
    Bytes request;
    KZ16::KZ16MessageTranslator().encode(KZ16::KZ16SyncRequestMessage{}, request);
    for (auto _ : state) {
        kz16.receive(request);
    }
    benchmark::DoNotOptimize(sent);
    state.SetBytesProcessed(static_cast<std::int64_t>(sent));
}
BENCHMARK(BM_SyncDump);

} // namespace
