#pragma once

#include "Tavo/AbstractDeviceDiscovery.h"
#include "Tavo/Status.h"
#include "USBBULK/IUsbBulkProxyObserver.h"
#include "USBBULK/UsbBulkProxy.h"

#include <cstdint>
#include <mutex>

namespace TavoUsbBulkLib {

// The discovery of USB bulk devices: collects the driver proxy's devices that match the
// filter, at start and on every list change, and hands each list to the discovery thread.
//
// The collect mutex serialises collecting and posting, so a list collected earlier is
// never posted after a later one; it is taken after the driver proxy's observer list (a
// list change arrives with it locked) and before the proxy's other locks and the
// discovery's own.
class BulkLibDeviceDiscovery final : public USBBULK::IUsbBulkProxyObserver,
                                     public Tavo::AbstractDeviceDiscovery {
public:
    explicit BulkLibDeviceDiscovery(std::int32_t kind);
    // Stops a running discovery.
    ~BulkLibDeviceDiscovery() override;

    // Starts the thread (its first report comes about 100 ms later), registers with the
    // driver proxy and collects the devices present. 0 (also when running), or
    // 0x80000000 for a kind other than 1 and 2. Not from an observer.
    Tavo::Status start();
    // Joins the thread, unregisters from the driver proxy and balances the proxy's COM
    // initialisation on the calling thread (the thread that started the proxy); 0.
    Tavo::Status stop();

    // From the driver proxy, on a driver thread.
    void onDeviceListChanged() override;

private:
    void collectAndPost();

    USBBULK::UsbBulkProxy& m_proxy;
    std::mutex m_collectMutex;
};

} // namespace TavoUsbBulkLib
