// The USB bulk session over the driver stand-in's in-process endpoint: small frames posted
// and written to the device, and small pieces delivered by the device and decoded.
#include "TavoUsbBulkLib/UsbBulkLibSession.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
// Each posted message encodes to exactly these 15 bytes, because the translator below copies them
// with no framing of its own.
constexpr std::size_t FrameSize = 15; // a parameter write
// One benchmark iteration posts or delivers this many frames and then waits until all their bytes
// have been counted, so its time covers the whole burst end to end.
constexpr int Burst = 1000;

class BytesMessage final : public Tavo::Communication::AbstractMessage {
public:
    explicit BytesMessage(Bytes bytes)
        : AbstractMessage(1)
        , bytes(std::move(bytes)) {}
    const Bytes bytes;
};

// Counts bytes both ways and lets the benchmark wait for a total.
class Counter {
public:
    void add(std::size_t count) {
        {
            std::lock_guard lock(m_mutex);
            m_total += count;
        }
        m_changed.notify_all();
    }
    // Counters never reset, so callers pass the running total: 15000, then 30000, and so on for a
    // burst of 1000 fifteen-byte frames.
    void waitFor(std::size_t total) {
        std::unique_lock lock(m_mutex);
        // The predicate also returns at once when the bytes were counted before the wait began,
        // and it survives spurious wake-ups.
        m_changed.wait(lock, [&] { return m_total >= total; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_total = 0;
};

class FramingTranslator final : public Tavo::Communication::IMessageTranslator {
public:
    explicit FramingTranslator(Counter& decoded)
        : m_decoded(decoded) {}
    // Appends the message bytes as they are, so the bytes the device sees equal the bytes posted.
    Tavo::Status encode(const Tavo::Communication::AbstractMessage& message, Bytes& out) override {
        // Every message in these benchmarks is a BytesMessage, which this unchecked cast relies
        // on.
        const Bytes& bytes = static_cast<const BytesMessage&>(message).bytes;
        out.insert(out.end(), bytes.begin(), bytes.end());
        return 0;
    }
    Tavo::Status unsupported() override { return Tavo::StatusCode::Failure; }
    Tavo::Status
    decode(Bytes& received,
           std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>>&) override {
        // Counts every received byte and clears the buffer so that no byte is counted twice; no
        // messages are produced, so observers never run. Deliveries may arrive merged or split,
        // which is why bytes are counted rather than calls.
        m_decoded.add(received.size());
        received.clear();
        return 0;
    }

private:
    Counter& m_decoded;
};

struct Link {
    Link() {
        UsbBulkStandIn::DeviceDescription description;
        description.name = "KZ16";
        device = endpoint.plug(description);
        device->setRecording(false);
        // Counts the bytes the session writes to the device; recording is off just above.
        device->setWriteHandler([this](std::uint32_t, std::span<const std::uint8_t> bytes) {
            written.add(bytes.size());
        });
        // The proxy is initialized before the session is built; the destructor undoes this in
        // reverse order.
        USBBULK::UsbBulkProxy::instance().initialize();
        session = std::make_unique<TavoUsbBulkLib::UsbBulkLibSession>(
            Info("KZ16"), std::make_shared<FramingTranslator>(decoded));
    }
    ~Link() {
        // The session, and with it its worker, goes before the proxy shuts down.
        session.reset();
        USBBULK::UsbBulkProxy::instance().shutdown();
    }

    struct Info final : Tavo::Communication::AbstractDeviceInfo {
        explicit Info(std::string name) {
            kind = 1;
            deviceId = std::move(name);
        }
    };

    UsbBulkStandIn::DriverStandIn standIn;
    // Declared after standIn because it is built from standIn's hub.
    UsbBulkStandIn::InProcessEndpoint endpoint{standIn.hub()};
    std::shared_ptr<UsbBulkStandIn::InProcessDevice> device;
    // Declared before session; the translator holds a reference to decoded.
    Counter written, decoded;
    std::unique_ptr<TavoUsbBulkLib::UsbBulkLibSession> session;
};

void BM_PostFramesToTheDevice(benchmark::State& state) {
    Link link;
    const Bytes frame(FrameSize, 0x42);
    std::size_t total = 0;
    for (auto _ : state) {
        for (int i = 0; i < Burst; ++i) {
            link.session->postMessage(std::make_unique<BytesMessage>(frame));
        }
        // Here 1000 × 15 = 15000 more bytes per iteration.
        total += Burst * FrameSize;
        link.written.waitFor(total);
    }
    state.SetItemsProcessed(state.iterations() * Burst);
    state.SetBytesProcessed(static_cast<std::int64_t>(total));
}
BENCHMARK(BM_PostFramesToTheDevice)->UseRealTime();

void BM_DeliverPiecesToTheSession(benchmark::State& state) {
    Link link;
    // The piece size comes from the Arg values registered below, 64 or 512 bytes.
    const Bytes piece(static_cast<std::size_t>(state.range(0)), 0x42);
    std::size_t total = 0;
    for (auto _ : state) {
        for (int i = 0; i < Burst; ++i) {
            link.device->deliver(piece);
        }
        // With 64-byte pieces this adds 64000 bytes per iteration.
        total += Burst * piece.size();
        link.decoded.waitFor(total);
    }
    state.SetItemsProcessed(state.iterations() * Burst);
    state.SetBytesProcessed(static_cast<std::int64_t>(total));
}
BENCHMARK(BM_DeliverPiecesToTheSession)->Arg(64)->Arg(512)->UseRealTime();

} // namespace
