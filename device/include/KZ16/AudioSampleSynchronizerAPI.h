#pragma once

#include "KZ16/IAudioSampleSynchronizerObserver.h"

#include <QJSValue>
#include <QList>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace KZ16 {

class AudioSampleSynchronizer;
class CallContext;

// What QML sees of the sample synchroniser: the process-wide singleton AudioSampleSynchronizerAPI
// of com.quorin.kz16 (registered and kept by the application). It is bound to the synchroniser
// started last, until that one stops; without one, edit authority is always granted (the
// virtual device has no unit to ask).
//
// Threads: it lives on the application thread, where QML calls it and where its callbacks
// run. The observer slots come on the thread that answered and only post the answer to the
// application thread: there, with no lock held, the response signal is emitted and every
// callback that waits for it is called, each exactly once. The API mutex guards the bound
// synchroniser and is held while it is called; lock order: the API mutex, then the
// synchroniser's locks. The waiting callbacks and the pads too long to send belong to the
// application thread.
class AudioSampleSynchronizerAPI final : public QObject, public IAudioSampleSynchronizerObserver {
    Q_OBJECT

public:
    // The unit's sound-pad states (low byte of SystemSoundpadState), as the synchroniser
    // reads and requests them.
    enum DeviceStatus {
        DeviceStatus_Uninitialize = 0,
        DeviceStatus_Idle = 1,
        DeviceStatus_Playing = 2,
        DeviceStatus_Downloading = 3,
        DeviceStatus_Uploading = 4,
        DeviceStatus_Loading = 5,
        DeviceStatus_Saving = 6,
        DeviceStatus_RecArming = 7,
        DeviceStatus_Previewing = 8,
        DeviceStatus_Recording = 9,
        DeviceStatus_Reloading = 10,
        DeviceStatus_UpdateingCache = 11,
        DeviceStatus_Editing = 12,
    };
    Q_ENUM(DeviceStatus)

    // The one object, made on first use (thread-safe) without parent and moved to the
    // application's thread when there is an application; destroyed at exit.
    static AudioSampleSynchronizerAPI* instance();

    // Leaves the synchroniser bound now (its observer list) and joins synchronizer's.
    void bind(AudioSampleSynchronizer* synchronizer);
    // Unbound only when bound to synchronizer: one that stops never unbinds another.
    void unbind(AudioSampleSynchronizer* synchronizer);
    AudioSampleSynchronizer* synchronizer() const;

    // The running transfer's share done, 0 to 1; 0 without a synchroniser or transfer.
    Q_INVOKABLE double progress() const;
    // callback(null, granted) once answered, from the event loop; without a synchroniser
    // callback(null, true). A request refused at once is answered callback("request-failed").
    // A null callback is not called.
    Q_INVOKABLE void getEditAuthorityRequest(QJSValue callback);
    // The same for giving edit authority back.
    Q_INVOKABLE void releaseEditAuthorityRequest(QJSValue callback);
    // The pads (0 to 5) whose changed sound was too long for the unit and was not sent since
    // the last release was asked for; known when that release is answered.
    Q_INVOKABLE QList<int> tooLongPads() const { return m_tooLong; }

    void onGetEditAuthorityResponse(bool success) override;
    void onReleaseEditAuthorityResponse(bool success) override;
    void onUploadTooLong(int pad) override;

signals:
    void getEditAuthorityResposeSignal(bool oSuccess);
    void releaseEditAuthorityResposeSignal(bool oSuccess);

private:
    // A callback waiting for the first answer of its kind given after `after` answers.
    struct Waiting {
        bool release = false;
        std::uint64_t after = 0;
        QJSValue callback;
    };

    AudioSampleSynchronizerAPI();

    void request(const QJSValue& callback, bool release);
    // Posts answer number `answer` to the application thread.
    void post(bool release, bool success, std::uint64_t answer);
    // Application thread: emits the response signal and calls the callbacks it answers.
    void deliver(bool release, bool success, std::uint64_t answer);
    // Application thread: calls callback with arguments from the event loop.
    void answerLater(const QJSValue& callback, const QJSValueList& arguments);

    CallContext* const m_calls; // a child: runs what is posted on the application thread
    mutable std::mutex m_mutex;
    AudioSampleSynchronizer* m_synchronizer = nullptr; // not owned; guarded by m_mutex
    std::atomic<std::uint64_t> m_answers{0};           // answers given so far
    std::vector<Waiting> m_waiting;                    // application thread
    QList<int> m_tooLong;                              // application thread
};

} // namespace KZ16
