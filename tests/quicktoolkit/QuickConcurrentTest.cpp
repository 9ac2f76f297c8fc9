// Calls made from QML through QuickConcurrent.run, their callbacks, and the promise wrapper.

#include "QuickToolkit/QuickConcurrent.h"
#include "QmlProbe.h"
#include "QuickToolkit/QuickToolkitTypes.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <semaphore>
#include <utility>

namespace {

// The object whose methods QML runs on the pool.
class Target : public QObject {
    Q_OBJECT
public:
    // The count and thread are atomics because the methods run on a pool thread while the test
    // thread reads them.
    std::atomic<int> calls{0};
    // Holds the thread of the most recent call. Tests compare it with the test thread to show that
    // the method ran off it.
    std::atomic<QThread*> callThread{nullptr};

    Q_INVOKABLE int sum(int a, int b, int c) { return note(a + b + c); }
    Q_INVOKABLE QVector<qreal> scaled(const QVector<qreal>& values, double factor) {
        QVector<qreal> out;
        for (qreal value : values)
            out.append(value * factor);
        return note(out);
    }
    Q_INVOKABLE QVector<qreal> ramp(int count, double step) {
        QVector<qreal> out;
        for (int i = 0; i < count; ++i)
            out.append(i * step);
        return note(out);
    }
    Q_INVOKABLE uint unsignedValue(uint value) { return note(value); }
    Q_INVOKABLE bool negated(bool value) { return note(!value); }
    Q_INVOKABLE ushort shortValue(ushort value) { return note(value); }
    Q_INVOKABLE QString greeting(const QString& name) { return note(QStringLiteral("hi ") + name); }
    Q_INVOKABLE qlonglong wide(qlonglong value) { return note(value * 2); }
    // The object is created on the pool thread. The test expects it in the callback living on the
    // test thread and owned by JavaScript.
    Q_INVOKABLE QObject* made(bool make) {
        note(0);
        if (!make)
            return nullptr;
        auto* object = new QObject;
        object->setObjectName(QStringLiteral("made"));
        return object;
    }
    Q_INVOKABLE QList<QObject*> madeList(int count) {
        note(0);
        QList<QObject*> objects;
        for (int i = 0; i < count; ++i)
            objects.append(new QObject);
        return objects;
    }
    // run rejects a void return type with "Invoke Error" before calling anything.
    Q_INVOKABLE void nothing() { note(0); }
    // A QVariant return is rejected the same way as void.
    Q_INVOKABLE QVariant variant() { return note(QVariant(1)); }
    // Seven parameters: the test expects run not to call this method, and the callback gets a
    // default 0.
    Q_INVOKABLE int seven(int a, int b, int c, int d, int e, int f, int g) {
        return note(a + b + c + d + e + f + g);
    }
    // Six parameters is the largest count the tests expect run to call.
    Q_INVOKABLE int six(int a, int b, int c, int d, int e, int f) {
        return note(a + b + c + d + e + f);
    }
    // Never looks into the object, so that a dangling one shows only as the call being made.
    Q_INVOKABLE int given(QObject* object) { return note(object ? 1 : 0); }

private:
    // Records the thread and bumps the count, then returns the value unchanged, so each method can
    // wrap its result in one expression.
    template <typename T>
    T note(T value) {
        callThread = QThread::currentThread();
        ++calls;
        return value;
    }
};

// A target whose method runs until the test lets it go, noting whether the object was
// destroyed while the method ran. The state is static, so the method never touches the object.
class SlowTarget : public QObject {
    Q_OBJECT
public:
    // running is above zero only between slow's increment and decrement, so this flags a
    // destruction during the call.
    ~SlowTarget() override {
        if (running > 0)
            destroyedWhileRunning = true;
    }

    // Two-step hand-over with the test: entered tells the test that the method has started, and
    // proceed blocks the method until the test lets it return.
    Q_INVOKABLE int slow(int value) {
        ++running;
        entered.release();
        proceed.acquire();
        --running;
        return value;
    }
    Q_INVOKABLE int slowWith(QObject* argument) { return slow(argument ? 1 : 0); }

