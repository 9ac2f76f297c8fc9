#pragma once

#include "Com/RefCounted.h"
#include "USBBULK/IUsbBulkPortObserver.h"

#include <memory>
#include <mutex>

class MidiReceiveThread;
class SendObserverThread;

// The sink the legacy update path gives its port. It hands received data (event 1) to the
// receive thread and write completions (event 4) to the send observer of the open port, and
// refuses other events (E_NOTIMPL). Reference counted from 1; the last Release deletes the
// receive thread (stopping it) and the sink. Events come on the driver's thread; the mutex
// guards both targets, and is held while an event is handed on, so that once a setter
// returns the old target is no longer called.
class UsbBulkPortObserverForUpdater final : public Com::RefCounted<USBBULK::IUsbBulkPortObserver> {
public:
    UsbBulkPortObserverForUpdater() = default;

    Com::HRESULT QueryInterface(const Com::IID& iid, void** object) override;
    Com::HRESULT onEvent(USBBULK::IUsbBulkPort* port, std::uint32_t event,
                         const USBBULK::UsbBulkDataRecord* record, void* argument) override;

    void setReceiveThread(std::unique_ptr<MidiReceiveThread> thread);
    // The send observer of the port now open; null while none is.
    void setSendObserver(SendObserverThread* observer);

private:
    ~UsbBulkPortObserverForUpdater() override;

    std::mutex m_mutex;
    std::unique_ptr<MidiReceiveThread> m_receiveThread; // guarded by m_mutex
    SendObserverThread* m_sendObserver = nullptr;       // guarded by m_mutex
};
