/*
 * Qt tests for Data::callWhenReady and Data::tryDeliverResult, which hand the outcome of a
 * std::future<bool> to a JavaScript callback. QmlSide gives each test an engine, a C++-owned
 * context object and a callback that appends its arguments to a global calls array, which the
 * tests read back. A value arrives as (null, value) and an error as one string. A ready outcome is
 * delivered at once. A pending one is polled by a QTimer child of the context, which disappears
 * once the outcome is delivered or the context is destroyed.
 */
#include "Data/CallWhenReady.h"

#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Thrown as a type not derived from std::exception, to get the generic error text.
struct NotAnException {};

// A QML-side context object and a callback that records every call's arguments in `calls`.
struct QmlSide {
    std::unique_ptr<QJSEngine> engine = std::make_unique<QJSEngine>();
    QPointer<QObject> context = new QObject;
    QJSValue callback;

    QmlSide() {
        engine->newQObject(context);
        // CppOwnership keeps the engine from deleting context; ~QmlSide deletes it, and the
        // QPointer is null if a test already deleted it.
        QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
        engine->evaluate(QStringLiteral("var calls = [];"));
        // The callback copies its arguments into an array, so the count and types of what was
        // passed can be checked afterwards.
        callback = engine->evaluate(QStringLiteral(
            "(function() { calls.push(Array.prototype.slice.call(arguments)); return 7; })"));
    }
    ~QmlSide() { delete context; }

    QJSValue calls() const { return engine->globalObject().property(QStringLiteral("calls")); }
    int callCount() const { return calls().property(QStringLiteral("length")).toInt(); }
    QJSValue call(int index) const { return calls().property(index); }
    // The poll timer is found as a child of the context, which is how the tests see whether a poll
    // is running.
    QList<QTimer*> timers() const { return context->findChildren<QTimer*>(); }
};

std::future<bool> readyFuture(bool value) {
    std::promise<bool> promise;
    promise.set_value(value);
    return promise.get_future();
}

template <typename E>
std::future<bool> failedFuture(E error) {
    std::promise<bool> promise;
    promise.set_exception(std::make_exception_ptr(error));
    return promise.get_future();
}

// A callback that destroys the context object it was delivered for.
class ContextDeleter : public QObject {
    Q_OBJECT
public:
    QPointer<QObject> target;
    int calls = 0;
    // Takes the same two arguments a delivery passes and deletes the context from inside the
    // callback.
    Q_INVOKABLE void run(const QJSValue&, const QJSValue&) {
        ++calls;
        delete target;
    }
};

// A callback that, on its first call, hands the poll timer a tick of its own, as one already
// due or one run by a nested event loop inside the callback would.
class TickDuringCallback : public QObject {
    Q_OBJECT
public:
    QPointer<QTimer> timer;
    int timerId = 0;
    int calls = 0;
    // Only the first call sends a QTimerEvent with the timer's own id straight to the timer. This
    // makes the timer fire again while the callback is still running.
    Q_INVOKABLE void run(const QJSValue&, const QJSValue&) {
        if (++calls == 1 && timer) {
            QTimerEvent tick(timerId);
            QCoreApplication::sendEvent(timer, &tick);
        }
    }
};

} // namespace

