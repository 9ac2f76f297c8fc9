/*
 * Records an audio input into a size-capped memory buffer and, on stop, writes it as a WAV image
 * through a save file that replaces the file at outputLocation only after a complete write. record
 * opens the file, empties the buffer and starts a capture from the factory; stop ends the capture,
 * wraps the bytes in a clip with the capture's format and commits or discards the file.
 */
#include "AudioKit/AudioRecorder.h"

#include "AudioKit/AudioClip.h"
#include "AudioKit/QtAudioCapture.h"
#include "AudioKit/WaveIO.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace AudioKit {

AudioRecorder::AudioRecorder(QObject* parent)
    : QObject(parent)
    , m_captureFactory(&QtAudioCapture::create) {}

AudioRecorder::~AudioRecorder() {
    // Stops writing into the buffer; an unfinished recording is discarded with the file.
    m_capture.reset();
}

void AudioRecorder::setCaptureFactory(AudioCaptureFactory factory) {
    m_captureFactory = std::move(factory);
}

void AudioRecorder::setOutputLocation(const QUrl& location) {
    if (location == m_outputLocation) {
        return;
    }
    m_outputLocation = location;
    emit outputLocationChanged();
}

void AudioRecorder::setAudioInput(const QAudioDevice& device) {
    if (device == m_audioInput) {
        return;
    }
    m_audioInput = device;
    emit audioInputChanged();
}

QuickAudioFormat AudioRecorder::audioFormat() const {
    return QuickAudioFormat::fromAudioFormat(m_audioFormat);
}

void AudioRecorder::setAudioFormat(const QuickAudioFormat& format) {
    const QAudioFormat audio = format.toAudioFormat();
    if (audio.sampleRate() == m_audioFormat.sampleRate() &&
        audio.channelCount() == m_audioFormat.channelCount() &&
        audio.sampleFormat() == m_audioFormat.sampleFormat()) {
        return;
    }
    m_audioFormat = audio;
    emit audioFormatChanged();
}

qint64 AudioRecorder::duration() const {
    // The capture is kept after stop, so the last recording's length stays readable until the next
    // record.
    return m_capture ? m_capture->processedUSecs() / 1000 : 0;
}

// The largest absolute normalized sample of the last 50 ms in the buffer, at most 1; at 48000 Hz
// stereo Int16 the window is 2400 frames, 9600 bytes, read one sample at a time across all
// channels.
qreal AudioRecorder::level() const {
    if (m_state != RecordingState) {
        return 0;
    }
    const QAudioFormat format = m_capture->format();
    const int frameBytes = format.bytesPerFrame();
    const int sampleBytes = format.bytesPerSample();
    if (frameBytes <= 0 || sampleBytes <= 0) {
        return 0;
    }
    constexpr qint64 kWindowUSecs = 50'000;
    const QByteArray& pcm = m_buffer.data();
    const qsizetype end = pcm.size() / frameBytes * frameBytes;
    const qsizetype window = format.bytesForDuration(kWindowUSecs) / frameBytes * frameBytes;
    float peak = 0;
    // A buffer shorter than the window is scanned from its start.
    for (qsizetype at = std::max<qsizetype>(0, end - window); at < end; at += sampleBytes) {
        peak = std::max(peak, std::abs(format.normalizedSampleValue(pcm.constData() + at)));
    }
    return std::min(peak, 1.0f);
}

qint64 AudioRecorder::CappedBuffer::writeData(const char* data, qint64 length) {
    // Keeps only what fits below the limit yet reports the whole length as written, so the capture
    // sees no short write once the cap is reached: with a limit of 1000 at position 990, 20 bytes
    // keep 10.
    const qint64 kept = std::clamp<qint64>(m_limit - pos(), 0, length);
    if (kept > 0 && QBuffer::writeData(data, kept) != kept) {
        return -1;
    }
    return length;
}

void AudioRecorder::discardFile() {
    // Closes the temporary file and removes it; the file at outputLocation is untouched.
    m_file.cancelWriting();
    m_file.commit();
}

void AudioRecorder::record() {
    if (m_state != StoppedState || !m_outputLocation.isLocalFile()) {
        return;
    }
    m_file.setFileName(m_outputLocation.toLocalFile());
    if (!m_file.open(QIODevice::WriteOnly)) {
        return;
    }
    m_buffer.close();
    m_buffer.setData(QByteArray());
    m_buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    m_capture.reset();
    m_capture = m_captureFactory ? m_captureFactory(m_audioInput, m_audioFormat) : nullptr;
    if (m_capture) {
        // Sized from the format the capture delivers, which is also the format stop writes.
        m_buffer.setLimit(m_capture->format().bytesForDuration(kLongestRecordingMs * 1000));
    }
    if (!m_capture || !m_capture->start(&m_buffer)) {
        // No input: nothing recorded, the file stays as it was.
        m_capture.reset();
        m_buffer.close();
        discardFile();
        return;
    }
    m_state = RecordingState;
    emit recorderStateChanged();
}

void AudioRecorder::stop() {
    if (m_state != RecordingState) {
        return;
    }
    m_capture->stop();
    m_buffer.close();
    const AudioClip clip(m_buffer.data(), m_capture->format());
    // A clip whose format writeWave refuses, or a file that takes fewer bytes, leaves no recording
    // behind.
    if (writeWave(m_file, clip)) {
        m_file.commit();
    } else {
        discardFile();
    }
    m_state = StoppedState;
    emit recorderStateChanged();
}

} // namespace AudioKit
