/*
 * Reports the USB bulk devices that match this discovery's targets. start() starts the base
 * class's thread, observes the driver proxy and posts a first list; after that, each device-list
 * change from the proxy posts a fresh list. collectAndPost keeps the proxy's entries that isTarget
 * accepts and wraps each one in a UsbBulkLibDeviceInfo. The collect mutex keeps a collection in
 * start() from interleaving with one in a callback.
 */
#include "TavoUsbBulkLib/BulkLibDeviceDiscovery.h"

#include "Com/ComRuntime.h"
#include "TavoUsbBulkLib/UsbBulkLibDeviceInfo.h"

#include <chrono>
#include <memory>
#include <vector>

namespace TavoUsbBulkLib {

using Tavo::Status;

namespace {
constexpr std::chrono::milliseconds FirstReportDelay{100};
} // namespace

BulkLibDeviceDiscovery::BulkLibDeviceDiscovery(std::int32_t kind)
    : Tavo::AbstractDeviceDiscovery(kind)
    , m_proxy(USBBULK::UsbBulkProxy::instance()) {}

BulkLibDeviceDiscovery::~BulkLibDeviceDiscovery() {
    stop();
}

// When already running this returns Ok, with no second thread and no second observer registration.
Status BulkLibDeviceDiscovery::start() {
    if (isRunning()) {
        return Tavo::StatusCode::Ok;
    }
    const Status started = startThread(FirstReportDelay);
    if (Tavo::failed(started)) {
        return started;
    }
    // Observing first, outside the collect mutex, which a list change takes with the proxy's
    // observer list locked; a change told in between is collected again below.
    m_proxy.addObserver(this);
    std::lock_guard lock(m_collectMutex);
    collectAndPost();
    return Tavo::StatusCode::Ok;
}

Status BulkLibDeviceDiscovery::stop() {
    // When not running this does nothing, so the destructor's call after an explicit stop is
    // harmless.
    if (!isRunning()) {
        return Tavo::StatusCode::Ok;
    }
    stopThread();
    m_proxy.removeObserver(this);
    Com::CoUninitialize();
    return Tavo::StatusCode::Ok;
}

// The proxy calls this with its observer list locked; the collect mutex orders it against the
// collection in start().
void BulkLibDeviceDiscovery::onDeviceListChanged() {
    std::lock_guard lock(m_collectMutex);
    collectAndPost();
}

void BulkLibDeviceDiscovery::collectAndPost() {
    std::vector<USBBULK::UsbBulkDeviceEntry> entries;
    m_proxy.deviceList(entries);
    std::vector<USBBULK::MatchedDevice> matches;
    m_proxy.collectMatchingDevices(
        entries,
        [this](std::int16_t vendorId, std::uint16_t productId) {
            return isTarget(vendorId, productId);
        },
        matches);
    std::vector<Tavo::DiscoveredDevice> devices;
    devices.reserve(matches.size());
    for (const USBBULK::MatchedDevice& match : matches) {
        // Each info copies the driver entry, and its device name becomes the discovered device's
        // id.
        auto info = std::make_shared<const UsbBulkLibDeviceInfo>(match.entry);
        devices.push_back(Tavo::DiscoveredDevice{info->deviceId, match.identity, info});
    }
    // The whole list is posted every time, and it is empty when nothing matches.
    postDeviceList(std::move(devices));
}

} // namespace TavoUsbBulkLib
