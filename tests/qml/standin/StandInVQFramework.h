#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Stand-ins for the QML types of com.quorin.vqframework, registered under the same module,
// names and enum keys, so the console screen runs against an in-memory device model the test
// drives and inspects. GUI thread only.
namespace StandIn {

// One parameter as the stand-in device holds it: an index into a table of texts.
struct Parameter {
    int index = 0;
    int minimum = 0;
    int maximum = 1;
    int initial = 0;
};

// The parameter memory and meter readings of every stand-in device, and the devices listed.
class DeviceModel : public QObject {
    Q_OBJECT

public:
    static DeviceModel& instance();

    // Listed devices, in registry order; every VQDeviceList emits deviceIDsChanged.
    QStringList deviceIDs() const { return m_deviceIDs; }
    void setDeviceIDs(const QStringList& ids);
    void setVersion(const QString& deviceID, const QString& version);
    QString version(const QString& deviceID) const;

    // The parameter of a device, created at its initial value on first use.
    Parameter& parameter(const QString& deviceID, int paramID);
    QString text(int paramID, int index) const;
    // A change made on the device: stores the index and notifies the accessors, writes nothing.
    void changeOnDevice(const QString& deviceID, int paramID, int index);
    // A change written through an accessor; counted in writes().
    void write(const QString& deviceID, int paramID, int index);
    int writes() const { return m_writes; }

    // Meter readings in tenths of a dB; peak is the reading's clip flag.
    void setMeter(const QString& deviceID, int meterID, int level, bool peak = false);
    QPair<int, bool> meter(const QString& deviceID, int meterID) const;

    void reset();

signals:
    void deviceIDsChanged();
    void parameterChanged(const QString& deviceID, int paramID);

private:
    QStringList m_deviceIDs;
    QHash<QString, QString> m_versions;
    QHash<QPair<QString, int>, Parameter> m_parameters;
    QHash<QPair<QString, int>, QPair<int, bool>> m_meters;
    int m_writes = 0;
};

class ParameterAccessor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(int paramID READ paramID WRITE setParamID NOTIFY paramIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    enum ExpressionType { Index = 0, Text = 1, Value = 2, ExpressionTypeMax = 3 };
    Q_ENUM(ExpressionType)

    explicit ParameterAccessor(QObject* parent = nullptr);

    QString deviceID() const { return m_deviceID; }
    void setDeviceID(const QString& id);
    int paramID() const { return m_paramID; }
    void setParamID(int id);
    bool available() const;

    Q_INVOKABLE QVariant current(int type = Index) const;
    Q_INVOKABLE QVariant initial(int type = Index) const;
    Q_INVOKABLE QVariant minimum(int type = Index) const;
    Q_INVOKABLE QVariant maximum(int type = Index) const;
    Q_INVOKABLE void setCurrent(const QVariant& value, int type = Index, bool fineMode = true);
    Q_INVOKABLE void incDec(int incDecCount, bool fineMode = true);

signals:
    void deviceIDChanged();
    void paramIDChanged();
    void availableChanged();
    void currentChanged();

private:
    QVariant reading(int index, int type) const;

    QString m_deviceID;
    int m_paramID = -1;
};

class MeterDataAccessor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(int meterID READ meterID WRITE setMeterID NOTIFY meterIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    enum ExpressionType {
        InvalidExpressionType = -1,
        Normalized = 0,
        LinearNormalizedWithDecibel = 1,
        RawData = 2,
        Text = 3,
        NumberOfExpressionTypes = 4
    };
    Q_ENUM(ExpressionType)

    explicit MeterDataAccessor(QObject* parent = nullptr)
        : QObject(parent) {}

    QString deviceID() const { return m_deviceID; }
    void setDeviceID(const QString& id);
    int meterID() const { return m_meterID; }
    void setMeterID(int id);
    // As on the real device model, the virtual device has no meters.
    bool available() const;

    Q_INVOKABLE QVariant current(int type = Normalized) const;
    Q_INVOKABLE bool peak() const;
    Q_INVOKABLE bool over() const { return false; }

signals:
    void deviceIDChanged();
    void meterIDChanged();
    void availableChanged();

private:
    QString m_deviceID;
    int m_meterID = -1;
};

class DeviceList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList deviceIDs READ deviceIDs NOTIFY deviceIDsChanged)

public:
    explicit DeviceList(QObject* parent = nullptr);
    QStringList deviceIDs() const { return DeviceModel::instance().deviceIDs(); }

signals:
    void deviceIDsChanged();
};

class Device : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString modelID READ modelID NOTIFY modelIDChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    enum DeviceStatus {
        InvalidDeviceStatus = -1,
        Lost = 0,
        Found = 1,
        Connecting = 2,
        Connected = 3,
        NumberOfDeviceStatus = 4
    };
    Q_ENUM(DeviceStatus)

    explicit Device(QObject* parent = nullptr)
        : QObject(parent) {}

    QString deviceID() const { return m_deviceID; }
    void setDeviceID(const QString& id);
    bool available() const { return !m_deviceID.isEmpty(); }
    QString modelID() const { return available() ? QStringLiteral("KZ16") : QString(); }
    QString version() const;
    int status() const { return available() ? Connected : InvalidDeviceStatus; }

signals:
    void deviceIDChanged();
    void availableChanged();
    void modelIDChanged();
    void versionChanged();
    void statusChanged();

private:
    QString m_deviceID;
};

// A firmware updater that offers V2.00 to every connected unit other than the virtual one and
// never runs: enough for the update page to show what it offers.
class FirmwareUpdater : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY deviceIDChanged)
    Q_PROPERTY(QVariantMap availableVersions READ availableVersions NOTIFY deviceIDChanged)
    Q_PROPERTY(QVariantMap updateVersion READ availableVersions NOTIFY deviceIDChanged)
    Q_PROPERTY(bool updateAvailable READ available NOTIFY deviceIDChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(double updateProgress READ updateProgress NOTIFY deviceIDChanged)
    Q_PROPERTY(QString updateStatusMessage READ updateStatusMessage NOTIFY deviceIDChanged)

public:
    enum UpdateResult : int {
        InvalidUpdateResult = -1,
        UpdateSuccess = 0,
        UpdateFail = 1,
        UpdateUnavailable = 2,
        NumberOfUpdateResults = 3,
    };
    Q_ENUM(UpdateResult)

    explicit FirmwareUpdater(QObject* parent = nullptr)
        : QObject(parent) {}

    QString deviceID() const { return m_deviceID; }
    void setDeviceID(const QString& id);
    bool available() const;
    QVariantMap availableVersions() const;
    bool updating() const { return false; }
    double updateProgress() const { return available() ? 0.0 : -1.0; }
    QString updateStatusMessage() const {
        return available() ? QStringLiteral("Ready.") : QString();
    }

    Q_INVOKABLE void update() {}
    Q_INVOKABLE void cancelUpdate() {}

signals:
    void deviceIDChanged();
    void updatingChanged();
    void updateStarted();
    void updateFinished(StandIn::FirmwareUpdater::UpdateResult result);

private:
    QString m_deviceID;
};

// Registers the stand-ins and the real VQParamID, VQMeterID and VQLanguageSelector under
// com.quorin.vqframework 1.0.
void registerTypes();

} // namespace StandIn
