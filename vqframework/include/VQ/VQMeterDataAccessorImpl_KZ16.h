#pragma once

#include "VQ/VQMeterDataAccessorAbstractImpl.h"

#include "KZ16/MeterTable.h"

#include <memory>

// One meter of a connected KZ16, read afresh from the device's meter table at every call (one
// lookup under the table's mutex, so level and second word belong together). A meter the device
// has not reported yet reads as silence: -127.0 dB, or no gain reduction for a gain-reduction
// meter. The channel argument is ignored.
class VQMeterDataAccessorImpl_KZ16 final : public VQMeterDataAccessorAbstractImpl {
    Q_OBJECT

public:
    // meterID is 0 ... VQMeterID::NumberOfIDs - 1. meters shares the ownership of the device
    // that holds it, keeping the device alive.
    VQMeterDataAccessorImpl_KZ16(QString deviceID, int meterID,
                                 std::shared_ptr<const KZ16::MeterTable> meters);
    ~VQMeterDataAccessorImpl_KZ16() override;

    QVariant current(VQMeterDataAccessor::ExpressionType type, int channel) const override;
    // The reading's second word is 8191.
    bool peak(int channel) const override;
    bool over(int) const override { return false; }
    // True for a non-empty device id.
    bool available(int channel) const override;
    int channelMax() const override { return 0; }

    // Whether meterID is a gain-reduction meter, whose normalised forms run downwards.
    static bool isGainReduction(int meterID);
    // level (tenths of a dB, 8191 for a gain-reduction meter without a reading) of meter
    // meterID in the form type: a float for the normalised forms, an int for RawData, a text
    // for Text, null for any other type.
    static QVariant reading(int meterID, int level, VQMeterDataAccessor::ExpressionType type);

private:
    std::shared_ptr<const KZ16::MeterTable> m_meters; // released from the event loop at the end
};
