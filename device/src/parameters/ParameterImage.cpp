/*
 * Builds the parameter image's default data at compile time: five factory preset blocks decoded
 * from hex text, one default sound-pad record and default preset colours. Each factory block
 * starts as a zeroed ChannelBlock. Its head text fills bytes from 0 and its tail text fills bytes
 * from 128, so the gap between them stays zero. The accessors return fixed-size read-only spans
 * over these constants.
 */
#include "KZ16/ParameterImage.h"

#include "KZ16/ParameterIndex.h"
#include "ParameterDescriptorTable.h"

#include <algorithm>
#include <string_view>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;

// A factory block as hexadecimal text: bytes 0..63, then bytes 128..189. Bytes 64..127,
// the EQ name, are zero in every block.
struct FactoryBlockText {
    std::string_view head;
    std::string_view tail;
};

// clang-format off
constexpr FactoryBlockText kFactoryBlockText[kPresetSlotCount] = {
    {"0000011b01354b00fa00a9000128000001010100c500660c0100be005a240100a50044140101a000361800171100ed006500bc003f080125b4064109191eb418",
     "000001000000407f03000164010101010101010101010101010000004040644040645a0c355940000067000067476009084f00190a07040a003667676700"},
    {"0100011b01372800ff00d2000014000001010100d600360c0100c8004424010096005a1401018c00661800171100ed006500bc003f080125b4064109191eb418",
     "000001000000407f0300016401010101010101010101010101000000404040404040280c35594000003b000067676009084000190a04046800363b3b3b00"},
    {"0100011b01372800ff00d2000014000001010100d600360c0100c8004424010096005a1401018c00661800171100ed006500bc003f080125b4064109191eb418",
     "000001000000407f0300016401010101010101010101010101000000404040404040280c35594000013f0201674b8813035400140008046802343f3f3f00"},
    {"0100011b01354b00fa00a9000028000001010100d60036060100c8004424010096005a1401018c00531800171100ed006500bc003f080125b4064109191eb418",
     "01000100bc02567f0300016401010101010101010101010101000000404040404040280c355940000125000067676009084000110e090468023425252500"},
    {"0100011701354b00fa00a900003c000001010100c800280c0100a500452001008c00571c0101c300610600171100ed006500bc003f080125b4064109191eb418",
     "010001000000547f0300007e01000001000100010100000001000103404040404040280c35594000013f0201674b8813035400140008046802343f3f3f00"},
};
// clang-format on

constexpr std::uint8_t hexDigit(char c) {
    // Expects lowercase hex digits as used in the table: '0'..'9' give 0..9 and 'a'..'f' give
    // 10..15, so 'c' yields 12.
    return static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10);
}

constexpr void decodeHex(std::string_view text, ChannelBlock& block, std::size_t at) {
    // Reads two characters per byte and stops once fewer than two remain, so an odd trailing
    // character is ignored. For example, "a7" at i = 0 writes 0xa7 (167) to block[at].
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        block[at + i / 2] =
            static_cast<std::uint8_t>(hexDigit(text[i]) << 4 | hexDigit(text[i + 1]));
    }
}

constexpr ChannelBlock decodeFactoryBlock(const FactoryBlockText& text) {
    // Value-initialised, so bytes that neither text covers read as zero.
    ChannelBlock block{};
    decodeHex(text.head, block, 0);
    decodeHex(text.tail, block, 128);
    return block;
}

constexpr std::array<ChannelBlock, kPresetSlotCount> kFactoryBlocks = {
    decodeFactoryBlock(kFactoryBlockText[0]), decodeFactoryBlock(kFactoryBlockText[1]),
    decodeFactoryBlock(kFactoryBlockText[2]), decodeFactoryBlock(kFactoryBlockText[3]),
    decodeFactoryBlock(kFactoryBlockText[4])};
// 128 and 124 hex characters give 64 and 62 bytes, which keeps the head in bytes 0..63 and the
// tail in bytes 128..189.
static_assert(std::ranges::all_of(kFactoryBlockText, [](const FactoryBlockText& text) {
    return text.head.size() == 128 && text.tail.size() == 124;
}));

constexpr std::size_t padOffset(std::uint16_t index) {
    // Gives a field's position inside one sound-pad record, measured from the offset of
    // SoundpadName.
    return detail::descriptorAt(index)->offset - detail::descriptorAt(P::SoundpadName)->offset;
}

// All zero except the colour, the end address, the reverb send switch and the level.
constexpr std::array<std::uint8_t, kSoundpadRecordSize> makeSoundpadDefaultRecord() {
    std::array<std::uint8_t, kSoundpadRecordSize> record{};
    record[padOffset(P::SoundpadColor)] = 5;
    // Stored little-endian: 5461 = 21 * 256 + 85, so the low byte is 85 and the next byte is 21.
    record[padOffset(P::SoundpadEndAdrs)] = 5461 & 0xFF;
    record[padOffset(P::SoundpadEndAdrs) + 1] = 5461 >> 8;
    record[padOffset(P::SoundpadRevsndOnf)] = 1;
    record[padOffset(P::SoundpadLevel)] = 79;
    return record;
}

constexpr std::array<std::uint8_t, kSoundpadRecordSize> kSoundpadDefaultRecord =
    makeSoundpadDefaultRecord();

// Each preset colour channel takes one of these values in order; any channel beyond the four
// listed would get zero.
constexpr std::array<std::uint8_t, kPresetColorCount> kPresetColorDefaults = {1, 2, 4, 5};

} // namespace

// Returns a view of the compile-time table; callers get no copy and cannot change it.
std::span<const ChannelBlock, kPresetSlotCount> factoryBlocks() {
    return kFactoryBlocks;
}

std::span<const std::uint8_t, kSoundpadRecordSize> soundpadDefaultRecord() {
    return kSoundpadDefaultRecord;
}

std::span<const std::uint8_t, kPresetColorCount> presetColorDefaults() {
    return kPresetColorDefaults;
}

} // namespace KZ16
