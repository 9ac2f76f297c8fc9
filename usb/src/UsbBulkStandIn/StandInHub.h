#pragma once

#include "Com/ComPtr.h"
#include "SinkList.h"
#include "StandInContext.h"
#include "StandInDevice.h"
#include "USBBULK/IUsbBulkDevice.h"
#include "USBBULK/IUsbBulkObserver.h"
#include "USBBULK/UsbBulkDeviceEntry.h"
#include "UsbBulkStandIn/IDeviceHub.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace UsbBulkStandIn {

// The devices behind every driver object of one stand-in, and the driver objects' sinks.
//
// A device object that leaves the list is kept until RetiredKept more have left, so that a
// device plugged in soon after cannot take its address: the address is the identity by
// which a discovery tells a replugged device from the one it replaces.
class StandInHub final : public IDeviceHub {
public:
    static constexpr std::size_t RetiredKept = 64;

    using DeviceList = std::shared_ptr<const std::vector<USBBULK::UsbBulkDeviceEntry>>;

    StandInHub();
    ~StandInHub() override;

    DeviceKey plug(const DeviceDescription& description,
                   std::shared_ptr<IDeviceBackend> backend) override;
    void unplug(DeviceKey key) override;
    bool deliver(DeviceKey key, std::uint32_t port, std::span<const std::uint8_t> bytes) override;

    // The list now; it never changes (a change makes a new one).
    DeviceList deviceList() const;
    Com::HRESULT openDevice(std::uint32_t index, USBBULK::IUsbBulkDevice** device);
    // Registers (enable 1) or unregisters (0) owner's list-change sink.
    Com::HRESULT advise(const void* owner, int enable, USBBULK::IUsbBulkObserver* sink);
    // Unregisters every sink of owner (a driver object going away).
    void unadviseAll(const void* owner);

private:
    // With the context mutex held: a new list from the plugged devices, and the
    // list-change event for every sink.
    void publishList();

    const std::shared_ptr<StandInContext> m_context;
    // All guarded by the context mutex.
    std::vector<Com::ComPtr<StandInDevice>> m_plugged;  // in the list's order
    std::deque<Com::ComPtr<StandInDevice>> m_retired;   // the most recent last
    std::vector<USBBULK::UsbBulkDeviceEntry> m_entries; // of m_plugged
    DeviceList m_list;
    SinkList<USBBULK::IUsbBulkObserver, const void*> m_sinks; // with the driver that advised each
    DeviceKey m_lastKey = 0;
};

} // namespace UsbBulkStandIn
