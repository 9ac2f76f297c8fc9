/*
 * Tests the SysEx field and block encodings: numbers split into 7-bit groups with the high group
 * first, signed 14-bit numbers, 7-in-8 byte packing with padding, the 7-bit checksum and
 * fixed-width text. Each encoder is checked against hand-worked bytes and, where a reader exists,
 * read back to the same value.
 */
#include "KZ16/SysExFrame.h"
#include "KZ16/CodecStatus.h"

#include "ProtocolTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace KZ16;
using KZ16::Testing::Bytes;
using KZ16::Testing::hex;

struct FieldCase {
    const char* name;
    std::size_t bytes;
    std::uint32_t value;
    const char* encoded;
};

// Maps a runtime width onto the template putField. Any width other than the first three is written
// as a 32-bit field.
Bytes putFieldBytes(std::size_t bytes, std::uint32_t value) {
    Bytes out(bytes);
    switch (bytes) {
    case SysEx::U8Bytes:
        SysEx::putField<SysEx::U8Bytes>(out.data(), value);
        break;
    case SysEx::U16Bytes:
        SysEx::putField<SysEx::U16Bytes>(out.data(), value);
        break;
    case SysEx::N28Bytes:
        SysEx::putField<SysEx::N28Bytes>(out.data(), value);
        break;
    default:
        SysEx::putField<SysEx::U32Bytes>(out.data(), value);
    }
    return out;
}

TEST(SysExFrame, NumberFieldsCarrySevenBitsPerByteHighGroupFirst) {
    // Example: 20000 is 0x4E20. Its low 7 bits are 0x20, the next 7 are 0x1C and the next 0x01,
    // giving 00 01 1C 20. A 32-bit value needs 5 groups, and its top group holds only 4 bits,
    // hence 0F for the maximum.
    const FieldCase cases[] = {
        {"u8 zero", 2, 0x00, "00 00"},
        {"u8 bit 7 in first byte", 2, 0x80, "01 00"},
        {"u8 max", 2, 0xFF, "01 7F"},
        {"u16", 3, 0x1234, "00 24 34"},
        {"u16 max", 3, 0xFFFF, "03 7F 7F"},
        {"u32 0x10000", 5, 0x10000, "00 00 04 00 00"},
        {"u32 max", 5, 0xFFFFFFFF, "0F 7F 7F 7F 7F"},
        {"28-bit", 4, 20000, "00 01 1C 20"},
        {"28-bit max", 4, 0x0FFFFFFF, "7F 7F 7F 7F"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes encoded = hex(c.encoded);
        EXPECT_EQ(putFieldBytes(c.bytes, c.value), encoded);
        std::uint32_t decoded = 0;
        // The reader is picked by the table's width of 2, 3, 4 or 5 bytes.
        switch (c.bytes) {
        case 2:
            decoded = SysEx::readU8(encoded.data());
            break;
        case 3:
            decoded = SysEx::readU16(encoded.data());
            break;
        case 4:
            decoded = SysEx::readN28(encoded.data());
            break;
        default:
            decoded = SysEx::readU32(encoded.data());
        }
        EXPECT_EQ(decoded, c.value);
    }
}

TEST(SysExFrame, ReadingDropsBitsAboveTheFieldWidth) {
    // The readers mask to the field's width: 7F 7F carries 14 bits, but readU8 keeps 8.
    EXPECT_EQ(SysEx::readU8(hex("7F 7F").data()), 0xFF);
    EXPECT_EQ(SysEx::readU16(hex("7F 7F 7F").data()), 0xFFFF);
    EXPECT_EQ(SysEx::readU32(hex("7F 7F 7F 7F 7F").data()), 0xFFFFFFFFu);
    EXPECT_EQ(SysEx::readN14(hex("7F 7F").data()), 0x3FFFu);
    // Bit 7 of a byte is no part of the number.
    EXPECT_EQ(SysEx::readU16(hex("00 FF 81").data()), 0x3F81);
}

TEST(SysExFrame, SignedFourteenBitNumbersWidenBySign) {
    const std::pair<const char*, std::int16_t> cases[] = {
        {"7F 7F", -1}, {"00 05", 5}, {"3F 7F", 8191}, {"40 00", -8192}, {"00 00", 0}};
    for (const auto& [encoded, value] : cases) {
        SCOPED_TRACE(encoded);
        // readN14 gives 14 raw bits and signed14 takes bit 13 as the sign. So 40 00 is 0x2000,
        // giving -8192, and 7F 7F is 0x3FFF, giving -1.
        EXPECT_EQ(SysEx::signed14(SysEx::readN14(hex(encoded).data())), value);
    }
}

TEST(SysExFrame, PackingSpreadsSevenBytesOverEightAndPadsTheLastGroup) {
    // Each group of 7 input bytes becomes their low 7 bits followed by one byte of their high
    // bits, the first input byte's at bit 6 and the seventh's at bit 0. So 80 … FF gives a last
    // byte of 41, and a short last group is padded with zeros to a whole 8.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"80 01 02 03 04 05 FF", "00 01 02 03 04 05 7F 41"},
        {"85", "05 00 00 00 00 00 00 40"},
        {"FF FF FF FF FF FF FF FF", "7F 7F 7F 7F 7F 7F 7F 7F 7F 00 00 00 00 00 00 40"},
        {"01 02 03 04 05 06 07 08 09", "01 02 03 04 05 06 07 00 08 09 00 00 00 00 00 00"},
    };
    for (const auto& [plain, packed] : cases) {
        SCOPED_TRACE(plain);
        const Bytes data = hex(plain);
        // The exact-size heap copy lets the address sanitizer see any read past the data.
        auto exact = std::make_unique<std::uint8_t[]>(data.size());
        std::copy(data.begin(), data.end(), exact.get());
        // Filled with EE so any byte pack7 leaves unwritten shows in the comparison, and pack7
        // must return the end of what it wrote.
        Bytes out(SysEx::packedSize(data.size()), 0xEE);
        EXPECT_EQ(SysEx::pack7({exact.get(), data.size()}, out.data()), out.data() + out.size());
        EXPECT_EQ(out, hex(packed));

        Bytes unpacked;
        ASSERT_EQ(SysEx::unpack7(out, unpacked), CodecStatus::Ok);
        Bytes padded = data;
        // Unpacking yields whole groups of 7, so the expected result is the input zero-padded: 9
        // bytes pack into 16 and come back as 14.
        padded.resize(out.size() / 8 * 7);
        EXPECT_EQ(unpacked, padded);
    }
}

