/*
 * Checks the initial parameter image from several sides. The exported Backup area is compared
 * against a separately built byte image. The factory channel blocks are checked against descriptor
 * initial values and against fixed byte rows, including bytes outside a parameter's range. The
 * soundpad records and every live parameter of a fresh ParameterMemory are checked too, and bytes
 * no descriptor covers must be zero. A local decode reads descriptor-sized values straight from
 * bytes, so the descriptors are checked against raw memory rather than through the memory's own
 * read path.
 */
#include "InitialBackupImage.h"
#include "KZ16/ChannelGroup.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/ParameterMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;

// Builds d.size bytes at offset into one value with the lowest byte first (little-endian), then
// sign-extends signed kinds narrower than 4 bytes. For example, the two bytes {0x60, 0x09} give
// 0x0960 = 2400.
std::int32_t decode(std::span<const std::uint8_t> bytes, const ParameterDescriptor& d,
                    std::size_t offset) {
    std::uint32_t raw = 0;
    // The post-decrement test visits i = size-1 down to 0 without unsigned wrap-around, so each
    // step shifts in the next less significant byte.
    for (std::size_t i = d.size; i-- > 0;) {
        raw = raw << 8 | bytes[offset + i];
    }
    if (d.kind == ValueKind::Signed && d.size < 4) {
        // XOR-then-subtract sign extension: for size 1, sign is 0x80, and raw 0xC1 becomes 0x41 -
        // 0x80, which wraps to the bit pattern of -63.
        const std::uint32_t sign = 1u << (8 * d.size - 1);
        raw = (raw ^ sign) - sign;
    }
    return static_cast<std::int32_t>(raw);
}

