/*
 * Gives script callers access to one bound AudioSampleSynchronizer: it observes that synchronizer,
 * forwards edit-authority requests to it and returns the answers as QJSValue callbacks and
 * signals. m_mutex guards the bound pointer. Each request is queued in m_waiting with the answer
 * count at the time it was sent. Each response takes the next count and is posted through the
 * CallContext to the application thread. There deliver hands it to every waiting request of the
 * same kind that was sent before it.
 */
#include "KZ16/AudioSampleSynchronizerAPI.h"

#include "KZ16/AudioSampleSynchronizer.h"

#include "CallContext.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <iterator>

namespace KZ16 {

namespace {

// Non-callable values, such as undefined, are skipped, so callers may pass no callback.
void invoke(const QJSValue& callback, const QJSValueList& arguments) {
    if (callback.isCallable()) {
        callback.call(arguments);
    }
}

} // namespace

AudioSampleSynchronizerAPI::AudioSampleSynchronizerAPI()
    : m_calls(new CallContext) {
    m_calls->setParent(this);
}

AudioSampleSynchronizerAPI* AudioSampleSynchronizerAPI::instance() {
    // The lambda runs once. The object moves to the application thread only if an application
    // exists at that first call.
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
    // Rebinding the same pointer returns early, so the observer is not added twice.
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
    // A pointer other than the bound one is ignored, so a stale unbind cannot detach a newer
    // synchronizer.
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
    // Percent is scaled to a fraction and clamped: 50 gives 0.5, and a negative value gives 0.0.
    return std::clamp(percent / 100.0, 0.0, 1.0);
}

void AudioSampleSynchronizerAPI::getEditAuthorityRequest(QJSValue callback) {
    request(callback, false);
}

void AudioSampleSynchronizerAPI::releaseEditAuthorityRequest(QJSValue callback) {
    request(callback, true);
}

void AudioSampleSynchronizerAPI::request(const QJSValue& callback, bool release) {
    if (release) {
        m_tooLong.clear();
    }
    Tavo::Status status = Tavo::StatusCode::Ok;
    {
        std::lock_guard lock(m_mutex);
        if (m_synchronizer == nullptr) {
            // With nothing bound, the callback still answers asynchronously, with null and true.
            answerLater(callback, {QJSValue(QJSValue::NullValue), QJSValue(true)});
            return;
        }
        // Its answer comes after the answers given so far, and is posted: none can be
        // delivered before the request is listed.
        m_waiting.push_back({release, m_answers.load(), callback});
        status = release ? m_synchronizer->releaseEditAuthorityRequest()
                         : m_synchronizer->getEditAuthorityRequest();
    }
    if (Tavo::failed(status)) {
        m_waiting.pop_back(); // no answer follows
        // The failure is also posted, so the callback never runs inside the caller's own call.
        answerLater(callback, {QJSValue(QStringLiteral("request-failed"))});
    }
}

void AudioSampleSynchronizerAPI::onGetEditAuthorityResponse(bool success) {
    // The incremented count numbers this response. A request stored with after = 3 is answered by
    // response 4 (3 < 4), while one stored after it holds 4 and waits.
    post(false, success, ++m_answers);
}

void AudioSampleSynchronizerAPI::onReleaseEditAuthorityResponse(bool success) {
    post(true, success, ++m_answers);
}

void AudioSampleSynchronizerAPI::onUploadTooLong(int pad) {
    // Appended on the application thread, where request clears the list.
    m_calls->post([this, pad] { m_tooLong.append(pad); });
}

void AudioSampleSynchronizerAPI::post(bool release, bool success, std::uint64_t answer) {
    m_calls->post([this, release, success, answer] { deliver(release, success, answer); });
}

void AudioSampleSynchronizerAPI::deliver(bool release, bool success, std::uint64_t answer) {
    if (release) {
        emit releaseEditAuthorityResposeSignal(success);
    } else {
        emit getEditAuthorityResposeSignal(success);
    }
    // Taken out first: a callback may ask again.
    std::vector<QJSValue> due;
    // A request matches only responses of its own kind with a higher number than the count it
    // stored.
    const auto answered = [&](const Waiting& waiting) {
        return waiting.release == release && waiting.after < answer;
    };
    for (const Waiting& waiting : m_waiting) {
        if (answered(waiting)) {
            due.push_back(waiting.callback);
        }
    }
    // Removed before any callback runs, so a new request pushed by a callback stays listed and is
    // not answered by this response.
    std::erase_if(m_waiting, answered);
    for (const QJSValue& callback : due) {
        invoke(callback, {QJSValue(QJSValue::NullValue), QJSValue(success)});
    }
}

void AudioSampleSynchronizerAPI::answerLater(const QJSValue& callback,
                                             const QJSValueList& arguments) {
    // Non-callable values are dropped before anything is posted.
    if (!callback.isCallable()) {
        return;
    }
    m_calls->post([callback, arguments] { invoke(callback, arguments); });
}

} // namespace KZ16
