#pragma once

#include "VQ/VQParamID.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class VQParameterAccessorAbstractImpl;

// One device parameter as QML sees it (the QML type "VQParameterAccessor"): set deviceID and
// paramID, then read and write the value as its table index, display text or value.
// currentChanged follows every change of the parameter, whoever made it. All accessors with the
// same deviceID and paramID share one implementation; without one (empty or unknown device id,
// paramID outside the table, another device type) readers give a null QVariant, available is
// false, channelMax 0 and writers do nothing.
//
// GUI thread only. A change made through an accessor reaches currentChanged before setCurrent
// or incDec returns; other changes (values reported by the device, file recalls) reach it
// through the GUI thread's event loop. Handlers never run with a lock of the device layer held.
class VQParameterAccessor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(VQParamID::ID paramID READ paramID WRITE setParamID NOTIFY paramIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(int channelMax READ channelMax NOTIFY channelMaxChanged)
    Q_PROPERTY(bool notification READ notification WRITE setNotification NOTIFY notificationChanged)

public:
    enum ExpressionType : int {
        Index = 0, // the position in the parameter's table
        Text = 1,  // the display text
        Value = 2, // the value itself
        ExpressionTypeMax = 3,
    };
    Q_ENUM(ExpressionType)

    explicit VQParameterAccessor(QObject* parent = nullptr);
    ~VQParameterAccessor() override;

    // The live implementation for the key, or a new one from createVQParameterAccessorImpl
    // (null when none can be made).
    static std::shared_ptr<VQParameterAccessorAbstractImpl> sharedImpl(const QString& deviceID,
                                                                       int paramID);

    const QString& deviceID() const { return m_deviceID; }
    // A different id takes the shared implementation of the new key, then emits
    // deviceIDChanged, availableChanged, currentChanged and channelMaxChanged.
    void setDeviceID(const QString& deviceID);
    VQParamID::ID paramID() const { return m_paramID; }
    // As setDeviceID, with paramIDChanged first.
    void setParamID(VQParamID::ID paramID);
    bool available() const;
    int channel() const { return m_channel; }
    // Emits channelChanged then currentChanged. Parameter changes are reported to accessors of
    // channel 0 only.
    void setChannel(int channel);
    int channelMax() const;
    bool notification() const { return m_notification; }
    // Off: parameter changes no longer emit currentChanged (the setters still do).
    void setNotification(bool notification);

    Q_INVOKABLE QVariant current(ExpressionType type = Index) const;
    Q_INVOKABLE QVariant initial(ExpressionType type = Index) const;
    Q_INVOKABLE QVariant minimum(ExpressionType type = Index) const;
    Q_INVOKABLE QVariant maximum(ExpressionType type = Index) const;
    // fineMode off snaps to the parameter's coarse table.
    Q_INVOKABLE void setCurrent(QVariant value, ExpressionType type = Index, bool fineMode = true);
    Q_INVOKABLE void incDec(int incDecCount, bool fineMode = true);

public slots:
    void onImplCurrentChanged(int channel);

signals:
    void deviceIDChanged();
    void paramIDChanged();
    void availableChanged();
    void currentChanged();
    void channelChanged();
    void channelMaxChanged();
    void notificationChanged();

private:
    void attachImpl(std::shared_ptr<VQParameterAccessorAbstractImpl> impl);
    void connectCurrentChanged();

    std::shared_ptr<VQParameterAccessorAbstractImpl> m_impl;
    QString m_deviceID;
    VQParamID::ID m_paramID = VQParamID::InvalidID;
    int m_channel = 0;
    bool m_notification = true;
};
