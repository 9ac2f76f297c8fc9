/*
 * Keeps the list of plugged-in devices and publishes it to driver objects. plug builds a device
 * entry from a DeviceDescription, creates a StandInDevice that shares one DeviceState with it, and
 * publishes a fresh immutable list snapshot. unplug marks the device gone, moves it to a bounded
 * retired queue and publishes again. Each publish posts DeviceListChanged to every advised
 * observer through the dispatcher. m_plugged and m_entries stay parallel, index for index, and
 * both change only under the context mutex.
 */
#include "StandInHub.h"

#include "USBBULK/StrictUtf8.h"
#include "USBBULK/UsbBulkDriverIds.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace UsbBulkStandIn {

using USBBULK::UsbBulkDeviceEntry;

namespace {

// Copies text into a NUL-terminated entry field; false when it is not valid UTF-8 or
// longer than the field holds.
bool putText(const std::string& text, char16_t (&field)[UsbBulkDeviceEntry::TextUnits]) {
    // Strict conversion; invalid UTF-8 gives no value. The entry is zero-filled in makeEntry, so
    // every unit after the copied text stays zero.
    const std::optional<std::u16string> units = USBBULK::strictUtf8ToUtf16(text);
    if (!units || units->size() > DeviceDescription::MaxTextUnits) {
        return false;
    }
    std::copy(units->begin(), units->end(), field);
    return true;
}

std::optional<UsbBulkDeviceEntry> makeEntry(const DeviceDescription& description, DeviceKey key) {
    if (description.name.empty() || description.portCount == 0 ||
        description.portCount > DeviceDescription::MaxPorts) {
        return std::nullopt;
    }
    UsbBulkDeviceEntry entry{};
    // The key is stored bytewise in the entry's driver data.
    std::memcpy(entry.driverData, &key, sizeof key);
    entry.vendorId = description.vendorId;
    entry.productId = description.productId;
    entry.entryWord = description.entryWord;
    if (!putText(description.name, entry.deviceName) || !putText(description.text1, entry.text1) ||
        !putText(description.text2, entry.text2)) {
        return std::nullopt;
    }
    entry.deviceNamePresent = 1;
    // The name is always present; an empty text is flagged absent.
    entry.text1Present = description.text1.empty() ? 0 : 1;
    entry.text2Present = description.text2.empty() ? 0 : 1;
    return entry;
}

} // namespace

StandInHub::StandInHub()
    : m_context(std::make_shared<StandInContext>())
    , m_list(std::make_shared<const std::vector<UsbBulkDeviceEntry>>())
    , m_sinks(m_context->dispatcher) {}

StandInHub::~StandInHub() = default;

DeviceKey StandInHub::plug(const DeviceDescription& description,
                           std::shared_ptr<IDeviceBackend> backend) {
    if (!backend) {
        return 0;
    }
    std::lock_guard lock(m_context->mutex);
    // m_lastKey advances only after the entry is accepted, so a refused plug uses up no key. Keys
    // start at 1, leaving 0 to mean failure.
    const DeviceKey key = m_lastKey + 1;
    const std::optional<UsbBulkDeviceEntry> entry = makeEntry(description, key);
    if (!entry) {
        return 0;
    }
    m_lastKey = key;
    auto state = std::make_shared<DeviceState>();
    state->key = key;
    state->portCount = description.portCount;
    state->backend = std::move(backend);
    m_plugged.push_back(Com::ComPtr<StandInDevice>::adopt(new StandInDevice(m_context, state)));
    m_entries.push_back(*entry);
    publishList();
    return key;
}

void StandInHub::unplug(DeviceKey key) {
    // Both released without the lock.
    std::shared_ptr<IDeviceBackend> backend;
    Com::ComPtr<StandInDevice> forgotten;
    std::lock_guard lock(m_context->mutex);
    const auto found = std::find_if(m_plugged.begin(), m_plugged.end(), [key](const auto& device) {
        return device->state()->key == key;
    });
    if (found == m_plugged.end()) {
        return;
    }
    backend = (*found)->markGone();
    // The entry sits at the same index as the device.
    m_entries.erase(m_entries.begin() + (found - m_plugged.begin()));
    // The retired queue keeps a hub reference to the device; past RetiredKept, the oldest is
    // handed to forgotten and released after unlocking.
    m_retired.push_back(std::move(*found));
    m_plugged.erase(found);
    if (m_retired.size() > RetiredKept) {
        forgotten = std::move(m_retired.front());
        m_retired.pop_front();
    }
    publishList();
}

bool StandInHub::deliver(DeviceKey key, std::uint32_t port, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return false;
    }
    // Copied before locking, and that one copy is shared by whatever port receives it.
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    std::lock_guard lock(m_context->mutex);
    for (const Com::ComPtr<StandInDevice>& device : m_plugged) {
        if (device->state()->key == key) {
            StandInPort* const opened = device->openedPort(port);
            // False when the port was never opened or postData refuses the data.
            return opened != nullptr && opened->postData(copy);
        }
    }
    return false;
}

StandInHub::DeviceList StandInHub::deviceList() const {
    std::lock_guard lock(m_context->mutex);
    // The snapshot is const and shared, so callers read it without the lock.
    return m_list;
}

Com::HRESULT StandInHub::openDevice(std::uint32_t index, USBBULK::IUsbBulkDevice** device) {
    if (device == nullptr) {
        return Com::E_POINTER;
    }
    *device = nullptr;
    Com::ComPtr<StandInDevice> found;
    std::shared_ptr<IDeviceBackend> backend;
    {
        std::lock_guard lock(m_context->mutex);
        if (index >= m_plugged.size()) {
            return Com::E_INVALIDARG;
        }
        found = m_plugged[index];
        // Devices in m_plugged are never gone, because unplug nulls the backend and removes the
        // device under the same lock, so backend is not null here.
        backend = found->state()->backend;
    }
    if (!backend->accepts(DeviceRequest::OpenDevice)) {
        return Com::E_FAIL;
    }
    *device = found.detach();
    return Com::S_OK;
}

Com::HRESULT StandInHub::advise(const void* owner, int enable, USBBULK::IUsbBulkObserver* sink) {
    if (sink == nullptr) {
        return Com::E_POINTER;
    }
    if (enable != 0 && enable != 1) {
        return Com::E_INVALIDARG;
    }
    // Sinks are keyed by owner and observer together, so one observer advised through two drivers
    // is listed twice.
    const auto ofOwner = [owner, sink](const auto& known) {
        return known.data == owner && known.observer == sink;
    };
    if (enable == 0) {
        return m_sinks.remove(m_context->mutex, ofOwner);
    }
    std::lock_guard lock(m_context->mutex);
    if (!m_sinks.find(ofOwner)) {
        m_sinks.add(sink, owner);
    }
    return Com::S_OK;
}

void StandInHub::unadviseAll(const void* owner) {
    m_sinks.remove(m_context->mutex, [owner](const auto& sink) { return sink.data == owner; });
}

void StandInHub::publishList() {
    // Each publish builds a new snapshot; earlier ones stay valid for whoever still holds them.
    m_list = std::make_shared<const std::vector<UsbBulkDeviceEntry>>(m_entries);
    for (const auto& sink : m_sinks) {
        m_context->dispatcher.post(sink.token, [observer = sink.observer] {
            observer->onEvent(USBBULK::IUsbBulkObserver::DeviceListChanged);
        });
    }
}

} // namespace UsbBulkStandIn
