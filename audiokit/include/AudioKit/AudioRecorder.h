#pragma once

#include "AudioKit/IAudioCapture.h"
#include "AudioKit/QuickAudioFormat.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <QObject>
#include <QSaveFile>
#include <QUrl>

#include <memory>

namespace AudioKit {

// The QML type AudioRecorder: records from an audio input into a WAV file at outputLocation.
//
// record() starts only when stopped, with a local file as outputLocation and an input that
// opens; otherwise nothing changes. The PCM is kept in memory and written by stop(), in the
// format the input actually delivered, to a temporary file that then replaces
// outputLocation, so a recording that fails or never starts leaves the file as it was.
// duration and level are polled: they have no change signal of their own.
//
// A recording keeps at most kLongestRecordingMs of audio (the longest pad sound, 128 chunks of
// 7168 bytes of 48 kHz 16-bit mono or 9.6 s, with a margin), whoever stops it: what the input
// delivers beyond is dropped while the recording goes on until stop().
//
// Thread: the GUI thread.
class AudioRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl outputLocation READ outputLocation WRITE setOutputLocation NOTIFY
                   outputLocationChanged)
    Q_PROPERTY(QAudioDevice audioInput READ audioInput WRITE setAudioInput NOTIFY audioInputChanged)
    Q_PROPERTY(RecorderState recorderState READ recorderState NOTIFY recorderStateChanged)
    Q_PROPERTY(AudioKit::QuickAudioFormat audioFormat READ audioFormat WRITE setAudioFormat NOTIFY
                   audioFormatChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(qreal level READ level NOTIFY durationChanged)

public:
    enum RecorderState { StoppedState = 0, RecordingState = 1 };
    Q_ENUM(RecorderState)

    static constexpr qint64 kLongestRecordingMs = 12'000;

    explicit AudioRecorder(QObject* parent = nullptr);
    ~AudioRecorder() override;

    // Replaces the inputs' capture (Qt Multimedia's QAudioSource by default); for tests.
    void setCaptureFactory(AudioCaptureFactory factory);

    QUrl outputLocation() const { return m_outputLocation; }
    void setOutputLocation(const QUrl& location);
    // A null device (the default) records from the system's default input.
    QAudioDevice audioInput() const { return m_audioInput; }
    void setAudioInput(const QAudioDevice& device);
    RecorderState recorderState() const { return m_state; }
    QuickAudioFormat audioFormat() const;
    void setAudioFormat(const QuickAudioFormat& format);
    // Milliseconds captured by the latest recording; 0 before the first.
    qint64 duration() const;
    // The input's peak over the last 50 ms captured, from 0 to 1 (full scale); 0 while stopped.
    qreal level() const;

    Q_INVOKABLE void record();
    Q_INVOKABLE void stop();

signals:
    void audioInputChanged();
    void outputLocationChanged();
    void recorderStateChanged();
    void audioFormatChanged();
    // Declared for QML's notify list; never emitted.
    void durationChanged();

private:
    // The PCM of a recording up to a limit in bytes; what is written past it is taken and
    // dropped, so that the input goes on unhindered.
    class CappedBuffer : public QBuffer {
    public:
        void setLimit(qint64 bytes) { m_limit = bytes; }

    protected:
        qint64 writeData(const char* data, qint64 length) override;

    private:
        qint64 m_limit = 0;
    };

    void discardFile();

    AudioCaptureFactory m_captureFactory;
    QAudioDevice m_audioInput;
    RecorderState m_state = StoppedState;
    QUrl m_outputLocation;
    QAudioFormat m_audioFormat;
    QSaveFile m_file;      // open exactly while recording
    CappedBuffer m_buffer; // the PCM of the recording; the capture writes into it
    std::unique_ptr<IAudioCapture> m_capture; // the latest recording's, until the next one
};

} // namespace AudioKit
