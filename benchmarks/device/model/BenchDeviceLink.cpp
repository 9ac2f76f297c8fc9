// The device link end to end through the driver stand-in's in-process endpoint: database
// writes travelling as WriteParam frames into a simulated KZ16's memory, and the unit's
// dump decoded, imported and reported.
#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16SyncRequestMessage.h"
#include "KZ16/KZ16UsbIds.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/ParameterDescriptor.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/ParameterSynchronizer.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "KZ16/Simulator/SimulatedKZ16.h"
#include "TavoUsbBulkLib/UsbBulkLibDeviceInfo.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

namespace P = KZ16::ParameterIndex;
using namespace std::chrono_literals;
using KZ16::Simulator::SimulatedKZ16;
using Tavo::ParameterAddress;

constexpr auto Patience = 10s;

// The anchors: a full-speed USB link carries one bulk transfer per 1 ms frame, at most 19
// packets of 64 bytes in it.
constexpr double WireFramesPerSecond = 1000;
constexpr double WireBytesPerSecond = 19 * 64 * WireFramesPerSecond;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "bench_device_link";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

UsbBulkStandIn::DeviceDescription unitDescription(const char* name) {
    UsbBulkStandIn::DeviceDescription description;
    description.name = name;
    description.vendorId = KZ16::KZ16UsbIds::VendorId;
    description.productId = KZ16::KZ16UsbIds::ProductId;
    return description;
}

// A KZ16Device connected to a simulated unit through the in-process endpoint.
class Link {
public:
    explicit Link(bool echoWrites) {
        application();
        KZ16::Simulator::SimulatorOptions options;
        options.echoWrites = echoWrites;
        unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(
            endpoint, unitDescription("KZ16 bench"), options);
        USBBULK::UsbBulkProxy::instance().initialize();
        std::vector<USBBULK::UsbBulkDeviceEntry> entries;
        USBBULK::UsbBulkProxy::instance().deviceList(entries);
        const TavoUsbBulkLib::UsbBulkLibDeviceInfo info(entries.at(0));
        device = std::make_unique<KZ16::KZ16Device>(info.deviceId, info, nullptr, nullptr,
                                                    &application());
        unit->kz16().waitForReceived(KZ16::KZ16SyncRequestMessage::Kind, 1, Patience);
    }
    ~Link() {
        device.reset();
        unit.reset();
        USBBULK::UsbBulkProxy::instance().shutdown();
    }

    SimulatedKZ16& kz16() { return unit->kz16(); }

    UsbBulkStandIn::DriverStandIn standIn;
    UsbBulkStandIn::InProcessEndpoint endpoint{standIn.hub()};
    std::unique_ptr<KZ16::Simulator::InProcessKZ16> unit;
    std::unique_ptr<KZ16::KZ16Device> device;
};

// The value of write i: 1 .. 127 and 0 .. 126 in turn, so that every write changes the
// stored value (0 at first) and goes out.
std::uint32_t burstValue(std::size_t i) {
    return static_cast<std::uint32_t>((i + 1) % 127 + ((i + 1) / 127) % 2);
}

// Local changes written into the database, each sent as its own frame and applied to the
// unit's memory; a batch counts once the unit has received its last write.
void BM_DatabaseWriteToUnitMemory(benchmark::State& state) {
    Link link(false);
    const std::size_t batch = static_cast<std::size_t>(state.range(0));
    const ParameterAddress level{P::MicLevel, 0};
    std::size_t written = 0;
    bool inOrder = true;
    for (auto _ : state) {
        state.PauseTiming();
        link.kz16().clearLog();
        const std::size_t first = written;
        state.ResumeTiming();
        for (std::size_t i = 0; i < batch; ++i) {
            link.device->db().setValue(&level, VVariant(burstValue(written++)), true, nullptr);
        }
        if (!link.kz16().waitForReceived(KZ16::KZ16WriteParamMessage::Kind, batch, Patience)) {
            state.SkipWithError("the unit did not receive every write");
            break;
        }
        state.PauseTiming();
        std::size_t next = first;
        for (const auto& request : link.kz16().received()) {
            if (request.kind == KZ16::KZ16WriteParamMessage::Kind) {
                inOrder = inOrder && request.applied &&
                          static_cast<std::uint32_t>(request.value) == burstValue(next++);
            }
        }
        inOrder = inOrder && link.kz16().value(P::MicLevel, 0) ==
                                 static_cast<std::int32_t>(burstValue(written - 1));
        state.ResumeTiming();
    }
    if (!inOrder) {
        state.SkipWithError("the writes arrived out of order or were not applied");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(written));
    state.counters["writes_per_s"] =
        benchmark::Counter(static_cast<double>(written), benchmark::Counter::kIsRate);
    state.counters["wire_frames_per_s"] = WireFramesPerSecond;
}
BENCHMARK(BM_DatabaseWriteToUnitMemory)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Counts value reports.
class Reports final : public Tavo::IParameterDBObserver {
public:
    void onParameterChanged(const ParameterAddress*, const VVariant&,
                            const Tavo::ChangeSource*) override {
        ++count;
    }
    std::size_t count = 0;
};

