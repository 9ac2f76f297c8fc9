#pragma once

#include "Tavo/Status.h"
#include "USBBULK/IUsbBulkDeviceProxyObserver.h"
#include "USBBULK/IUsbBulkPortProxyObserver.h"
#include "USBBULK/UsbBulkDeviceProxy.h"
#include "USBBULK/UsbBulkPortProxy.h"
#include "VCOM/VComAbstractSession.h"

#include <memory>
#include <string>

namespace VCOM {

// The byte stream over one USB bulk device's port, opened by the device's name through
// the process-wide driver proxy. Driver callbacks queue received bytes and wake the owner;
// the owner reads, writes and dispatches on its own thread.
//
// The proxies are guarded by the session mutex, which the proxies' callbacks take with
// their observer lists locked; so the session mutex is never held while a proxy is made,
// joined or deleted. Dropping the proxies marks the stream under the mutex and deletes
// them without it, so a driver callback waiting for the mutex can end. openDevice,
// disconnect and close are the owner's, called from one thread at a time.
class VComUsbBulkLibSession final : public VComAbstractSession,
                                    public USBBULK::IUsbBulkDeviceProxyObserver,
                                    public USBBULK::IUsbBulkPortProxyObserver {
public:
    VComUsbBulkLibSession() = default;
    // Drops the proxies of an open stream.
    ~VComUsbBulkLibSession() override;

    VComUsbBulkLibSession(const VComUsbBulkLibSession&) = delete;
    VComUsbBulkLibSession& operator=(const VComUsbBulkLibSession&) = delete;

    // Opens the device named deviceName (UTF-8) and its port, in write mode 2. 0x80000000
    // for a null wake-up function, an uninitialized driver proxy or a device that does not
    // open. A device whose port does not open still opens the stream (writes then fail).
    Tavo::Status openDevice(const std::string& deviceName, IVComWakeupFunction* wakeup);

    // 0x80000081 when no port proxy is held; else the port proxy's status (0x80000003 for
    // a refused write, 0x80000000 when no port opened).
    Tavo::Status write(const std::uint8_t* bytes, std::uint32_t length,
                       std::uint32_t& written) override;
    // Drops both proxies and forgets the id and the wake-up function; waits out a running
    // driver callback.
    Tavo::Status disconnect() override;
    Tavo::Status close() override;

    void onDeviceEvent() override;
    void onDataReceived(const std::uint8_t* bytes, std::uint32_t length) override;
    void onPortEvent() override {}
    void onSendCompleted(bool noRecord, void* argument) override;

private:
    // Takes the proxies out under the session mutex and deletes them without it.
    void dropProxies();
    // Calls the wake-up function taken under the mutex.
    static void wake(IVComWakeupFunction* wakeup);

    std::unique_ptr<USBBULK::UsbBulkDeviceProxy> m_deviceProxy; // guarded by m_mutex
    std::unique_ptr<USBBULK::UsbBulkPortProxy> m_portProxy;     // guarded by m_mutex
};

} // namespace VCOM