    // Static members, so the pool thread never reads the object that the test may be deleting.
    static inline std::atomic<int> running{0};
    static inline std::atomic<bool> destroyedWhileRunning{false};
    static inline std::binary_semaphore entered{0};
    static inline std::binary_semaphore proceed{0};
};

// An argument of a slow call, noting whether it was destroyed while the call ran.
class SlowArgument : public QObject {
    Q_OBJECT
public:
    // Uses the same static flags as SlowTarget, so a destroyed argument reports in the same place.
    ~SlowArgument() override {
        if (SlowTarget::running > 0)
            SlowTarget::destroyedWhileRunning = true;
    }
};

// Keeps every callback's arguments and the thread it ran on.
class Recorder : public QObject {
    Q_OBJECT
public:
    QList<QJSValue> calls;
    QList<QThread*> threads;

    // The callback passes all its arguments as one array. Keeping the thread lets tests check that
    // callbacks run on the test thread.
    Q_INVOKABLE void record(const QJSValue& arguments) {
        calls.append(arguments);
        threads.append(QThread::currentThread());
    }
};

// Holds the pool's only thread until released, so a task stays queued. The semaphore is a
// standard one so that the thread sanitizer sees the hand-over.
class PoolGate {
public:
    // Limits the pool to one thread and occupies it with hold, so the next task started stays
    // queued until release.
    PoolGate() {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start(&hold);
    }
    // Restores the usual thread count for the later tests once the held task has finished.
    ~PoolGate() {
        release();
        QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
    }
    // The flag keeps a release followed by the destructor from releasing the binary semaphore
    // twice. waitForDone means any queued task has run by the time this returns.
    void release() {
        if (!released) {
            gate.release();
            released = true;
        }
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    // Static because the pool runs it as a plain function, which is also why gate is static.
    static void hold() { gate.acquire(); }

    static inline std::binary_semaphore gate{0};
    bool released = false;
};

// The QML caller. call records the raw callback arguments, promised records ["resolved", value] or
// ["rejected", error] through promisify, promisedFake settles from a callback with made-up values,
// and promisifyNonFunction reports the TypeError thrown for a non-function.
constexpr char kCaller[] = R"(import QuickToolkitTest 1.0
import QuickToolkit 1.0
import "qrc:/QuickToolkit/promisify.js" as P
Probe {
    property var target
    property var recorder
    function call(member, args) {
        QuickConcurrent.run(target, member, args, function () {
            recorder.record(Array.prototype.slice.call(arguments))
        })
    }
    function promised(member, args) {
        P.promisify(QuickConcurrent.run)(target, member, args).then(
            value => recorder.record(["resolved", value]),
            error => recorder.record(["rejected", error]))
    }
    function promisedFake(err, values) {
        P.promisify(function (callback) { callback(err, ...values) })().then(
            value => recorder.record(["resolved", value]),
            error => recorder.record(["rejected", error]))
    }
    function promisifyNonFunction() {
        try {
            P.promisify(5)
        } catch (e) {
            return (e instanceof TypeError) + " " + e.message
        }
        return "no error"
    }
}
)";

} // namespace

class QuickConcurrentTest : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase, after the types are registered, so that kCaller compiles against
    // them.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> caller;
    // target and recorder are shared by every test, so init resets them.
    Target target;
    Recorder recorder;

    // A failing QVERIFY here returns only from this helper, not from the test that called it.
    void call(const char* member, const QVariantList& args) {
        QVERIFY(callFrom(caller.get(), "call", QString::fromLatin1(member), args));
    }

    // Calls the QML function function(member, args) of a caller object.
    static bool callFrom(QObject* object, const char* function, const QVariant& first,
                         const QVariant& second) {
        // Both arguments go as QVariant because QML functions take untyped parameters.
        return QMetaObject::invokeMethod(object, function, Q_ARG(QVariant, first),
                                         Q_ARG(QVariant, second));
    }

    // Waits for the one callback of a call and returns its arguments.
    QJSValue waitForCallback() {
        // qWaitFor processes events while it waits, which lets the queued callback arrive. On
        // timeout the result is an undefined QJSValue, and the caller's checks then fail.
        if (!QTest::qWaitFor([this] { return !recorder.calls.isEmpty(); }))
            return QJSValue();
        return recorder.calls.takeFirst();
    }

    // Passes target and recorder as initial properties, so they are already set before any
    // function of the caller can run.
    static std::unique_ptr<QObject> createCaller(QQmlEngine& engine, QObject* target,
                                                 QObject* recorder) {
        QQmlComponent component(&engine);
        component.setData(kCaller, QUrl(QStringLiteral("qrc:/test/Caller.qml")));
        if (!component.isReady()) {
            qWarning() << component.errorString();
            return nullptr;
        }
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{QStringLiteral("target"), QVariant::fromValue(target)},
             {QStringLiteral("recorder"), QVariant::fromValue(recorder)}}));
        if (!object)
            qWarning() << component.errorString();
        return object;
    }

