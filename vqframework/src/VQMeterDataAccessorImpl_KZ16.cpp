/*
 * Reads one KZ16 meter from the device's meter table and expresses its level in the form asked
 * for. Levels are in tenths of a decibel. When the table has no entry, a gain-reduction meter
 * reads fullScale and any other meter reads silence. Channel arguments are ignored, since each
 * meter ID stands for one reading.
 */
#include "VQ/VQMeterDataAccessorImpl_KZ16.h"

#include "VQ/KZ16MeterScale.h"
#include "VQ/VQMeterID.h"

#include "ReleaseLater.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The level of a gain-reduction meter at rest, and the flag of a peak in the second word.
constexpr int fullScale = 8191;
// The level of any other meter before its first reading.
constexpr int silence = -1270;

} // namespace

VQMeterDataAccessorImpl_KZ16::VQMeterDataAccessorImpl_KZ16(
    QString deviceID, int meterID, std::shared_ptr<const KZ16::MeterTable> meters)
    : VQMeterDataAccessorAbstractImpl(std::move(deviceID), meterID)
    , m_meters(std::move(meters)) {}

VQMeterDataAccessorImpl_KZ16::~VQMeterDataAccessorImpl_KZ16() {
    // The table, and with it the share of the device, is handed to releaseLater instead of being
    // dropped here.
    releaseLater(std::move(m_meters));
}

QVariant VQMeterDataAccessorImpl_KZ16::current(VQMeterDataAccessor::ExpressionType type,
                                               int) const {
    const std::optional<KZ16::MeterReading> found =
        m_meters->find(static_cast<std::uint16_t>(meterID()));
    const int absent = isGainReduction(meterID()) ? fullScale : silence;
    return reading(meterID(), found ? found->level : absent, type);
}

bool VQMeterDataAccessorImpl_KZ16::peak(int) const {
    const std::optional<KZ16::MeterReading> found =
        m_meters->find(static_cast<std::uint16_t>(meterID()));
    // A missing entry never counts as a peak.
    return found && found->second == fullScale;
}

bool VQMeterDataAccessorImpl_KZ16::available(int) const {
    // Available whenever a device ID is set, whatever the channel.
    return !deviceID().isEmpty();
}

bool VQMeterDataAccessorImpl_KZ16::isGainReduction(int meterID) {
    switch (meterID) {
    case VQMeterID::Input_Ch1_GR:
    case VQMeterID::Input_Ch2_GR:
    case VQMeterID::MaximizerGR_Low:
    case VQMeterID::MaximizerGR_Mid:
    case VQMeterID::MaximizerGR_High:
    case VQMeterID::Input_Ch1_Gate_GR:
    case VQMeterID::Input_Ch2_Gate_GR:
        return true;
    default:
        return false;
    }
}

QVariant VQMeterDataAccessorImpl_KZ16::reading(int meterID, int level,
                                               VQMeterDataAccessor::ExpressionType type) {
    // Example: level −1270 gives −127.0 dB, and the Text form reads −127.0dB.
    const float dB = static_cast<float>(level) / 10.0f;
    const bool gainReduction = isGainReduction(meterID);
    switch (type) {
    case VQMeterDataAccessor::Normalized:
        if (gainReduction) {
            // Gain reduction is shown inverted, so a meter at rest fills nothing.
            return QVariant(1.0f - kz16MeterScalePosition(dB));
        }
        // The fullScale level itself reads as full, whatever its decibel value would give.
        return QVariant(level == fullScale ? 1.0f : kz16MeterScalePosition(dB));
    case VQMeterDataAccessor::LinearNormalizedWithDecibel: {
        // The decibel value is held to [−60, 0]. Example: level −300 is −30 dB, giving 0.5 for
        // both kinds of meter, while −700 is held at −60 and gives 0 for a level meter.
        const float held = std::max(std::min(dB, 0.0f), -60.0f);
        if (gainReduction) {
            return QVariant((0.0f - held) / 60.0f);
        }
        return QVariant(level == fullScale ? 1.0f : (held + 60.0f) / 60.0f);
    }
    case VQMeterDataAccessor::RawData:
        return QVariant(level);
    case VQMeterDataAccessor::Text:
        return QVariant(QString::number(dB, 'f', 1) + QStringLiteral("dB"));
    default:
        return {};
    }
}
