// The firmware frames of the legacy update path, byte by byte: the requests it builds and
// the replies it reads.

#include "BulkDump_FirmUpdate.h"
#include "CommandManager.h"
#include "ParameterChange_FirmUpdate.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Versions = std::vector<std::pair<std::string, std::string>>;

// 7-bit two's complement of the sum.
std::uint8_t checksum7(const Bytes& bytes, std::size_t from, std::size_t to) {
    // Sums the bytes in [from, to) as unsigned, so a long frame cannot overflow a byte-sized
    // total.
    const unsigned sum = std::accumulate(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                         bytes.begin() + static_cast<std::ptrdiff_t>(to), 0u);
    // Picks the value that brings the sum to a multiple of 128: a sum of 0x185 has low bits 0x05
    // and gives 0x7B, and a sum of 0x100 gives (0x80 - 0) & 0x7F = 0.
    return static_cast<std::uint8_t>((0x80 - (sum & 0x7F)) & 0x7F);
}

class LegacyFramesTest : public testing::Test {
protected:
    CommandManager manager; // no driver: nothing is sent anywhere
    // Both frame builders share the one manager and build frames only as byte vectors.
    ParameterChange_FirmUpdate shortFrames{manager};
    BulkDump_FirmUpdate bulkFrames{manager};
};

// A short request is F0 7D 30 3E 14 00 70, one request code, any data bytes, then F7; types 1, 2,
// 4 and 11 map to codes 02, 0A 01, 01 and 0A 02.
TEST_F(LegacyFramesTest, ShortRequestsWithoutData) {
    EXPECT_EQ(shortFrames.request(1),
              (Bytes{0xF0, 0x7D, 0x30, 0x3E, 0x14, 0x00, 0x70, 0x02, 0xF7}));
    EXPECT_EQ(shortFrames.request(2),
              (Bytes{0xF0, 0x7D, 0x30, 0x3E, 0x14, 0x00, 0x70, 0x0A, 0x01, 0xF7}));
    EXPECT_EQ(shortFrames.request(4),
              (Bytes{0xF0, 0x7D, 0x30, 0x3E, 0x14, 0x00, 0x70, 0x01, 0xF7}));
    EXPECT_EQ(shortFrames.request(11),
              (Bytes{0xF0, 0x7D, 0x30, 0x3E, 0x14, 0x00, 0x70, 0x0A, 0x02, 0xF7}));
    // Every other type has no short request without sector data and comes back empty.
    for (int type : {0, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}) {
        EXPECT_TRUE(shortFrames.request(type).empty()) << type;
    }
}

TEST_F(LegacyFramesTest, SectorRequestsCarryTheSectorIn7BitGroups) {
    UFData::Sector sector;
    sector.id = 0xC123;       // 2 + 7 + 7 bits: 03 02 23
    sector.size = 0x12345678; // 4 + 7 + 7 + 7 + 7 bits: 01 11 51 2C 78
    sector.checksum = 0xAB;   // 1 + 7 bits: 01 2B
    // Type 6 uses code 03 and carries the id in 3 groups, the size in 5 and the checksum in 2,
    // each group most significant first.
    EXPECT_EQ(shortFrames.sectorRequest(6, sector),
              (Bytes{0xF0, 0x7D, 0x30, 0x3E, 0x14, 0x00, 0x70, 0x03, 0x03, 0x02, 0x23, 0x01, 0x11,
                     0x51, 0x2C, 0x78, 0x01, 0x2B, 0xF7}));
    // These types send only the three id groups, under codes 07, 05 and 06.
    const struct {
        int type;
        std::uint8_t code;
    } sectorOnly[] = {{9, 0x07}, {13, 0x05}, {14, 0x06}};
    for (const auto& request : sectorOnly) {
        EXPECT_EQ(
            shortFrames.sectorRequest(request.type, sector),
            (Bytes{0xF0, 0x7D, 0x30, 0x3E, 0x14, 0x00, 0x70, request.code, 0x03, 0x02, 0x23, 0xF7}))
            << request.type;
    }
    // Type 7 has no sector request at all.
    EXPECT_TRUE(shortFrames.sectorRequest(7, sector).empty());
}

TEST_F(LegacyFramesTest, ChecksumRequestGoesInGroup1) {
    // Uses group byte 10 where the other short requests use 30; 0xFE splits into the groups 00 01
    // 7E.
    EXPECT_EQ(shortFrames.checksumRequest(0xFE),
              (Bytes{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x08, 0x00, 0x01, 0x7E, 0xF7}));
}

