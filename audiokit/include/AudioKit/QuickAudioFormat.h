#pragma once

#include <QAudioFormat>
#include <QMetaType>
#include <QObject>

namespace AudioKit {

// The QML value type AudioFormat: the three numbers of a QAudioFormat. The
// channel configuration is never set; converting to and from QAudioFormat keeps
// exactly these three values.
class QuickAudioFormat {
    Q_GADGET
    Q_PROPERTY(int sampleRate MEMBER sampleRate)
    Q_PROPERTY(int channelCount MEMBER channelCount)
    Q_PROPERTY(int sampleFormat MEMBER sampleFormat)

public:
    // The same numbers as QAudioFormat::SampleFormat.
    enum SampleFormat {
        Unknown = QAudioFormat::Unknown,
        UInt8 = QAudioFormat::UInt8,
        Int16 = QAudioFormat::Int16,
        Int32 = QAudioFormat::Int32,
        Float = QAudioFormat::Float,
    };
    Q_ENUM(SampleFormat)

    QuickAudioFormat() = default;
    QuickAudioFormat(int channelCount, int sampleRate, int sampleFormat);

    static QuickAudioFormat fromAudioFormat(const QAudioFormat& format);
    // A sample format outside the enum becomes Unknown.
    QAudioFormat toAudioFormat() const;

    friend bool operator==(const QuickAudioFormat&, const QuickAudioFormat&) = default;

    int channelCount = 0;
    int sampleRate = 0;
    int sampleFormat = Unknown;
};

} // namespace AudioKit

Q_DECLARE_METATYPE(AudioKit::QuickAudioFormat)