// The dump frame of a simulated unit; with extremes, every live value not an array is
// set to its maximum.
std::vector<std::uint8_t> dumpFrame(bool extremes) {
    SimulatedKZ16 unit;
    if (extremes) {
        unit.editMemory([](KZ16::ParameterMemory& memory) {
            for (const KZ16::ParameterDescriptor& descriptor : KZ16::parameterDescriptors()) {
                const int channels = KZ16::ParameterMemory::channelCount(&descriptor);
                for (int channel = 0; channel < channels && !descriptor.isArray(); ++channel) {
                    memory.write(0, descriptor.max, &descriptor,
                                 static_cast<std::uint16_t>(channel));
                }
            }
        });
    }
    std::vector<std::uint8_t> frame;
    unit.setOutputHandler([&](std::span<const std::uint8_t> bytes) {
        frame.insert(frame.end(), bytes.begin(), bytes.end());
    });
    std::vector<std::uint8_t> request;
    KZ16::KZ16MessageTranslator().encode(KZ16::KZ16SyncRequestMessage(), request);
    unit.receive(request);
    unit.stop();
    return frame;
}

// The host's part of a sync: the dump frame decoded, imported as "Comm" and every changed
// value reported. Two dumps in turn, so that every import changes most values.
void BM_FullSync(benchmark::State& state) {
    const std::vector<std::uint8_t> dumps[2] = {dumpFrame(false), dumpFrame(true)};
    KZ16::KZ16ParameterDB db;
    KZ16::ParameterSynchronizer synchronizer(&db);
    Reports reports;
    db.addObserver(&reports);
    KZ16::KZ16MessageTranslator translator;
    std::size_t round = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> received = dumps[round++ % 2];
        std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>> messages;
        translator.decode(received, messages);
        for (const auto& message : messages) {
            synchronizer.onMessageReceived(*message);
        }
    }
    db.removeObserver(&reports);
    state.counters["dumpBytes"] = static_cast<double>(dumps[0].size());
    state.counters["reportsPerSync"] =
        static_cast<double>(reports.count) / static_cast<double>(round);
}
BENCHMARK(BM_FullSync)->Unit(benchmark::kMicrosecond);

// A sync request out through the endpoint and the dump back, imported and reported.
void BM_SyncRoundTrip(benchmark::State& state) {
    Link link(true);
    std::atomic<std::size_t> imports{0};
    class ImportWatch final : public Tavo::IParameterDBObserver {
    public:
        explicit ImportWatch(std::atomic<std::size_t>& imports)
            : m_imports(imports) {}
        void onParameterChanged(const ParameterAddress* address, const VVariant&,
                                const Tavo::ChangeSource* source) override {
            if (source && source->tag == Tavo::ChangeSource::Bulk &&
                address->index == P::MicLevel && address->channel == 0) {
                ++m_imports;
            }
        }

    private:
        std::atomic<std::size_t>& m_imports;
    } watch(imports);
    link.device->db().addObserver(&watch);
    std::int32_t level = 10;
    double syncMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level = level == 10 ? 90 : 10;
        link.kz16().editMemory([&](KZ16::ParameterMemory& memory) {
            memory.write(0, level, KZ16::findDescriptor(P::MicLevel), 0);
        });
        const std::size_t before = imports.load();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        link.device->postMessage(std::make_unique<KZ16::KZ16SyncRequestMessage>());
        const auto until = start + Patience;
        while (imports.load() == before && std::chrono::steady_clock::now() < until) {
        }
        syncMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    link.device->db().removeObserver(&watch);
    state.counters["sync_ms"] = syncMs / static_cast<double>(state.iterations());
    state.counters["wire_ms"] =
        static_cast<double>(dumpFrame(false).size()) / WireBytesPerSecond * 1000;
}
BENCHMARK(BM_SyncRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
