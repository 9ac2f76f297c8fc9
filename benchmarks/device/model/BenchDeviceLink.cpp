// The device link end to end through the driver stand-in's in-process endpoint: database
// writes travelling as WriteParam frames into a simulated KZ16's memory, the unit's dump
// decoded, imported and reported, and pad samples moved both ways by the sample
// synchroniser with its pacing switched off.
#include "KZ16/AudioSampleSynchronizer.h"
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
#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/SoundDataList.h"
#include "TavoUsbBulkLib/UsbBulkLibDeviceInfo.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace {

namespace P = KZ16::ParameterIndex;
using namespace std::chrono_literals;
using KZ16::Simulator::SimulatedKZ16;
using Tavo::ParameterAddress;

constexpr auto Patience = 10s;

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
    explicit Link(bool echoWrites, SoundPadIO::SoundDataList* pads = nullptr,
                  const KZ16::KZ16DeviceTimings& timings = {},
                  KZ16::Simulator::SimulatorOptions options = {}) {
        application();
        options.echoWrites = echoWrites;
        unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(
            endpoint, unitDescription("KZ16 bench"), options);
        USBBULK::UsbBulkProxy::instance().initialize();
        std::vector<USBBULK::UsbBulkDeviceEntry> entries;
        USBBULK::UsbBulkProxy::instance().deviceList(entries);
        const TavoUsbBulkLib::UsbBulkLibDeviceInfo info(entries.at(0));
        device = std::make_unique<KZ16::KZ16Device>(info.deviceId, info, pads, nullptr,
                                                    &application(), timings);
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
    for (auto _ : state) {
        state.PauseTiming();
        level = level == 10 ? 90 : 10;
        link.kz16().editMemory([&](KZ16::ParameterMemory& memory) {
            memory.write(0, level, KZ16::findDescriptor(P::MicLevel), 0);
        });
        const std::size_t before = imports.load();
        state.ResumeTiming();
        link.device->postMessage(std::make_unique<KZ16::KZ16SyncRequestMessage>());
        const auto until = std::chrono::steady_clock::now() + Patience;
        while (imports.load() == before && std::chrono::steady_clock::now() < until) {
        }
    }
    link.device->db().removeObserver(&watch);
}
BENCHMARK(BM_SyncRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The pad the transfers move and its size: three chunks of 7168, 7168 and 5664 bytes.
constexpr int TransferPad = 4;
constexpr std::size_t PadBytes = 20000;

// The bytes the sample frames of one pad take on the wire: each chunk packed 8 for 7, and 27
// bytes of frame around it.
std::size_t sampleFrameBytes(std::size_t size) {
    std::size_t bytes = 0;
    for (std::size_t at = 0; at < size; at += KZ16::KZ16SampleDataMessage::MaxChunkBytes) {
        const std::size_t chunk = std::min(KZ16::KZ16SampleDataMessage::MaxChunkBytes, size - at);
        bytes += (chunk + 6) / 7 * 8 + 27;
    }
    return bytes;
}

// A different sample for every round.
std::vector<std::uint8_t> roundSample(std::size_t round) {
    std::vector<std::uint8_t> sample(PadBytes);
    for (std::size_t i = 0; i < sample.size(); ++i) {
        sample[i] = static_cast<std::uint8_t>(i * (round % 251 + 3) + round);
    }
    return sample;
}

// Counts the edit-authority answers.
class Answers final : public KZ16::IAudioSampleSynchronizerObserver {
public:
    void onGetEditAuthorityResponse(bool success) override { granted += success ? 1 : 0; }
    void onReleaseEditAuthorityResponse(bool success) override { released += success ? 1 : 0; }
    std::atomic<int> granted{0};
    std::atomic<int> released{0};
};

// A device whose pads are kept in a fresh folder, its synchroniser's pacing switched off, on
// a unit that sends at once.
class PadLink {
public:
    PadLink()
        : pads(folder.path())
        , link(true, &pads, timings(), unitOptions()) {
        sync().addObserver(&answers);
        QObject::connect(
            &pads, &SoundPadIO::SoundDataList::listChanged, &pads,
            [this](int) {
                {
                    std::lock_guard lock(m_storedMutex);
                    ++m_stored;
                }
                m_storedChanged.notify_all();
            },
            Qt::DirectConnection);
    }
    ~PadLink() { sync().removeObserver(&answers); }

    KZ16::AudioSampleSynchronizer& sync() { return *link.device->sampleSynchronizer(); }
    SimulatedKZ16& kz16() { return link.kz16(); }

    // Ready, nothing pending and the unit idle; false after Patience.
    bool settled() {
        return waitFor([&] {
            for (int pad = 0; pad < 6; ++pad) {
                if (sync().pendingAction(pad) != KZ16::AudioSampleSynchronizer::None) {
                    return false;
                }
            }
            return sync().state() == KZ16::AudioSampleSynchronizer::Ready &&
                   kz16().value(P::SystemSoundpadState, 0) == 1;
        });
    }
    bool write(int pad, const std::vector<std::uint8_t>& sample) {
        QAudioFormat format;
        format.setSampleRate(48000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        SoundPadIO::SoundData data;
        data.setClip(AudioKit::AudioClip(
            QByteArray(reinterpret_cast<const char*>(sample.data()), qsizetype(sample.size())),
            format));
        return pads.apply(pad, &data);
    }
    // Polls, for the paused parts of a round.
    template <typename Done>
    static bool waitFor(Done done) {
        const auto until = std::chrono::steady_clock::now() + Patience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::this_thread::sleep_for(100us);
        }
        return true;
    }
    // Pad files written so far.
    std::size_t stored() {
        std::lock_guard lock(m_storedMutex);
        return m_stored;
    }
    bool waitForStored(std::size_t count) {
        std::unique_lock lock(m_storedMutex);
        return m_storedChanged.wait_for(lock, Patience, [&] { return m_stored >= count; });
    }

    QTemporaryDir folder;
    SoundPadIO::SoundDataList pads;
    Link link;
    Answers answers;

private:
    std::mutex m_storedMutex;
    std::condition_variable m_storedChanged;
    std::size_t m_stored = 0; // guarded by m_storedMutex

    static KZ16::KZ16DeviceTimings timings() {
        KZ16::KZ16DeviceTimings timings;
        timings.sampleTransfer.pollInterval = 0ms;
        timings.sampleTransfer.chunkGap = 0ms;
        return timings;
    }
    static KZ16::Simulator::SimulatorOptions unitOptions() {
        KZ16::Simulator::SimulatorOptions options;
        options.padTransferDelay = 0ms;
        return options;
    }
};

void reportRates(benchmark::State& state) {
    const auto rounds = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PadBytes));
    state.counters["wire_bytes_per_second"] = benchmark::Counter(
        rounds * static_cast<double>(sampleFrameBytes(PadBytes)), benchmark::Counter::kIsRate);
    // What the unit's own pacing allows: one 7168-byte chunk every 50 ms.
    state.counters["paced_bytes_per_second"] =
        static_cast<double>(KZ16::KZ16SampleDataMessage::MaxChunkBytes) / 0.050;
}

