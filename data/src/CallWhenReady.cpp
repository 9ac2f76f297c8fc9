#include "Data/CallWhenReady.h"

#include <QJSEngine>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <exception>

namespace Data {

namespace {

constexpr auto pollInterval = std::chrono::milliseconds(10);

// Tested without blocking; a deferred outcome is not ready.
bool isReady(const std::shared_future<bool>& outcome) {
    return outcome.valid() &&
           outcome.wait_for(std::chrono::nanoseconds(10)) == std::future_status::ready;
}

// State of one pending delivery, owned by the poll timer's connection.
struct PollCapture {
    QObject* context;
    std::shared_future<bool> outcome;
    QJSValue callback;
    QTimer* timer;

    void operator()() const {
        if (!isReady(outcome))
            return;
        // Stopped before the callback runs: a tick that is already due, or one that a nested
        // event loop in the callback would run, must not deliver a second time.
        timer->stop();
        // The callback may destroy the context, and the timer with it.
        const QPointer<QTimer> guard(timer);
        tryDeliverResult(outcome, callback, qjsEngine(context));
        if (guard)
            guard->deleteLater();
    }
};

QJSValue errorValue(const QString& text, QJSEngine* engine) {
    return engine ? engine->toScriptValue(text) : QJSValue(text);
}

} // namespace

void callWhenReady(QObject* context, std::future<bool> future, QJSValue callback) {
    std::shared_future<bool> outcome = future.share();
    if (tryDeliverResult(outcome, callback, qjsEngine(context)))
        return;

    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context,
                     PollCapture{context, std::move(outcome), std::move(callback), timer});
    timer->start(pollInterval);
}

bool tryDeliverResult(std::shared_future<bool> outcome, const QJSValue& callback,
                      QJSEngine* engine) {
    if (!isReady(outcome))
        return false;

    QJSValueList arguments;
    try {
        arguments = {QJSValue(QJSValue::NullValue), QJSValue(outcome.get())};
    } catch (const std::exception& e) {
        arguments = {errorValue(QString::fromUtf8(e.what()), engine)};
    } catch (...) {
        arguments = {errorValue(QStringLiteral("Unknown Error Occured"), engine)};
    }
    callback.call(arguments);
    return true;
}

} // namespace Data
