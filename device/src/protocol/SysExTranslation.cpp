/*
 * Wraps the frame encoders and decoders. encodeFrame appends a KZ16 message's frame to out and
 * undoes any partial append on failure. decodeFrames cuts complete frames from received and
 * collects those that decode to a message.
 */
#include "KZ16/SysExTranslation.h"

#include "KZ16/SysExFrameCutter.h"

#include <new>

namespace KZ16::SysEx {

Tavo::Status encodeFrame(const Tavo::Communication::AbstractMessage& message,
                         std::vector<std::uint8_t>& out, EncodeMessage encodeMessage) {
    const auto* kz16 = dynamic_cast<const KZ16Message*>(&message);
    if (!kz16) {
        return CodecStatus::Refused;
    }
    const std::size_t oldSize = out.size();
    try {
        const Tavo::Status status = encodeMessage(*kz16, out);
        if (Tavo::failed(status)) {
            out.resize(oldSize);
        }
        return status;
    } catch (const std::bad_alloc&) {
        out.resize(oldSize);
        return CodecStatus::OutOfMemory;
    }
}

void decodeFrames(std::vector<std::uint8_t>& received, std::vector<MessagePtr>& messages,
                  DecodeFrame decodeFrame) {
    // When the cutter is destroyed on return, it drops the consumed bytes from received and keeps
    // an unfinished frame for the next call.
    SysExFrameCutter cutter(received);
    for (auto frame = cutter.next(); !frame.empty(); frame = cutter.next()) {
        MessagePtr message;
        if (Tavo::succeeded(decodeFrame(frame, message)) && message) {
            try {
                messages.push_back(std::move(message));
            } catch (const std::bad_alloc&) {
                // Dropped like a frame that could not be decoded.
            }
        }
    }
}

} // namespace KZ16::SysEx
