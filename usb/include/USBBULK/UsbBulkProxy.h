#pragma once

#include "Com/ComPtr.h"
#include "Tavo/ObserverList.h"
#include "Tavo/Status.h"
#include "USBBULK/IUsbBulkDriver.h"
#include "USBBULK/IUsbBulkObserver.h"
#include "USBBULK/IUsbBulkProxyObserver.h"
#include "USBBULK/UsbBulkDeviceEntry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace USBBULK {

// A device of the driver's list that a discovery looks for, with the identity of the
// driver's device object for it (compared, never used).
struct MatchedDevice {
    UsbBulkDeviceEntry entry;
    const void* identity = nullptr;
};

// The process-wide proxy of the USB bulk driver object: keeps a copy of the driver's
// device list and tells its observers when the list changes.
//
// Locks: the state mutex guards the driver and the initialized flag; the list mutex guards
// the copied list and may be taken inside the state mutex. Observers are called on the
// driver's thread with only the observer list's own (recursive) mutex held, so an observer
// may call the proxy, and add or remove observers itself. addObserver, removeObserver and
// shutdown wait for a notification running on another thread, so they must not be called
// with a lock held that an observer takes.
class UsbBulkProxy final : public IUsbBulkObserver {
public:
    static UsbBulkProxy& instance();

    UsbBulkProxy(const UsbBulkProxy&) = delete;
    UsbBulkProxy& operator=(const UsbBulkProxy&) = delete;

    // Once: initialises COM on the calling thread (balanced by the discovery's stop),
    // creates the driver object, copies its list and registers for list changes. 0 (also
    // when initialized already) or 0x80000000.
    Tavo::Status initialize();
    // Unregisters from the driver, releases it and drops every observer; 0.
    Tavo::Status shutdown();
    bool isInitialized() const { return m_initialized.load(); }

    // The driver object (a reference of the caller's own), or null when not initialized.
    Com::ComPtr<IUsbBulkDriver> driver() const;
    // A copy of the list as last copied from the driver; 0.
    Tavo::Status deviceList(std::vector<UsbBulkDeviceEntry>& list) const;
    // 0x80000000 when not initialized or observer is null; adding one present or removing
    // one absent succeeds. Not owned.
    Tavo::Status addObserver(IUsbBulkProxyObserver* observer);
    Tavo::Status removeObserver(IUsbBulkProxyObserver* observer);

    // Appends to matches, in order, every entry with a name whose ids isTarget accepts
    // and that the driver opens (by its index in entries); the device is released at
    // once. 0, or 0x80000000 when not initialized.
    Tavo::Status collectMatchingDevices(
        const std::vector<UsbBulkDeviceEntry>& entries,
        const std::function<bool(std::int16_t vendorId, std::uint16_t productId)>& isTarget,
        std::vector<MatchedDevice>& matches) const;

    // The driver's sink; its lifetime is the process's, so it counts no references.
    Com::HRESULT QueryInterface(const Com::IID& iid, void** object) override;
    Com::ULONG AddRef() override { return 1; }
    Com::ULONG Release() override { return 0; }
    Com::HRESULT onEvent(std::uint32_t events) override;

    virtual ~UsbBulkProxy();

private:
    UsbBulkProxy() = default;

    // Under the list mutex: the driver's list now (empty when the call fails).
    void copyList(IUsbBulkDriver& driver);

    std::atomic<bool> m_initialized{false}; // written under m_stateMutex
    mutable std::mutex m_stateMutex;
    Com::ComPtr<IUsbBulkDriver> m_driver; // guarded by m_stateMutex
    Tavo::ObserverList<IUsbBulkProxyObserver> m_observers;

    mutable std::mutex m_listMutex;
    std::vector<UsbBulkDeviceEntry> m_list; // guarded by m_listMutex
};

} // namespace USBBULK
