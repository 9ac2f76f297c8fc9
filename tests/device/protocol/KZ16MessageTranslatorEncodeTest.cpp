/*
 * Checks KZ16MessageTranslator::encode on message objects. Each hostFrames entry must give its
 * exact frame, and output is appended after the bytes already there. Messages that have no frame,
 * are of the wrong class, carry too much payload or hold out-of-range counters are refused or
 * reported unsupported, and the output is left untouched. Frame sizes and length fields at the
 * limits are checked against worked numbers. One test confirms that every byte between the SysEx
 * start and end bytes stays below 0x80.
 */
#include "KZ16/CodecStatus.h"
#include "KZ16/KZ16MessageTranslator.h"

#include "FrameTables.h"

#include <gtest/gtest.h>

namespace {

using namespace KZ16;
using namespace KZ16::Testing;

// A KZ16 message of any kind that is not the class of that kind.
class ForeignKZ16Message : public KZ16Message {
public:
    // Carries any kind number without being the class for that kind. A refusal for kinds 1, 6 and
    // 17 therefore shows that the translator checks the object's class, not only its kind.
    explicit ForeignKZ16Message(std::int32_t kind)
        : KZ16Message(kind) {}
};

// Not a KZ16Message at all, and it must be refused as well.
class NotKZ16Message : public Tavo::Communication::AbstractMessage {
public:
    NotKZ16Message()
        : AbstractMessage(0) {}
};

// EXPECT rather than ASSERT, so a wrong status is recorded and the bytes are still returned for
// the caller's comparison.
Bytes encoded(const Tavo::Communication::AbstractMessage& message, Tavo::Status expected) {
    KZ16MessageTranslator translator;
    Bytes out;
    EXPECT_EQ(translator.encode(message, out), expected);
    return out;
}

TEST(KZ16MessageTranslatorEncode, EveryHostRequestGivesItsFrame) {
    for (const FrameCase& c : hostFrames()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toHex(encoded(*c.message, CodecStatus::Ok)), toHex(c.frame));
    }
}

TEST(KZ16MessageTranslatorEncode, AppendsToWhatIsThere) {
    KZ16MessageTranslator translator;
    Bytes out{0xAA, 0xBB};
    // The two bytes already present must stay in front of the new frame.
    ASSERT_EQ(translator.encode(KZ16SyncRequestMessage(), out), CodecStatus::Ok);
    EXPECT_EQ(out, hex("AA BB F0 7D 20 3E 14 01 01 00 00 00 00 01 F7"));
}

TEST(KZ16MessageTranslatorEncode, RefusesKindsWithoutAFrameAndForeignClasses) {
    const std::pair<const char*, std::int32_t> kinds[] = {
        {"kind 18", 18},
        {"kind 21", 21},
        {"negative kind", -1},
        {"device kind", 0x1000},
        {"kind 1 of another class", KZ16WriteParamMessage::Kind},
        {"kind 6 of another class", KZ16SampleDataMessage::Kind},
        {"kind 17 of another class", KZ16NotifyChecksumRequestMessage::Kind}};
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        KZ16MessageTranslator translator;
        // The output starts non-empty, so the check below can tell a refusal that leaves it alone
        // from one that clears it.
        Bytes out{0x01, 0x02, 0x03};
        EXPECT_EQ(translator.encode(ForeignKZ16Message(kind), out), CodecStatus::Refused);
        EXPECT_EQ(out, hex("01 02 03")) << "a refused message leaves the output as it was";
    }
    KZ16MessageTranslator translator;
    Bytes out;
    EXPECT_EQ(translator.encode(NotKZ16Message(), out), CodecStatus::Refused);
    EXPECT_TRUE(out.empty());
}

template <typename T>
MessagePtr withBytes(std::size_t size) {
    // Fills the payload with size copies of 0x55. Metadata request classes name their payload
    // bytes and the others name it data, so the requires-expression picks the member at compile
    // time.
    return make<T>([size](auto& m) {
        if constexpr (requires { m.bytes; }) {
            m.bytes.assign(size, 0x55);
        } else {
            m.data.assign(size, 0x55);
        }
    });
}

