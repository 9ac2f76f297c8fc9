/*
 * Shared test helpers: byte vectors written and printed as hex text, and factories that build a
 * message and return it as a shared pointer to the const base class. sameMessage compares two
 * messages of unknown type field by field. FrameCase ties a message to the frame bytes that carry
 * it and to what decoding that frame should give, which tests read through expectedDecoded.
 */
#pragma once

#include "KZ16/KZ16Messages.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// Test helpers shared by the host and device codec tests.
namespace KZ16::Testing {

using Bytes = std::vector<std::uint8_t>;
using MessagePtr = std::shared_ptr<const Tavo::Communication::AbstractMessage>;

// "F0 7D 10" -> {0xF0, 0x7D, 0x10}.
inline Bytes hex(std::string_view text) {
    // Spaces are skipped, and every other position starts a two-character group parsed in base 16,
    // so the text must be made of two-digit groups. A group std::stoul cannot parse throws.
    Bytes bytes;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoul(std::string(text.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// Each byte becomes two upper-case digits and a space, so non-empty text ends with a space. The
// 4-character buffer holds those three characters and the terminating NUL.
inline std::string toHex(const Bytes& bytes) {
    std::string text;
    char buffer[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", b);
        text += buffer;
    }
    return text;
}

template <typename T, typename Fill>
MessagePtr make(Fill fill) {
    // fill gets the concrete T, so it can set fields before the pointer is converted to the base
    // type.
    auto message = std::make_shared<T>();
    fill(*message);
    return message;
}

template <typename T>
MessagePtr make() {
    return std::make_shared<T>();
}

template <typename... T>
bool sameAs(const Tavo::Communication::AbstractMessage& a,
            const Tavo::Communication::AbstractMessage& b) {
    // The fold tries each listed type in turn. The pair is equal only if both objects have the
    // same dynamic type, that type is one of T..., and that type's operator== holds.
    return typeid(a) == typeid(b) &&
           ((typeid(a) == typeid(T) && static_cast<const T&>(a) == static_cast<const T&>(b)) ||
            ...);
}

// Same class and the same fields.
inline bool sameMessage(const Tavo::Communication::AbstractMessage& a,
                        const Tavo::Communication::AbstractMessage& b) {
    // A message class left out of this list always compares unequal, even to itself.
    return sameAs<KZ16SyncRequestMessage, KZ16WriteParamMessage, KZ16TxMeterDataControlMessage,
                  KZ16ActiveSenseNotificationMessage, KZ16WriteParamsMessage,
                  KZ16DownloadSampleDataRequestMessage, KZ16SampleDataMessage,
                  KZ16FirmwareVersionRequestMessage, KZ16ModelNameRequestMessage,
                  KZ16SetTargetSectorRequestMessage, KZ16GetTargetSectorRequestMessage,
                  KZ16UpdateDataRequestMessage, KZ16MetadataRequestMessage,
                  KZ16ComplexMetadataRequestMessage, KZ16EraseSectorRequestMessage,
                  KZ16ProgramSectorRequestMessage, KZ16EraseAndProgramSectorRequestMessage,
                  KZ16NotifyChecksumRequestMessage, KZ16UpdateModeRequestMessage,
                  KZ16RebootRequestMessage, KZ16SyncResponseMessage, KZ16MeterDataIndicationMessage,
                  KZ16FirmwareVersionResponseMessage, KZ16ModelNameResponseMessage,
                  KZ16SetTargetSectorResponseMessage, KZ16GetTargetSectorResponseMessage,
                  KZ16UpdateDataResponseMessage, KZ16MetadataResponseMessage,
                  KZ16ComplexMetadataResponseMessage, KZ16EraseSectorResponseMessage,
                  KZ16ProgramSectorResponseMessage, KZ16EraseAndProgramSectorResponseMessage,
                  KZ16ChecksumRequestMessage, KZ16VerifyChecksumResponseMessage,
                  KZ16UpdateModeResponseMessage>(a, b);
}

// One message and its frame. decoded is what the other end reads back when the frame does
// not carry the message unchanged (high bits dropped, padding added); null otherwise.
struct FrameCase {
    std::string name;
    MessagePtr message;
    Bytes frame;
    MessagePtr decoded;

    const Tavo::Communication::AbstractMessage& expectedDecoded() const {
        // Falls back to message when decoded is null, so message must be set.
        return decoded ? *decoded : *message;
    }
};

} // namespace KZ16::Testing
