#pragma once

#include "Com/RefCounted.h"
#include "SinkList.h"
#include "StandInContext.h"
#include "USBBULK/IUsbBulkPort.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace UsbBulkStandIn {

// One port of a plugged-in device; the same object for its index while the device stays.
class StandInPort final : public Com::RefCounted<USBBULK::IUsbBulkPort> {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    StandInPort(std::shared_ptr<StandInContext> context, std::shared_ptr<DeviceState> device,
                std::uint32_t index);

    Com::HRESULT QueryInterface(const Com::IID& iid, void** object) override;
    Com::HRESULT advise(std::uint32_t mask, USBBULK::IUsbBulkPortObserver* sink) override;
    Com::HRESULT write(std::uint32_t mode, std::uint32_t length, const void* data,
                       void* argument) override;

    // Both with the context mutex held: queue a data event (true when a sink takes data),
    // or the port event that tells the sinks the device is gone.
    bool postData(const Bytes& bytes);
    void postClosed();

private:
    ~StandInPort() override = default;
    // With the context mutex held: queues event for every sink whose mask has it. The
    // record, when given, points into bytes or at the writer's own buffer.
    bool post(std::uint32_t event, const Bytes& bytes,
              std::optional<USBBULK::UsbBulkDataRecord> record, void* argument);

    const std::shared_ptr<StandInContext> m_context;
    const std::shared_ptr<DeviceState> m_device;
    const std::uint32_t m_index;
    // With the events each sink takes; guarded by the context mutex.
    SinkList<USBBULK::IUsbBulkPortObserver, std::uint32_t> m_sinks;
};

} // namespace UsbBulkStandIn
