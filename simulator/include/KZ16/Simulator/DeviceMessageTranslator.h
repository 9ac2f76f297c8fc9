#pragma once

#include "Tavo/Communication/IMessageTranslator.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace KZ16::Simulator {

// The device end of the KZ16 link, the mirror of KZ16MessageTranslator: encodes the messages
// a KZ16 sends (kinds 1, 6 and 0x1000 and up) and decodes the frames the host sends into the
// host's request classes (kinds 0 to 20). Uses the same frame layer (KZ16/SysExFrame.h) and,
// for the frames both ends share, the same builders and readers (KZ16/SysExSharedFrames.h).
//
// Stateless and lock-free; any thread, one call at a time per buffer.
class DeviceMessageTranslator final : public Tavo::Communication::IMessageTranslator {
public:
    // Appends the message's frame to out; out is unchanged on failure.
    // Refused: not a message the device sends, or not of its kind's class. Unsupported: a
    // field that cannot travel (a text too long or not 7-bit, a meter value outside 14 bits,
    // no version record, no meter, a dump without data, a length beyond its field).
    // OutOfMemory.
    // A parameter write whose element is 0 goes out in the 19-byte form without element.
    Tavo::Status encode(const Tavo::Communication::AbstractMessage& message,
                        std::vector<std::uint8_t>& out) override;
    // Returns Failure (0x80000000).
    Tavo::Status unsupported() override;
    // Cuts complete frames from the front of received exactly as the host does, appends one
    // message per decoded host frame and removes the frames' bytes. Returns 0.
    Tavo::Status
    decode(std::vector<std::uint8_t>& received,
           std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>>& messages) override;

    // Decodes one host frame (F0 to F7) into its request message.
    // Malformed: too short, other manufacturer or model, wrong length for its code, packed
    // data not a multiple of 8. Unsupported: unknown group or code. BadChecksum.
    static Tavo::Status decodeFrame(std::span<const std::uint8_t> frame,
                                    std::unique_ptr<Tavo::Communication::AbstractMessage>& message);
};

} // namespace KZ16::Simulator
