/*
 * Tests exporting and importing parameter memory areas as chunk images. An area is written as an
 * F_ chunk holding the entry list and a D_ chunk holding the values, and is read back from either
 * byte order and from older format versions. Helpers size and export an area into a buffer, import
 * bytes back, snapshot the raw memory image, and fill an area with pseudo-random in-range values.
 * The tests check golden bytes, sizes, round trips, chunk order, skipping of entries that cannot
 * be applied, version fix-ups, and the status plus surviving memory after missing, truncated or
 * malformed chunks.
 */
#include "KZ16/ParameterChunkImage.h"

#include "ChunkImageBuilder.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/ParameterMemory.h"
#include "MemoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
namespace Status = ParameterMemoryStatus;
using test::ChunkImageBuilder;
using test::valueOf;
using test::writeValue;

constexpr std::uint16_t kAll = ParameterChunkImage::kAllChannels;
constexpr std::uint32_t kVersion = ParameterChunkImage::kFormatVersion;

const MemoryArea& area(std::string_view name) {
    const MemoryArea* found = findMemoryArea(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Asks exportedSize first and sizes the buffer from it, so each test also checks that the two
// calls agree on the byte count.
std::vector<std::uint8_t> exportArea(const ParameterMemory& memory, std::string_view name,
                                     std::uint16_t channel = kAll,
                                     std::uint32_t version = kVersion) {
    std::size_t size = 0;
    EXPECT_EQ(ParameterChunkImage::exportedSize(memory, area(name), version, channel, size), 0);
    // The 0xEE fill makes any byte the exporter leaves unwritten show up as a mismatch against
    // expected bytes.
    std::vector<std::uint8_t> bytes(size, 0xEE);
    EXPECT_EQ(ParameterChunkImage::exportChunk(memory, area(name), 0, version, channel, bytes), 0);
    return bytes;
}

Tavo::Status importArea(ParameterMemory& memory, std::string_view name,
                        const std::vector<std::uint8_t>& bytes, std::uint16_t channel = kAll) {
    return ParameterChunkImage::importChunk(memory, area(name), bytes, channel);
}

// Copies the whole raw memory image, so two memories compare equal only if every parameter and
// channel matches.
std::vector<std::uint8_t> imageOf(const ParameterMemory& memory) {
    return {memory.image().begin(), memory.image().end()};
}

// Writes a different in-range value, as an import would, to every value of the area.
void scramble(ParameterMemory& memory, const MemoryArea& memoryArea, std::uint32_t seed) {
    std::uint16_t first = 0;
    std::uint16_t count = 1;
    for (const MemoryAreaEntry& entry : memoryArea.entries) {
        if (entry.isMarker()) {
            first = entry.firstChannel;
            count = entry.channelCount;
            continue;
        }
        const ParameterDescriptor* d = findDescriptor(entry.index);
        // Writes every element of every channel in the marker's range, so the whole area differs
        // from the defaults, as the round-trip tests need.
        for (std::uint16_t c = first; c < first + count; ++c) {
            for (std::uint16_t e = 0; e < d->elementCount(); ++e) {
                // A linear congruential step. The shift by 8 on the next line drops the low bits,
                // which repeat with short periods.
                seed = seed * 1103515245u + 12345u;
                // The span is computed in 64 bits so that max - min + 1 cannot overflow for a full
                // 32-bit range. For example, min -63 and max 63 give span 127, so value lands in
                // [-63, 63].
                const auto span = static_cast<std::int64_t>(d->max) - d->min + 1;
                const auto value = static_cast<std::int32_t>(d->min + (seed >> 8) % span);
                memory.importWrite(e, value, d, c);
            }
        }
    }
}

// Exports an untouched memory, so the bytes reflect the default values of FX1Lib.
TEST(ParameterChunkImage, ExportsFX1LibAsItsGoldenBytes) {
    const ParameterMemory memory;
    // clang-format off
    const std::vector<std::uint8_t> expected = {
        'F', '_', 'F', 'X', '1', 'L', 'i', 'b', 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0,  0, 0, 0, 0,  0xDB, 0x27, 0, 0,  76, 0, 0, 0,
        0x80, 0x02, 0x00, 0x00, 0x80, 0x01, 0x00, 0x01,
        0, 64, 1, 1,  0, 65, 1, 1,  0, 66, 1, 1,  0, 67, 1, 1,  0, 68, 1, 1,  0, 69, 1, 1,
        0, 70, 1, 2,  0, 71, 1, 1,  0, 72, 1, 1,  0, 73, 1, 1,  0, 74, 1, 1,  0, 75, 1, 1,
        0, 76, 1, 1,  0, 77, 1, 1,  0, 78, 1, 1,  0, 79, 1, 1,  0, 80, 1, 1,
        'D', '_', 'F', 'X', '1', 'L', 'i', 'b', 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0,  0, 0, 0, 0,  0xDB, 0x27, 0, 0,  18, 0, 0, 0,
        0, 103, 0, 0, 103, 71, 0x60, 0x09, 8, 79, 0, 25, 10, 7, 4, 10, 0, 54,
    };
    // clang-format on
    EXPECT_EQ(exportArea(memory, "FX1Lib"), expected);
}

// Each size is checked both from exportedSize and from the length of an actual export.
TEST(ParameterChunkImage, SizesCountHeadersListsAndValues) {
    const ParameterMemory memory;
    const struct {
        std::string_view area;
        std::uint16_t channel;
        std::size_t size;
    } rows[] = {
        {"FX1Lib", kAll, 158},
        {"FX1Lib", 0, 150}, // no marker for one channel
        {"SPFXLib", kAll, 64 + 8 + 40 + 10},
        // Two markers; a name with its count word, six more pads' values, ten reverb values.
        {"SPLib", kAll, 64 + 2 * 8 + (6 + 6 * 4 + 10 * 4) + 6 * (64 + 6) + 10},
    };
    for (const auto& row : rows) {
        std::size_t size = 0;
        EXPECT_EQ(
            ParameterChunkImage::exportedSize(memory, area(row.area), kVersion, row.channel, size),
            0);
        EXPECT_EQ(size, row.size) << row.area;
        EXPECT_EQ(exportArea(memory, row.area, row.channel).size(), row.size);
    }
}

TEST(ParameterChunkImage, RefusesABufferSmallerThanTheImage) {
    const ParameterMemory memory;
    // One byte short of FX1Lib's 158-byte all-channel image, so exportChunk must fail rather than
    // write a partial image.
    std::vector<std::uint8_t> bytes(157);
    EXPECT_EQ(ParameterChunkImage::exportChunk(memory, area("FX1Lib"), 0, kVersion, kAll, bytes),
              Status::Failure);
}

TEST(ParameterChunkImage, EveryAreaRoundTrips) {
    for (const MemoryArea& memoryArea : memoryAreas()) {
        ParameterMemory source;
        scramble(source, memoryArea, 7);
        const auto bytes = exportArea(source, memoryArea.name);
        ParameterMemory target;
        // Unchanged means an image at the current version needs no fix-ups. Exporting the target
        // again must then reproduce the source bytes exactly.
        EXPECT_EQ(importArea(target, memoryArea.name, bytes), Status::Unchanged) << memoryArea.name;
        EXPECT_EQ(exportArea(target, memoryArea.name), bytes) << memoryArea.name;
    }
}

TEST(ParameterChunkImage, SignedValuesAreSignExtended) {
    ParameterMemory source;
    writeValue(source, P::VoiceTransHarmTranspose, -700);
    // The negative values go into a signed parameter and into channel 1 of MicPan, to check that
    // sign extension holds off channel 0.
    writeValue(source, P::MicPan, -63, 1);
    ParameterMemory target;
    ASSERT_EQ(importArea(target, "Comm", exportArea(source, "Comm")), Status::Unchanged);
    EXPECT_EQ(valueOf(target, P::VoiceTransHarmTranspose), -700);
    EXPECT_EQ(valueOf(target, P::MicPan, 1), -63);
}

TEST(ParameterChunkImage, ReadsASingleChannelImageBackOnThatChannel) {
    ParameterMemory source;
    writeValue(source, P::SoundpadColor, 3, 4);
    writeValue(source, P::SoundpadLevel, 100, 4);
    const auto bytes = exportArea(source, "SPLib", 4);
    ParameterMemory target;
    EXPECT_EQ(importArea(target, "SPLib", bytes, 4), Status::Unchanged);
    EXPECT_EQ(valueOf(target, P::SoundpadColor, 4), 3);
    EXPECT_EQ(valueOf(target, P::SoundpadLevel, 4), 100);
    // Only channel 4 is imported, so channel 0 keeps its default of 79.
    EXPECT_EQ(valueOf(target, P::SoundpadLevel, 0), 79);
}

TEST(ParameterChunkImage, ReadsChunksInAnyOrderAmongOthers) {
    ParameterMemory source;
    scramble(source, area("FX1Lib"), 3);
    const auto bytes = exportArea(source, "FX1Lib");
    // The F_ chunk occupies the first 32 + 76 bytes of the export; everything after that is the D_
    // chunk.
    const auto listEnd = bytes.begin() + 32 + 76;
    std::vector<std::uint8_t> reordered(listEnd, bytes.end()); // D_ first
    const auto other = ChunkImageBuilder().chunk("X_Other", kVersion).raw({1, 2, 3}).bytes();
    reordered.insert(reordered.end(), other.begin(), other.end());
    // The final order is D_ chunk, an unrelated X_Other chunk, then the F_ chunk, and lastly
    // END_CHUNK.
    reordered.insert(reordered.end(), bytes.begin(), listEnd);
    const auto end = ChunkImageBuilder().chunk("END_CHUNK", 0).bytes();
    reordered.insert(reordered.end(), end.begin(), end.end());

    ParameterMemory inOrder;
    ParameterMemory outOfOrder;
    EXPECT_EQ(importArea(inOrder, "FX1Lib", bytes), Status::Unchanged);
    EXPECT_EQ(importArea(outOfOrder, "FX1Lib", reordered), Status::Unchanged);
    EXPECT_EQ(imageOf(outOfOrder), imageOf(inOrder));
    // The reordered import also matches the source as a whole, because both start from defaults
    // and scramble changed only FX1Lib.
    EXPECT_EQ(imageOf(outOfOrder), imageOf(source));
}

// A mic channel pair, a signed 2-byte value and a name, in either byte order.
std::vector<std::uint8_t> typedImage(bool bigEndian) {
    ChunkImageBuilder image;
    image.chunk("F_SPFXLib", kVersion, bigEndian)
        .words({0x8002, 0, 0x8001, 2, P::MicLevel, 0x0101, P::MicPan, 0x0001})
        .words({0x8001, 1, P::VoiceTransHarmTranspose, 0x0002, P::Mic1EqName, 0x4101, 3});
    image.chunk("D_SPFXLib", kVersion, bigEndian)
        .value(90, 1)
        .value(91, 1)
        .value(-5, 1)
        .value(7, 1)
        .value(-700, 2)
        .raw({'A', 'b', 0});
    return image.bytes();
}

TEST(ParameterChunkImage, ReadsLittleAndBigEndianImagesAlike) {
    // The same builder data is imported in each byte order, so any difference can only come from
    // byte order.
    for (const bool bigEndian : {false, true}) {
        ParameterMemory memory;
        EXPECT_EQ(importArea(memory, "SPFXLib", typedImage(bigEndian)), Status::Unchanged);
        EXPECT_EQ(valueOf(memory, P::MicLevel, 0), 90) << bigEndian;
        EXPECT_EQ(valueOf(memory, P::MicLevel, 1), 91);
        EXPECT_EQ(valueOf(memory, P::MicPan, 0), -5);
        EXPECT_EQ(valueOf(memory, P::MicPan, 1), 7);
        EXPECT_EQ(valueOf(memory, P::VoiceTransHarmTranspose), -700);
        EXPECT_EQ(valueOf(memory, P::Mic1EqName, 0, 0), 'A');
        EXPECT_EQ(valueOf(memory, P::Mic1EqName, 0, 1), 'b');
    }
}

// At version 10000 the list carries no size words after the indices, so the reader takes the sizes
// from its own descriptors. Values are then consumed in list order, channels first: MicLevel 0 and
// 1, MicPan 0 and 1, then the two 2-byte values.
TEST(ParameterChunkImage, ReadsOldImagesWithTheReadersSizes) {
    ChunkImageBuilder image;
    image.chunk("F_SPFXLib", 10000)
        .words({0x8001, 2, P::MicLevel, P::MicPan, 0x8001, 1})
        .words({P::Echo1DelayTime, P::VoiceTransHarmTranspose});
    image.chunk("D_SPFXLib", 10000).value(10, 1).value(11, 1).value(-20, 1).value(21, 1);
    image.value(5000, 2).value(-1200, 2);
    ParameterMemory memory;
    EXPECT_EQ(importArea(memory, "SPFXLib", image.bytes()), Status::Unchanged);
    EXPECT_EQ(valueOf(memory, P::MicLevel, 0), 10);
    EXPECT_EQ(valueOf(memory, P::MicLevel, 1), 11);
    EXPECT_EQ(valueOf(memory, P::MicPan, 0), -20);
    EXPECT_EQ(valueOf(memory, P::MicPan, 1), 21);
    EXPECT_EQ(valueOf(memory, P::Echo1DelayTime), 5000);
    EXPECT_EQ(valueOf(memory, P::VoiceTransHarmTranspose), -1200);
}

TEST(ParameterChunkImage, WritesOldImagesOldReadersUnderstand) {
    ParameterMemory source;
    scramble(source, area("Backup"), 11);
    ParameterMemory target;
    // The export at version 10000 carries every value, so after import only the fix-ups that
    // version triggers can make target and source differ.
    importArea(target, "Backup", exportArea(source, "Backup", kAll, 10000));
    // Only the fix-ups of versions up to 10202 make the two differ.
    ParameterMemory fixedSource;
    source.copyTo(fixedSource);
    fixedSource.applyVersionFixups(10000, area("Backup").fixups);
    EXPECT_EQ(imageOf(target), imageOf(fixedSource));

    std::size_t size = 0;
    EXPECT_EQ(ParameterChunkImage::exportedSize(source, area("CH2VoiceLib"), 10000, kAll, size),
              Status::Failure); // its list starts at channel 1
}

// Each unusable entry still consumes its values, so the entries after it stay aligned. The three
// 1s at the end fill MicMute channels 0 and 1 plus the dropped channel 2.
TEST(ParameterChunkImage, SkipsEntriesItCannotApply) {
    ChunkImageBuilder image;
    image.chunk("F_SPFXLib", kVersion)
        .words({0x8001, 2, 400, 0x0102})         // no descriptor: two 2-byte values skipped
        .words({P::MicPan, 0x0101})              // stored unsigned, kept signed: skipped
        .words({P::MicLevel, 0x0101})            // applied, clamped
        .words({0x8001, 3, P::MicMute, 0x0101}); // channel 2 does not exist: dropped
    image.chunk("D_SPFXLib", kVersion)
        .value(1, 2)
        .value(2, 2)
        .value(9, 1)
        .value(9, 1)
        .value(200, 1)
        .value(90, 1)
        .value(1, 1)
        .value(1, 1)
        .value(1, 1);
    ParameterMemory memory;
    // Skipped entries do not count as a format error, so the status stays Unchanged.
    EXPECT_EQ(importArea(memory, "SPFXLib", image.bytes()), Status::Unchanged);
    EXPECT_EQ(valueOf(memory, P::MicPan, 0), 0);
    EXPECT_EQ(valueOf(memory, P::MicPan, 1), 0);
    // The stored 200 is clamped to 127, while channel 1 takes 90 as it is.
    EXPECT_EQ(valueOf(memory, P::MicLevel, 0), 127);
    EXPECT_EQ(valueOf(memory, P::MicLevel, 1), 90);
    EXPECT_EQ(valueOf(memory, P::MicMute, 0), 1);
    EXPECT_EQ(valueOf(memory, P::MicMute, 1), 1);
}

TEST(ParameterChunkImage, RunsTheVersionFixUpsOfTheArea) {
    const struct {
        std::uint32_t version;
        Tavo::Status status;
        std::int32_t gate;      // Mic1GateOnf, imported as 1, initially 0
        std::int32_t sendLevel; // Echo1RevSendLevel, imported as 20 next to Echo1Level 90
    } rows[] = {
        {10203, Status::Unchanged, 1, 20},
        {10202, Status::FixedUp, 0, 20},
        {10201, Status::FixedUp, 0, 90},
    };
    ParameterMemory source;
    writeValue(source, P::Mic1GateOnf, 1);
    writeValue(source, P::Echo1Level, 90);
    writeValue(source, P::Echo1RevSendLevel, 20);
    // With no fix-ups at 10203, both values arrive as written. At 10202 the gate is reset to 0,
    // and at 10201 Echo1RevSendLevel also ends up at Echo1Level's 90.
    for (const auto& row : rows) {
        ParameterMemory memory;
        const auto bytes = exportArea(source, "Scene", kAll, row.version);
        EXPECT_EQ(importArea(memory, "Scene", bytes), row.status) << row.version;
        EXPECT_EQ(valueOf(memory, P::Mic1GateOnf), row.gate) << row.version;
        EXPECT_EQ(valueOf(memory, P::Echo1RevSendLevel), row.sendLevel) << row.version;
    }
}

TEST(ParameterChunkImage, MissingOrOverrunningChunksChangeNothing) {
    ParameterMemory source;
    scramble(source, area("FX1Lib"), 5);
    const auto good = exportArea(source, "FX1Lib");
    // Covers several cases: empty input, input shorter than one 32-byte header, a missing D_ or F_
    // chunk, a bare END_CHUNK, and declared sizes that overflow or run past the data.
    std::vector<std::vector<std::uint8_t>> images = {
        {},
        std::vector<std::uint8_t>(31, 0),
        {good.begin(), good.begin() + 32 + 76}, // no D_ chunk
        {good.begin() + 32 + 76, good.end()},   // no F_ chunk
        ChunkImageBuilder().chunk("END_CHUNK", 0).bytes(),
        ChunkImageBuilder().chunk("F_FX1Lib", kVersion).declaredSize(0xFFFFFFFF).bytes(),
        ChunkImageBuilder().chunk("X", kVersion).declaredSize(0xFFFFFFE0).bytes(),
        ChunkImageBuilder().chunk("X", kVersion, true).declaredSize(1).bytes(),
    };
    // Every proper prefix of the good image is tried, so no truncation point may apply part of the
    // area.
    for (std::size_t length = 0; length < good.size(); ++length) {
        images.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    }
    // Chunks after END_CHUNK are not searched, so a good image placed behind it is still reported
    // missing.
    auto endFirst = ChunkImageBuilder().chunk("END_CHUNK", 0).bytes();
    endFirst.insert(endFirst.end(), good.begin(), good.end());
    images.push_back(endFirst);
    auto wrongName = good;
    // Offset 2 is the first letter of the area name in the F_ chunk's name, so the list chunk is
    // no longer found.
    wrongName[2] = 'G';
    images.push_back(wrongName);

    for (const auto& bytes : images) {
        ParameterMemory memory;
        const auto before = imageOf(memory);
        EXPECT_EQ(importArea(memory, "FX1Lib", bytes), Status::ChunkMissing) << bytes.size();
        // On ChunkMissing nothing is written, unlike a format error, which keeps what came before
        // it.
        EXPECT_EQ(imageOf(memory), before) << bytes.size();
    }
}

TEST(ParameterChunkImage, StopsAtAFormatErrorKeepingWhatCameBefore) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> list; // after MicLevel, which is always applied
        std::vector<std::uint8_t> values;
        Tavo::Status status;
    } rows[] = {
        {"unknown marker", {0x80, 0x03, 0, 1, 0, P::MicMute, 1, 1}, {1}, Status::ChunkMalformed},
        {"marker without value", {0x80, 0x01}, {}, Status::ChunkMalformed},
        {"size 3", {0, P::MicMute, 1, 3}, {1, 0, 0}, Status::ChunkMalformed},
        {"size 0", {0, P::MicMute, 1, 0}, {}, Status::ChunkMalformed},
        {"no type word", {0, P::MicMute}, {1}, Status::ChunkMalformed},
        {"no count word", {0, P::Mic1EqName, 0x41, 1}, {'x'}, Status::ChunkMalformed},
        {"lone byte", {0}, {}, Status::ChunkMalformed},
        {"values run out", {0, P::Mic1EqName, 0x41, 1, 0, 64}, {'x', 'y'}, Status::ChunkMalformed},
        {"2-byte value cut", {0, P::Echo1DelayTime, 1, 2}, {5}, Status::ChunkMalformed},
    };
    for (const auto& row : rows) {
        ChunkImageBuilder image;
        // Every row starts with a valid MicLevel entry followed by its bad bytes, so 99 must stick
        // while nothing after the error is applied.
        image.chunk("F_SPFXLib", kVersion).words({P::MicLevel, 0x0101});
        for (const std::uint8_t byte : row.list) {
            image.raw({byte});
        }
        image.chunk("D_SPFXLib", kVersion).value(99, 1);
        for (const std::uint8_t byte : row.values) {
            image.raw({byte});
        }
        ParameterMemory memory;
        EXPECT_EQ(importArea(memory, "SPFXLib", image.bytes()), row.status) << row.what;
        EXPECT_EQ(valueOf(memory, P::MicLevel), 99) << row.what;
        EXPECT_EQ(valueOf(memory, P::MicMute), 0) << row.what;
        EXPECT_EQ(valueOf(memory, P::Mic1EqName, 0, 0), 0) << row.what;
        // Echo1DelayTime keeps its default of 2400, because the cut 2-byte value is never written.
        EXPECT_EQ(valueOf(memory, P::Echo1DelayTime), 2400) << row.what;
    }
}

