#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QIODevice>

#include <functional>
#include <memory>

namespace AudioKit {

// Where a recorder's PCM comes from: an audio input that writes what it captures into a
// device. Lives and is used on the recorder's thread.
class IAudioCapture {
public:
    virtual ~IAudioCapture() = default;

    // Starts writing captured PCM into sink (open for writing). False, with nothing written,
    // when no input could be opened (no input device, a format it refuses).
    virtual bool start(QIODevice* sink) = 0;
    // Stops capturing; everything captured is in the sink when it returns.
    virtual void stop() = 0;
    // The format of the PCM written, which may differ from the one asked for.
    virtual QAudioFormat format() const = 0;
    // Microseconds of audio captured since start.
    virtual qint64 processedUSecs() const = 0;
};

// Makes the capture for an input device (a null device: the system's default input) and a
// format.
using AudioCaptureFactory =
    std::function<std::unique_ptr<IAudioCapture>(const QAudioDevice&, const QAudioFormat&)>;

} // namespace AudioKit