TEST(SysExFrame, UnpackingNeedsWholeGroupsOfEight) {
    for (std::size_t size : {1u, 7u, 9u, 15u}) {
        SCOPED_TRACE(size);
        Bytes unpacked{1, 2, 3};
        // A size that is not a multiple of 8 is Malformed, and the output is cleared rather than
        // left holding its old 1 2 3.
        EXPECT_EQ(SysEx::unpack7(Bytes(size), unpacked), CodecStatus::Malformed);
        EXPECT_TRUE(unpacked.empty());
    }
}

TEST(SysExFrame, ChecksumCompletesTheSumToAMultipleOf128) {
    const std::pair<const char*, std::uint8_t> cases[] = {
        {"", 0x00}, {"01", 0x7F}, {"7F 01", 0x00}, {"00 70 02 02", 0x0C}, {"40 40 40", 0x40}};
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes);
        const Bytes data = hex(bytes);
        const std::uint8_t sum = SysEx::checksum(data);
        EXPECT_EQ(sum, expected);
        unsigned total = sum;
        for (std::uint8_t b : data) {
            total += b;
        }
        EXPECT_EQ(total % 128, 0u);
    }
}

TEST(SysExFrame, TextFieldsEndAtTheFirstNulOrTheirWidth) {
    // The text stops at the NUL although bytes follow it. In the second call, the ninth byte lies
    // past the width of 8 and is left out, and a leading NUL gives an empty string.
    EXPECT_EQ(SysEx::readText(hex("4D 41 49 4E 00 41 41 41").data(), 8), "MAIN");
    EXPECT_EQ(SysEx::readText(hex("41 42 43 44 45 46 47 48 49").data(), 8), "ABCDEFGH");
    EXPECT_EQ(SysEx::readText(hex("00 41").data(), 2), "");
}

} // namespace
