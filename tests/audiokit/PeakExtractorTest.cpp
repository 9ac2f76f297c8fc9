// Peaks of packed arrays and sample views, against a step-by-step model of the algorithm.

#include "AudioKit/PeakExtractor.h"
#include "AudioKit/AudioClip.h"
#include "AudioKit/SampleView.h"

#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QtEndian>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using AudioKit::PeakExtractor;
using QuickToolkit::PackedRealArray;

// The algorithm as written: one accumulator step per group.
QList<qreal> modelPeaks(const QList<qreal>& values, int offset, int count, int step, int maxPeaks) {
    // The range is clamped to the list with 64-bit sums, so offset + count cannot wrap. The model
    // is only fed offsets and counts of zero or more. An empty or reversed range gives no peaks.
    const qint64 begin = std::min<qint64>(offset, values.size());
    const qint64 end = std::min<qint64>(qint64(offset) + count, values.size());
    if (begin >= end) {
        return {};
    }
    // Only whole groups count: 5 values in steps of 2 make 2 groups, and the fifth value is left
    // out.
    const qint64 groups = (end - begin) / step;
    // Sized for the most peaks. Each group adds maxPeaks to the accumulator and each peak takes
    // groups back off, so written ends as min(groups, maxPeaks).
    QList<qreal> peaks(maxPeaks);
    qint64 accumulator = 0;
    qint64 spanStart = begin;
    qint64 written = 0;
    for (qint64 g = 0; g < groups; ++g) {
        // After group g the counter holds (g + 1) * maxPeaks, less groups for each peak so far. It
        // is 64-bit because it can pass int max. With 10 groups and 5 peaks, peaks close at groups
        // 1, 3, 5, 7 and 9.
        accumulator += maxPeaks;
        if (accumulator >= groups) {
            qint64 best = spanStart;
            // The span runs from spanStart to the end of group g. The strict comparison keeps the
            // earliest of equal magnitudes, with its own sign.
            for (qint64 i = spanStart; i < begin + (g + 1) * step; ++i) {
                if (std::fabs(values[i]) > std::fabs(values[best])) {
                    best = i;
                }
            }
            peaks[written++] = values[best];
            accumulator -= groups;
            // The next span starts at the group that closed this peak, so neighbouring spans
            // overlap by one group.
            spanStart = begin + g * step;
        }
    }
    peaks.resize(written);
    return peaks;
}

// Compared as vectors: Qt 6.4 compares two empty lists of which one has storage with a
// memcmp of a null pointer, which the undefined-behaviour sanitizer stops at.
std::vector<qreal> asVector(const QList<qreal>& values) {
    return std::vector<qreal>(values.begin(), values.end());
}

class PeakExtractorTest : public testing::Test {
protected:
    // Runs the extractor on a packed copy of values and owns the result, which must be a
    // parentless PackedRealArray. Gives an empty list when the result is of another type.
    QList<qreal> peaks(const QList<qreal>& values, int offset, int count, int step, int maxPeaks) {
        PackedRealArray samples(values);
        const std::unique_ptr<QObject> result(
            extractor.extractFromPackedArray(&samples, offset, count, step, maxPeaks));
        auto* array = qobject_cast<PackedRealArray*>(result.get());
        EXPECT_TRUE(array);
        EXPECT_EQ(result->parent(), nullptr);
        return array ? array->unpack() : QList<qreal>();
    }

    PeakExtractor extractor;
};

TEST_F(PeakExtractorTest, SpansShareTheGroupThatClosedThePreviousPeak) {
    const QList<qreal> values{0.1, -0.9, 0.2, 0.3, -0.4, 0.5, 0.6, -0.7, 0.8, 0.05};
    // Peaks close at groups 1, 3, 5, 7, 9 over values 0-1, 1-3, 3-5, 5-7, 7-9.
    EXPECT_EQ(peaks(values, 0, 10, 1, 5), (QList<qreal>{-0.9, -0.9, 0.5, -0.7, 0.8}));
}

TEST_F(PeakExtractorTest, MorePeaksThanGroupsGiveOnePerGroup) {
    // Ten peaks over three groups: the counter reaches groups at every group, so each value comes
    // back once.
    EXPECT_EQ(peaks({0.1, -0.2, 0.3}, 0, 3, 1, 10), (QList<qreal>{0.1, -0.2, 0.3}));
    // Each later peak covers its own group and the one before it.
    EXPECT_EQ(peaks({0.9, 0.1, 0.2, 0.3}, 0, 4, 1, 4), (QList<qreal>{0.9, 0.9, 0.2, 0.3}));
}

