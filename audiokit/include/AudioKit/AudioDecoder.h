#pragma once

#include "AudioKit/AudioClip.h"
#include "AudioKit/QuickAudioFormat.h"

#include <QAudioFormat>
#include <QObject>
#include <QString>
#include <QUrl>

class QIODevice;

namespace AudioKit {

// The QML type AudioDecoder: turns an audio file (WAV, FLAC, MP3 and whatever else libsndfile
// reads; a local file or a resource) into a clip of desiredFormat on a worker thread of its
// own, which lives as long as the decoder.
//
// start() queues one decode of source; several queue one after another. Each ends with
// finished(clip) or error(message), after progressChanged reports from 0 up to 1.0. A clip
// has exactly floor(frames x desired rate / file rate) frames: the sample rate is converted,
// a mono file fills every channel and extra channels are averaged into the ones asked for.
// The clip is new, without parent, lives on the decoder's thread and belongs to the receiver
// of finished; when QML made the decoder (or its JavaScript engine owns it), the clip is the
// engine's.
// stop() cancels the decode that runs, or the next one to start when none runs yet.
// Destroying the decoder cancels its decodes and joins the worker.
//
// Thread: the GUI thread (the decoder's own); signals arrive there.
class AudioDecoder : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(AudioKit::QuickAudioFormat desiredFormat READ desiredFormat WRITE setDesiredFormat
                   NOTIFY desiredFormatChanged)

public:
    class Impl;

    explicit AudioDecoder(QObject* parent = nullptr);
    ~AudioDecoder() override;

    // Milliseconds of source, read from its header when source is set; -1 when the file
    // cannot be read as audio, 0 before any source.
    qint64 duration() const { return m_duration; }
    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QuickAudioFormat desiredFormat() const;
    void setDesiredFormat(const QuickAudioFormat& format);

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    // Milliseconds of the file at fileName as the duration property gives them; -1 when it
    // cannot be read as audio.
    static qint64 probeDuration(const QString& fileName);
    // The same for the audio file that device holds from its start (open for reading, not
    // sequential); its position moves.
    static qint64 probeDuration(QIODevice& device);

signals:
    void finished(AudioKit::AudioClip* clip);
    // Why a decode ended without a clip, in the texts the interface tells apart:
    // "Format error" (desiredFormat has no rate, no channels, more than 1,024 channels or an
    // unknown sample format), "Decoder initialization error" (the file cannot be opened, is
    // not audio, is a WAV file cut short, or its rate cannot be converted to the one asked
    // for), "error in ma_decoder_get_available_frames()" (the file does not say how long it
    // is, would give more frames than a clip holds, or ends before the frames it declares),
    // "operation cancelled" (stop()), the text of a standard exception such as running out
    // of memory, or "unkonwn error" (so spelled).
    void error(const QString& message);
    void sourceChanged();
    void progressChanged(double progress);
    void desiredFormatChanged();
    void durationChanged();

private:
    QAudioFormat m_desiredFormat;
    QUrl m_source;
    qint64 m_duration = 0;
    Impl* m_impl;
};

} // namespace AudioKit