TEST_F(LegacyFramesTest, MetadataFrameCarriesItsLengthAndChecksum) {
    UFData::Area area;
    area.metadata = {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0xFF, 0x85};
    // The expected bytes pack each run of up to 7 bytes as their low 7 bits, zero-padded to 7,
    // then one byte of their high bits with the first byte at bit 6: 80 and FF in the first run
    // give 41, and 85 alone in the second gives 40.
    const Bytes frame = bulkFrames.metadataRequest(area);
    // 01, then the 8 bytes packed into 16: L = 17 + 2.
    const Bytes expected{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x13, 0x14, 0x00, 0x70,
                         0x01, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x7F, 0x41,
                         0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40};
    // The two bytes after the expected prefix are the checksum and F7.
    ASSERT_EQ(frame.size(), expected.size() + 2);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), frame.begin()));
    // The checksum covers index 7, the 00 before 70, up to the last payload byte.
    EXPECT_EQ(frame[frame.size() - 2], checksum7(frame, 7, frame.size() - 2));
    EXPECT_EQ(frame.back(), 0xF7);
    // The length counts from the 00 70 to the last payload byte.
    EXPECT_EQ(std::size_t{frame[4]} << 7 | frame[5], frame.size() - 9);
}

TEST_F(LegacyFramesTest, UpdateDataNumbersBlocksFromOneAndSendsTheRestLast) {
    UFData::Area area;
    area.blockSize = 4;
    UFData::Sector sector;
    sector.data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Block 0 is sent as number 1 in three groups, 00 00 01, followed by its 4 data bytes packed
    // like metadata: 1 2 3 4 0 0 0 and a high-bit byte of 0; the length is 2 + 1 + 3 + 8 = 14.
    const Bytes first = bulkFrames.updateDataRequest(area, sector, 0);
    EXPECT_EQ(
        first,
        (Bytes{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x0E, 0x14, 0x00, 0x70, 0x05, 0x00,
               0x00, 0x01, 1,    2,    3,    4,    0,    0,    0,    0x00, checksum7(first, 7, 21),
               0xF7}));
    // Ten bytes in blocks of 4 make 3 blocks, so block 2 holds the last 9 and 10 and is
    // zero-padded to the full block size.
    const Bytes last = bulkFrames.updateDataRequest(area, sector, 2);
    EXPECT_EQ(
        last,
        (Bytes{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x0E, 0x14, 0x00, 0x70, 0x05, 0x00,
               0x00, 0x03, 9,    10,   0,    0,    0,    0,    0,    0x00, checksum7(last, 7, 21),
               0xF7}));
    // Block indexes past the last block, or below 0, give empty frames.
    EXPECT_TRUE(bulkFrames.updateDataRequest(area, sector, 3).empty());
    EXPECT_TRUE(bulkFrames.updateDataRequest(area, sector, -1).empty());
}

TEST_F(LegacyFramesTest, ComplexMetadataPacksEachAreaAndRefusesALengthPast14Bits) {
    UFData::Area first;
    first.metadata = {1, 2, 3};
    UFData::Area second;
    second.metadata = {4};
    // Sub-code 03, then each area packed on its own: {1, 2, 3} and {4} each take a full group of
    // 8, so L = 2 + 1 + 16 = 19.
    const Bytes frame = bulkFrames.complexMetadataRequest({&first, &second});
    EXPECT_EQ(frame, (Bytes{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x13, 0x14, 0x00, 0x70,
                            0x03, 1,    2,    3,    0,    0,    0,    0,    0,
                            4,    0,    0,    0,    0,    0,    0,    0,    checksum7(frame, 7, 26),
                            0xF7}));

    // 14,330 bytes pack into 16,384: the length would need 15 bits.
    UFData::Area large;
    // 14,330 bytes need 2,048 groups of 8, which gives L = 16,384 + 3; the largest 14-bit length
    // is 16,383.
    large.metadata.assign(14330, 0x11);
    EXPECT_TRUE(bulkFrames.complexMetadataRequest({&large}).empty());
    // 2,047 groups give 16,376 bytes, and the 12 extra are 9 header bytes, the sub-code, the
    // checksum and F7.
    large.metadata.resize(14329); // 16,376 packed: L = 16,379 fits
    EXPECT_EQ(bulkFrames.complexMetadataRequest({&large}).size(), 16376u + 12);
}

struct ShortReplyCase {
    const char* name;
    Bytes frame;
    // kind is empty when decode must return nothing; otherwise result and sector are what the
    // reply must hold.
    std::optional<int> kind; // none: not a firmware reply
    std::uint8_t result = 0;
    std::uint16_t sector = 0;
};

class ShortReplyTest : public testing::TestWithParam<ShortReplyCase> {};

