#pragma once

#include "VQ/VQMeterDataAccessor.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <utility>

// The back end of the VQMeterDataAccessor facades of one (device id, meter id), shared by all
// of them. Lives on the GUI thread.
class VQMeterDataAccessorAbstractImpl : public QObject {
    Q_OBJECT

public:
    VQMeterDataAccessorAbstractImpl(QString deviceID, int meterID)
        : m_deviceID(std::move(deviceID))
        , m_meterID(meterID) {}

    const QString& deviceID() const { return m_deviceID; }
    int meterID() const { return m_meterID; }

    virtual QVariant current(VQMeterDataAccessor::ExpressionType type, int channel) const = 0;
    virtual bool peak(int channel) const = 0;
    virtual bool over(int channel) const = 0;
    virtual bool available(int channel) const = 0;
    virtual int channelMax() const = 0;

signals:
    void channelMaxChanged();
    void availableChanged();

private:
    const QString m_deviceID;
    const int m_meterID;
};

// A new implementation for meter meterID of the registered KZ16Device deviceID, owned by the
// caller. Null for an empty id, a meterID outside 0 ... VQMeterID::NumberOfIDs - 1, an id the
// device registry does not hold, or another device type (the virtual device has no meters).
// GUI thread.
VQMeterDataAccessorAbstractImpl* createVQMeterDataAccessorImpl(const QString& deviceID,
                                                               int meterID);
