/*
 * Turns a logged request into one line of text. A single-parameter write names the parameter,
 * channel, element and value. An area write names the area number and, if it has one, its name.
 * Any other kind takes a fixed name from a table, or falls back to its kind number. Only the two
 * write forms get a suffix when the request was refused.
 */
#include "KZ16/Simulator/RequestText.h"

#include "UnitAreas.h"

#include "KZ16/KZ16Messages.h"
#include "KZ16/ParameterDescriptor.h"

#include <array>
#include <string_view>
#include <utility>

namespace KZ16::Simulator {

namespace {

// Kind-to-name pairs, searched front to back; a kind missing here is printed as its number.
constexpr std::array<std::pair<std::int32_t, std::string_view>, 19> RequestNames = {{
    {KZ16SyncRequestMessage::Kind, "sync request"},
    {KZ16TxMeterDataControlMessage::Kind, "meter control"},
    {KZ16ActiveSenseNotificationMessage::Kind, "keep-alive"},
    {KZ16DownloadSampleDataRequestMessage::Kind, "sample download request"},
    {KZ16SampleDataMessage::Kind, "sample data"},
    {KZ16FirmwareVersionRequestMessage::Kind, "firmware version request"},
    {KZ16ModelNameRequestMessage::Kind, "model name request"},
    {KZ16SetTargetSectorRequestMessage::Kind, "set target sector"},
    {KZ16GetTargetSectorRequestMessage::Kind, "get target sector"},
    {KZ16UpdateDataRequestMessage::Kind, "update data"},
    {KZ16MetadataRequestMessage::Kind, "metadata"},
    {KZ16ComplexMetadataRequestMessage::Kind, "complex metadata"},
    {KZ16EraseSectorRequestMessage::Kind, "erase sector"},
    {KZ16ProgramSectorRequestMessage::Kind, "program sector"},
    {KZ16EraseAndProgramSectorRequestMessage::Kind, "erase and program sector"},
    {KZ16NotifyChecksumRequestMessage::Kind, "notify checksum"},
    {KZ16UpdateModeRequestMessage::Kind, "update mode request"},
    {KZ16RebootRequestMessage::Kind, "reboot request"},
    {KZ16WriteParamsMessage::Kind, "area"},
}};

template <typename Key, std::size_t N>
std::string_view lookUp(const std::array<std::pair<Key, std::string_view>, N>& table, Key key) {
    for (const auto& [k, name] : table) {
        if (k == key) {
            return name;
        }
    }
    // An empty view tells the caller that the key is absent.
    return {};
}

std::string describeWrite(const ReceivedRequest& request) {
    const ParameterDescriptor* descriptor = findDescriptor(request.index);
    // An unknown index falls back to its number, as in "parameter 300[1] = 5", with no element
    // shown.
    std::string text = descriptor ? descriptor->name : "parameter " + std::to_string(request.index);
    text += "[" + std::to_string(request.channel) + "]";
    if (descriptor && descriptor->isArray()) {
        text += " element " + std::to_string(request.element);
    }
    text += " = " + std::to_string(request.value);
    // For a text array, printable ASCII values are also shown as the character: 65 appears as "=
    // 65 'A'".
    if (descriptor && descriptor->isArray() && request.value >= 0x20 && request.value < 0x7F) {
        text += " '" + std::string(1, static_cast<char>(request.value)) + "'";
    }
    return text;
}

} // namespace

std::string describeRequest(const ReceivedRequest& request) {
    std::string text;
    if (request.kind == KZ16WriteParamMessage::Kind) {
        text = describeWrite(request);
    } else if (request.kind == KZ16WriteParamsMessage::Kind) {
        text = "area " + std::to_string(request.area);
        // An area number with no name is shown as the number alone.
        if (const std::string_view name = unitAreaName(request.area); !name.empty()) {
            text += " " + std::string(name);
        }
    } else if (const std::string_view name = lookUp(RequestNames, request.kind); !name.empty()) {
        // Named kinds return here, so they never get the refusal suffix.
        return std::string(name);
    } else {
        return "request of kind " + std::to_string(request.kind);
    }
    // For example, a refused write of an unknown index gives "parameter 12[0] = 9 (refused)".
    return request.applied ? text : text + " (refused)";
}

} // namespace KZ16::Simulator
