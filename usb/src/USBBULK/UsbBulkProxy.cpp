/*
 * Process-wide proxy for the USB bulk driver. initialize starts COM, creates the driver object by
 * its class id, takes a snapshot of its device list and subscribes to its events, and shutdown
 * undoes this. m_stateMutex guards the driver pointer and the initialized flag, while m_listMutex
 * guards the device-list snapshot. A DeviceListChanged event refreshes the snapshot and then tells
 * the observers; callers read copies through deviceList and open matching devices through
 * collectMatchingDevices.
 */
#include "USBBULK/UsbBulkProxy.h"

#include "Com/ComRuntime.h"
#include "USBBULK/UsbBulkDriverIds.h"

namespace USBBULK {

using Tavo::Status;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;

UsbBulkProxy& UsbBulkProxy::instance() {
    static UsbBulkProxy proxy;
    return proxy;
}

UsbBulkProxy::~UsbBulkProxy() {
    shutdown();
}

Status UsbBulkProxy::initialize() {
    std::lock_guard lock(m_stateMutex);
    if (m_initialized) {
        return Ok;
    }
    const Com::HRESULT com = Com::CoInitialize(nullptr);
    // S_FALSE means COM was already initialized on this thread, and RPC_E_CHANGED_MODE means it
    // was initialized with another apartment model; in both cases the driver can still be created.
    if (com != Com::S_OK && com != Com::S_FALSE && com != Com::RPC_E_CHANGED_MODE) {
        return Failure;
    }
    Com::ComPtr<Com::IUnknown> unknown;
    if (Com::FAILED(Com::CoCreateInstance(
            UsbBulkDriverClassId, nullptr, Com::CLSCTX_INPROC_SERVER | Com::CLSCTX_INPROC_HANDLER,
            Com::IID_IUnknown, reinterpret_cast<void**>(unknown.put())))) {
        return Failure;
    }
    Com::ComPtr<IUsbBulkDriver> driver;
    if (Com::FAILED(
            unknown->QueryInterface(IID_IUsbBulkDriver, reinterpret_cast<void**>(driver.put())))) {
        return Failure;
    }
    // The driver interface holds its own reference, so the IUnknown one is no longer needed.
    unknown.reset();
    {
        std::lock_guard listLock(m_listMutex);
        // The snapshot is filled before subscribing, and any change event that arrives later
        // replaces it.
        copyList(*driver);
    }
    if (Com::FAILED(driver->advise(1, this))) {
        return Failure; // releasing the driver
    }
    // The driver is published only here, so after any earlier failure m_driver stays empty and
    // m_initialized stays false, and a later initialize tries again from the start.
    m_driver = std::move(driver);
    m_initialized = true;
    return Ok;
}

Status UsbBulkProxy::shutdown() {
    Com::ComPtr<IUsbBulkDriver> driver;
    {
        std::lock_guard lock(m_stateMutex);
        if (!m_initialized) {
            return Ok;
        }
        // Clearing the flag first makes a concurrent onEvent return without refreshing, and makes
        // addObserver fail.
        m_initialized = false;
        driver = std::move(m_driver);
    }
    // Without the state mutex: a list change running now may need it before it returns.
    m_observers.clear();
    // Unsubscribing (mask 0) goes through the local reference, after the state mutex has been
    // released.
    driver->advise(0, this);
    driver.reset();
    std::lock_guard listLock(m_listMutex);
    m_list.clear();
    return Ok;
}

// Returns its own reference, so the caller can keep using the driver even if shutdown releases the
// proxy's reference meanwhile.
Com::ComPtr<IUsbBulkDriver> UsbBulkProxy::driver() const {
    std::lock_guard lock(m_stateMutex);
    return m_driver;
}

Status UsbBulkProxy::deviceList(std::vector<UsbBulkDeviceEntry>& list) const {
    std::lock_guard lock(m_listMutex);
    // Hands out a copy, so the caller's vector does not change under a later refresh.
    list = m_list;
    return Ok;
}

Status UsbBulkProxy::addObserver(IUsbBulkProxyObserver* observer) {
    if (!m_initialized || observer == nullptr) {
        return Failure;
    }
    m_observers.add(observer);
    return Ok;
}

Status UsbBulkProxy::removeObserver(IUsbBulkProxyObserver* observer) {
    if (!m_initialized || observer == nullptr) {
        return Failure;
    }
    m_observers.remove(observer);
    return Ok;
}

Status UsbBulkProxy::collectMatchingDevices(
    const std::vector<UsbBulkDeviceEntry>& entries,
    const std::function<bool(std::int16_t, std::uint16_t)>& isTarget,
    std::vector<MatchedDevice>& matches) const {
    // Takes one reference for the whole loop, so a shutdown during the loop does not release the
    // driver being used.
    const Com::ComPtr<IUsbBulkDriver> held = driver();
    if (!held) {
        return Failure;
    }
    for (std::uint32_t index = 0; index < entries.size(); ++index) {
        const UsbBulkDeviceEntry& entry = entries[index];
        // Entries without a device name, or whose vendor and product ids the predicate rejects,
        // are skipped.
        if (entry.deviceNamePresent == 0 || !isTarget(entry.vendorId, entry.productId)) {
            continue;
        }
        Com::ComPtr<IUsbBulkDevice> device;
        // openDevice gets the entry's position in entries, which matches the driver's own index
        // when entries is the list deviceList returned. A device that fails to open is left out
        // without failing the call.
        if (Com::SUCCEEDED(held->openDevice(index, device.put())) && device) {
            matches.push_back(MatchedDevice{entry, device.get()});
        }
    }
    // Returns Ok even when nothing matched; matches is appended to and never cleared here.
    return Ok;
}

Com::HRESULT UsbBulkProxy::QueryInterface(const Com::IID&, void** object) {
    if (object != nullptr) {
        *object = nullptr;
    }
    return Com::E_FAIL;
}

Com::HRESULT UsbBulkProxy::onEvent(std::uint32_t events) {
    if ((events & DeviceListChanged) == 0) {
        return Com::S_OK;
    }
    Com::ComPtr<IUsbBulkDriver> driver;
    {
        std::lock_guard lock(m_stateMutex);
        if (!m_initialized) {
            return Com::S_OK;
        }
        driver = m_driver;
    }
    {
        std::lock_guard listLock(m_listMutex);
        // The refresh runs outside the state mutex, and the local reference keeps the driver alive
        // even if shutdown runs at the same time.
        copyList(*driver);
    }
    // Observers are notified after the list lock is released, so they may call deviceList.
    m_observers.notify([](IUsbBulkProxyObserver& observer) { observer.onDeviceListChanged(); });
    return Com::S_OK;
}

void UsbBulkProxy::copyList(IUsbBulkDriver& driver) {
    // When the driver fails or gives no entries, the snapshot ends up empty rather than stale.
    m_list.clear();
    UsbBulkDeviceList list;
    if (Com::SUCCEEDED(driver.getDeviceList(&list)) && list.entries != nullptr) {
        m_list.assign(list.entries, list.entries + list.count);
    }
}

} // namespace USBBULK
