#include "AudioDecodeWorker.h"

#include "FrameConverter.h"
#include "SoundFileReader.h"

#include <QBuffer>
#include <QThread>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>

namespace AudioKit::internal {
namespace {

// The texts QML tells apart; spelled as the interface expects them.
const QString kFormatError = QStringLiteral("Format error");
const QString kInitializationError = QStringLiteral("Decoder initialization error");
const QString kAvailableFramesError = QStringLiteral("error in ma_decoder_get_available_frames()");
const QString kCancelled = QStringLiteral("operation cancelled");
const QString kUnknownError = QStringLiteral("unkonwn error");

constexpr qint64 kBlockFrames = 1024;
constexpr double kProgressStep = 1.0 / 1024;
// libsndfile's own limit; also keeps every frame size far inside int.
constexpr int kMaxChannels = 1024;

bool isDecodable(const QAudioFormat& format) {
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
    case QAudioFormat::Int16:
    case QAudioFormat::Int32:
    case QAudioFormat::Float:
        return format.sampleRate() > 0 && format.channelCount() > 0 &&
               format.channelCount() <= kMaxChannels;
    default:
        return false;
    }
}

} // namespace

AudioDecodeWorker::AudioDecodeWorker(QThread* resultThread)
    : m_resultThread(resultThread) {}

void AudioDecodeWorker::request(const QString& fileName, const QAudioFormat& format) {
    {
        const std::lock_guard lock(m_requestsMutex);
        m_requests.push_back({fileName, format});
    }
    noteRequest();
    // By name: the queued call is then made and destroyed inside Qt alone.
    QMetaObject::invokeMethod(this, "runNext", Qt::QueuedConnection);
}

void AudioDecodeWorker::noteRequest() {
    m_requested.fetch_add(1);
}

void AudioDecodeWorker::runNext() {
    Request next;
    {
        const std::lock_guard lock(m_requestsMutex);
        if (m_requests.empty()) {
            return;
        }
        next = std::move(m_requests.front());
        m_requests.pop_front();
    }
    doWorkFile(next.fileName, next.format);
}

void AudioDecodeWorker::shutDown() {
    m_shutDown.store(true);
}

void AudioDecodeWorker::stopWork() {
    // The oldest decode requested and not yet finished: the one running, or the next to start.
    const qint64 requested = m_requested.load();
    const qint64 finished = m_finished.load();
    if (requested > finished) {
        m_cancelled.store(finished + 1);
    }
}

bool AudioDecodeWorker::cancelled() const {
    return m_shutDown.load() || m_cancelled.load() == m_current;
}

void AudioDecodeWorker::doWorkFile(const QString& fileName, const QAudioFormat& format) {
    doWork([&fileName](SoundFileReader& reader) { return reader.open(fileName); }, format);
}

void AudioDecodeWorker::doWorkData(const QByteArray& bytes, const QAudioFormat& format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    doWork([&buffer](SoundFileReader& reader) { return reader.open(buffer); }, format);
}

void AudioDecodeWorker::doWork(const std::function<bool(SoundFileReader&)>& open,
                               const QAudioFormat& format) {
    m_current = m_finished.load() + 1;
    try {
        decode(open, format);
    } catch (const std::exception& e) {
        emit error(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        emit error(kUnknownError);
    }
    m_finished.store(m_current);
}

void AudioDecodeWorker::decode(const std::function<bool(SoundFileReader&)>& open,
                               const QAudioFormat& format) {
    if (!isDecodable(format)) {
        emit error(kFormatError);
        return;
    }
    SoundFileReader reader;
    if (!open(reader)) {
        emit error(kInitializationError);
        return;
    }
    FrameConverter converter(reader, format);
    if (!converter.isValid()) {
        emit error(kInitializationError);
        return;
    }
    const qint64 total = reader.frames();
    // A clip counts its frames in an int.
    if (total < 0 || FrameConverter::outputFrames(total, reader.sampleRate(), format.sampleRate()) >
                         std::numeric_limits<int>::max()) {
        emit error(kAvailableFramesError);
        return;
    }
    QByteArray output;
    converter.reserveOutput(total, output);
    qint64 done = 0;
    double reported = 0.0;
    for (;;) {
        if (cancelled()) {
            emit error(kCancelled);
            return;
        }
        const qint64 got = converter.pull(kBlockFrames, output);
        done += got;
        const bool last = got < kBlockFrames;
        if (last) {
            // A stream that ends early has lost frames, unless its length was a guess.
            const bool complete = done >= total || reader.lengthIsEstimate();
            if (reader.hasError() || !complete || !converter.finish(done, output)) {
                emit error(kAvailableFramesError);
                return;
            }
            emit progressChanged(1.0);
            break;
        }
        // At most about a thousand reports per file: a long file would otherwise wake the
        // receiving thread tens of thousands of times for changes nobody can see.
        const double progress = std::min(1.0, double(done) / double(total));
        if (progress - reported >= kProgressStep) {
            reported = progress;
            emit progressChanged(progress);
        }
    }
    auto clip = std::make_unique<AudioClip>(output, format);
    clip->moveToThread(m_resultThread);
    emit finished(clip.release());
}

} // namespace AudioKit::internal
