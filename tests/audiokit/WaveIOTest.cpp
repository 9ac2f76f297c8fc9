/*
 * Checks that writeWave and readWave produce and accept canonical RIFF/WAVE images in memory. The
 * helpers written and read route a clip through a QBuffer in each direction. golden, patched,
 * u16At and u32At build a known 64-byte image and overwrite single fields in it, so each reject
 * case differs from a valid file in exactly one place. Parameterised suites cover the header
 * fields per sample format, integer round trips over a grid of formats, formats that cannot be
 * written, and malformed input, which readWave answers with a null pointer. Float clips are
 * written but are not read back.
 */
#include "AudioKit/WaveIO.h"

#include "WaveBytes.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using AudioKit::AudioClip;
using AudioKit::readWave;
using AudioKit::writeWave;
using WaveBytes::Builder;
using WaveBytes::format;
using WaveBytes::header;

// The write result is checked with EXPECT rather than ASSERT, so a failed write is reported and
// the caller still gets whatever bytes reached the array.
QByteArray written(const AudioClip& clip) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writeWave(buffer, clip));
    return bytes;
}

std::unique_ptr<AudioClip> read(const QByteArray& bytes) {
    // QBuffer needs a non-const array, so the caller's bytes are copied and stay untouched.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readWave(buffer);
}

TEST(WaveIOTest, Int16MonoClipWritesTheGoldenImage) {
    const AudioClip clip(WaveBytes::tenSamples(), format(1, 48000, QAudioFormat::Int16));
    // The 44-byte header is 12 bytes of RIFF head, 24 of fmt chunk and 8 of data header. The RIFF
    // size is 56 because the total of 64 minus the 8 bytes of "RIFF" and its size field leaves 56.
    // Block align is 1 channel × 2 bytes = 2. Byte rate is 48000 × 2 = 96000. The data size is 20
    // bytes, which is 64 − 44.
    const QByteArray expected = Builder()
                                    .text("RIFF")
                                    .u32(56)
                                    .text("WAVE")
                                    .text("fmt ")
                                    .u32(16)
                                    .u16(1)
                                    .u16(1)
                                    .u32(48000)
                                    .u32(96000)
                                    .u16(2)
                                    .u16(16)
                                    .text("data")
                                    .u32(20)
                                    .bytes(WaveBytes::tenSamples())
                                    .take();

    const QByteArray bytes = written(clip);
    ASSERT_EQ(bytes.size(), 64);
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
    // waveHeader must give exactly the first kWaveHeaderSize bytes of the written image, so a
    // caller can build the header without writing the samples.
    const auto header = AudioKit::waveHeader(clip);
    ASSERT_TRUE(header);
    EXPECT_EQ(QByteArray(header->data(), qsizetype(header->size())).toHex(' '),
              expected.first(AudioKit::kWaveHeaderSize).toHex(' '));

    const auto back = read(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data(), clip.data());
    EXPECT_EQ(back->format(), clip.format());
}

// FieldCase holds the expected format tag, block align and bits per sample for one sample format
// and channel count.
struct FieldCase {
    QAudioFormat::SampleFormat sampleFormat;
    int channels;
    quint16 tag;
    quint16 blockAlign;
    quint16 bits;
};

class WaveFieldsTest : public testing::TestWithParam<FieldCase> {};

TEST_P(WaveFieldsTest, TagBlockAlignAndBitsFollowTheSampleFormat) {
    const FieldCase& c = GetParam();
    const AudioClip clip(QByteArray(24, '\x11'), format(c.channels, 44100, c.sampleFormat));
    const QByteArray bytes = written(clip);
    // The offsets follow the canonical fmt layout: 20 tag, 22 channels, 24 sample rate, 28 byte
    // rate, 32 block align, 34 bits per sample.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 20), c.tag);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 22), c.channels);
    // For example, stereo Int16 has block align 4, so the byte rate is 44100 × 4 = 176400.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 28), 44100u * c.blockAlign);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 32), c.blockAlign);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 34), c.bits);
}

