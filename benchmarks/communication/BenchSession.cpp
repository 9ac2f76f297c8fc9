// The session's send road without a transport: frames queued, encoded onto the send
// buffer and taken in transfer-sized pieces, as a worker does for a large transfer; and
// the dispatch of small frames to a few observers.
#include "Tavo/Communication/AbstractSession.h"
#include "Tavo/Communication/CommunicationWorker.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Tavo::Status;
using Tavo::Communication::AbstractMessage;
using Tavo::Communication::CommunicationWorker;
using Bytes = std::vector<std::uint8_t>;

class BytesMessage : public AbstractMessage {
public:
    explicit BytesMessage(Bytes bytes)
        : AbstractMessage(1)
        , bytes(std::move(bytes)) {}
    const Bytes bytes;
};

// Frames are the message's bytes as they are; decode cuts 16-byte frames.
class PlainTranslator : public Tavo::Communication::IMessageTranslator {
public:
    static constexpr std::size_t FrameSize = 16;

    Status encode(const AbstractMessage& message, Bytes& out) override {
        const Bytes& bytes = static_cast<const BytesMessage&>(message).bytes;
        out.insert(out.end(), bytes.begin(), bytes.end());
        return Tavo::StatusCode::Ok;
    }
    Status unsupported() override { return Tavo::StatusCode::Failure; }
    Status decode(Bytes& received,
                  std::vector<std::unique_ptr<AbstractMessage>>& messages) override {
        const std::size_t frames = received.size() / FrameSize;
        for (std::size_t i = 0; i < frames; ++i) {
            const auto begin = received.begin() + static_cast<std::ptrdiff_t>(i * FrameSize);
            messages.push_back(std::make_unique<BytesMessage>(Bytes(begin, begin + FrameSize)));
        }
        received.erase(received.begin(),
                       received.begin() + static_cast<std::ptrdiff_t>(frames * FrameSize));
        return Tavo::StatusCode::Ok;
    }
};

class Info : public Tavo::Communication::AbstractDeviceInfo {};

class BenchSession : public Tavo::Communication::AbstractSession {
public:
    BenchSession()
        : AbstractSession(Info{}, std::make_shared<PlainTranslator>()) {
        setOpen(true);
    }
    Status writeBytes(const std::uint8_t*, std::uint32_t count, std::uint32_t& written) override {
        written = count;
        return Tavo::StatusCode::Ok;
    }
    Status requestSend() override { return Tavo::StatusCode::Ok; }

    // What a worker's send round does.
    std::size_t sendRound(std::uint8_t* transfer) {
        drainSendQueue();
        std::size_t total = 0;
        while (const std::uint32_t count =
                   takeSendBytes(transfer, CommunicationWorker::TransferSize)) {
            std::uint32_t written = 0;
            writeBytes(transfer, count, written);
            total += written;
        }
        return total;
    }
};

struct CountingObserver : Tavo::Communication::ISessionObserver {
    void onMessageReceived(const AbstractMessage& message) override { count += message.kind(); }
    std::int64_t count = 0;
};

// One frame of the given size, sent in transfer-sized pieces: linear in the size.
void BM_SendLargeFrame(benchmark::State& state) {
    BenchSession session;
    const Bytes frame(static_cast<std::size_t>(state.range(0)), 0x5A);
    Bytes transfer(CommunicationWorker::TransferSize);
    for (auto _ : state) {
        session.postMessage(std::make_unique<BytesMessage>(frame));
        benchmark::DoNotOptimize(session.sendRound(transfer.data()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SendLargeFrame)->RangeMultiplier(8)->Range(1 << 12, 1 << 21);

// Many small frames queued before one send round, as parameter writes are.
void BM_SendSmallFrames(benchmark::State& state) {
    BenchSession session;
    const Bytes frame(12, 0x5A);
    Bytes transfer(CommunicationWorker::TransferSize);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            session.postMessage(std::make_unique<BytesMessage>(frame));
        }
        benchmark::DoNotOptimize(session.sendRound(transfer.data()));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SendSmallFrames)->Arg(16)->Arg(1024);

// Received bytes decoded and handed to four observers.
void BM_Dispatch(benchmark::State& state) {
    BenchSession session;
    std::vector<CountingObserver> observers(4);
    for (CountingObserver& observer : observers) {
        session.addObserver(&observer);
    }
    const Bytes bytes(static_cast<std::size_t>(state.range(0)) * PlainTranslator::FrameSize, 1);
    for (auto _ : state) {
        session.appendReceivedBytes(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        session.dispatchReceived();
    }
    benchmark::DoNotOptimize(observers[0].count);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Dispatch)->Arg(64);

} // namespace
