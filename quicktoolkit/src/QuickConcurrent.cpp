#include "QuickToolkit/QuickConcurrent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFutureWatcher>
#include <QJSEngine>
#include <QList>
#include <QMetaMethod>
#include <QPointer>
#include <QPromise>
#include <QThread>
#include <QThreadPool>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace QuickToolkit {

namespace {

constexpr int kMaxParameters = 6;

QString invokeErrorText() {
    return QStringLiteral("Invoke Error");
}

// A plain string needs no engine, so the error reaches the callback even when neither the
// target nor the caller belongs to one.
void reportInvokeError(QJSValue callback) {
    if (callback.isCallable())
        callback.call({QJSValue(invokeErrorText())});
}

// Hands a result object made on the pool thread to the thread of the target, where QML
// uses it and where its deferred deletion runs.
void adoptResultObject(QObject* object, QThread* home) {
    if (object && !object->parent() && object->thread() == QThread::currentThread())
        object->moveToThread(home);
}

template <typename T>
void adoptResult(T&, QThread*) {}

void adoptResult(QObject*& result, QThread* home) {
    adoptResultObject(result, home);
}

void adoptResult(QList<QObject*>& result, QThread* home) {
    for (QObject* object : std::as_const(result))
        adoptResultObject(object, home);
}

// A parentless result object that nobody claimed explicitly becomes the engine's.
QJSValue wrapObject(QJSEngine& engine, QObject* object) {
    return object ? engine.newQObject(object) : QJSValue(QJSValue::NullValue);
}

template <typename T>
QJSValue toScriptValue(QJSEngine& engine, const T& result) {
    return engine.toScriptValue(result);
}

QJSValue toScriptValue(QJSEngine& engine, QObject* result) {
    return wrapObject(engine, result);
}

QJSValue toScriptValue(QJSEngine& engine, const QList<QObject*>& result) {
    QJSValue array = engine.newArray(uint(result.size()));
    for (qsizetype i = 0; i < result.size(); ++i)
        array.setProperty(quint32(i), wrapObject(engine, result[i]));
    return array;
}

// The objects that the arguments point to: QML hands its objects over as QObject*.
QList<QObject*> objectArguments(const QVariantList& args) {
    QList<QObject*> objects;
    for (const QVariant& arg : args) {
        if (!arg.metaType().flags().testFlag(QMetaType::PointerToQObject))
            continue;
        if (QObject* object = *static_cast<QObject* const*>(arg.constData()))
            objects.append(object);
    }
    return objects;
}

// Keeps the target of one call and the objects of its arguments alive while its method runs on
// the pool. The deferred deletions (deleteLater, QML's destroy(), the engine collecting an
// object) of these objects and of every ancestor whose deletion would take one along wait until
// the method has returned; when one goes, or is about to, before the method starts, the target
// is never called. A call that outlives one of its objects has no callback.
//
// Lives on the target's thread, which alone touches the watched and postponed lists; the
// mutex guards the target pointer and the running and dropped flags, which the pool thread
// sets in enter() and exit(). The hold deletes itself in release(), which the task queues under
// the mutex once the call's outcome has been handed to its watcher, so that the sanitizer sees
// the hand-over as well.
class CallHold final : public QObject {
    Q_OBJECT
public:
    CallHold(QObject* target, const QList<QObject*>& arguments)
        : m_target(target) {
        QList<QObject*> held{target};
        held.append(arguments);
        for (QObject* object : std::as_const(held)) {
            QObject::connect(
                object, &QObject::destroyed, this,
                [this] {
                    const std::lock_guard lock(m_mutex);
                    m_target = nullptr;
                },
                Qt::DirectConnection);
        }
        if (target->thread() != QThread::currentThread()) {
            moveToThread(target->thread());
            return; // its deferred deletions cannot be watched from here
        }
        for (QObject* object : std::as_const(held)) {
            // An ancestor watched already has its own ancestors watched.
            for (; object && !m_watched.contains(object); object = object->parent()) {
                if (object->thread() != thread())
                    break;
                object->installEventFilter(this);
                m_watched.append(object);
            }
        }
    }

