#pragma once

#include "AudioKit/AudioClip.h"
#include "AudioKit/AudioDecoder.h"

#include <QAudioFormat>
#include <QObject>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

namespace AudioKit {

namespace internal {
class AudioDecodeWorker;
}

// The decoder's thread and worker. A child of the decoder; the worker lives on the thread and
// is deleted when it ends.
class AudioDecoder::Impl : public QObject {
    Q_OBJECT

public:
    explicit Impl(AudioDecoder* decoder);
    // Cancels every decode, ends the thread and waits for it; clips not handed on yet are
    // deleted.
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
    void keep(AudioClip* clip);
    std::unique_ptr<AudioClip> take(AudioClip* clip);

    QThread m_thread;
    internal::AudioDecodeWorker* m_worker;
    // Clips the worker has made whose queued delivery has not run yet: they are deleted with
    // the impl if it never runs.
    std::mutex m_pendingMutex;
    std::vector<std::unique_ptr<AudioClip>> m_pending; // guarded by m_pendingMutex
};

} // namespace AudioKit
