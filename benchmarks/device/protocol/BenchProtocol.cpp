// Encoding and decoding of the KZ16 frame mix a live session carries: meter frames, parameter
// writes and a parameter dump, on both ends of the link.
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/DeviceMessageTranslator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Messages = std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>>;

// Each meter frame carries two values per meter, 2 * 55 = 110 in all.
constexpr std::uint32_t MeterCount = 55;
// Payload size of both the device's dump and the host's area replacement.
constexpr std::size_t DumpBytes = 12000;
constexpr int MeterFrames = 200;
// deviceMix pairs a meter frame with a write for the first 200 steps, then sends 300 more writes
// alone.
constexpr int ParamFrames = 500;

Bytes pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Repeatable filler, truncated to a byte: i = 0 gives 7, i = 1 gives 138, i = 2 gives 269
        // mod 256 = 13.
        bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    }
    return bytes;
}

std::unique_ptr<KZ16::KZ16WriteParamMessage> param(int i) {
    auto m = std::make_unique<KZ16::KZ16WriteParamMessage>();
    // Spreads the writes over indices 0..419 in steps of 7, with channels cycling 0..15.
    m->index = static_cast<std::uint16_t>(i * 7 % 420);
    m->channel = i % 16;
    // Only every fifth write has an element. For example, i = 5 gives 5, i = 15 gives 3 and i = 60
    // gives 0.
    m->element = i % 5 == 0 ? i % 12 : 0;
    // Unsigned multiply, so the value wraps modulo 2^32; i = 0 gives 0.
    m->value = static_cast<std::uint32_t>(i * 2654435761u);
    return m;
}

// What a unit sends: its dump after the sync request, then meters with parameter changes.
Messages deviceMix() {
    Messages messages;
    auto dump = std::make_unique<KZ16::KZ16SyncResponseMessage>();
    dump->areaNumber = 1;
    dump->data = pattern(DumpBytes);
    messages.push_back(std::move(dump));
    // Runs to the larger count so both kinds are emitted, giving 1 dump + 200 meter frames + 500
    // writes = 701 messages.
    for (int i = 0; i < std::max(MeterFrames, ParamFrames); ++i) {
        if (i < MeterFrames) {
            auto meters = std::make_unique<KZ16::KZ16MeterDataIndicationMessage>();
            meters->count = MeterCount;
            for (std::uint32_t m = 0; m < 2 * MeterCount; ++m) {
                // The sum is never negative, so the values lie in -900..299.
                meters->values.push_back(static_cast<std::int16_t>((i * 37 + m * 11) % 1200 - 900));
            }
            messages.push_back(std::move(meters));
        }
        if (i < ParamFrames) {
            messages.push_back(param(i));
        }
    }
    return messages;
}

// What the host sends: parameter writes, keep-alives and one area replacement.
Messages hostMix() {
    Messages messages;
    auto area = std::make_unique<KZ16::KZ16WriteParamsMessage>();
    area->areaNumber = 2;
    area->data = pattern(DumpBytes);
    messages.push_back(std::move(area));
    for (int i = 0; i < ParamFrames; ++i) {
        messages.push_back(param(i));
        // Keep-alives at i = 0, 50 … 450, ten in all, for 1 + 500 + 10 = 511 messages.
        if (i % 50 == 0) {
            messages.push_back(std::make_unique<KZ16::KZ16ActiveSenseNotificationMessage>());
        }
    }
    return messages;
}

// Concatenates every encoding into one stream, which serves as decode input or as the byte count
// for a memcpy.
Bytes encodeAll(Tavo::Communication::IMessageTranslator& translator, const Messages& messages) {
    Bytes stream;
    for (const auto& message : messages) {
        translator.encode(*message, stream);
    }
    return stream;
}

