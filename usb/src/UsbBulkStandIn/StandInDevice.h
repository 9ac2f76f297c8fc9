#pragma once

#include "Com/ComPtr.h"
#include "Com/RefCounted.h"
#include "SinkList.h"
#include "StandInContext.h"
#include "StandInPort.h"
#include "USBBULK/IUsbBulkDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UsbBulkStandIn {

// One plugged-in device; the same object for it as long as it stays plugged in.
class StandInDevice final : public Com::RefCounted<USBBULK::IUsbBulkDevice> {
public:
    StandInDevice(std::shared_ptr<StandInContext> context, std::shared_ptr<DeviceState> state);

    Com::HRESULT QueryInterface(const Com::IID& iid, void** object) override;
    Com::HRESULT getPortCount(std::uint32_t* count) override;
    Com::HRESULT openPort(std::uint32_t index, USBBULK::IUsbBulkPort** port) override;
    Com::HRESULT advise(int enable, USBBULK::IUsbBulkDevObserver* sink) override;

    // With the context mutex held.
    const std::shared_ptr<DeviceState>& state() const { return m_state; }
    // The port object of index, if it was ever opened.
    StandInPort* openedPort(std::uint32_t index) const;
    // Marks the device gone, hands back its backend and queues the removal events.
    std::shared_ptr<IDeviceBackend> markGone();

private:
    ~StandInDevice() override = default;
    // The backend while plugged in, else null.
    std::shared_ptr<IDeviceBackend> backend() const;

    const std::shared_ptr<StandInContext> m_context;
    const std::shared_ptr<DeviceState> m_state;
    std::vector<Com::ComPtr<StandInPort>> m_ports;  // by index; guarded by the context mutex
    SinkList<USBBULK::IUsbBulkDevObserver> m_sinks; // guarded by the context mutex
};

} // namespace UsbBulkStandIn