TEST_F(PeakExtractorTest, TheFirstOfEqualMagnitudesWinsWithItsSign) {
    // Both values have magnitude 0.8, so the earlier one is kept, negative or not.
    EXPECT_EQ(peaks({-0.8, 0.8}, 0, 2, 1, 1), QList<qreal>{-0.8});
    EXPECT_EQ(peaks({0.8, -0.8}, 0, 2, 1, 1), QList<qreal>{0.8});
}

TEST_F(PeakExtractorTest, ValuesThatAreNotANumberNeverWin) {
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    // NaN never compares greater, so -0.5 beats 0.25 and both NaNs. When every value is NaN, the
    // one peak is still reported, as NaN.
    EXPECT_EQ(peaks({nan, -0.5, nan, 0.25}, 0, 4, 1, 1), QList<qreal>{-0.5});
    const QList<qreal> onlyNan = peaks({nan, nan}, 0, 2, 1, 1);
    ASSERT_EQ(onlyNan.size(), 1);
    EXPECT_TRUE(std::isnan(onlyNan[0]));
    // Across the blocks the search works in, too.
    QList<qreal> long_(1000, nan);
    long_[700] = 0.125;
    EXPECT_EQ(peaks(long_, 0, 1000, 1, 1), QList<qreal>{0.125});
}

TEST_F(PeakExtractorTest, TheFirstOfEqualMagnitudesWinsAcrossBlocks) {
    // Magnitude 0.75 occurs at 300 and 900. The whole range keeps the earlier, negative one, and
    // starting at 301 leaves only the positive one; 0.5 at 299 is quieter.
    QList<qreal> values(1000, 0.0);
    values[300] = -0.75;
    values[299] = 0.5;
    values[900] = 0.75;
    EXPECT_EQ(peaks(values, 0, 1000, 1, 1), QList<qreal>{-0.75});
    EXPECT_EQ(peaks(values, 301, 699, 1, 1), QList<qreal>{0.75});
}

TEST_F(PeakExtractorTest, ValuesAfterTheLastWholeGroupAreLeftOut) {
    // Step 2 gives the groups {0.1, 0.2} and {0.3, 0.4}. The second span also covers the first
    // group, and 0.9 lies past the last whole group. Two values in steps of 3 make no group.
    EXPECT_EQ(peaks({0.1, 0.2, 0.3, 0.4, 0.9}, 0, 5, 2, 2), (QList<qreal>{0.2, 0.4}));
    EXPECT_EQ(peaks({0.1, 0.9}, 0, 2, 3, 5), QList<qreal>());
}

TEST_F(PeakExtractorTest, DegenerateArgumentsGiveNoPeaksAndReadNothingOutside) {
    const QList<qreal> values{0.1, 0.2, 0.3, 0.4};
    const int max = std::numeric_limits<int>::max();
    // A step or maxPeaks of zero or less, a negative count, or a start at or past the end gives
    // nothing.
    EXPECT_EQ(peaks(values, 0, 4, 0, 2), QList<qreal>());
    EXPECT_EQ(peaks(values, 0, 4, -1, 2), QList<qreal>());
    EXPECT_EQ(peaks(values, 0, 4, 1, 0), QList<qreal>());
    EXPECT_EQ(peaks(values, 0, 4, 1, -3), QList<qreal>());
    EXPECT_EQ(peaks(values, 0, -4, 1, 2), QList<qreal>());
    EXPECT_EQ(peaks(values, 4, 4, 1, 2), QList<qreal>());
    EXPECT_EQ(peaks(values, max, max, 1, 2), QList<qreal>());
    // A negative offset trims the range to samples 0 and 1, and a huge count is cut at the list's
    // end.
    EXPECT_EQ(peaks(values, -2, 4, 1, 4), (QList<qreal>{0.1, 0.2}));
    EXPECT_EQ(peaks(values, 2, max, 1, 4), (QList<qreal>{0.3, 0.4}));
    EXPECT_EQ(peaks({}, 0, 10, 1, 10), QList<qreal>());

    // A null source still gives a new, empty array rather than null, for both entry points.
    std::unique_ptr<QObject> none(extractor.extractFromPackedArray(nullptr, 0, 10, 1, 10));
    EXPECT_EQ(qobject_cast<PackedRealArray*>(none.get())->length(), 0);
    none.reset(extractor.extractFromSampleView(nullptr, 0, 10, 1, 10));
    EXPECT_EQ(qobject_cast<PackedRealArray*>(none.get())->length(), 0);
}

