#pragma once

#include "VQ/VQMeterID.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class VQMeterDataAccessorAbstractImpl;

// One meter of a device as QML sees it (the QML type "VQMeterDataAccessor"): set deviceID and
// meterID, then poll current() and peak(); meter readings have no change signal. All accessors
// with the same deviceID and meterID share one implementation; without one (empty or unknown
// device id, meterID outside the meters, the virtual device) current gives a null QVariant,
// peak, over and available false and channelMax 0. GUI thread only.
class VQMeterDataAccessor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(VQMeterID::ID meterID READ meterID WRITE setMeterID NOTIFY meterIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(int channelMax READ channelMax NOTIFY channelMaxChanged)

public:
    enum ExpressionType : int {
        InvalidExpressionType = -1,
        Normalized = 0,                  // the position on the meter's printed scale, 0 ... 1
        LinearNormalizedWithDecibel = 1, // the position on a linear -60 ... 0 dB scale, 0 ... 1
        RawData = 2,                     // the reading in tenths of a dB
        Text = 3,                        // the reading as "-12.3dB"
        NumberOfExpressionTypes = 4,
    };
    Q_ENUM(ExpressionType)

    explicit VQMeterDataAccessor(QObject* parent = nullptr);
    ~VQMeterDataAccessor() override;

    // The live implementation for the key, or a new one from createVQMeterDataAccessorImpl
    // (null when none can be made).
    static std::shared_ptr<VQMeterDataAccessorAbstractImpl> sharedImpl(const QString& deviceID,
                                                                       int meterID);

    const QString& deviceID() const { return m_deviceID; }
    // A different id takes the shared implementation of the new key, then emits
    // deviceIDChanged, availableChanged and channelMaxChanged.
    void setDeviceID(const QString& deviceID);
    VQMeterID::ID meterID() const { return m_meterID; }
    // As setDeviceID, with meterIDChanged first.
    void setMeterID(VQMeterID::ID meterID);
    bool available() const;
    int channel() const { return m_channel; }
    // Emits channelChanged only; the readings do not depend on it.
    void setChannel(int channel);
    int channelMax() const;

    // The latest reading in the given form (a float for the normalised forms, an int for
    // RawData, a text for Text; null for another type).
    Q_INVOKABLE QVariant current(ExpressionType type = Normalized) const;
    // The reading's peak flag.
    Q_INVOKABLE bool peak() const;
    Q_INVOKABLE bool over() const;

signals:
    void deviceIDChanged();
    void meterIDChanged();
    void availableChanged();
    void channelChanged();
    void channelMaxChanged();

private:
    void attachImpl(std::shared_ptr<VQMeterDataAccessorAbstractImpl> impl);

    std::shared_ptr<VQMeterDataAccessorAbstractImpl> m_impl;
    QString m_deviceID;
    VQMeterID::ID m_meterID = VQMeterID::InvalidID;
    int m_channel = 0;
};
