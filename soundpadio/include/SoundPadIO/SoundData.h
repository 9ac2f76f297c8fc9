#pragma once

#include "AudioKit/AudioClip.h"
#include "AudioKit/QuickAudioFormat.h"
#include "QuickToolkit/BinaryArray.h"

#include <QAudioFormat>
#include <QObject>

#include <memory>

namespace SoundPadIO {

// One pad's sound: the raw sample bytes (pcm, a BinaryArray owned as a child) and their format.
// A new SoundData has the all-zero format (Unknown, 0 channels, 0 Hz) and no bytes.
//
// Not thread-safe: one thread uses it at a time, the one that made it (the GUI thread for the
// objects QML gets, the sample synchroniser's thread for the pads it keeps).
class SoundData : public QObject {
    Q_OBJECT
    Q_PROPERTY(BinaryArray* pcm READ pcm CONSTANT)
    Q_PROPERTY(AudioKit::QuickAudioFormat format READ quickFormat CONSTANT)

public:
    explicit SoundData(QObject* parent = nullptr);

    BinaryArray* pcm() const { return m_pcm; }
    const QAudioFormat& format() const { return m_format; }
    AudioKit::QuickAudioFormat quickFormat() const;

    // pcm takes a copy of the clip's bytes (renewing its hash) and format the clip's format.
    void setClip(const AudioKit::AudioClip& clip);
    // A new clip without parent holding a copy of pcm and format.
    std::unique_ptr<AudioKit::AudioClip> toClip() const;
    // No bytes (pcm's hash keeps its last value) and 48000 Hz, 1 channel, Int16: the sound of
    // a pad without a readable file.
    void clear();

private:
    BinaryArray* const m_pcm;
    QAudioFormat m_format;
};

} // namespace SoundPadIO
