#include "KZ16/AudioSampleSynchronizerAPI.h"

#include "KZ16/AudioSampleSynchronizer.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

namespace KZ16 {

namespace {

void answer(const QJSValue& callback, const QJSValueList& arguments) {
    if (callback.isCallable()) {
        callback.call(arguments);
    }
}

// The context of one request's connection: it goes once, whoever is first, the answer or
// the refusal.
struct OneShot {
    QObject* context = nullptr;
    QMetaObject::Connection connection;
    std::atomic<bool> done{false};

    bool close() {
        if (done.exchange(true)) {
            return false;
        }
        QObject::disconnect(connection);
        context->deleteLater(); // it may be running its own slot now
        return true;
    }
};

} // namespace

AudioSampleSynchronizerAPI* AudioSampleSynchronizerAPI::instance() {
    static AudioSampleSynchronizerAPI* const api = [] {
        static AudioSampleSynchronizerAPI object;
        if (const QCoreApplication* application = QCoreApplication::instance()) {
            object.moveToThread(application->thread());
        }
        return &object;
    }();
    return api;
}

void AudioSampleSynchronizerAPI::bind(AudioSampleSynchronizer* synchronizer) {
    std::lock_guard lock(m_mutex);
    if (synchronizer == m_synchronizer) {
        return;
    }
    if (m_synchronizer != nullptr) {
        m_synchronizer->removeObserver(this);
    }
    m_synchronizer = synchronizer;
    if (m_synchronizer != nullptr) {
        m_synchronizer->addObserver(this);
    }
}

void AudioSampleSynchronizerAPI::unbind(AudioSampleSynchronizer* synchronizer) {
    std::lock_guard lock(m_mutex);
    if (synchronizer == nullptr || synchronizer != m_synchronizer) {
        return;
    }
    m_synchronizer->removeObserver(this);
    m_synchronizer = nullptr;
}

AudioSampleSynchronizer* AudioSampleSynchronizerAPI::synchronizer() const {
    std::lock_guard lock(m_mutex);
    return m_synchronizer;
}

double AudioSampleSynchronizerAPI::progress() const {
    std::lock_guard lock(m_mutex);
    if (m_synchronizer == nullptr) {
        return 0.0;
    }
    char percent = 0;
    m_synchronizer->progress(nullptr, &percent);
    return std::clamp(percent / 100.0, 0.0, 1.0);
}

void AudioSampleSynchronizerAPI::getEditAuthorityRequest(QJSValue callback) {
    request(callback, &AudioSampleSynchronizerAPI::getEditAuthorityResposeSignal, false);
}

void AudioSampleSynchronizerAPI::releaseEditAuthorityRequest(QJSValue callback) {
    request(callback, &AudioSampleSynchronizerAPI::releaseEditAuthorityResposeSignal, true);
}

void AudioSampleSynchronizerAPI::request(const QJSValue& callback,
                                         void (AudioSampleSynchronizerAPI::*response)(bool),
                                         bool release) {
    std::unique_lock lock(m_mutex);
    if (m_synchronizer == nullptr) {
        lock.unlock();
        answer(callback, {QJSValue(QJSValue::NullValue), QJSValue(true)});
        return;
    }
    auto shot = std::make_shared<OneShot>();
    shot->context = new QObject(this);
    shot->connection = connect(this, response, shot->context, [shot, callback](bool success) {
        if (shot->close()) {
            answer(callback, {QJSValue(QJSValue::NullValue), QJSValue(success)});
        }
    });
    const Tavo::Status status = release ? m_synchronizer->releaseEditAuthorityRequest()
                                        : m_synchronizer->getEditAuthorityRequest();
    if (Tavo::failed(status)) {
        shot->close(); // already closed when the refusal came as an answer first
        answer(callback, {QJSValue(QStringLiteral("request-failed"))});
    }
}

void AudioSampleSynchronizerAPI::onGetEditAuthorityResponse(bool success) {
    emit getEditAuthorityResposeSignal(success);
}

void AudioSampleSynchronizerAPI::onReleaseEditAuthorityResponse(bool success) {
    emit releaseEditAuthorityResposeSignal(success);
}

} // namespace KZ16
