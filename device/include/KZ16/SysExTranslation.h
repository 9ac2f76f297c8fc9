#pragma once

#include "KZ16/CodecStatus.h"
#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The steps of IMessageTranslator that both ends of the KZ16 link share.
namespace KZ16::SysEx {

using MessagePtr = std::unique_ptr<Tavo::Communication::AbstractMessage>;
using EncodeMessage = Tavo::Status (*)(const KZ16Message& message, std::vector<std::uint8_t>& out);
using DecodeFrame = Tavo::Status (*)(std::span<const std::uint8_t> frame, MessagePtr& message);

// Appends the frame of a KZ16 message with encodeMessage. Refused for a message that is not
// a KZ16Message; OutOfMemory when the frame cannot be allocated. On failure out is as it was.
Tavo::Status encodeFrame(const Tavo::Communication::AbstractMessage& message,
                         std::vector<std::uint8_t>& out, EncodeMessage encodeMessage);

// Cuts every complete frame from the front of received (SysExFrameCutter), decodes each with
// decodeFrame and appends the messages in frame order. A frame that fails is dropped.
void decodeFrames(std::vector<std::uint8_t>& received, std::vector<MessagePtr>& messages,
                  DecodeFrame decodeFrame);

// Calls build with the message as T, or refuses it when it is not a T.
template <typename T, typename Build>
Tavo::Status withMessage(const KZ16Message& message, Build build) {
    const auto* typed = dynamic_cast<const T*>(&message);
    return typed ? build(*typed) : CodecStatus::Refused;
}

} // namespace KZ16::SysEx
