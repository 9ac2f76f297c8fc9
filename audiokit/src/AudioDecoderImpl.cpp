#include "AudioDecoderImpl.h"

#include "AudioDecodeWorker.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>

namespace AudioKit {

AudioDecoder::Impl::Impl(AudioDecoder* decoder)
    : QObject(decoder)
    , m_worker(new internal::AudioDecodeWorker(thread())) {
    m_thread.setObjectName(QStringLiteral("AudioDecoder"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Counted at once, so that a stop knows about a decode that has not started yet.
    connect(this, &Impl::startDecodingFile, m_worker, &internal::AudioDecodeWorker::noteRequest,
            Qt::DirectConnection);
    connect(this, &Impl::startDecodingFile, m_worker, &internal::AudioDecodeWorker::doWorkFile);
    connect(this, &Impl::stop, m_worker, &internal::AudioDecodeWorker::stopWork,
            Qt::DirectConnection);
    connect(m_worker, &internal::AudioDecodeWorker::progressChanged, this, &Impl::progressChanged);
    // The first connection runs on the worker's thread as the clip is emitted, the second
    // delivers it here.
    connect(
        m_worker, &internal::AudioDecodeWorker::finished, this,
        [this](AudioClip* clip) { keep(clip); }, Qt::DirectConnection);
    connect(m_worker, &internal::AudioDecodeWorker::finished, this, &Impl::onFinished);
    connect(m_worker, &internal::AudioDecodeWorker::error, this, &Impl::error);
    m_thread.start(QThread::InheritPriority);
}

AudioDecoder::Impl::~Impl() {
    emit stop();
    m_worker->shutDown();
    m_thread.quit();
    m_thread.wait();
}

void AudioDecoder::Impl::keep(AudioClip* clip) {
    const std::lock_guard lock(m_pendingMutex);
    m_pending.emplace_back(clip);
}

std::unique_ptr<AudioClip> AudioDecoder::Impl::take(AudioClip* clip) {
    const std::lock_guard lock(m_pendingMutex);
    const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                 [clip](const auto& pending) { return pending.get() == clip; });
    if (it == m_pending.end()) {
        return nullptr;
    }
    std::unique_ptr<AudioClip> taken = std::move(*it);
    m_pending.erase(it);
    return taken;
}

void AudioDecoder::Impl::onFinished(AudioClip* clip) {
    std::unique_ptr<AudioClip> owned = take(clip);
    if (!owned) {
        return;
    }
    // A decoder that QML made or owns hands its clips to the engine, which frees them when no
    // script refers to them any more; a clip without parent and with C++ ownership would
    // never be freed there.
    QObject* decoder = parent();
    if (qmlEngine(decoder) ||
        QQmlEngine::objectOwnership(decoder) == QQmlEngine::JavaScriptOwnership) {
        QQmlEngine::setObjectOwnership(owned.get(), QQmlEngine::JavaScriptOwnership);
    }
    emit finished(owned.release());
}

} // namespace AudioKit
