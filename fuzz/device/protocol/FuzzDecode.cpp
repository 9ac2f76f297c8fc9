// Arbitrary bytes through the frame decoders, as one frame and as a stream cut into reads.
// Nothing may crash, no decoded buffer may be larger than the input, and the receive buffer
// stays bounded.
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/DeviceMessageTranslator.h"
#include "KZ16/SysExFrameCutter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

namespace {

using MessagePtr = std::unique_ptr<Tavo::Communication::AbstractMessage>;

// std::abort turns every failed check into a crash the fuzzer reports, whether or not NDEBUG is
// defined.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// No message holds more bytes than the frame it came from.
void checkSize(const Tavo::Communication::AbstractMessage& message, std::size_t inputSize) {
    std::size_t held = 0;
    // Only these five message types hold a variable amount of data; any other type keeps held at
    // zero and passes.
    if (const auto* m = dynamic_cast<const KZ16::KZ16SyncResponseMessage*>(&message)) {
        held = m->data.size();
    } else if (const auto* m = dynamic_cast<const KZ16::KZ16SampleDataMessage*>(&message)) {
        held = m->data.size();
    } else if (const auto* m = dynamic_cast<const KZ16::KZ16WriteParamsMessage*>(&message)) {
        held = m->data.size();
    } else if (const auto* m =
                   dynamic_cast<const KZ16::KZ16MeterDataIndicationMessage*>(&message)) {
        // A meter message must hold exactly two values for each counted entry.
        require(m->values.size() == 2 * std::size_t{m->count});
        held = m->values.size();
    } else if (const auto* m =
                   dynamic_cast<const KZ16::KZ16FirmwareVersionResponseMessage*>(&message)) {
        require(!m->versions.empty());
        // Each version entry counts as 16 bytes, so n entries need at least 16n input bytes.
        held = m->versions.size() * 16;
    }
    require(held <= inputSize);
}

void decodeAsOneFrame(std::span<const std::uint8_t> input) {
    for (auto decode : {&KZ16::KZ16MessageTranslator::decodeFrame,
                        &KZ16::Simulator::DeviceMessageTranslator::decodeFrame}) {
        MessagePtr message;
        const Tavo::Status status = decode(input, message);
        // A decoder may fail and produce no message, but it must never return a message together
        // with a failure status.
        require(!message || Tavo::succeeded(status));
        if (message) {
            checkSize(*message, input.size());
        }
    }
}

// The first byte sets the read size.
void decodeAsStream(std::span<const std::uint8_t> input) {
    if (input.empty()) {
        return;
    }
    // Read sizes run from 1 (first byte 0) to 16321 (first byte 255); a first byte of 2 gives
    // 129-byte reads.
    const std::size_t readSize = std::size_t{input[0]} * 64 + 1;
    input = input.subspan(1);
    KZ16::KZ16MessageTranslator translator;
    std::vector<std::uint8_t> received;
    std::vector<MessagePtr> messages;
    for (std::size_t at = 0; at < input.size(); at += readSize) {
        // The last read is cut to what remains, so subspan never reaches past the end.
        const auto read = input.subspan(at, std::min(readSize, input.size() - at));
        received.insert(received.end(), read.begin(), read.end());
        // After every read, decode must return zero and the kept bytes must stay within the
        // cutter's bound, even when a frame is only partly received.
        require(translator.decode(received, messages) == 0);
        require(received.size() <= KZ16::SysEx::SysExFrameCutter::MaxKeptBytes);
    }
    for (const MessagePtr& message : messages) {
        require(message != nullptr);
        // Each message is checked against the whole stream because one frame may span several
        // reads.
        checkSize(*message, input.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    decodeAsOneFrame(input);
    decodeAsStream(input);
    return 0;
}