    // Pool thread: the target, held with the arguments' objects until exit(); null when one
    // of them is gone or going, and the callback is then dropped.
    QObject* enter() {
        const std::lock_guard lock(m_mutex);
        m_running = m_target != nullptr;
        m_dropped = !m_running;
        return m_target;
    }
    // Pool thread: the method has returned; the target is not called again.
    void exit() {
        const std::lock_guard lock(m_mutex);
        m_running = false;
        m_target = nullptr;
    }
    // Target's thread: whether the call was not made because one of its objects went, or a
    // deletion waited for it; its callback is then dropped.
    bool callbackDropped() {
        const std::lock_guard lock(m_mutex);
        return m_dropped || !m_postponed.isEmpty();
    }
    // Pool thread, once the task is done: release() runs on the target's thread.
    void releaseLater() {
        const std::lock_guard lock(m_mutex);
        QMetaObject::invokeMethod(this, "release", Qt::QueuedConnection);
    }

public slots:
    // Target's thread: stops watching, hands the postponed deletions back, and goes.
    void release() {
        std::unique_lock lock(m_mutex); // taken after the task's hand-over
        lock.unlock();
        for (const QPointer<QObject>& watched : std::as_const(m_watched)) {
            if (watched)
                watched->removeEventFilter(this);
        }
        for (const QPointer<QObject>& postponed : std::as_const(m_postponed)) {
            if (postponed)
                QCoreApplication::postEvent(postponed, new QDeferredDeleteEvent);
        }
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        const std::lock_guard lock(m_mutex);
        if (m_running) {
            m_postponed.append(watched);
            return true;
        }
        m_target = nullptr; // going now: a task that has not started leaves the call alone
        return false;
    }

private:
    std::mutex m_mutex;
    QObject* m_target;      // guarded by m_mutex; null once an object is gone, going or called
    bool m_running = false; // guarded by m_mutex: the method runs
    bool m_dropped = false; // guarded by m_mutex: the call was not made, an object went
    QList<QPointer<QObject>> m_watched;
    QList<QPointer<QObject>> m_postponed;
};

// Pool-thread side: converts the arguments in place and calls the method, on the target the
// hold lets it have, when every one converted; otherwise T's default value. The conversions
// run under the hold, since those of object arguments look into the objects.
template <typename T>
T invokeOnPoolThread(CallHold& hold, const QMetaMethod& method, QVariantList& args, QThread* home) {
    T result{};
    const int count = method.parameterCount();
    if (count > kMaxParameters)
        return result;
    QObject* object = hold.enter();
    if (!object)
        return result;
    std::array<QByteArray, kMaxParameters> typeNames;
    std::array<QGenericArgument, kMaxParameters> arguments;
    bool converted = true;
    for (int i = 0; i < count && converted; ++i) {
        converted = args[i].convert(method.parameterMetaType(i));
        typeNames[i] = method.parameterTypeName(i);
        arguments[i] = QGenericArgument(typeNames[i].constData(), args[i].constData());
    }
    if (converted) {
        method.invoke(object, Qt::DirectConnection,
                      QGenericReturnArgument(method.typeName(), &result), arguments[0],
                      arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]);
    }
    hold.exit();
    adoptResult(result, home);
    return result;
}

// Tasks and results cross between the GUI thread and the pool through these, under a
// standard mutex each, so that the hand-over is visible to the thread sanitizer as well
// (Qt's own pool and future locks are not). The pool runs one queued task per start.
std::mutex taskQueueMutex;
std::deque<std::function<void()>> taskQueue; // guarded by taskQueueMutex
std::mutex resultMutex;                      // guards the results in the calls' futures

void runNextTask() {
    std::function<void()> task;
    {
        const std::lock_guard lock(taskQueueMutex);
        task = std::move(taskQueue.front());
        taskQueue.pop_front();
    }
    task();
}

void startOnPool(std::function<void()> task) {
    {
        const std::lock_guard lock(taskQueueMutex);
        taskQueue.push_back(std::move(task));
    }
    QThreadPool::globalInstance()->start(&runNextTask);
}

