#pragma once

#include "AudioKit/AudioClip.h"
#include "AudioKit/AudioDecoder.h"

#include <QAudioFormat>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace AudioKit {

namespace internal {
class AudioDecodeWorker;
}

// The decoder's thread and worker. A child of the decoder; the worker lives on the thread and
// is deleted by the impl once the thread has ended.
//
// What the worker reports (progress, errors, clips) is put in an outbox under m_outboxMutex on
// the worker's thread and emitted from here, on the decoder's thread, by a queued call that
// carries nothing; a clip whose report never goes out is deleted with the impl.
class AudioDecoder::Impl : public QObject {
    Q_OBJECT

public:
    explicit Impl(AudioDecoder* decoder);
    // Cancels every decode, ends the thread and waits for it.
    ~Impl() override;

signals:
    void finished(AudioKit::AudioClip* clip);
    void startDecodingFile(const QString& fileName, const QAudioFormat& format);
    void stop();
    void error(const QString& message);
    void progressChanged(double progress);

public slots:
    void onFinished(AudioKit::AudioClip* clip);

private:
    struct Report {
        std::unique_ptr<AudioClip> clip; // finished
        QString message;                 // error, when not finished
        double progress = -1.0;          // progress, when 0 or more
    };

    void post(Report report);
    Q_INVOKABLE void deliver();

    QThread m_thread;
    internal::AudioDecodeWorker* m_worker; // owned
    std::mutex m_outboxMutex;
    std::vector<Report> m_outbox;           // guarded by m_outboxMutex
    bool m_deliveryPosted = false;          // guarded by m_outboxMutex
    std::atomic<bool> m_threadEnded{false}; // set by the thread as it ends
};

} // namespace AudioKit