TEST_P(ShortReplyTest, DecodesTheReplyOrRefusesIt) {
    const ShortReplyCase& c = GetParam();
    // Every case has the short-reply shape, so each one tests decode apart from the shape check.
    ASSERT_TRUE(ParameterChange_FirmUpdate::isShortReply(c.frame));
    Versions versions;
    const std::optional<FirmUpdateReply> reply =
        ParameterChange_FirmUpdate::decode(c.frame, versions);
    // decode must refuse exactly the cases with no kind; the fields are compared only when a reply
    // exists.
    ASSERT_EQ(reply.has_value(), c.kind.has_value());
    if (!reply) {
        return;
    }
    EXPECT_EQ(reply->kind, *c.kind);
    EXPECT_EQ(reply->result, c.result);
    EXPECT_EQ(reply->sector, c.sector);
}

const Bytes kSectorTail{0x01, 0x02, 0x23, 0xF7}; // result 1, sector 0x4123

// A reply is read as its code at index 7, its result at 8, then a sector in three 7-bit groups: 01
// 02 23 gives 1·16384 + 2·128 + 0x23 = 0x4123; groups 10 and 30 both decode.
INSTANTIATE_TEST_SUITE_P(
    Replies, ShortReplyTest,
    testing::Values(
        ShortReplyCase{
            "setTargetSector",
            {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x03, 0x00, 0x01, 0x02, 0x23, 0xF7},
            FirmUpdateReply::SetTargetSector,
            0,
            0x4123},
        ShortReplyCase{
            "eraseAndProgramInGroup3",
            {0xF0, 0x7D, 0x30, 0x3E, 0x14, 0x00, 0x70, 0x07, 0x01, 0x01, 0x02, 0x23, 0xF7},
            FirmUpdateReply::EraseAndProgramSector,
            1,
            0x4123},
        // The unit pads its erase and program replies; they are read at the same places.
        ShortReplyCase{"paddedErase",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x05, 0x00, 0x00, 0x00, 0x07, 0,
                        0, 0, 0, 0, 0, 0xF7},
                       FirmUpdateReply::EraseSector,
                       0,
                       7},
        ShortReplyCase{
            "program",
            {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x06, 0x00, 0x00, 0x00, 0x07, 0xF7},
            FirmUpdateReply::ProgramSector,
            0,
            7},
        ShortReplyCase{"checksumVerified",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x09, 0x02, 0xF7},
                       FirmUpdateReply::ChecksumVerified,
                       2},
        ShortReplyCase{"updateMode",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x0A, 0x01, 0x00, 0xF7},
                       FirmUpdateReply::UpdateMode,
                       0},
        ShortReplyCase{"unknownReplyCode",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x08, 0x00, 0xF7},
                       std::nullopt},
        // A reply too short for its kind is a failure, never a success.
        ShortReplyCase{"setTargetSectorCutShort",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x03, 0x00, 0x01, 0xF7},
                       FirmUpdateReply::SetTargetSector,
                       FirmUpdateReply::Malformed},
        ShortReplyCase{"updateModeWithoutResult",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x0A, 0x01, 0xF7},
                       FirmUpdateReply::UpdateMode,
                       FirmUpdateReply::Malformed},
        ShortReplyCase{"modelNameCutShort",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x01, 0x00, 'K', 'Z', 0xF7},
                       FirmUpdateReply::ModelName,
                       FirmUpdateReply::Malformed},
        // Too short for even its result: no records are read.
        ShortReplyCase{"versionsWithoutResult",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x02, 0xF7},
                       FirmUpdateReply::FirmwareVersions,
                       FirmUpdateReply::Malformed},
        // Frames of the same group that are no firmware replies.
        ShortReplyCase{
            "meterFrame",
            {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x02, 0x03, 0x02, 0x00, 0x7F, 0x7F, 0x00, 0x05, 0xF7},
            std::nullopt},
        ShortReplyCase{"parameterChange",
                       {0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7},
                       std::nullopt}),
    [](const testing::TestParamInfo<ShortReplyCase>& info) { return info.param.name; });

