/*
 * COM observer for a USB bulk port that forwards received bytes to the receive thread and write
 * completions to the send observer. Both targets are set and used under one mutex, so one can be
 * replaced while the port calls in, and events that arrive while a target is unset are dropped.
 * The receive thread is owned here; the send observer is only referenced.
 */
#include "UsbBulkPortObserverForUpdater.h"

#include "MidiReceiveThread.h"
#include "SendObserverThread.h"
#include "USBBULK/UsbBulkDriverIds.h"

UsbBulkPortObserverForUpdater::~UsbBulkPortObserverForUpdater() = default;

Com::HRESULT UsbBulkPortObserverForUpdater::QueryInterface(const Com::IID& iid, void** object) {
    if (object == nullptr) {
        return Com::E_POINTER;
    }
    // Hands out the observer interface for IUnknown as well, adding a reference as COM requires.
    if (iid == Com::IID_IUnknown || iid == USBBULK::IID_IUsbBulkPortObserver) {
        AddRef();
        *object = static_cast<USBBULK::IUsbBulkPortObserver*>(this);
        return Com::S_OK;
    }
    *object = nullptr;
    return Com::E_NOINTERFACE;
}

Com::HRESULT UsbBulkPortObserverForUpdater::onEvent(USBBULK::IUsbBulkPort*, std::uint32_t event,
                                                    const USBBULK::UsbBulkDataRecord* record,
                                                    void*) {
    std::lock_guard lock(m_mutex);
    switch (event) {
    case USBBULK::IUsbBulkPortObserver::DataReceived:
        if (m_receiveThread && record != nullptr && record->bytes != nullptr) {
            m_receiveThread->onData({record->bytes, record->length});
        }
        return Com::S_OK;
    case USBBULK::IUsbBulkPortObserver::WriteCompleted:
        if (m_sendObserver) {
            // A completion without a record passes null, which completeWrite ignores.
            m_sendObserver->onSendCompleted(record != nullptr ? record->bytes : nullptr);
        }
        return Com::S_OK;
    default:
        return Com::E_NOTIMPL;
    }
}

void UsbBulkPortObserverForUpdater::setReceiveThread(std::unique_ptr<MidiReceiveThread> thread) {
    std::lock_guard lock(m_mutex);
    m_receiveThread = std::move(thread);
}

void UsbBulkPortObserverForUpdater::setSendObserver(SendObserverThread* observer) {
    std::lock_guard lock(m_mutex);
    m_sendObserver = observer;
}
