#pragma once

#include "KZ16/KZ16AbstractDevice.h"

#include <cstdint>
#include <string>

namespace SoundPadIO {
class SoundDataList;
}

namespace KZ16 {

// The offline stand-in for a KZ16: a parameter database and an empty meter table, no
// session. The registrar keeps one while no unit is connected and copies a lost unit's
// parameter memory into it.
class KZ16VirtualDevice final : public KZ16AbstractDevice {
public:
    // The device id it is registered under.
    static constexpr const char* DeviceId = "kz16-virtual-device";

    static const std::int32_t* staticTypeId();

    // pads: the sound pads, not owned.
    KZ16VirtualDevice(const std::string& deviceId, SoundPadIO::SoundDataList* pads);

    SoundPadIO::SoundDataList* pads() const { return m_pads; }

private:
    SoundPadIO::SoundDataList* const m_pads;
};

} // namespace KZ16