TEST(ParameterChunkImage, RefusesOldImagesNamingUnknownIndices) {
    for (const std::uint16_t index : {std::uint16_t{1152}, std::uint16_t{400}}) {
        ChunkImageBuilder image;
        image.chunk("F_SPFXLib", 10000).words({P::MicLevel, index, P::MicMute});
        image.chunk("D_SPFXLib", 10000).value(50, 1).value(1, 1).value(1, 1);
        ParameterMemory memory;
        // An unknown index at version 10000 is refused with IndexOutOfRange, because the old
        // format gives no size word to skip its values by. MicLevel before it is still applied and
        // MicMute after it is not.
        EXPECT_EQ(importArea(memory, "SPFXLib", image.bytes()), Status::IndexOutOfRange);
        EXPECT_EQ(valueOf(memory, P::MicLevel), 50);
        EXPECT_EQ(valueOf(memory, P::MicMute), 0);
    }
    ChunkImageBuilder firstChannel;
    firstChannel.chunk("F_SPFXLib", 10000).words({0x8002, 1, P::MicLevel});
    firstChannel.chunk("D_SPFXLib", 10000).value(50, 1);
    ParameterMemory memory;
    // The same version rejects this marker-led list with ChunkMalformed rather than
    // IndexOutOfRange.
    EXPECT_EQ(importArea(memory, "SPFXLib", firstChannel.bytes()), Status::ChunkMalformed);
}

TEST(ParameterChunkImage, RunsFixUpsAlsoAfterAFormatError) {
    ChunkImageBuilder image;
    image.chunk("F_Scene", 10202).words({P::Mic1GateOnf, 0x0101, 0x8003, 0});
    image.chunk("D_Scene", 10202).value(1, 1);
    ParameterMemory memory;
    writeValue(memory, P::Mic1GateHold, 5);
    // The malformed marker after Mic1GateOnf stops the import, yet the version-10202 fix-ups still
    // run. That is why the gate imported as 1 reads 0, and Mic1GateHold moves from 5 to 101.
    EXPECT_EQ(importArea(memory, "Scene", image.bytes()), Status::ChunkMalformed);
    EXPECT_EQ(valueOf(memory, P::Mic1GateOnf), 0);
    EXPECT_EQ(valueOf(memory, P::Mic1GateHold), 101);
}

} // namespace
} // namespace KZ16
