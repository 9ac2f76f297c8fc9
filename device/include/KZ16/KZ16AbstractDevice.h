#pragma once

#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/MeterTable.h"
#include "Tavo/AbstractDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace KZ16 {

// What every KZ16 device object holds, live or virtual: its parameter database and its
// meter table. Both are thread-safe on their own.
class KZ16AbstractDevice : public Tavo::AbstractDevice {
public:
    KZ16ParameterDB& db() { return m_db; }
    const KZ16ParameterDB& db() const { return m_db; }
    MeterTable& meterTable() { return m_meters; }
    const MeterTable& meterTable() const { return m_meters; }

protected:
    // The database starts with the initial image.
    KZ16AbstractDevice(std::string deviceId, const std::int32_t* typeId)
        : Tavo::AbstractDevice(std::move(deviceId), typeId) {}

private:
    MeterTable m_meters;
    KZ16ParameterDB m_db;
};

// The device as a KZ16 device, live (KZ16Device) or virtual (KZ16VirtualDevice); empty for
// a device of any other type and for none.
std::shared_ptr<KZ16AbstractDevice>
asKZ16Device(const std::shared_ptr<Tavo::AbstractDevice>& device);

} // namespace KZ16