// Integer formats use tag 1 and Float uses tag 3. Block align is channels × bytes per sample, as
// in Float stereo, where 2 × 4 = 8. The 24 bytes of data divide evenly by every block align here
// (2, 4, 4 and 8).
INSTANTIATE_TEST_SUITE_P(Formats, WaveFieldsTest,
                         testing::Values(FieldCase{QAudioFormat::UInt8, 2, 1, 2, 8},
                                         FieldCase{QAudioFormat::Int16, 2, 1, 4, 16},
                                         FieldCase{QAudioFormat::Int32, 1, 1, 4, 32},
                                         FieldCase{QAudioFormat::Float, 2, 3, 8, 32}));

using RoundTrip = std::tuple<QAudioFormat::SampleFormat, int, int>;

class WaveRoundTripTest : public testing::TestWithParam<RoundTrip> {};

// The data is one byte longer than seven whole frames. The stray byte must come back in data(),
// while frameCount rounds down. For stereo Int16 that is 4 × 7 + 1 = 29 bytes and 29 / 4 = 7
// frames.
TEST_P(WaveRoundTripTest, IntegerClipsReadBackEqual) {
    const auto [sampleFormat, channels, rate] = GetParam();
    const QAudioFormat clipFormat = format(channels, rate, sampleFormat);
    QByteArray data;
    for (int i = 0; i < clipFormat.bytesPerFrame() * 7 + 1; ++i) {
        // i * 37 wraps when narrowed to char, which varies the byte values without a table.
        data.append(char(i * 37));
    }
    const auto back = read(written(AudioClip(data, clipFormat)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data(), data);
    EXPECT_EQ(back->format(), clipFormat);
    EXPECT_EQ(back->frameCount(), data.size() / clipFormat.bytesPerFrame());
    // A clip returned by readWave has no parent.
    EXPECT_EQ(back->parent(), nullptr);
}

// Combine gives 3 × 3 × 4 = 36 cases. The largest byte rate, 192000 × 6 × 4 = 4,608,000, still
// fits the 32-bit field.
INSTANTIATE_TEST_SUITE_P(
    Grid, WaveRoundTripTest,
    testing::Combine(testing::Values(QAudioFormat::UInt8, QAudioFormat::Int16, QAudioFormat::Int32),
                     testing::Values(1, 2, 6), testing::Values(8000, 44100, 48000, 192000)));

// An empty clip writes only the 44-byte header, and reading that header yields empty data with the
// same format.
TEST(WaveIOTest, EmptyClipRoundTrips) {
    const AudioClip clip(QByteArray(), format(2, 48000, QAudioFormat::Int16));
    const QByteArray bytes = written(clip);
    EXPECT_EQ(bytes.size(), 44);
    const auto back = read(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->data().isEmpty());
    EXPECT_EQ(back->format(), clip.format());
}

TEST(WaveIOTest, FloatClipIsWrittenButNotReadBack) {
    const AudioClip clip(QByteArray(16, '\0'), format(1, 48000, QAudioFormat::Float));
    // The writer emits tag 3 for Float, but the reader accepts only tag 1, as the floatTag reject
    // case also shows.
    EXPECT_FALSE(read(written(clip)));
}

struct UnwritableCase {
    const char* name;
    QAudioFormat format;
};

class WaveUnwritableTest : public testing::TestWithParam<UnwritableCase> {};

TEST_P(WaveUnwritableTest, WritesNothingAndAnswersFalse) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const AudioClip clip(QByteArray(8, '\0'), GetParam().format);
    EXPECT_FALSE(writeWave(buffer, clip));
    // Nothing at all reaches the buffer, so the format is checked before the first byte is
    // written.
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(AudioKit::waveHeader(clip));
}