// An edited pad given back to the unit: from the release of edit authority until the unit
// holds the new sample (the idle and upload requests and their confirmations, the pads read
// back from their files, three chunks).
void BM_PadUploadEndToEnd(benchmark::State& state) {
    PadLink pads;
    if (!pads.settled()) {
        state.SkipWithError("the synchroniser did not get ready");
        return;
    }
    std::size_t round = 0;
    std::size_t chunks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<std::uint8_t> sample = roundSample(++round);
        const int granted = pads.answers.granted.load();
        pads.sync().getEditAuthorityRequest();
        const bool editing =
            PadLink::waitFor([&] { return pads.answers.granted.load() > granted; });
        if (!editing || !pads.write(TransferPad, sample)) {
            state.SkipWithError("no edit authority");
            break;
        }
        chunks += 3;
        state.ResumeTiming();
        pads.sync().releaseEditAuthorityRequest();
        // The unit stores the sample as it takes the last chunk.
        if (!pads.kz16().waitForReceived(KZ16::KZ16SampleDataMessage::Kind, chunks, Patience)) {
            state.SkipWithError("the unit did not get the pad");
            break;
        }
        state.PauseTiming();
        const bool ready = pads.settled();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the synchroniser did not get ready again");
            break;
        }
    }
    if (pads.kz16().padSample(TransferPad) != roundSample(round)) {
        state.SkipWithError("the unit holds other bytes");
    }
    reportRates(state);
}
BENCHMARK(BM_PadUploadEndToEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

// A pad recorded on the unit and brought into the pad sound store: from the recording until
// the pad's file is written (the unit's RecArming, Saving and Idle, the download request and
// its confirmation, three chunks, the WAV file under its lock).
void BM_PadDownloadEndToEnd(benchmark::State& state) {
    PadLink pads;
    if (!pads.settled()) {
        state.SkipWithError("the synchroniser did not get ready");
        return;
    }
    std::size_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<std::uint8_t> sample = roundSample(++round);
        const std::size_t stored = pads.stored();
        state.ResumeTiming();
        if (!pads.kz16().recordPadSample(TransferPad, sample) || !pads.waitForStored(stored + 1)) {
            state.SkipWithError("the pad was not downloaded");
            break;
        }
        state.PauseTiming();
        const bool idle = pads.settled(); // the next recording finds the unit idle
        state.ResumeTiming();
        if (!idle) {
            state.SkipWithError("the unit did not return to idle");
            break;
        }
    }
    SoundPadIO::SoundData last;
    pads.pads.read(TransferPad, last);
    const std::vector<std::uint8_t> expected = roundSample(round);
    if (last.pcm()->data() !=
        QByteArray(reinterpret_cast<const char*>(expected.data()), qsizetype(expected.size()))) {
        state.SkipWithError("the store holds other bytes");
    }
    reportRates(state);
}
BENCHMARK(BM_PadDownloadEndToEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