private slots:
    void initTestCase() {
        QuickToolkit::registerTypes();
        registerProbe();
        engine = std::make_unique<QQmlEngine>();
        caller = createCaller(*engine, &target, &recorder);
        QVERIFY(caller);
    }

    // The counters are atomics and are reset while no task is running.
    void init() {
        recorder.calls.clear();
        recorder.threads.clear();
        target.calls = 0;
        target.callThread = nullptr;
    }

    // Each row fails while the member is being resolved: no parameter list, an unknown method, too
    // few arguments, or an unsupported void or QVariant return type.
    void invokeErrorBeforeRunReturns_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("args");
        QTest::newRow("name without parameter list") << "sum" << QVariantList{1, 2, 3};
        QTest::newRow("no such method") << "missing(int)" << QVariantList{1};
        QTest::newRow("too few arguments") << "sum(int,int,int)" << QVariantList{1, 2};
        QTest::newRow("returns void") << "nothing()" << QVariantList{};
        QTest::newRow("returns QVariant") << "variant()" << QVariantList{};
    }
    void invokeErrorBeforeRunReturns() {
        QFETCH(QString, member);
        QFETCH(QVariantList, args);
        call(member.toLatin1().constData(), args);
        // The callback has already run synchronously inside run, with one argument, the error.
        QCOMPARE(recorder.calls.size(), 1);
        const QJSValue arguments = recorder.calls.first();
        QCOMPARE(arguments.property("length").toInt(), 1);
        QCOMPARE(arguments.property(0).toString(), QStringLiteral("Invoke Error"));
        // Waiting for the pool and events shows that no second callback comes and the method was
        // never called.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(target.calls.load(), 0);
    }

    // Calls run from C++ with a null target. The callback is a JS closure over its own recorder,
    // and the test expects it to be called synchronously with the error.
    void nullTargetReportsInvokeError() {
        auto* ownRecorder = new Recorder;
        const QJSValue callback =
            engine
                ->evaluate(QStringLiteral("(function (r) { return function () { "
                                          "r.record(Array.prototype.slice.call(arguments)) "
                                          "} })"))
                .call({engine->newQObject(ownRecorder)});
        QuickToolkit::QuickConcurrent concurrent;
        concurrent.run(nullptr, QStringLiteral("sum(int,int,int)"), {1, 2, 3}, callback);
        QCOMPARE(ownRecorder->calls.size(), 1);
        QCOMPARE(ownRecorder->calls.first().property(0).toString(), QStringLiteral("Invoke Error"));
    }

    // The members are normalised, so spaces are ignored, and arguments beyond the parameter list
    // are dropped. The uint and qlonglong rows pass doubles: 4e9 fits a uint, and 1e12 doubled
    // gives 2000000000000.
    void resultReachesTheCallbackOnTheTargetThread_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected"); // the result as JSON
        QTest::newRow("int") << "sum(int,int,int)" << QVariantList{1, 2, 3} << "6";
        QTest::newRow("spaces in the member")
            << " sum ( int , int,  int ) " << QVariantList{1, 2, 3} << "6";
        QTest::newRow("extra arguments ignored")
            << "sum(int,int,int)" << QVariantList{1, 2, 3, 4} << "6";
        QTest::newRow("QVector<qreal>")
            << "ramp(int,double)" << QVariantList{3, -1.5} << "[0,-1.5,-3]";
        QTest::newRow("uint") << "unsignedValue(uint)" << QVariantList{4000000000.0}
                              << "4000000000";
        QTest::newRow("bool") << "negated(bool)" << QVariantList{false} << "true";
        QTest::newRow("ushort") << "shortValue(ushort)" << QVariantList{65535} << "65535";
        QTest::newRow("QString") << "greeting(QString)" << QVariantList{"you"} << "\"hi you\"";
        QTest::newRow("qlonglong") << "wide(qlonglong)" << QVariantList{1e12} << "2000000000000";
        QTest::newRow("null QObject*") << "made(bool)" << QVariantList{false} << "null";
        QTest::newRow("six parameters")
            << "six(int,int,int,int,int,int)" << QVariantList{1, 2, 3, 4, 5, 6} << "21";
    }
    void resultReachesTheCallbackOnTheTargetThread() {
        QFETCH(QString, member);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        call(member.toLatin1().constData(), args);
        // The recorder is still empty right after call, which shows that the callback arrives
        // asynchronously.
        QVERIFY(recorder.calls.isEmpty());
        const QJSValue arguments = waitForCallback();
        QCOMPARE(arguments.property("length").toInt(), 2);
        // A success calls back with (null, result).
        QVERIFY(arguments.property(0).isNull());
        const QJSValue stringify = engine->evaluate(QStringLiteral("JSON.stringify"));
        QCOMPARE(stringify.call({arguments.property(1)}).toString(), expected);
        QCOMPARE(recorder.threads.first(), QThread::currentThread());
        QCOMPARE(target.calls.load(), 1);
        QVERIFY(target.callThread.load() != QThread::currentThread());
    }

    // When an argument cannot be converted, the method is not run, and the callback still gets a
    // null error with a default result: 0 for int, [] for a vector.
    void methodNotCalledWhenArgumentsDoNotConvert_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("object for an int")
            << "sum(int,int,int)" << QVariantList{1, QVariant::fromValue<QObject*>(this), 3} << "0";
        QTest::newRow("seven parameters")
            << "seven(int,int,int,int,int,int,int)" << QVariantList{1, 2, 3, 4, 5, 6, 7} << "0";
        QTest::newRow("array for a list")
            << "scaled(QVector<qreal>,double)" << QVariantList{QVariantList{1.5, -2}, 2} << "[]";
        QTest::newRow("object for a list")
            << "scaled(QVector<qreal>,double)"
            << QVariantList{QVariant::fromValue<QObject*>(this), 2} << "[]";
    }
    void methodNotCalledWhenArgumentsDoNotConvert() {
        QFETCH(QString, member);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        call(member.toLatin1().constData(), args);
        const QJSValue arguments = waitForCallback();
        QVERIFY(arguments.property(0).isNull());
        const QJSValue stringify = engine->evaluate(QStringLiteral("JSON.stringify"));
        QCOMPARE(stringify.call({arguments.property(1)}).toString(), expected);
        QCOMPARE(target.calls.load(), 0);
    }

    // Both the single object and each list element must reach the test thread.
    void objectResultsAreWrappedAndLiveOnTheTargetThread() {
        call("made(bool)", {true});
        QJSValue arguments = waitForCallback();
        QVERIFY(arguments.property(1).isQObject());
        QObject* made = arguments.property(1).toQObject();
        QCOMPARE(made->objectName(), QStringLiteral("made"));
        QCOMPARE(made->thread(), QThread::currentThread());
        QCOMPARE(QQmlEngine::objectOwnership(made), QQmlEngine::JavaScriptOwnership);

        call("madeList(int)", {2});
        arguments = waitForCallback();
        const QJSValue list = arguments.property(1);
        QVERIFY(list.isArray());
        QCOMPARE(list.property("length").toInt(), 2);
        for (quint32 i = 0; i < 2; ++i) {
            QVERIFY(list.property(i).isQObject());
            QCOMPARE(list.property(i).toQObject()->thread(), QThread::currentThread());
        }
    }

    // Eight calls with first arguments 0 to 7 sum to 28 only if each callback arrives exactly once
    // with its own result.
    void callsInFlightTogetherEachGetTheirCallback() {
        for (int i = 0; i < 8; ++i)
            call("sum(int,int,int)", {i, 0, 0});
        QVERIFY(QTest::qWaitFor([this] { return recorder.calls.size() == 8; }));
        int total = 0;
        for (const QJSValue& arguments : std::as_const(recorder.calls))
            total += arguments.property(1).toInt();
        QCOMPARE(total, 28);
    }

    void promisifySettlesFromTheCallback() {
        // First confirms that the QML function exists under that signature, so a failing invoke
        // below is not a missing method.
        QCOMPARE(caller->metaObject()
                     ->method(caller->metaObject()->indexOfMethod("promisifyNonFunction()"))
                     .name(),
                 QByteArray("promisifyNonFunction"));
        QVariant text;
        QVERIFY(QMetaObject::invokeMethod(caller.get(), "promisifyNonFunction",
                                          Q_RETURN_ARG(QVariant, text)));
        QCOMPARE(text.toString(), QStringLiteral("true Argument to promisify must be a function"));

        const struct {
            QVariant err;
            QVariantList values;
            const char* expected;
        } cases[] = {
            {QVariant::fromValue(nullptr), {5}, R"(["resolved",5])"},
            {QVariant::fromValue(nullptr), {1, 2}, R"(["resolved",[1,2]])"},
            {QStringLiteral("Invoke Error"), {}, R"(["rejected","Invoke Error"])"},
        };
        const QJSValue stringify = engine->evaluate(QStringLiteral("JSON.stringify"));
        for (const auto& c : cases) {
            QVERIFY(callFrom(caller.get(), "promisedFake", c.err, c.values));
            const QJSValue settled = waitForCallback();
            QCOMPARE(stringify.call({settled}).toString(), QString::fromLatin1(c.expected));
        }

        // 2 + 3 + 4 = 9 resolves, and an unknown member rejects with the invoke error.
        QVERIFY(callFrom(caller.get(), "promised", QStringLiteral("sum(int,int,int)"),
                         QVariantList{2, 3, 4}));
        QCOMPARE(stringify.call({waitForCallback()}).toString(), R"(["resolved",9])");
        QVERIFY(callFrom(caller.get(), "promised", QStringLiteral("missing()"), QVariantList{}));
        QCOMPARE(stringify.call({waitForCallback()}).toString(), R"(["rejected","Invoke Error"])");
    }

    // The gate keeps the task queued while the target is deleted. Releasing it then must not call
    // the method or the callback.
    void targetDestroyedBeforeItsTaskRunsIsNeverCalled() {
        auto* doomed = new Target;
        std::unique_ptr<QObject> doomedCaller = createCaller(*engine, doomed, &recorder);
        QVERIFY(doomedCaller);
        {
            PoolGate gate;
            QVERIFY(callFrom(doomedCaller.get(), "call", QStringLiteral("sum(int,int,int)"),
                             QVariantList{1, 2, 3}));
            delete doomed;
            gate.release();
        }
        // Flushes posted events and deferred deletes, so that a late callback would already have
        // been recorded.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(recorder.calls.isEmpty());
    }

    void argumentDestroyedBeforeItsTaskRunsDropsTheCall_data() {
        QTest::addColumn<bool>("deferred");
        QTest::newRow("deleted") << false;
        QTest::newRow("deleted later") << true;
    }
    // In both rows the argument is gone before the pool can run the task: sendPostedEvents carries
    // out the deleteLater at once.
    void argumentDestroyedBeforeItsTaskRunsDropsTheCall() {
        QFETCH(bool, deferred);
        auto* argument = new QObject;
        const QPointer<QObject> watched(argument);
        {
            PoolGate gate;
            call("given(QObject*)", {QVariant::fromValue(argument)});
            if (deferred) {
                argument->deleteLater();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } else {
                delete argument;
            }
            QVERIFY(!watched);
            gate.release();
        }
        QCoreApplication::processEvents();
        QCOMPARE(target.calls.load(), 0);
        QVERIFY(recorder.calls.isEmpty());
    }

    // The rows choose whether deleteLater is asked of the target, its parent, the argument or the
    // argument's parent while the slow call runs.
    void deletionAskedForDuringTheCallWaitsForIt_data() {
        QTest::addColumn<bool>("argumentGoes");
        QTest::addColumn<bool>("parentGoes");
        QTest::newRow("the target") << false << false;
        QTest::newRow("its parent") << false << true;
        QTest::newRow("an argument's object") << true << false;
        QTest::newRow("that object's parent") << true << true;
    }
    void deletionAskedForDuringTheCallWaitsForIt() {
        QFETCH(bool, argumentGoes);
        QFETCH(bool, parentGoes);
        auto* targetParent = new QObject;
        auto* argumentParent = new QObject;
        auto* slow = new SlowTarget;
        slow->setParent(targetParent);
        auto* argument = new SlowArgument;
        argument->setParent(argumentParent);
        // watched is the object expected to outlive the call, and going is the one deleteLater is
        // asked of. In the "its parent" row, for example, watched is slow and going is
        // targetParent.
        const QPointer<QObject> watched(argumentGoes ? static_cast<QObject*>(argument) : slow);
        QObject* const parent = argumentGoes ? argumentParent : targetParent;
        QObject* const going = parentGoes ? parent : watched.data();
        std::unique_ptr<QObject> slowCaller = createCaller(*engine, slow, &recorder);
        QVERIFY(slowCaller);
        SlowTarget::destroyedWhileRunning = false;
        QVERIFY(callFrom(slowCaller.get(), "call", QStringLiteral("slowWith(QObject*)"),
                         QVariantList{QVariant::fromValue<QObject*>(argument)}));
        // Waits until slow has started on the pool thread, so the deletion below is asked for
        // mid-call.
        SlowTarget::entered.acquire();
        // Lets the method return, at the latest when the test ends.
        struct Release {
            bool done = false;
            void now() {
                if (!std::exchange(done, true))
                    SlowTarget::proceed.release();
            }
            ~Release() { now(); }
        } release;

        going->deleteLater();
        // Delivers the deferred delete now, while the method is still blocked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched); // held while its method runs

        release.now();
        QTRY_VERIFY(!watched); // and deleted once it has returned
        QVERIFY(!SlowTarget::destroyedWhileRunning);
        // When the object itself went, its parent is still alive and is deleted here.
        if (!parentGoes)
            delete parent;
        // Deletes the other parent, and with it the other slow object.
        delete (argumentGoes ? targetParent : argumentParent);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(recorder.calls.isEmpty()); // a call that outlived its objects has no callback
    }

    // The owner is destroyed and collected while the task is queued. The method still runs once,
    // and its completion must only raise a script error.
    void callbackAfterItsQmlOwnerDiedDoesNotCrash() {
        std::unique_ptr<QObject> owner = createCaller(*engine, &target, &recorder);
        QVERIFY(owner);
        {
            PoolGate gate;
            QVERIFY(callFrom(owner.get(), "call", QStringLiteral("sum(int,int,int)"),
                             QVariantList{1, 2, 3}));
            owner.reset();
            engine->collectGarbage();
            gate.release();
        }
        // The completion handler calls into the dead owner's closure, which can no longer
        // reach its properties: a script error, nothing more.
        QCoreApplication::processEvents();
        QCOMPARE(target.calls.load(), 1);
    }

    // With the engine gone before completion, the method still runs but the callback is dropped
    // and nothing is recorded.
    void callbackAfterItsEngineDiedIsDropped() {
        Target survivor;
        Recorder lateRecorder;
        auto ownEngine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QObject> owner = createCaller(*ownEngine, &survivor, &lateRecorder);
        QVERIFY(owner);
        {
            PoolGate gate;
            QVERIFY(callFrom(owner.get(), "call", QStringLiteral("sum(int,int,int)"),
                             QVariantList{1, 2, 3}));
            owner.reset();
            ownEngine.reset();
            gate.release();
        }
        QCoreApplication::processEvents();
        QCOMPARE(survivor.calls.load(), 1);
        QVERIFY(lateRecorder.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(QuickConcurrentTest)
#include "QuickConcurrentTest.moc"