// Each case is named through the lambda at the end so that failures are readable. In
// blockAlignBeyond16Bits, 20000 × 4 = 80000 exceeds 65535. In byteRateBeyond32Bits, 16 × 4 ×
// 100,000,000 = 6,400,000,000 exceeds 4,294,967,295, while the block align of 64 still fits.
INSTANTIATE_TEST_SUITE_P(
    Formats, WaveUnwritableTest,
    testing::Values(
        UnwritableCase{"rateZero", format(1, 0, QAudioFormat::Int16)},
        UnwritableCase{"noChannels", format(0, 48000, QAudioFormat::Int16)},
        UnwritableCase{"unknownFormat", format(1, 48000, QAudioFormat::Unknown)},
        // Block align is a 16-bit field.
        UnwritableCase{"blockAlignBeyond16Bits", format(20000, 48000, QAudioFormat::Int32)},
        // Byte rate is a 32-bit field.
        UnwritableCase{"byteRateBeyond32Bits", format(16, 100'000'000, QAudioFormat::Int32)}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

TEST(WaveIOTest, DeviceThatRefusesBytesGivesFalse) {
    // An unopened QBuffer and a read-only one both refuse writes, and writeWave reports that
    // refusal as false.
    QBuffer closed;
    const AudioClip clip(QByteArray(4, '\0'), format(1, 48000, QAudioFormat::Int16));
    EXPECT_FALSE(writeWave(closed, clip));

    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(writeWave(readOnly, clip));
}

TEST(WaveIOTest, LongFmtChunkIsSkippedByItsSize) {
    // WAVE_FORMAT_EXTENSIBLE-sized fmt: 40 bytes, extension count 22 at offset 36.
    const QByteArray bytes = header(40, 1, 1, 48000, 16)
                                 .u16(22)
                                 .bytes(QByteArray(22, '\x7f'))
                                 .text("data")
                                 .u32(4)
                                 .bytes("\x01\x02\x03\x04")
                                 .take();
    // 12 bytes of RIFF head plus 8 of fmt header plus 40 of fmt body put "data" at 60. The reader
    // must therefore skip the fmt chunk by its declared size, not by the 16 bytes it parses.
    ASSERT_EQ(bytes.indexOf("data"), 60);
    const auto clip = read(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->data(), QByteArray("\x01\x02\x03\x04"));
}

TEST(WaveIOTest, Fmt18WithEmptyExtensionReadsItsData) {
    // The fmt size is 18 with an extension count of 0, so the data header starts at 12 + 8 + 18 =
    // 38.
    const QByteArray bytes =
        header(18, 1, 2, 44100, 16).u16(0).text("data").u32(4).bytes("\x01\x02\x03\x04").take();
    const auto clip = read(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->data(), QByteArray("\x01\x02\x03\x04"));
    EXPECT_EQ(clip->channelCount(), 2);
}

TEST(WaveIOTest, ChunksBeforeDataAreSkippedWithTheirPadByte) {
    // The LIST chunk declares 5 bytes but is followed by a sixth pad byte, because RIFF chunks
    // start on even offsets. The reader must skip 5 + 1 bytes, then skip the fact chunk, to reach
    // data. Eight bits per sample reads as UInt8.
    const QByteArray bytes = header(16, 1, 1, 48000, 8)
                                 .text("LIST")
                                 .u32(5)
                                 .bytes(QByteArray("INFOx\0", 6))
                                 .text("fact")
                                 .u32(4)
                                 .u32(3)
                                 .text("data")
                                 .u32(3)
                                 .bytes("\x80\x81\x82")
                                 .take();
    const auto clip = read(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->data(), QByteArray("\x80\x81\x82"));
    EXPECT_EQ(clip->format(), format(1, 48000, QAudioFormat::UInt8));
}

TEST(WaveIOTest, ReadingStopsAfterTheDataChunk) {
    const QByteArray image = written(AudioClip("abcd", format(1, 8000, QAudioFormat::Int16)));
    QByteArray bytes = image + "trailing bytes";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ASSERT_TRUE(readWave(buffer));
    // The position must end right after the data chunk, at 44 + 4 = 48, leaving the trailing bytes
    // unread.
    EXPECT_EQ(buffer.pos(), image.size());
}

// A recording that was never closed leaves its data size at 0 or 0xFFFFFFFF: the data runs
// to the end.
class WaveUnendedDataTest : public testing::TestWithParam<quint32> {};

// 48000 samples of 16 bits make 96000 bytes. With the size field at 0 or 0xFFFFFFFF, all of them
// must be read, giving 48000 frames.
TEST_P(WaveUnendedDataTest, ReadsUpToTheEnd) {
    Builder samples;
    for (int i = 0; i < 48000; ++i) {
        samples.u16(quint16(i * 3));
    }
    const QByteArray data = samples.take();
    const auto clip =
        read(header(16, 1, 1, 48000, 16).text("data").u32(GetParam()).bytes(data).take());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frameCount(), 48000);
    EXPECT_EQ(clip->data(), data);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WaveUnendedDataTest, testing::Values(0u, 0xffffffffu));

struct RejectCase {
    const char* name;
    QByteArray bytes;
};

// golden is the same 64-byte image as in the first test: ten 16-bit mono samples at 48000 Hz.
QByteArray golden() {
    return written(AudioClip(WaveBytes::tenSamples(), format(1, 48000, QAudioFormat::Int16)));
}

QByteArray patched(qsizetype at, const QByteArray& with) {
    QByteArray bytes = golden();
    // replace with an equal length overwrites in place, so the image stays 64 bytes long.
    bytes.replace(at, with.size(), with);
    return bytes;
}

QByteArray u16At(qsizetype at, quint16 value) {
    return patched(at, Builder().u16(value).take());
}
QByteArray u32At(qsizetype at, quint32 value) {
    return patched(at, Builder().u32(value).take());
}

class WaveRejectTest : public testing::TestWithParam<RejectCase> {};

TEST_P(WaveRejectTest, ReadsAsNull) {
    EXPECT_FALSE(read(GetParam().bytes));
}

// The prefixes of 35, 36, 43 and 63 bytes end inside the fmt fields, before the data header,
// inside the data header and one byte short of the 20 data bytes. A size of 0xFFFFFFFE is rejected
// even though 0xFFFFFFFF means the data runs to the end. A size of 21 is one more than the bytes
// present. 0x80000000 exceeds the int range for the rate. Renaming data to LIST leaves a 20-byte
// chunk with no data chunk after it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WaveRejectTest,
    testing::Values(
        RejectCase{"empty", QByteArray()}, RejectCase{"shortHead", golden().left(35)},
        RejectCase{"noDataHeader", golden().left(36)},
        RejectCase{"shortDataHeader", golden().left(43)},
        RejectCase{"truncatedData", golden().left(63)}, RejectCase{"badRiff", patched(0, "RIFX")},
        RejectCase{"badWave", patched(8, "WAVF")}, RejectCase{"badFmt", patched(12, "fmt_")},
        RejectCase{"floatTag", u16At(20, 3)}, RejectCase{"extensibleTag", u16At(20, 0xfffe)},
        RejectCase{"bits24", u16At(34, 24)}, RejectCase{"bits0", u16At(34, 0)},
        RejectCase{"noChannels", u16At(22, 0)}, RejectCase{"rateZero", u32At(24, 0)},
        RejectCase{"rateBeyondInt", u32At(24, 0x80000000u)},
        RejectCase{"fmtShorterThanFields", u32At(16, 14)},
        RejectCase{"fmtBeyondFile", u32At(16, 0xffffffffu)},
        RejectCase{"dataBeyondFile", u32At(40, 21)},
        RejectCase{"dataSizeHuge", u32At(40, 0xfffffffeu)},
        RejectCase{"dataChunkRenamed", patched(36, "LIST")},
        RejectCase{"otherChunkHuge", patched(36, Builder().text("LIST").u32(0xfffffff0u).take())},
        RejectCase{"noDataChunk", golden().left(36) + Builder().text("LIST").u32(2).u16(0).take()}),
    [](const testing::TestParamInfo<RejectCase>& info) { return info.param.name; });

TEST(WaveIOTest, EveryTruncationOfAnImageReadsAsNull) {
    const QByteArray bytes = golden();
    // This covers every prefix from 0 to 63 bytes. That includes the 44-byte one, whose data
    // header declares 20 bytes but none follow, unlike a declared size of 0.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(read(bytes.left(size))) << size;
    }
}

TEST(WaveIOTest, UnreadableDeviceReadsAsNull) {
    QBuffer closed;
    // An unopened device cannot be read, so readWave returns null.
    EXPECT_FALSE(readWave(closed));
}

} // namespace
