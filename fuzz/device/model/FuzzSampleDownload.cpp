// A synchroniser downloading pad 0 is fed the sample-data messages the input describes, then
// the unit reports idle: whatever came, the synchroniser is ready again, stored the pad only
// when every chunk came in counter order and added up to a total a pad holds, and kept to
// that total. Each record of the input is a chunk:
//   byte 0: the pad (bit 7 set: bits 0-2; else pad 0),
//   byte 1: the chunk counter (7 bits),
//   byte 2: the total (0: the download's, or 3 chunks and a bit; 1: bytes 3-6, 28 bits;
//           else byte 2 times 7168),
//   then two bytes of length (at most 7174), the bytes being a pattern of the counter.
#include "KZ16/AudioSampleSynchronizer.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/KZ16SampleDataMessage.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/ParameterIndex.h"
#include "Tavo/Communication/ISession.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>

namespace {

using namespace KZ16;
using namespace std::chrono_literals;
namespace Index = ParameterIndex;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t Chunk = KZ16SampleDataMessage::MaxChunkBytes;

void setValue(KZ16ParameterDB& db, std::uint16_t index, std::uint16_t channel, std::int32_t value,
              bool notify) {
    const Tavo::ParameterAddress address{index, channel};
    db.setValue(&address, VVariant(value), notify, nullptr);
}

// The unit's side: a written SystemSoundpadState is taken and reported at once.
class UnitSession final : public Tavo::Communication::ISession {
public:
    explicit UnitSession(KZ16ParameterDB& db)
        : m_db(db) {}

    const std::string& name() const override { return m_name; }
    std::int32_t kind() const override { return 1; }
    Tavo::Status
    postMessage(std::unique_ptr<Tavo::Communication::AbstractMessage> message) override {
        if (message && message->kind() == KZ16WriteParamMessage::Kind) {
            const auto& write = static_cast<const KZ16WriteParamMessage&>(*message);
            if (write.index == Index::SystemSoundpadState) {
                setValue(m_db, write.index, 0, static_cast<std::int32_t>(write.value), true);
            }
        }
        return Tavo::StatusCode::Ok;
    }
    void addObserver(Tavo::Communication::ISessionObserver*) override {}
    void removeObserver(Tavo::Communication::ISessionObserver*) override {}
    bool isOpen() const override { return true; }
    std::uint32_t pendingSendBytes() const override { return 0; }

private:
    KZ16ParameterDB& m_db;
    const std::string m_name = "unit";
};

bool waitFor(const std::function<bool()>& done) {
    const Clock::time_point deadline = Clock::now() + 10s;
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(50us);
    }
    return true;
}

// The database, made once: each input sets the few values it reads.
KZ16ParameterDB& database() {
    static KZ16ParameterDB db;
    return db;
}

std::uint32_t readTotal(std::span<const std::uint8_t>& input, std::uint32_t first) {
    const std::uint8_t mode = input[0];
    input = input.subspan(1);
    if (mode == 0) {
        return first != 0 ? first : 3 * Chunk + 100;
    }
    if (mode == 1 && input.size() >= 4) {
        const std::uint32_t total =
            (std::uint32_t{input[0]} << 24) | (input[1] << 16) | (input[2] << 8) | input[3];
        input = input.subspan(4);
        return total & 0x0FFFFFFF;
    }
    return mode * Chunk;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KZ16ParameterDB& db = database();
    setValue(db, Index::SystemSoundpadState, 0, 1, false);
    for (std::uint16_t pad = 0; pad < AudioSampleSynchronizer::kPadCount; ++pad) {
        // Pad 0 holds a sample the program lacks; the others hold none.
        setValue(db, Index::SoundpadStatus, pad, pad == 0 ? 2 : 0, false);
        setValue(db, Index::SoundpadHash, pad, pad == 0 ? 12345 : 0, false);
    }
    UnitSession session(db);
    AudioSampleSynchronizerTimings timings;
    timings.pollInterval = 0ms;
    timings.chunkGap = 0ms;
    AudioSampleSynchronizer sync(nullptr, timings);
    sync.start();
    sync.setParameterDB(&db);
    sync.setSession(&session);
    if (!waitFor([&] { return sync.state() == AudioSampleSynchronizer::Downloading; })) {
        std::abort();
    }

    std::span<const std::uint8_t> input(data, size);
    std::uint32_t first = 0;
    std::uint32_t expected = 0; // the counter of the next chunk in order
    std::uint32_t done = 0;
    bool inOrder = true;
    while (input.size() >= 5) {
        KZ16SampleDataMessage chunk;
        chunk.pad = (input[0] & 0x80) != 0 ? input[0] & 0x07 : 0;
        chunk.chunk = input[1] & 0x7F;
        input = input.subspan(2);
        chunk.totalSize = readTotal(input, first);
        if (input.size() < 2) {
            break;
        }
        const std::size_t length = ((std::size_t{input[0]} << 8) | input[1]) % (Chunk + 7);
        input = input.subspan(2);
        chunk.data.assign(length, static_cast<std::uint8_t>(chunk.chunk));
        if (chunk.pad == 0 && length != 0) {
            if (expected == 0) {
                first = chunk.totalSize; // the download's total
            }
            inOrder = inOrder && chunk.chunk == expected && chunk.totalSize == first &&
                      first != 0 && first <= AudioSampleSynchronizer::kMaxSampleBytes &&
                      done < first;
            ++expected;
            done = std::min<std::uint32_t>(first, done + static_cast<std::uint32_t>(length));
        }
        sync.onMessageReceived(chunk);
        char percent = 0;
        sync.progress(nullptr, &percent);
        if (percent < 0 || percent > 100) {
            std::abort();
        }
    }

    // Idle again: the download ends one way or the other.
    setValue(db, Index::SystemSoundpadState, 0, 1, true);
    const bool stored = inOrder && expected != 0 && done == first;
    if (!waitFor([&] {
            const AudioSampleSynchronizer::Snapshot now = sync.snapshot();
            return now.state == AudioSampleSynchronizer::Ready &&
                   now.pending[0] ==
                       (stored ? AudioSampleSynchronizer::None : AudioSampleSynchronizer::Download);
        })) {
        std::abort();
    }
    sync.stop();
    return 0;
}
