#include "AudioDecoderImpl.h"

#include "AudioDecodeWorker.h"

#include <QPointer>
#include <QQmlEngine>

#include <utility>

namespace AudioKit {

AudioDecoder::Impl::Impl(AudioDecoder* decoder)
    : QObject(decoder)
    , m_worker(new internal::AudioDecodeWorker(thread())) {
    m_thread.setObjectName(QStringLiteral("AudioDecoder"));
    m_worker->moveToThread(&m_thread);
    // Both run at once on the caller's thread; the worker queues the decode for its own.
    connect(this, &Impl::startDecodingFile, m_worker, &internal::AudioDecodeWorker::request,
            Qt::DirectConnection);
    connect(this, &Impl::stop, m_worker, &internal::AudioDecodeWorker::stopWork,
            Qt::DirectConnection);
    // On the worker's thread, into the outbox.
    connect(
        m_worker, &internal::AudioDecodeWorker::progressChanged, this,
        [this](double progress) {
            post({nullptr, {}, progress});
        },
        Qt::DirectConnection);
    connect(
        m_worker, &internal::AudioDecodeWorker::error, this,
        [this](const QString& message) {
            post({nullptr, message});
        },
        Qt::DirectConnection);
    connect(
        m_worker, &internal::AudioDecodeWorker::finished, this,
        [this](AudioClip* clip) {
            post({std::unique_ptr<AudioClip>(clip), {}, -1.0});
        },
        Qt::DirectConnection);
    // The thread's last act: from here on, all it did happens before the join below, in a way
    // the thread sanitizer can see (QThread::wait's own ordering is hidden inside Qt).
    connect(
        &m_thread, &QThread::finished, this, [this] { m_threadEnded.store(true); },
        Qt::DirectConnection);
    m_thread.start(QThread::InheritPriority);
}

AudioDecoder::Impl::~Impl() {
    emit stop();
    m_worker->shutDown();
    m_thread.quit();
    m_thread.wait();
    // Reading what the thread stored last orders its work before the deletes from here on.
    [[maybe_unused]] const bool ended = m_threadEnded.load();
    Q_ASSERT(ended);
    delete m_worker;
}

void AudioDecoder::Impl::post(Report report) {
    bool wake = false;
    {
        const std::lock_guard lock(m_outboxMutex);
        m_outbox.push_back(std::move(report));
        wake = !std::exchange(m_deliveryPosted, true);
    }
    if (wake) {
        // By name: the queued call is then made and destroyed inside Qt alone.
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
    }
}

void AudioDecoder::Impl::deliver() {
    std::vector<Report> reports;
    {
        const std::lock_guard lock(m_outboxMutex);
        reports.swap(m_outbox);
        m_deliveryPosted = false;
    }
    // A receiver may delete the decoder; the reports left then go with this list.
    const QPointer<Impl> alive(this);
    for (Report& report : reports) {
        if (!alive) {
            return;
        }
        if (report.clip) {
            onFinished(report.clip.release());
        } else if (report.progress >= 0.0) {
            emit progressChanged(report.progress);
        } else {
            emit error(report.message);
        }
    }
}

void AudioDecoder::Impl::onFinished(AudioClip* clip) {
    // A decoder that QML made or owns hands its clips to the engine, which frees them when no
    // script refers to them any more; a clip without parent and with C++ ownership would
    // never be freed there.
    QObject* decoder = parent();
    if (qmlEngine(decoder) ||
        QQmlEngine::objectOwnership(decoder) == QQmlEngine::JavaScriptOwnership) {
        QQmlEngine::setObjectOwnership(clip, QQmlEngine::JavaScriptOwnership);
    }
    emit finished(clip);
}

} // namespace AudioKit
