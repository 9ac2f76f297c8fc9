#pragma once

#include "Com/IClassFactory.h"
#include "Com/RefCounted.h"
#include "StandInHub.h"
#include "USBBULK/IUsbBulkDriver.h"

#include <memory>

namespace UsbBulkStandIn {

// One driver object over the hub.
class StandInDriver final : public Com::RefCounted<USBBULK::IUsbBulkDriver> {
public:
    explicit StandInDriver(std::shared_ptr<StandInHub> hub);

    Com::HRESULT QueryInterface(const Com::IID& iid, void** object) override;
    Com::HRESULT getDeviceList(USBBULK::UsbBulkDeviceList* list) override;
    Com::HRESULT openDevice(std::uint32_t index, USBBULK::IUsbBulkDevice** device) override;
    Com::HRESULT advise(int enable, USBBULK::IUsbBulkObserver* sink) override;

private:
    // Private, so a driver ends only through its last Release.
    ~StandInDriver() override;

    // Shared with the factory and every other driver it made, so all of them see the same devices.
    const std::shared_ptr<StandInHub> m_hub;
};

// Makes driver objects over the hub; what the stand-in registers in the class table.
class StandInClassFactory final : public Com::RefCounted<Com::IClassFactory> {
public:
    explicit StandInClassFactory(std::shared_ptr<StandInHub> hub);

    Com::HRESULT QueryInterface(const Com::IID& iid, void** object) override;
    Com::HRESULT CreateInstance(Com::IUnknown* outer, const Com::IID& iid, void** object) override;

private:
    ~StandInClassFactory() override = default;

    const std::shared_ptr<StandInHub> m_hub;
};

} // namespace UsbBulkStandIn
