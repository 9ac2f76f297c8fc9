#pragma once

#include "VQ/VQParameterAccessor.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <utility>

// The back end of the VQParameterAccessor facades of one (device id, parameter id), shared by
// all of them. Lives on the GUI thread and emits currentChanged there, never while a lock of the
// device layer is held, so the facades' handlers may call into the device.
class VQParameterAccessorAbstractImpl : public QObject {
    Q_OBJECT

public:
    VQParameterAccessorAbstractImpl(QString deviceID, int paramID)
        : m_deviceID(std::move(deviceID))
        , m_paramID(paramID) {}

    const QString& deviceID() const { return m_deviceID; }
    int paramID() const { return m_paramID; }

    virtual bool available(int channel) const = 0;
    virtual int channelMax() const = 0;
    virtual QVariant current(VQParameterAccessor::ExpressionType type, int channel) const = 0;
    virtual QVariant initial(VQParameterAccessor::ExpressionType type, int channel) const = 0;
    virtual QVariant minimum(VQParameterAccessor::ExpressionType type, int channel) const = 0;
    virtual QVariant maximum(VQParameterAccessor::ExpressionType type, int channel) const = 0;
    virtual void setCurrent(QVariant value, VQParameterAccessor::ExpressionType type, int channel,
                            bool fineMode) = 0;
    virtual void incDec(int count, int channel, bool fineMode) = 0;

signals:
    void currentChanged(int channel);
    void channelMaxChanged();
    void availableChanged();

private:
    const QString m_deviceID;
    const int m_paramID;
};

// A new implementation for parameter paramID of the registered device deviceID (a KZ16Device
// or the KZ16VirtualDevice), owned by the caller. Null for an empty id, a paramID outside
// 0 ... VQParamID::NumberOfIDs - 1, an id the device registry does not hold, or another
// device type. GUI thread.
VQParameterAccessorAbstractImpl* createVQParameterAccessorImpl(const QString& deviceID,
                                                               int paramID);
