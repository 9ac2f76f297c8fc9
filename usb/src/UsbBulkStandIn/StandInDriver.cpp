/*
 * Implements the driver object that the class factory creates, forwarding its work to the shared
 * StandInHub. getDeviceList hands out pointers into an immutable list snapshot. That snapshot
 * stays alive in a thread-local map keyed by the driver until the same thread asks that driver
 * again, or the driver is destroyed on that thread. Each driver registers its observers with the
 * hub under its own address, so destroying one driver removes only its own sinks.
 */
#include "StandInDriver.h"

#include "Com/ComPtr.h"
#include "USBBULK/UsbBulkDriverIds.h"

#include <unordered_map>
#include <utility>

namespace UsbBulkStandIn {

namespace {
// The list each driver object last handed to this thread, kept until the thread asks that
// driver again.
thread_local std::unordered_map<const void*, StandInHub::DeviceList> handedOut;
} // namespace

StandInDriver::StandInDriver(std::shared_ptr<StandInHub> hub)
    : m_hub(std::move(hub)) {}

StandInDriver::~StandInDriver() {
    // Removes only the sinks this driver advised. The erase clears the snapshot held for this
    // thread alone.
    m_hub->unadviseAll(this);
    handedOut.erase(this);
}

Com::HRESULT StandInDriver::QueryInterface(const Com::IID& iid, void** object) {
    if (object == nullptr) {
        return Com::E_POINTER;
    }
    if (iid == Com::IID_IUnknown || iid == USBBULK::IID_IUsbBulkDriver) {
        AddRef();
        *object = static_cast<USBBULK::IUsbBulkDriver*>(this);
        return Com::S_OK;
    }
    *object = nullptr;
    return Com::E_NOINTERFACE;
}

Com::HRESULT StandInDriver::getDeviceList(USBBULK::UsbBulkDeviceList* list) {
    if (list == nullptr) {
        return Com::E_POINTER;
    }
    // Replacing the stored snapshot releases the one handed out before, so earlier entries
    // pointers are valid only until this thread's next call on this driver.
    const StandInHub::DeviceList& current = handedOut[this] = m_hub->deviceList();
    list->count = static_cast<std::uint32_t>(current->size());
    // An empty list gives count 0 and null entries.
    list->entries = current->empty() ? nullptr : current->data();
    return Com::S_OK;
}

Com::HRESULT StandInDriver::openDevice(std::uint32_t index, USBBULK::IUsbBulkDevice** device) {
    // index counts into the hub's current plugged devices, not into the snapshot last handed out.
    return m_hub->openDevice(index, device);
}

Com::HRESULT StandInDriver::advise(int enable, USBBULK::IUsbBulkObserver* sink) {
    return m_hub->advise(this, enable, sink);
}

StandInClassFactory::StandInClassFactory(std::shared_ptr<StandInHub> hub)
    : m_hub(std::move(hub)) {}

Com::HRESULT StandInClassFactory::QueryInterface(const Com::IID& iid, void** object) {
    if (object == nullptr) {
        return Com::E_POINTER;
    }
    if (iid == Com::IID_IUnknown || iid == Com::IID_IClassFactory) {
        AddRef();
        *object = static_cast<Com::IClassFactory*>(this);
        return Com::S_OK;
    }
    *object = nullptr;
    return Com::E_NOINTERFACE;
}

Com::HRESULT StandInClassFactory::CreateInstance(Com::IUnknown* outer, const Com::IID& iid,
                                                 void** object) {
    if (object == nullptr) {
        return Com::E_POINTER;
    }
    *object = nullptr;
    if (outer != nullptr) {
        // Aggregation is not supported.
        return Com::CLASS_E_NOAGGREGATION;
    }
    // adopt holds the creation reference. QueryInterface adds the caller's, and the creation
    // reference drops at scope end, so a failed query destroys the new driver.
    const auto driver = Com::ComPtr<StandInDriver>::adopt(new StandInDriver(m_hub));
    return driver->QueryInterface(iid, object);
}

} // namespace UsbBulkStandIn
