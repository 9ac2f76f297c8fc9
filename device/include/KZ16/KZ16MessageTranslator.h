#pragma once

#include "Tavo/Communication/IMessageTranslator.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace KZ16 {

// The host end of the KZ16 link: encodes host requests (kinds 0 to 20) into SysEx frames and
// decodes the frames the device sends. Frame layouts are in device/README.md.
//
// Stateless and lock-free: a session calls it from its worker thread only.
class KZ16MessageTranslator final : public Tavo::Communication::IMessageTranslator {
public:
    // Appends the message's frame to out; out is unchanged on failure.
    // Refused: not a KZ16 message, kind 18 or outside 0 to 20, not of its kind's class.
    // Unsupported: a field that cannot travel. OutOfMemory: no memory for the frame.
    Tavo::Status encode(const Tavo::Communication::AbstractMessage& message,
                        std::vector<std::uint8_t>& out) override;
    // Returns Failure (0x80000000).
    Tavo::Status unsupported() override;
    // Cuts the complete frames from the front of received (SysEx::SysExFrameCutter), appends
    // one message per decoded frame in frame order and removes the frames' bytes. A frame
    // that fails to decode is dropped silently. Returns 0.
    Tavo::Status
    decode(std::vector<std::uint8_t>& received,
           std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>>& messages) override;

    // Decodes one device frame (F0 to F7) into a new message. Malformed, Unsupported,
    // WrongArea, BadChecksum or OutOfMemory (CodecStatus.h) when it cannot; Ok without a
    // message for the frames that carry nothing for the host (an empty meter frame, unknown
    // dump and sample sub-codes, group-0 codes 04 and up, code 71 without payload).
    static Tavo::Status decodeFrame(std::span<const std::uint8_t> frame,
                                    std::unique_ptr<Tavo::Communication::AbstractMessage>& message);
};

} // namespace KZ16