TEST(ShortReplyFieldsTest, VersionRecordsModelNameAndSectorReport) {
    // The versions reply is code 02 and result 00, then 8-byte zero-padded fields read in name and
    // version pairs.
    Bytes versions{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x02, 0x00};
    for (const char* text : {"MAIN", "V2.00", "BOOT", "V1.10"}) {
        Bytes field(8, 0);
        std::copy_n(text, std::char_traits<char>::length(text), field.begin());
        versions.insert(versions.end(), field.begin(), field.end());
    }
    versions.push_back(0xF7);
    Versions records;
    const auto reply = ParameterChange_FirmUpdate::decode(versions, records);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, 0);
    EXPECT_EQ(records, (Versions{{"MAIN", "V2.00"}, {"BOOT", "V1.10"}}));

    // The model reply is code 01 and result 00, then a 16-byte field that fills the frame to 25
    // bytes; the name ends at its first zero.
    Bytes model{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x01, 0x00};
    const std::string name = "KZ16";
    model.insert(model.end(), name.begin(), name.end());
    model.resize(25, 0);
    model.push_back(0xF7);
    const auto modelReply = ParameterChange_FirmUpdate::decode(model, records);
    ASSERT_TRUE(modelReply);
    EXPECT_EQ(modelReply->kind, FirmUpdateReply::ModelName);
    EXPECT_EQ(modelReply->modelName, "KZ16");

    // Sector 00 00 6F is 0x6F; the size groups 00 00 00 20 00 give 0x20 << 7 = 4096; the checksum
    // groups 01 7F give 0xFF.
    const Bytes report{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x04, 0x00, 0x00,
                       0x00, 0x6F, 0x00, 0x00, 0x00, 0x20, 0x00, 0x01, 0x7F, 0xF7};
    const auto reportReply = ParameterChange_FirmUpdate::decode(report, records);
    ASSERT_TRUE(reportReply);
    EXPECT_EQ(reportReply->kind, FirmUpdateReply::TargetSectorReport);
    EXPECT_EQ(reportReply->sector, 0x6F);
    EXPECT_EQ(reportReply->size, 4096u);
    EXPECT_EQ(reportReply->checksum, 0xFF);
}

TEST(ShortReplyShapeTest, OnlyGroups1And3OfTheModelAreShortReplies) {
    // Refused in turn: a bulk frame with group 00, a frame for model byte 15 instead of 14, and a
    // frame too short to hold the 00 70 header.
    EXPECT_FALSE(ParameterChange_FirmUpdate::isShortReply(
        Bytes{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x06, 0x14, 0x00, 0x70, 0x02, 0x00, 0x00, 0xF7}));
    EXPECT_FALSE(ParameterChange_FirmUpdate::isShortReply(
        Bytes{0xF0, 0x7D, 0x10, 0x3E, 0x15, 0x00, 0x70, 0x02, 0x00, 0xF7}));
    EXPECT_FALSE(
        ParameterChange_FirmUpdate::isShortReply(Bytes{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0xF7}));
}

TEST(BulkReplyTest, DecodesTheThreeLongRepliesInBothLayouts) {
    // In the length layout, the code is at index 9 and the result at 10; the Metadata reply has
    // its second value at 11.
    const Bytes metadata{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x04, 0x14,
                         0x00, 0x70, 0x02, 0x00, 0x12, 0x7A, 0xF7};
    auto reply = BulkDump_FirmUpdate::decode(metadata);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, FirmUpdateReply::Metadata);
    EXPECT_EQ(reply->result, 0);
    EXPECT_EQ(reply->second, 0x12);

    // The UpdateData reply has its block number in three groups after the result: 00 00 05 gives
    // 5.
    const Bytes data{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x07, 0x14, 0x00,
                     0x70, 0x06, 0x01, 0x00, 0x00, 0x05, 0x00, 0xF7};
    reply = BulkDump_FirmUpdate::decode(data);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, FirmUpdateReply::UpdateData);
    EXPECT_EQ(reply->result, 1);
    EXPECT_EQ(reply->block, 5);

    // Group 2x: no length field, everything 2 bytes earlier.
    const Bytes complex{0xF0, 0x7D, 0x20, 0x3E, 0x14, 0x00, 0x70, 0x04, 0x00, 0x00, 0xF7};
    // Code 04 and its result sit at indexes 7 and 8 here.
    reply = BulkDump_FirmUpdate::decode(complex);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, FirmUpdateReply::ComplexMetadata);
    EXPECT_EQ(reply->result, 0);
}

TEST(BulkReplyTest, RefusesShortRepliesAndIgnoresOtherFrames) {
    // Code 06 with no block groups after its result is still an UpdateData reply, but with the
    // result Malformed.
    const Bytes dataCutShort{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x04, 0x14,
                             0x00, 0x70, 0x06, 0x00, 0x00, 0xF7};
    const auto reply = BulkDump_FirmUpdate::decode(dataCutShort);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, FirmUpdateReply::UpdateData);
    EXPECT_EQ(reply->result, FirmUpdateReply::Malformed);

    // A parameter dump, an unknown sub-code, a sample frame.
    EXPECT_FALSE(
        BulkDump_FirmUpdate::decode(Bytes{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x07, 0x14, 0x01, 0x01,
                                          0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0xF7}));
    EXPECT_FALSE(BulkDump_FirmUpdate::decode(
        Bytes{0xF0, 0x7D, 0x00, 0x3E, 0x00, 0x04, 0x14, 0x00, 0x70, 0x05, 0x00, 0x00, 0xF7}));
    EXPECT_FALSE(BulkDump_FirmUpdate::decode(
        Bytes{0xF0, 0x7D, 0x40, 0x3E, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x14, 0x00, 0x70, 0x06, 0xF7}));
}

} // namespace
