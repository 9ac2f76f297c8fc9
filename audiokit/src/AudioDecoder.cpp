#include "AudioKit/AudioDecoder.h"

#include "AudioDecoderImpl.h"
#include "FrameConverter.h"
#include "SoundFileReader.h"

#include <QQmlFile>

namespace AudioKit {

namespace {

// The duration is measured in frames at this rate, as the decoder would deliver them.
constexpr int kProbeRate = 48000;

// The local or resource path (":/...") that a file or qrc URL names; empty otherwise.
QString filePath(const QUrl& url) {
    return QQmlFile::urlToLocalFileOrQrc(url);
}

// Milliseconds of an open reader's frames as the decoder would deliver them; -1 when the
// file does not say how many it holds.
qint64 durationOf(const internal::SoundFileReader& reader) {
    if (reader.frames() < 0) {
        return -1;
    }
    const qint64 frames =
        internal::FrameConverter::outputFrames(reader.frames(), reader.sampleRate(), kProbeRate);
    return qint64(double(frames) / kProbeRate * 1000.0);
}

bool sameFormat(const QAudioFormat& a, const QAudioFormat& b) {
    return a.sampleRate() == b.sampleRate() && a.channelCount() == b.channelCount() &&
           a.sampleFormat() == b.sampleFormat();
}

} // namespace

AudioDecoder::AudioDecoder(QObject* parent)
    : QObject(parent)
    , m_impl(new Impl(this)) {
    connect(m_impl, &Impl::finished, this, &AudioDecoder::finished);
    connect(m_impl, &Impl::progressChanged, this, &AudioDecoder::progressChanged);
    connect(m_impl, &Impl::error, this, &AudioDecoder::error);
}

AudioDecoder::~AudioDecoder() {
    // Joins the worker before anything of the decoder goes.
    delete m_impl;
}

void AudioDecoder::setSource(const QUrl& source) {
    if (source == m_source) {
        return;
    }
    m_duration = probeDuration(filePath(source));
    emit durationChanged();
    m_source = source;
    emit sourceChanged();
}

QuickAudioFormat AudioDecoder::desiredFormat() const {
    return QuickAudioFormat::fromAudioFormat(m_desiredFormat);
}

void AudioDecoder::setDesiredFormat(const QuickAudioFormat& format) {
    const QAudioFormat desired = format.toAudioFormat();
    if (sameFormat(desired, m_desiredFormat)) {
        return;
    }
    m_desiredFormat = desired;
    emit desiredFormatChanged();
}

void AudioDecoder::start() {
    emit m_impl->startDecodingFile(filePath(m_source), m_desiredFormat);
}

void AudioDecoder::stop() {
    emit m_impl->stop();
}

qint64 AudioDecoder::probeDuration(const QString& fileName) {
    internal::SoundFileReader reader;
    return fileName.isEmpty() || !reader.open(fileName) ? -1 : durationOf(reader);
}

qint64 AudioDecoder::probeDuration(QIODevice& device) {
    internal::SoundFileReader reader;
    return reader.open(device) ? durationOf(reader) : -1;
}

} // namespace AudioKit