// 14329 bytes are 2047 groups of 7, packed to 2047 × 8 = 16376 bytes. With the 16 other bytes of
// an area frame that makes 16392. 14330 bytes need a 2048th group and are refused. 7168 = 1024 × 7
// sample bytes pack to 8192, which gives 8219 with the 27 fixed bytes of a sample frame.
TEST(KZ16MessageTranslatorEncode, RefusesWhatCannotTravel) {
    struct Case {
        const char* name;
        MessagePtr message;
        Tavo::Status expected;
        std::size_t frameSize;
    };
    // The largest payloads whose 14-bit length still fits, and one 7-byte group more.
    const Case cases[] = {
        {"area at the length limit", withBytes<KZ16WriteParamsMessage>(14329), CodecStatus::Ok,
         16392},
        {"area past the length limit", withBytes<KZ16WriteParamsMessage>(14330),
         CodecStatus::Unsupported, 0},
        {"update data at the limit", withBytes<KZ16UpdateDataRequestMessage>(14329),
         CodecStatus::Ok, 16391},
        {"update data past the limit", withBytes<KZ16UpdateDataRequestMessage>(14330),
         CodecStatus::Unsupported, 0},
        {"metadata at the limit", withBytes<KZ16MetadataRequestMessage>(14329), CodecStatus::Ok,
         16388},
        {"metadata past the limit", withBytes<KZ16MetadataRequestMessage>(14330),
         CodecStatus::Unsupported, 0},
        {"complex metadata below 0x4000 bytes", withBytes<KZ16ComplexMetadataRequestMessage>(14322),
         CodecStatus::Ok, 16380},
        {"complex metadata of 0x4000 bytes or more",
         withBytes<KZ16ComplexMetadataRequestMessage>(14323), CodecStatus::Unsupported, 0},
        {"largest sample chunk", withBytes<KZ16SampleDataMessage>(7168), CodecStatus::Ok, 8219},
        {"sample chunk too large", withBytes<KZ16SampleDataMessage>(7169), CodecStatus::Unsupported,
         0},
        {"last chunk counter", make<KZ16SampleDataMessage>([](auto& m) { m.chunk = 0x7F; }),
         CodecStatus::Ok, 27},
        {"chunk counter too large", make<KZ16SampleDataMessage>([](auto& m) { m.chunk = 0x80; }),
         CodecStatus::Unsupported, 0},
        {"largest total size",
         make<KZ16SampleDataMessage>([](auto& m) { m.totalSize = 0x0FFFFFFF; }), CodecStatus::Ok,
         27},
        {"total size over 28 bits",
         make<KZ16SampleDataMessage>([](auto& m) { m.totalSize = 0x10000000; }),
         CodecStatus::Unsupported, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KZ16MessageTranslator translator;
        Bytes out{0x01};
        EXPECT_EQ(translator.encode(*c.message, out), c.expected);
        // out starts with one byte, so an accepted message adds exactly frameSize bytes and a
        // refused one adds none.
        EXPECT_EQ(out.size(), c.expected == CodecStatus::Ok ? c.frameSize + 1 : 1);
    }
}

TEST(KZ16MessageTranslatorEncode, LengthFieldsDescribeTheFrame) {
    const Bytes area = encoded(*withBytes<KZ16WriteParamsMessage>(14329), CodecStatus::Ok);
    // 16392 - 9 = 16383 = 0x3FFF, the largest 14-bit value, split into two 7-bit bytes 7F 7F.
    EXPECT_EQ(area[4], 0x7F);
    EXPECT_EQ(area[5], 0x7F);

    const Bytes sample = encoded(*withBytes<KZ16SampleDataMessage>(7168), CodecStatus::Ok);
    // 8207 = 64 × 128 + 15, so the last two length bytes are 40 and 0F.
    EXPECT_EQ(Bytes(sample.begin() + 4, sample.begin() + 9), hex("00 00 00 40 0F"))
        << "frame length - 12 = 8207";
    EXPECT_EQ(sample[19], 0x40) << "packed length 8192, high seven bits";
    // 8192 = 64 × 128 + 0, so the low seven bits are 00.
    EXPECT_EQ(sample[20], 0x00);
}

TEST(KZ16MessageTranslatorEncode, RawBytesAreMaskedToSevenBits) {
    struct Case {
        const char* name;
        MessagePtr message;
        std::size_t at;
        std::uint8_t expected;
    };
    // Each value keeps only its low seven bits: 0xB2 → 0x32, 0xFF → 0x7F, 0x80 → 0x00, 0x85 →
    // 0x05, 0x81 → 0x01.
    const Case cases[] = {
        {"meter setting", make<KZ16TxMeterDataControlMessage>([](auto& m) { m.setting = 0xB2; }), 7,
         0x32},
        {"keep-alive value",
         make<KZ16ActiveSenseNotificationMessage>([](auto& m) { m.value = 0xFF; }), 7, 0x7F},
        {"download request value",
         make<KZ16DownloadSampleDataRequestMessage>([](auto& m) { m.value = 0x80; }), 7, 0x00},
        {"sample pad", make<KZ16SampleDataMessage>([](auto& m) { m.pad = 0x85; }), 17, 0x05},
        {"checksum notice first",
         make<KZ16NotifyChecksumRequestMessage>([](auto& m) { m.first = 0x81; }), 8, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes frame = encoded(*c.message, CodecStatus::Ok);
        ASSERT_GT(frame.size(), c.at);
        EXPECT_EQ(frame[c.at], c.expected);
        // Skips the first and last bytes, the SysEx start F0 and end F7, which are the only bytes
        // allowed to have the top bit set.
        for (std::size_t i = 1; i + 1 < frame.size(); ++i) {
            EXPECT_LT(frame[i], 0x80) << "byte " << i;
        }
    }
}

} // namespace