void encodeBenchmark(benchmark::State& state, Tavo::Communication::IMessageTranslator& translator,
                     const Messages& messages) {
    Bytes out;
    for (auto _ : state) {
        // Clearing keeps the capacity, so after the first pass encoding does not reallocate;
        // out.size() then matches one pass.
        out.clear();
        for (const auto& message : messages) {
            translator.encode(*message, out);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

// Decodes the stream as it arrives in reads of state.range(0) bytes.
void decodeBenchmark(benchmark::State& state, Tavo::Communication::IMessageTranslator& translator,
                     const Bytes& stream) {
    // The read size is the benchmark argument, and several arguments are registered for the mixed
    // host decode.
    const auto readSize = static_cast<std::size_t>(state.range(0));
    Bytes received;
    // received is kept across reads and iterations; the reserve allows one read plus 20000 bytes
    // already held.
    received.reserve(readSize + 20000);
    Messages messages;
    std::size_t decoded = 0;
    for (auto _ : state) {
        // Feeds the stream in slices. For example, a 1000-byte stream read 512 at a time arrives
        // as 512 and then 488 bytes, because min clamps the end. A read larger than the stream
        // carries it whole.
        for (std::size_t at = 0; at < stream.size(); at += readSize) {
            const auto end = stream.begin() +
                             static_cast<std::ptrdiff_t>(std::min(at + readSize, stream.size()));
            received.insert(received.end(), stream.begin() + static_cast<std::ptrdiff_t>(at), end);
            translator.decode(received, messages);
            // Totals frames over all iterations; the kIsRate counter turns that total into frames
            // per second.
            decoded += messages.size();
            messages.clear();
        }
    }
    benchmark::DoNotOptimize(decoded);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(decoded), benchmark::Counter::kIsRate);
}

void BM_HostEncode(benchmark::State& state) {
    KZ16::KZ16MessageTranslator translator;
    encodeBenchmark(state, translator, hostMix());
}
BENCHMARK(BM_HostEncode);

void BM_HostDecode(benchmark::State& state) {
    KZ16::Simulator::DeviceMessageTranslator device;
    KZ16::KZ16MessageTranslator translator;
    // The host translator decodes what the simulator's translator encodes, so the stream travels
    // the device-to-host direction.
    decodeBenchmark(state, translator, encodeAll(device, deviceMix()));
}
BENCHMARK(BM_HostDecode)->Arg(512)->Arg(10240)->Arg(1 << 20);

void BM_DeviceEncode(benchmark::State& state) {
    KZ16::Simulator::DeviceMessageTranslator translator;
    encodeBenchmark(state, translator, deviceMix());
}
BENCHMARK(BM_DeviceEncode);

void BM_DeviceDecode(benchmark::State& state) {
    KZ16::KZ16MessageTranslator host;
    KZ16::Simulator::DeviceMessageTranslator translator;
    // The opposite direction: host encoding decoded by the simulator's translator.
    decodeBenchmark(state, translator, encodeAll(host, hostMix()));
}
BENCHMARK(BM_DeviceDecode)->Arg(10240);

// The frame kinds of the mix on their own.
void BM_HostDecodeMeters(benchmark::State& state) {
    KZ16::Simulator::DeviceMessageTranslator device;
    Messages meters;
    // Keeps only the meter frames; the dump and writes are dropped with the temporary vector.
    for (auto& message : deviceMix()) {
        if (message->kind() == KZ16::KZ16MeterDataIndicationMessage::Kind) {
            meters.push_back(std::move(message));
        }
    }
    KZ16::KZ16MessageTranslator translator;
    decodeBenchmark(state, translator, encodeAll(device, meters));
}
BENCHMARK(BM_HostDecodeMeters)->Arg(10240);

void BM_HostDecodeWriteParams(benchmark::State& state) {
    KZ16::Simulator::DeviceMessageTranslator device;
    Messages params;
    for (int i = 0; i < ParamFrames; ++i) {
        params.push_back(param(i));
    }
    KZ16::KZ16MessageTranslator translator;
    decodeBenchmark(state, translator, encodeAll(device, params));
}
BENCHMARK(BM_HostDecodeWriteParams)->Arg(10240);

void BM_HostDecodeSyncDump(benchmark::State& state) {
    KZ16::Simulator::DeviceMessageTranslator device;
    Messages dump;
    // The front of deviceMix is the sync response holding the 12000-byte dump; the rest is
    // dropped.
    dump.push_back(std::move(deviceMix().front()));
    KZ16::KZ16MessageTranslator translator;
    decodeBenchmark(state, translator, encodeAll(device, dump));
}
BENCHMARK(BM_HostDecodeSyncDump)->Arg(10240);

void BM_HostEncodeWriteParam(benchmark::State& state) {
    KZ16::KZ16MessageTranslator translator;
    Messages params;
    for (int i = 0; i < ParamFrames; ++i) {
        params.push_back(param(i));
    }
    encodeBenchmark(state, translator, params);
}
BENCHMARK(BM_HostEncodeWriteParam);

// The codec beside memcpy of the same bytes, timed in turn in each iteration: counters
// codec_ns and memcpy_ns per pass over the frames.
using Clock = std::chrono::steady_clock;

// Fractional nanoseconds, so per-pass averages keep their precision.
double nanosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Both totals are averaged per iteration; the reported bytes are one stream per iteration.
void reportAgainstMemcpy(benchmark::State& state, double codec, double copy, std::size_t bytes) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["codec_ns"] = codec / iterations;
    state.counters["memcpy_ns"] = copy / iterations;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_HostEncodeAgainstMemcpy(benchmark::State& state) {
    KZ16::KZ16MessageTranslator translator;
    const Messages messages = hostMix();
    // Encoded once outside the loop, only to give memcpy its source and size.
    const Bytes stream = encodeAll(translator, messages);
    Bytes out;
    // Reserved up front so the timed encoding does not reallocate on the first pass either.
    out.reserve(stream.size());
    Bytes copy(stream.size());
    double codec = 0, memcpyTime = 0;
    for (auto _ : state) {
        // The codec and memcpy are timed separately within the same iteration. The benchmark's own
        // time covers both, while the counters split them.
        auto start = Clock::now();
        out.clear();
        for (const auto& message : messages) {
            translator.encode(*message, out);
        }
        benchmark::DoNotOptimize(out.data());
        codec += nanosecondsSince(start);
        start = Clock::now();
        std::memcpy(copy.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(copy.data());
        // Keeps the copy from being removed as a dead store.
        benchmark::ClobberMemory();
        memcpyTime += nanosecondsSince(start);
    }
    reportAgainstMemcpy(state, codec, memcpyTime, stream.size());
}
BENCHMARK(BM_HostEncodeAgainstMemcpy);

void BM_HostDecodeAgainstMemcpy(benchmark::State& state) {
    KZ16::Simulator::DeviceMessageTranslator device;
    KZ16::KZ16MessageTranslator translator;
    const Bytes stream = encodeAll(device, deviceMix());
    Bytes received;
    received.reserve(stream.size());
    Bytes copy(stream.size());
    Messages messages;
    double codec = 0, memcpyTime = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // Refilling received is counted in the codec time, since decode receives the whole stream
        // in a single call each pass.
        received.assign(stream.begin(), stream.end());
        translator.decode(received, messages);
        benchmark::DoNotOptimize(messages.data());
        messages.clear();
        codec += nanosecondsSince(start);
        start = Clock::now();
        std::memcpy(copy.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        memcpyTime += nanosecondsSince(start);
    }
    reportAgainstMemcpy(state, codec, memcpyTime, stream.size());
}
BENCHMARK(BM_HostDecodeAgainstMemcpy);

} // namespace