class CallWhenReadyTest : public QObject {
    Q_OBJECT

private slots:
    void readyOutcomeIsDeliveredAtOnce_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("expected");
        // kind picks the future in the test: 0 and 1 ready values, 2 a std::exception with its
        // message, 3 a non-exception type.
        QTest::newRow("true") << 0 << false << "true";
        QTest::newRow("false is a value, not an error") << 1 << false << "false";
        QTest::newRow("std::exception") << 2 << true << "disk full";
        QTest::newRow("other exception") << 3 << true << "Unknown Error Occured";
    }

    void readyOutcomeIsDeliveredAtOnce() {
        QFETCH(int, kind);
        QFETCH(bool, isError);
        QFETCH(QString, expected);
        QmlSide qml;
        std::future<bool> future = kind == 0   ? readyFuture(true)
                                   : kind == 1 ? readyFuture(false)
                                   : kind == 2 ? failedFuture(std::runtime_error("disk full"))
                                               : failedFuture(NotAnException{});

        Data::callWhenReady(qml.context, std::move(future), qml.callback);

        QCOMPARE(qml.callCount(), 1);
        const QJSValue arguments = qml.call(0);
        if (isError) {
            QCOMPARE(arguments.property(QStringLiteral("length")).toInt(), 1);
            QVERIFY(arguments.property(0).isString());
            QCOMPARE(arguments.property(0).toString(), expected);
        } else {
            QCOMPARE(arguments.property(QStringLiteral("length")).toInt(), 2);
            QVERIFY(arguments.property(0).isNull());
            QVERIFY(arguments.property(1).isBool());
            // Compared through toString, so true and false match the text columns.
            QCOMPARE(arguments.property(1).toString(), expected);
        }
        // A ready outcome needs no poll, so no timer was left behind.
        QVERIFY(qml.timers().isEmpty());
    }

    void pendingOutcomeIsPolledAndDeliveredOnceFromAnotherThread() {
        QmlSide qml;
        std::promise<bool> promise;

        Data::callWhenReady(qml.context, promise.get_future(), qml.callback);

        QCOMPARE(qml.callCount(), 0);
        QCOMPARE(qml.timers().size(), 1);
        // The spy's slot runs after the poll of the same tick.
        QSignalSpy ticks(qml.timers().front(), &QTimer::timeout);
        QTRY_VERIFY(ticks.count() >= 3);
        QCOMPARE(qml.callCount(), 0); // ticks while pending deliver nothing

        // The value is set from another thread and then picked up by a later tick on the test
        // thread.
        std::thread producer([&promise] { promise.set_value(true); });
        producer.join();

        QTRY_COMPARE(qml.callCount(), 1);
        // With the timer gone there is nothing left to deliver a second time.
        QTRY_VERIFY(qml.timers().isEmpty());
        QCOMPARE(qml.callCount(), 1);
        QVERIFY(qml.call(0).property(0).isNull());
        QVERIFY(qml.call(0).property(1).toBool());
    }

    void aTickAfterTheOutcomeWasTakenDeliversNothing() {
        QmlSide qml;
        TickDuringCallback tick;
        QJSEngine::setObjectOwnership(&tick, QJSEngine::CppOwnership);
        const QJSValue callback = qml.engine->newQObject(&tick).property(QStringLiteral("run"));
        std::promise<bool> promise;
        Data::callWhenReady(qml.context, promise.get_future(), callback);
        QCOMPARE(qml.timers().size(), 1);
        tick.timer = qml.timers().front();
        tick.timerId = tick.timer->timerId();

        // The next tick delivers the value, and the extra tick sent inside the callback must not
        // deliver it again: exactly one call, and the timer is gone.
        promise.set_value(true);
        // The extra tick is handled inside the first call, so its effect shows by then.
        QTRY_VERIFY(tick.calls > 0);
        QTRY_VERIFY(!tick.timer);
        QCOMPARE(tick.calls, 1);
    }

    void pendingExceptionIsDeliveredAsText() {
        QmlSide qml;
        std::promise<bool> promise;
        Data::callWhenReady(qml.context, promise.get_future(), qml.callback);

        std::thread producer([&promise] {
            promise.set_exception(std::make_exception_ptr(std::runtime_error("bad block")));
        });
        producer.join();

        QTRY_COMPARE(qml.callCount(), 1);
        QCOMPARE(qml.call(0).property(QStringLiteral("length")).toInt(), 1);
        QCOMPARE(qml.call(0).property(0).toString(), QStringLiteral("bad block"));
    }

    void deferredOutcomeIsNotReady() {
        QmlSide qml;
        // A deferred future is never started by waiting, so tryDeliverResult returns false and
        // calls nothing.
        std::shared_future<bool> deferred = std::async(std::launch::deferred, [] { return true; });
        QVERIFY(!Data::tryDeliverResult(deferred, qml.callback, qml.engine.get()));
        QCOMPARE(qml.callCount(), 0);
    }

    void errorTextNeedsNoEngine() {
        QmlSide qml;
        std::shared_future<bool> failed = failedFuture(std::runtime_error("no engine"));
        // A null engine is enough to deliver an error, since the error is passed as plain text.
        QVERIFY(Data::tryDeliverResult(failed, qml.callback, nullptr));
        QCOMPARE(qml.call(0).property(0).toString(), QStringLiteral("no engine"));
    }

    void contextDestroyedWhilePendingDropsTheDelivery() {
        QmlSide qml;
        std::promise<bool> promise;
        Data::callWhenReady(qml.context, promise.get_future(), qml.callback);
        const QPointer<QTimer> timer = qml.timers().front();
        // A later delivery on a context that lives, polled beside the dropped one.
        QmlSide later;
        std::promise<bool> laterPromise;
        Data::callWhenReady(later.context, laterPromise.get_future(), later.callback);

        // Deleting the context takes its child timer with it, so the value set afterwards is never
        // delivered, while the other context's delivery still arrives.
        delete qml.context;
        QVERIFY(!timer); // the poll went with its context
        promise.set_value(true);
        laterPromise.set_value(true);

        QTRY_COMPARE(later.callCount(), 1);
        QCOMPARE(qml.callCount(), 0);
    }

    void engineDestroyedWhilePendingIsHarmless() {
        QmlSide qml;
        std::promise<bool> promise;
        Data::callWhenReady(qml.context, promise.get_future(), qml.callback);

        // The callback is dropped before the engine it belongs to. The poll still ends once the
        // value is set, and the context survives.
        qml.callback = QJSValue();
        qml.engine.reset();
        promise.set_value(true);

        QTRY_VERIFY(qml.timers().isEmpty());
        QVERIFY(qml.context);
    }

    void callbackMayDestroyTheContext() {
        QmlSide qml;
        ContextDeleter deleter;
        deleter.target = qml.context;
        const QJSValue callback = qml.engine->newQObject(&deleter).property(QStringLiteral("run"));
        std::promise<bool> promise;
        Data::callWhenReady(qml.context, promise.get_future(), callback);

        // The context is deleted during the only call, and nothing is delivered a second time.
        promise.set_value(true);
        QTRY_COMPARE(deleter.calls, 1);
        QVERIFY(!qml.context);
    }
};

QTEST_GUILESS_MAIN(CallWhenReadyTest)
#include "CallWhenReadyTest.moc"
