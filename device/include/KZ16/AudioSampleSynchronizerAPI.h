#pragma once

#include "KZ16/IAudioSampleSynchronizerObserver.h"

#include <QJSValue>
#include <QObject>

#include <mutex>

namespace KZ16 {

class AudioSampleSynchronizer;

// What QML sees of the sample synchroniser: the process-wide singleton AudioSampleSynchronizerAPI
// of com.quorin.kz16 (registered and kept by the application). It is bound to the synchroniser
// started last, until that one stops; without one, edit authority is granted at once (the
// virtual device has no unit to ask).
//
// Threads: it lives on the application thread, where QML calls it and where its callbacks
// run. The observer slots come on the thread that answered and only emit the response
// signals, which reach the callbacks' context objects queued when that is another thread.
// The API mutex (recursive, so that a callback may call the API again) guards the bound
// synchroniser and is held while it is called; lock order: the API mutex, then the
// synchroniser's locks.
class AudioSampleSynchronizerAPI final : public QObject, public IAudioSampleSynchronizerObserver {
    Q_OBJECT

public:
    // The unit's sound-pad states (low byte of SystemSoundpadState).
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
    // callback(null, granted) once answered; without a synchroniser callback(null, true) at
    // once. A request refused at once is answered callback(null, false), then
    // callback("request-failed"). A null callback is not called.
    Q_INVOKABLE void getEditAuthorityRequest(QJSValue callback);
    // The same for giving edit authority back.
    Q_INVOKABLE void releaseEditAuthorityRequest(QJSValue callback);

    void onGetEditAuthorityResponse(bool success) override;
    void onReleaseEditAuthorityResponse(bool success) override;

signals:
    void getEditAuthorityResposeSignal(bool oSuccess);
    void releaseEditAuthorityResposeSignal(bool oSuccess);

private:
    AudioSampleSynchronizerAPI() = default;

    // Answers callback with the first emission of response, then asks the synchroniser.
    void request(const QJSValue& callback, void (AudioSampleSynchronizerAPI::*response)(bool),
                 bool release);

    mutable std::recursive_mutex m_mutex;
    AudioSampleSynchronizer* m_synchronizer = nullptr; // not owned; guarded by m_mutex
};

} // namespace KZ16