// The descriptors, the layout, the initial image and the area list against one image made
// apart from them.
TEST(InitialImage, TheBackupAreaExportsAsReviewed) {
    const std::vector<char> exported = KZ16ParameterDB().getChunkData("Backup");
    // The three-iterator std::mismatch below needs the second range to be at least as long as the
    // first, so unequal sizes must stop the test here.
    ASSERT_EQ(exported.size(), InitialBackupImage.size());
    // Each byte is compared as unsigned, because char may be signed and would otherwise never
    // equal values above 0x7f.
    const auto [got, want] =
        std::mismatch(exported.begin(), exported.end(), InitialBackupImage.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
    // got reaches exported.end() only if every byte matches; otherwise the message gives the index
    // of the first difference.
    EXPECT_EQ(got, exported.end()) << "first difference at byte " << (got - exported.begin());
}

TEST(FactoryBlocks, BlockZeroHoldsTheInitialValues) {
    const ChannelBlock& block = factoryBlocks()[0];
    std::size_t checked = 0;
    for (const ParameterDescriptor& d : parameterDescriptors()) {
        // Only live parameters lying in the first channel block are checked, and every element of
        // an array parameter must hold the same initial value.
        if (d.index < kLiveParameterCount && d.offset < kChannelBlockSize) {
            for (std::uint16_t e = 0; e < d.elementCount(); ++e) {
                EXPECT_EQ(decode(block, d, d.offset + e * d.size), d.initial) << d.name;
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 106u); // the 105 preset parameters and Mic1CompEqLinkOnf
}

TEST(FactoryBlocks, KeepTheirBytesEvenOutOfRange) {
    const auto blocks = factoryBlocks();
    for (const ChannelBlock& block : blocks) {
        EXPECT_TRUE(std::all_of(block.begin() + 64, block.begin() + 128,
                                [](std::uint8_t b) { return b == 0; }));
    }
    // Each row names a block, a byte offset in it and the exact bytes expected there. The bytes
    // are compared raw, not decoded, so values outside a parameter's range are kept as given.
    const struct {
        std::size_t block;
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    } rows[] = {
        {0, 0, {0x00, 0x00, 0x01, 0x1b, 0x01, 0x35, 0x4b, 0x00, 0xfa, 0x00}},
        {1, 0, {0x01, 0x00, 0x01, 0x1b, 0x01, 0x37, 0x28, 0x00, 0xff, 0x00}},
        {4, 2, {0x01, 0x17, 0x01, 0x35}},
        {0, 128, {0x00, 0x00, 0x01, 0x00}},
        {3, 128, {0x01, 0x00, 0x01, 0x00, 0xbc, 0x02, 0x56, 0x7f}},
        {2, 181, {0x08, 0x04, 0x68, 0x02, 0x34, 0x3f, 0x3f, 0x3f, 0x00}},
        {4, 180, {0x00, 0x08, 0x04, 0x68, 0x02, 0x34, 0x3f, 0x3f, 0x3f, 0x00}},
        // Echo1Diffusion 104 (range 0..10) and Mic1EqHiFreq 54 (range 60..124) stay as given.
        {1, 183, {104}},
        {1, 22, {54}},
    };
    for (const auto& row : rows) {
        // The three-iterator std::equal assumes the block has at least offset plus row length
        // bytes.
        EXPECT_TRUE(std::equal(row.bytes.begin(), row.bytes.end(),
                               blocks[row.block].begin() + static_cast<std::ptrdiff_t>(row.offset)))
            << "block " << row.block << " offset " << row.offset;
    }
}

TEST(InitialImage, HoldsTheDefaultsByteForByte) {
    // A default-constructed ParameterMemory already holds the initial image; multi-byte values in
    // the rows are little-endian.
    const ParameterMemory memory;
    const auto image = memory.image();
    const struct {
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    } rows[] = {
        {384, {1, 2, 4, 5}},             // PresetColor 1, 2, 4, 5
        {388, {0, 0, 0, 0, 0, 0, 0, 0}}, // Preset0Onf..Preset4Onf, MicP48V, MicMute, MicLevel
        {8, {0xfa, 0x00, 0xa9, 0x00}},   // Mic1CompAttack 250, Mic1CompRelease 169
        {174, {0x60, 0x09}},             // Echo1DelayTime 2400
        {338, {0x60, 0x09}},             // Echo2DelayTime 2400
        {358, {0xed, 0x00, 0x3a, 0x00, 0x1e, 0x00}}, // DuckerAttack 237, DuckerHold 58, Decay 30
        {459, {64, 0}},                              // SystemMonitor1MicLevel, SendPoint
        {1010, {107, 2, 39, 0}},                     // MulticompLowThreshold .. LowBypass
        {1024, {36, 93, 7, 68}},                     // Xoverlm, Xovermh, Release, Outlevel
        {1030, {0, 0, 0, 0}},                        // OutputDelayTime, OutputDelayFrame
        {572, {79}},                                 // SoundpadLevel of pad 0
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(std::equal(row.bytes.begin(), row.bytes.end(),
                               image.begin() + static_cast<std::ptrdiff_t>(row.offset)))
            << "offset " << row.offset;
    }
}

TEST(InitialImage, EverySoundpadHoldsTheDefaultRecord) {
    const ParameterMemory memory;
    const auto image = memory.image();
    const auto record = soundpadDefaultRecord();
    for (std::size_t pad = 0; pad < kSoundpadCount; ++pad) {
        // Pad p's record starts at image offset 492 + 84·p, so pad 1 starts at 576.
        const auto start = image.begin() + static_cast<std::ptrdiff_t>(492 + pad * 84);
        EXPECT_TRUE(std::equal(record.begin(), record.end(), start)) << pad;
        // Image offsets 556, 568 and 570 belong to pad 0; subtracting 492 turns them into indices
        // within the record, which then apply to every pad.
        EXPECT_EQ(start[556 - 492], 5);                            // colour 5, unlike its initial 0
        // The end address is two little-endian bytes: low byte at 568, high byte at 569.
        EXPECT_EQ(start[568 - 492] | start[569 - 492] << 8, 5461); // end address
        EXPECT_EQ(start[570 - 492], 1);                            // reverb send on
    }
    EXPECT_TRUE(std::all_of(record.begin(), record.begin() + 64, [](auto b) { return b == 0; }));
}

TEST(InitialImage, ChannelBlockAndSlotsHoldTheFactoryBlocks) {
    const ParameterMemory memory;
    const auto image = memory.image();
    const auto blocks = factoryBlocks();
    EXPECT_TRUE(std::ranges::equal(image.subspan(0, kChannelBlockSize), blocks[0]));
    for (std::size_t slot = 0; slot < kPresetSlotCount; ++slot) {
        EXPECT_TRUE(std::ranges::equal(image.subspan(presetSlotOffset(slot), kChannelBlockSize),
                                       blocks[slot]))
            << slot;
    }
    // The offset a slot after the last one would have equals the image size, so the preset slots
    // reach exactly to the end of the image.
    EXPECT_EQ(presetSlotOffset(kPresetSlotCount), kParameterImageSize);
}

TEST(InitialImage, LiveParametersHoldTheirInitialValuesAndGapsAreZero) {
    const ParameterMemory memory;
    const auto image = memory.image();
    // Marks every byte that any descriptor occupies, over all of its channels and elements, so
    // that the gaps can be checked afterwards.
    std::vector<bool> covered(kParameterImageSize);
    for (const ParameterDescriptor& d : parameterDescriptors()) {
        const ChannelGroup* group = findChannelGroup(d.group);
        // A parameter without a channel group counts as a single channel with stride 0.
        const std::uint16_t channels = group ? group->channels : 1;
        for (std::uint16_t c = 0; c < channels; ++c) {
            const std::size_t offset = d.offset + c * std::size_t{group ? group->stride : 0u};
            for (std::size_t i = 0; i < std::size_t{d.size} * d.elementCount(); ++i) {
                covered[offset + i] = true;
            }
            // Skipped here: the two colour parameters, whose stored values differ from their
            // initials (the soundpad colour is 5 against an initial 0), non-live parameters, and
            // anything in the channel block or the preset slots, which the factory-block tests
            // cover. Only element 0 is decoded.
            const bool exception = d.index == P::PresetColor || d.index == P::SoundpadColor ||
                                   d.index >= kLiveParameterCount ||
                                   offset >= presetSlotOffset(0) || d.offset < kChannelBlockSize;
            if (!exception) {
                EXPECT_EQ(decode(image, d, offset), d.initial) << d.name << " channel " << c;
            }
        }
    }
    for (std::size_t i = 0; i < kParameterImageSize; ++i) {
        // Bytes in the channel block or the preset slots hold factory blocks, so only uncovered
        // bytes outside them must be zero.
        const bool inBlock = i < kChannelBlockSize || i >= presetSlotOffset(0);
        if (!covered[i] && !inBlock) {
            EXPECT_EQ(image[i], 0) << "gap " << i;
        }
    }
}

} // namespace
} // namespace KZ16