TEST_F(PeakExtractorTest, CountsDoNotOverflow) {
    // maxPeaks added once per group would pass 2^31 at the second group.
    const int max = std::numeric_limits<int>::max();
    EXPECT_EQ(peaks({0.1, 0.2, 0.3, 0.4}, 0, 4, 1, max), (QList<qreal>{0.1, 0.2, 0.3, 0.4}));
    // A step of int max makes zero groups, so nothing is read.
    EXPECT_EQ(peaks({0.1, 0.2, 0.3, 0.4}, 0, max, max, max), QList<qreal>());
}

TEST_F(PeakExtractorTest, MatchesTheStepByStepAlgorithm) {
    // The seed is fixed, so a failure repeats. Offsets and counts reach past the list's end, while
    // step and maxPeaks stay at 1 or more, the inputs the model is written for. The message names
    // the failing round's parameters.
    std::mt19937 random(19);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (int round = 0; round < 300; ++round) {
        const int size = std::uniform_int_distribution<int>(0, 400)(random);
        QList<qreal> values(size);
        for (qreal& v : values) {
            v = value(random);
        }
        const int offset = std::uniform_int_distribution<int>(0, size + 2)(random);
        const int count = std::uniform_int_distribution<int>(0, size + 5)(random);
        const int step = std::uniform_int_distribution<int>(1, 7)(random);
        const int maxPeaks = std::uniform_int_distribution<int>(1, 120)(random);
        ASSERT_EQ(asVector(peaks(values, offset, count, step, maxPeaks)),
                  asVector(modelPeaks(values, offset, count, step, maxPeaks)))
            << size << " " << offset << " " << count << " " << step << " " << maxPeaks;
    }
}

TEST_F(PeakExtractorTest, ReusesTheArrayItIsGiven) {
    PackedRealArray samples(QList<qreal>{0.1, -0.5, 0.2, 0.7});
    // Pre-filled with 100 values, to show that the result replaces the array's contents rather
    // than writing over its front.
    PackedRealArray out(QList<qreal>(100, 9.0));
    EXPECT_EQ(extractor.extractFromPackedArray(&samples, 0, 4, 1, 2, &out), &out);
    EXPECT_EQ(out.unpack(), (QList<qreal>{-0.5, 0.7}));
    // Kept to check that the second, shorter result reuses the same buffer.
    const qreal* storage = out.unpack().constData();
    extractor.extractFromPackedArray(&samples, 0, 4, 2, 1, &out);
    EXPECT_EQ(out.unpack(), QList<qreal>{0.7});
    EXPECT_EQ(out.unpack().constData(), storage);

    // The samples themselves as the output: the peaks replace them.
    EXPECT_EQ(extractor.extractFromPackedArray(&samples, 0, 4, 1, 1, &samples), &samples);
    // The single peak of all four values, so the input was read in full before being replaced.
    EXPECT_EQ(samples.unpack(), QList<qreal>{0.7});
}

// The stored bytes of a view in one sample format.
struct ViewCase {
    const char* name;
    QAudioFormat::SampleFormat format;
    QByteArray stored;
};

// Copies the values' bytes in the machine's own order, as a clip's stored bytes.
template <typename T>
QByteArray bytesOf(std::initializer_list<T> values) {
    return QByteArray(reinterpret_cast<const char*>(std::data(values)),
                      qsizetype(values.size() * sizeof(T)));
}

// 4,000 values drawn from distribution, cast to T and stored in machine byte order.
template <typename T, typename Distribution>
QByteArray randomBytes(Distribution distribution, std::mt19937& random) {
    std::vector<T> values(4000);
    for (T& v : values) {
        v = T(distribution(random));
    }
    return QByteArray(reinterpret_cast<const char*>(values.data()),
                      qsizetype(values.size() * sizeof(T)));
}

