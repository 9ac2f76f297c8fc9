/*
 * Builds the discovery's device info from a driver entry. Each text field is taken only when its
 * present flag is nonzero, and is converted from the fixed-size UTF-16 field to UTF-8; otherwise
 * the field stays empty.
 */
#include "TavoUsbBulkLib/UsbBulkLibDeviceInfo.h"

#include "Tavo/Unicode.h"

#include <string>

namespace TavoUsbBulkLib {

namespace {

std::string textOf(std::uint16_t present, const char16_t* field) {
    if (present == 0) {
        return {};
    }
    return Tavo::Unicode::utf16ToUtf8(field, USBBULK::UsbBulkDeviceEntry::TextUnits, false);
}

} // namespace

UsbBulkLibDeviceInfo::UsbBulkLibDeviceInfo(const USBBULK::UsbBulkDeviceEntry& entry)
    : driverEntry(entry) {
    kind = DiscoveryKind;
    deviceId = textOf(entry.deviceNamePresent, entry.deviceName);
    entryWord = static_cast<std::int16_t>(entry.entryWord);
    entryText2 = textOf(entry.text2Present, entry.text2);
    entryText1 = textOf(entry.text1Present, entry.text1);
}

} // namespace TavoUsbBulkLib