template <typename T>
void start(QObject* target, const QMetaMethod& method, const QVariantList& args,
           const QJSValue& callback, const QPointer<QJSEngine>& callerEngine) {
    auto* hold = new CallHold(target, objectArguments(args));
    // A child of the target: destroyed with it, which also drops the completion handler.
    auto* watcher = new QFutureWatcher<T>(target);
    QObject::connect(
        watcher, &QFutureWatcherBase::finished, target,
        [target, watcher, callback, callerEngine, hold = QPointer<CallHold>(hold)]() mutable {
            QJSEngine* engine = qjsEngine(target);
            if (!engine)
                engine = callerEngine.data();
            watcher->deleteLater();
            std::optional<T> result;
            {
                const std::lock_guard lock(resultMutex);
                // A task dropped by a pool that shuts down leaves no result.
                if (watcher->future().resultCount() > 0)
                    result = watcher->result();
            }
            if (!result || !engine)
                return;
            // Hands the result objects to the engine, which collects them when no callback
            // keeps them.
            const QJSValue value = toScriptValue(*engine, *result);
            // A call that outlived one of its objects goes without a callback.
            if (hold && hold->callbackDropped())
                return;
            if (callback.isCallable())
                callback.call({QJSValue(QJSValue::NullValue), value});
        });

    auto promise = std::make_shared<QPromise<T>>();
    watcher->setFuture(promise->future());
    promise->start();
    startOnPool(
        [promise, hold, method, args = QVariantList(args), home = target->thread()]() mutable {
            T result = invokeOnPoolThread<T>(*hold, method, args, home);
            {
                const std::lock_guard lock(resultMutex);
                promise->addResult(std::move(result));
            }
            promise->finish();
            {
                // The last of the future's owners clears its results: when that is this
                // thread, after the completion handler read them under the mutex.
                const std::lock_guard lock(resultMutex);
                promise.reset();
            }
            // Queued after the outcome, so the completion handler still finds the hold.
            hold->releaseLater();
        });
}

using Starter = void (*)(QObject*, const QMetaMethod&, const QVariantList&, const QJSValue&,
                         const QPointer<QJSEngine>&);

// The result types in the order they are tried, each with its call machinery.
Starter starterFor(QMetaType returnType) {
    static const std::pair<QMetaType, Starter> starters[] = {
        {QMetaType::fromType<QVector<qreal>>(), &start<QList<qreal>>},
        {QMetaType::fromType<uint>(), &start<uint>},
        {QMetaType::fromType<int>(), &start<int>},
        {QMetaType::fromType<bool>(), &start<bool>},
        {QMetaType::fromType<ushort>(), &start<ushort>},
        {QMetaType::fromType<QString>(), &start<QString>},
        {QMetaType::fromType<qlonglong>(), &start<qlonglong>},
        {QMetaType::fromType<QObject*>(), &start<QObject*>},
        {QMetaType::fromType<QList<QObject*>>(), &start<QList<QObject*>>},
    };
    for (const auto& [type, starter] : starters) {
        if (type == returnType)
            return starter;
    }
    return nullptr;
}

} // namespace

QuickConcurrent::QuickConcurrent(QObject* parent)
    : QObject(parent) {}

void QuickConcurrent::run(QObject* obj, const QString& member, const QVariantList& args,
                          const QJSValue& callback) {
    if (!obj)
        return reportInvokeError(callback);
    const QMetaObject* metaObject = obj->metaObject();
    const int index =
        metaObject->indexOfMethod(QMetaObject::normalizedSignature(member.toUtf8().constData()));
    if (index < 0)
        return reportInvokeError(callback);
    const QMetaMethod method = metaObject->method(index);
    if (args.size() < method.parameterCount())
        return reportInvokeError(callback);
    const Starter starter = starterFor(method.returnMetaType());
    if (!starter)
        return reportInvokeError(callback);
    QJSEngine* engine = qjsEngine(obj);
    starter(obj, method, args, callback, engine ? engine : qjsEngine(this));
}

} // namespace QuickToolkit

#include "QuickConcurrent.moc"
