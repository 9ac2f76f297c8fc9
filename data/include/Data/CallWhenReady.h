#pragma once

#include <QJSValue>

#include <future>

class QJSEngine;
class QObject;

namespace Data {

// Hands the outcome of an asynchronous file operation to a QML error-first callback:
//   value true or false          -> callback(null, value)
//   a std::exception was stored  -> callback(what())
//   any other exception          -> callback("Unknown Error Occured")
// The callback's return value is ignored. Everything here runs on the GUI thread (the thread of
// the context object); the future may be fulfilled on any thread.

// Takes over `future`. When it is already ready the callback runs before this returns and no
// timer is made. Otherwise a repeating 10 ms QTimer, child of `context`, polls it without
// blocking and, once it is ready, stops, calls the callback once and deletes itself; there is
// no time-out. Destroying `context` drops a pending delivery without calling the callback. A
// callback whose engine is gone is still "called" (Qt makes it undefined, so nothing runs).
// `context` must be non-null and belong to a QML engine (qjsEngine(context) not null); the
// callback may destroy it.
void callWhenReady(QObject* context, std::future<bool> future, QJSValue callback);

// Calls `callback` when `outcome` is ready, testing readiness without blocking. A pending or
// deferred outcome gives false; true when the callback was called. `engine` turns an error text
// into a JavaScript value and may be null.
bool tryDeliverResult(std::shared_future<bool> outcome, const QJSValue& callback,
                      QJSEngine* engine);

} // namespace Data
