#pragma once

#include "Com/ComPtr.h"
#include "Tavo/ObserverList.h"
#include "Tavo/Status.h"
#include "USBBULK/IUsbBulkDevice.h"
#include "USBBULK/IUsbBulkPort.h"
#include "USBBULK/IUsbBulkPortObserver.h"
#include "USBBULK/IUsbBulkPortProxyObserver.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace USBBULK {

// The first port of a device that opens, advised for all events, with its events fanned
// out to observers, as UsbBulkDeviceProxy's are.
class UsbBulkPortProxy final : public IUsbBulkPortObserver {
public:
    // Stays closed without a device or when no port opens.
    UsbBulkPortProxy(IUsbBulkDevice* device, const std::string& deviceName);
    // Unregisters from the port (waiting out a running callback) and releases it.
    virtual ~UsbBulkPortProxy();

    UsbBulkPortProxy(const UsbBulkPortProxy&) = delete;
    UsbBulkPortProxy& operator=(const UsbBulkPortProxy&) = delete;

    bool isOpen() const { return m_open.load(); }
    IUsbBulkPort* port() const { return m_port.get(); }
    std::uint32_t portIndex() const { return m_portIndex; }
    const std::string& deviceName() const { return m_name; }

    // Writes with the current mode: 0x80000000 for no bytes or no port, 0x80000003 (busy)
    // for any failure of the driver, else the driver's success value. Any thread.
    Tavo::Status write(const std::uint8_t* bytes, std::uint32_t length, void* argument);
    // 1 to 3 (see IUsbBulkPort); 0x80000000 for any other mode, keeping the current one.
    Tavo::Status setWriteMode(std::uint32_t mode);
    std::uint32_t writeMode() const { return m_writeMode.load(); }

    // As UsbBulkDeviceProxy's.
    Tavo::Status addObserver(IUsbBulkPortProxyObserver* observer);
    Tavo::Status removeObserver(IUsbBulkPortProxyObserver* observer);

    // Owned by whoever made it; counts no references.
    Com::HRESULT QueryInterface(const Com::IID& iid, void** object) override;
    Com::ULONG AddRef() override { return 1; }
    Com::ULONG Release() override { return 0; }
    Com::HRESULT onEvent(IUsbBulkPort* port, std::uint32_t event, const UsbBulkDataRecord* record,
                         void* argument) override;

private:
    std::atomic<bool> m_open{false};
    Com::ComPtr<IUsbBulkPort> m_port;
    std::atomic<std::uint32_t> m_writeMode{2};
    std::string m_name;
    std::uint32_t m_portIndex = 0;
    Tavo::ObserverList<IUsbBulkPortProxyObserver> m_observers;
};

} // namespace USBBULK