// Reads from a stereo 48,000 Hz view of stored. Offset, count and step are in interleaved samples,
// not frames.
QList<qreal> viewPeaks(PeakExtractor& extractor, QAudioFormat::SampleFormat format,
                       const QByteArray& stored, int offset, int count, int step, int maxPeaks) {
    const AudioKit::AudioClip clip(stored, WaveBytes::format(2, 48000, format));
    AudioKit::SampleView view(clip);
    PackedRealArray out;
    extractor.extractFromSampleView(&view, offset, count, step, maxPeaks, &out);
    return out.unpack();
}

// The loudest value by its distance from silence: the unsigned bytes' silence is 128, and a
// negative value is as loud as its positive twin.
TEST_F(PeakExtractorTest, SampleViewsCompareMagnitudesAboutSilence) {
    struct Row {
        const char* name;
        QAudioFormat::SampleFormat format;
        QByteArray stored;
        QList<qreal> expected;
    };
    // The UInt8 distances from 128 are 12, 118, 72 and 0, then 28, 122, 118 and 0. So 10 wins
    // below silence and 250 wins above it. Int16 and Float keep their sign.
    const Row rows[] = {
        {"UInt8", QAudioFormat::UInt8, bytesOf<quint8>({140, 10, 200, 128}), {(10 - 128) / 127.0}},
        {"UInt8 above silence",
         QAudioFormat::UInt8,
         bytesOf<quint8>({100, 250, 10, 128}),
         {(250 - 128) / 127.0}},
        {"Int16",
         QAudioFormat::Int16,
         bytesOf<qint16>({1000, -30000, 20000, 0}),
         {-30000 / 32767.0}},
        {"Float", QAudioFormat::Float, bytesOf<float>({0.25f, -0.75f, 0.5f, 0.0f}), {-0.75}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(viewPeaks(extractor, row.format, row.stored, 0, 4, 1, 1), row.expected)
            << row.name;
    }
}

TEST_F(PeakExtractorTest, SampleViewsGiveThePeaksOfTheirConvertedSamples) {
    std::mt19937 random(7);
    QByteArray int16 =
        randomBytes<qint16>(std::uniform_int_distribution<int>(-32768, 32767), random);
    // Puts the most negative Int16 at sample 1234; it converts to just past -1.
    qToLittleEndian<qint16>(-32768, int16.data() + 1234 * 2);
    const ViewCase cases[] = {
        {"Int16", QAudioFormat::Int16, int16},
        {"UInt8", QAudioFormat::UInt8,
         randomBytes<quint8>(std::uniform_int_distribution<int>(0, 255), random)},
        {"Float", QAudioFormat::Float,
         randomBytes<float>(std::uniform_real_distribution<float>(-1.0f, 1.0f), random)},
    };
    for (const ViewCase& c : cases) {
        const AudioKit::AudioClip clip(c.stored, WaveBytes::format(2, 48000, c.format));
        const AudioKit::SampleView view(clip);
        // All 4,000 converted samples; the view's own peaks are checked against them.
        const std::unique_ptr<PackedRealArray> converted(view.getSamples(0, 4000));
        // 3,900 samples from 10 in steps of 2 make 1,950 groups for 37 peaks.
        const QList<qreal> fromView = viewPeaks(extractor, c.format, c.stored, 10, 3900, 2, 37);
        EXPECT_EQ(fromView, modelPeaks(converted->unpack(), 10, 3900, 2, 37)) << c.name;
        EXPECT_EQ(fromView, peaks(converted->unpack(), 10, 3900, 2, 37)) << c.name;
    }
}

TEST_F(PeakExtractorTest, NewArraysMadeOnAnotherThreadLiveOnTheExtractorsThread) {
    // 400 mono UInt8 samples make 400 groups, which give 10 peaks.
    const AudioKit::AudioClip clip(QByteArray(400, '\x10'),
                                   WaveBytes::format(1, 48000, QAudioFormat::UInt8));
    AudioKit::SampleView view(clip);
    QObject* result = nullptr;
    // Runs on a plain std::thread. The test asserts that the new array belongs to the extractor's
    // thread anyway.
    std::thread pool([&] { result = extractor.extractFromSampleView(&view, 0, 400, 1, 10); });
    pool.join();
    const std::unique_ptr<QObject> owned(result);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->thread(), extractor.thread());
    EXPECT_EQ(qobject_cast<PackedRealArray*>(owned.get())->length(), 10);
}

} // namespace
