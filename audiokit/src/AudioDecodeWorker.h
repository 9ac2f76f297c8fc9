#pragma once

#include "AudioKit/AudioClip.h"

#include <QAudioFormat>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

class QByteArray;
class QThread;

namespace AudioKit::internal {

class SoundFileReader;

// Decodes files into clips on the thread it lives on, one decode per request in the order
// they were made. Requests and cancellations come from other threads: request, noteRequest,
// stopWork and shutDown run on the caller's thread. Requests cross in a queue under a
// standard mutex and wake the worker with a queued call that carries nothing, so that every
// hand-over is one the thread sanitizer can see; the signals are emitted on the worker's
// thread and are meant for direct connections.
//
// A stop ends the decode that runs when it is called, or the next one to start when one has
// been requested but has not started yet; it never reaches a decode requested after it.
class AudioDecodeWorker : public QObject {
    Q_OBJECT

public:
    // Finished clips are moved to resultThread, where their receiver uses and deletes them.
    explicit AudioDecodeWorker(QThread* resultThread);

    // Queues a decode of fileName into format; it runs on the worker's thread after the ones
    // requested before it.
    void request(const QString& fileName, const QAudioFormat& format);
    // Counts a decode that the caller runs itself with doWorkFile or doWorkData.
    void noteRequest();
    // Ends the running decode and every later one; for shutting down.
    void shutDown();
    // Decodes bytes that hold a whole audio file, as doWorkFile decodes a file, on the
    // caller's thread.
    void doWorkData(const QByteArray& bytes, const QAudioFormat& format);

signals:
    // A new clip without parent in the requested format, living on the result thread.
    void finished(AudioKit::AudioClip* clip);
    // The share of the file's frames decoded so far, after each block of 1,024 frames that
    // moves it on by 1/1,024 or more; 1.0 after the last block, just before finished.
    void progressChanged(double progress);
    // Why the decode ended without a clip: the texts AudioDecoder::error lists.
    void error(const QString& message);

public slots:
    void doWorkFile(const QString& fileName, const QAudioFormat& format);
    void stopWork();

private:
    struct Request {
        QString fileName;
        QAudioFormat format;
    };

    Q_INVOKABLE void runNext();
    // Runs one decode of what open opens, as the next one counted, and emits how it ended.
    void doWork(const std::function<bool(SoundFileReader&)>& open, const QAudioFormat& format);
    void decode(const std::function<bool(SoundFileReader&)>& open, const QAudioFormat& format);
    bool cancelled() const;

    std::mutex m_requestsMutex;
    std::deque<Request> m_requests; // guarded by m_requestsMutex

    QThread* const m_resultThread;
    // Decodes are numbered from 1 in the order they were requested. Requested and finished
    // count them; m_cancelled is the number of the one a stop ended (0: none); m_current is
    // the one running, read and written on the worker's thread only.
    std::atomic<qint64> m_requested{0};
    std::atomic<qint64> m_finished{0};
    std::atomic<qint64> m_cancelled{0};
    qint64 m_current = 0;
    std::atomic<bool> m_shutDown{false};
};

} // namespace AudioKit::internal
