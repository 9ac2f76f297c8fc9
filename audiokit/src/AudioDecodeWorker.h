#pragma once

#include "AudioKit/AudioClip.h"

#include <QAudioFormat>
#include <QObject>
#include <QString>

#include <atomic>

class QThread;

namespace AudioKit::internal {

// Decodes files into clips on the thread it lives on, one decode per doWorkFile in the order
// they were queued. Requests and cancellations come from other threads: noteRequest and
// stopWork run on the caller's thread and touch only the atomic counters.
//
// A stop ends the decode that runs when it is called, or the next one to start when one has
// been requested but has not started yet; it never reaches a decode requested after it.
class AudioDecodeWorker : public QObject {
    Q_OBJECT

public:
    // Finished clips are moved to resultThread, where their receiver uses and deletes them.
    explicit AudioDecodeWorker(QThread* resultThread);

    // Counts a decode that has been queued; call it as the request is made.
    void noteRequest();
    // Ends the running decode and every later one. Thread-safe; for shutting down.
    void shutDown();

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
    void decode(const QString& fileName, const QAudioFormat& format);
    bool cancelled() const;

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
