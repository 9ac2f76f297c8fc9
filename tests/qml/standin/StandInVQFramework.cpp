/*
 * Stands in for the vqframework device layer with one in-memory DeviceModel singleton that tests
 * fill and inspect, and QML-facing accessors that read and write it. Each parameter is stored per
 * (device ID, param ID), created on first touch with a range chosen from the suffix of its
 * VQParamID enum key. Its texts are produced from that key and the index. An accessor is available
 * only while its device ID is in the model's device list, so a test must call setDeviceIDs before
 * expecting values. registerTypes must run before the engine loads any QML that imports
 * com.quorin.vqframework.
 */
#include "StandInVQFramework.h"

#include "VQ/KZ16MeterScale.h"
#include "VQ/VQCompGraphCalc.h"
#include "VQ/VQEQGraphCalc.h"
#include "VQ/VQLanguageSelector.h"
#include "VQ/VQMeterDataAccessor.h"
#include "VQ/VQMeterID.h"
#include "VQ/VQParamID.h"
#include "VQ/VQParameterAccessor.h"
#include "VQ/VQScreen.h"

#include <QMetaEnum>
#include <QtQml>

#include <algorithm>
#include <cmath>

namespace StandIn {
namespace {

// The stand-ins' value forms are the framework's.
static_assert(int(ParameterAccessor::Index) == VQParameterAccessor::Index &&
              int(ParameterAccessor::Text) == VQParameterAccessor::Text &&
              int(ParameterAccessor::Value) == VQParameterAccessor::Value);
static_assert(int(MeterDataAccessor::Normalized) == VQMeterDataAccessor::Normalized &&
              int(MeterDataAccessor::LinearNormalizedWithDecibel) ==
                  VQMeterDataAccessor::LinearNormalizedWithDecibel &&
              int(MeterDataAccessor::RawData) == VQMeterDataAccessor::RawData &&
              int(MeterDataAccessor::Text) == VQMeterDataAccessor::Text);

// Meters and the firmware updater treat this ID as unavailable, and Device reports "----" as its
// version.
const QString kVirtualDeviceID = QStringLiteral("kz16-virtual-device");

// An ID with no key in VQParamID::ID gives valueToKey a null result and so an empty name, which
// kindOf classifies as OnOff.
QString paramName(int paramID) {
    return QString::fromLatin1(QMetaEnum::fromType<VQParamID::ID>().valueToKey(paramID));
}

// Chosen from the enum key name alone, and it fixes both the default range in parameter() and the
// formatting in text().
enum class Kind { OnOff, Level, Pan, Choice, Dimmer };

// Order matters: DIMMER_LEVEL is tested before the generic "_LEVEL" suffix, otherwise the dimmer
// would get the 0..127 fader range instead of 0..96.
Kind kindOf(int paramID) {
    const QString name = paramName(paramID);
    if (name.endsWith(QLatin1String("_PAN")))
        return Kind::Pan;
    if (name == QLatin1String("DIMMER_LEVEL"))
        return Kind::Dimmer;
    if (name.endsWith(QLatin1String("_LEVEL")))
        return Kind::Level;
    if (name.endsWith(QLatin1String("INPUT_SELECT")))
        return Kind::Choice;
    return Kind::OnOff;
}

// The 128-entry level fader table in dB (entry 0 is -infinity).
double faderDecibel(int index) {
    // Piecewise linear, rising through each segment and meeting the next one at its boundary.
    // Examples: 2 → -90, 10 → -50, 13 → -40, 18 → -30, 27 → -20, 41 → -10, 64 → 0, 127 → +10 dB.
    if (index <= 0)
        return -INFINITY;
    if (index == 1)
        return -96;
    if (index <= 10)
        return -90 + (index - 2) * 5.0;
    if (index <= 13)
        return -50 + (index - 10) * 10.0 / 3;
    if (index <= 18)
        return -38 + (index - 14) * 2.0;
    if (index <= 27)
        return -30 + (index - 18) * 10.0 / 9;
    if (index <= 41)
        return -20 + (index - 27) * 10.0 / 14;
    if (index <= 64)
        return -10 + (index - 41) * 10.0 / 23;
    return (index - 64) * 10.0 / 63;
}

// Gain-reduction meters default to the reading 8191 in meter() and are drawn inverted by
// MeterDataAccessor::current.
bool isGainReduction(int meterID) {
    return meterID == VQMeterID::Input_Ch1_GR || meterID == VQMeterID::Input_Ch2_GR;
}

} // namespace

// Function-local static shared by every accessor and test; tests call reset() between cases since
// it outlives them.
DeviceModel& DeviceModel::instance() {
    static DeviceModel model;
    return model;
}

void DeviceModel::setDeviceIDs(const QStringList& ids) {
    m_deviceIDs = ids;
    emit deviceIDsChanged();
}

// Overwrites any earlier version; IDs never set report "----".
void DeviceModel::setVersion(const QString& deviceID, const QString& version) {
    m_versions.insert(deviceID, version);
}

QString DeviceModel::version(const QString& deviceID) const {
    return m_versions.value(deviceID, QStringLiteral("----"));
}

// Lazily creates the entry with a kind-specific default. Levels use 0..127 starting at 64 (0 dB),
// pans 0..126 centred at 63 ("C"), and the dimmer 0..96 at 76 ("-20dB"). OnOff and Choice keep the
// struct's 0..1 at 0.
Parameter& DeviceModel::parameter(const QString& deviceID, int paramID) {
    const auto key = qMakePair(deviceID, paramID);
    auto found = m_parameters.find(key);
    if (found == m_parameters.end()) {
        Parameter p;
        switch (kindOf(paramID)) {
        case Kind::Level:
            p = {64, 0, 127, 64};
            break;
        case Kind::Pan:
            p = {63, 0, 126, 63};
            break;
        case Kind::Dimmer:
            p = {76, 0, 96, 76};
            break;
        case Kind::OnOff:
        case Kind::Choice:
            break;
        }
        found = m_parameters.insert(key, p);
    }
    return *found;
}

// The index is not checked against the parameter's range. Examples: level 0 → "-∞", 64 → "0.00";
// pan 60 → "L3", 66 → "R3"; dimmer 76 → "-20dB".
QString DeviceModel::text(int paramID, int index) const {
    switch (kindOf(paramID)) {
    case Kind::Level: {
        const double db = faderDecibel(index);
        return std::isinf(db) ? QStringLiteral("-\u221e") : QString::number(db, 'f', 2);
    }
    case Kind::Pan:
        return index == 63  ? QStringLiteral("C")
               : index < 63 ? QStringLiteral("L%1").arg(63 - index)
                            : QStringLiteral("R%1").arg(index - 63);
    case Kind::Dimmer:
        return QStringLiteral("%1dB").arg(index - 96);
    case Kind::Choice:
        // MIC-prefixed selectors read Combo/Headset, every other selector LINE/USB.
        if (paramName(paramID).startsWith(QLatin1String("MIC")))
            return index == 0 ? QStringLiteral("Combo") : QStringLiteral("Headset");
        return index == 0 ? QStringLiteral("LINE") : QStringLiteral("USB");
    case Kind::OnOff:
        break;
    }
    return index == 0 ? QStringLiteral("Off") : QStringLiteral("On");
}

// Unlike write(), this neither clamps nor counts, so tests can simulate the unit changing a value
// by itself.
void DeviceModel::changeOnDevice(const QString& deviceID, int paramID, int index) {
    parameter(deviceID, paramID).index = index;
    emit parameterChanged(deviceID, paramID);
}

// Every call counts in writes(), even when the value ends up unchanged. Example: a level written
// as 200 is clamped to 127, and a second such write emits nothing.
void DeviceModel::write(const QString& deviceID, int paramID, int index) {
    Parameter& p = parameter(deviceID, paramID);
    ++m_writes;
    const int clamped = std::clamp(index, p.minimum, p.maximum);
    if (clamped == p.index)
        return;
    p.index = clamped;
    emit parameterChanged(deviceID, paramID);
}

// Replaces any earlier reading for the same device and meter.
void DeviceModel::setMeter(const QString& deviceID, int meterID, int level, bool peak) {
    m_meters.insert(qMakePair(deviceID, meterID), qMakePair(level, peak));
}

// An unset meter reads -1270 (−127.0 dB) without peak, or 8191 for gain-reduction meters.
QPair<int, bool> DeviceModel::meter(const QString& deviceID, int meterID) const {
    return m_meters.value(qMakePair(deviceID, meterID),
                          qMakePair(isGainReduction(meterID) ? 8191 : -1270, false));
}

// Clearing the list emits deviceIDsChanged, so VQDeviceList instances see no devices; all
// parameters return to defaults on next access.
void DeviceModel::reset() {
    m_parameters.clear();
    m_meters.clear();
    m_versions.clear();
    m_writes = 0;
    setDeviceIDs({});
}

ParameterAccessor::ParameterAccessor(QObject* parent)
    : QObject(parent) {
    // Every accessor hears every change and filters for its own device/param pair.
    connect(&DeviceModel::instance(), &DeviceModel::parameterChanged, this,
            [this](const QString& deviceID, int paramID) {
                if (deviceID == m_deviceID && paramID == m_paramID)
                    emit currentChanged();
            });
}

// Availability and the current value both depend on the ID, so all three signals fire together.
void ParameterAccessor::setDeviceID(const QString& id) {
    if (id == m_deviceID)
        return;
    m_deviceID = id;
    emit deviceIDChanged();
    emit availableChanged();
    emit currentChanged();
}

void ParameterAccessor::setParamID(int id) {
    if (id == m_paramID)
        return;
    m_paramID = id;
    emit paramIDChanged();
    emit availableChanged();
    emit currentChanged();
}

// The param ID must lie in [0, NumberOfIDs) and the device must be listed in the model.
bool ParameterAccessor::available() const {
    return !m_deviceID.isEmpty() && m_paramID >= 0 && m_paramID < VQParamID::NumberOfIDs &&
           DeviceModel::instance().deviceIDs().contains(m_deviceID);
}

// Text and Value give the same string; an unknown type gives an invalid QVariant.
QVariant ParameterAccessor::reading(int index, int type) const {
    if (!available())
        return {};
    switch (type) {
    case Index:
        return index;
    case Text:
    case Value:
        return DeviceModel::instance().text(m_paramID, index);
    default:
        return {};
    }
}

QVariant ParameterAccessor::current(int type) const {
    return available()
               ? reading(DeviceModel::instance().parameter(m_deviceID, m_paramID).index, type)
               : QVariant();
}

QVariant ParameterAccessor::initial(int type) const {
    return available()
               ? reading(DeviceModel::instance().parameter(m_deviceID, m_paramID).initial, type)
               : QVariant();
}

QVariant ParameterAccessor::minimum(int type) const {
    return available()
               ? reading(DeviceModel::instance().parameter(m_deviceID, m_paramID).minimum, type)
               : QVariant();
}

QVariant ParameterAccessor::maximum(int type) const {
    return available()
               ? reading(DeviceModel::instance().parameter(m_deviceID, m_paramID).maximum, type)
               : QVariant();
}

// fineMode is ignored. An Index value that does not convert to int is dropped. For Text or Value,
// the first index in min..max whose text matches is written, e.g. pan "L3" → 60; if nothing
// matches, nothing is written.
void ParameterAccessor::setCurrent(const QVariant& value, int type, bool) {
    if (!available())
        return;
    DeviceModel& model = DeviceModel::instance();
    const Parameter& p = model.parameter(m_deviceID, m_paramID);
    if (type == Index) {
        bool ok = false;
        const int index = value.toInt(&ok);
        if (ok)
            model.write(m_deviceID, m_paramID, index);
        return;
    }
    for (int index = p.minimum; index <= p.maximum; ++index) {
        if (model.text(m_paramID, index) == value.toString()) {
            model.write(m_deviceID, m_paramID, index);
            return;
        }
    }
}

// A coarse step is 8 indices, so count -2 from 64 gives 48; write() clamps any overshoot.
void ParameterAccessor::incDec(int incDecCount, bool fineMode) {
    if (!available())
        return;
    DeviceModel& model = DeviceModel::instance();
    const Parameter& p = model.parameter(m_deviceID, m_paramID);
    model.write(m_deviceID, m_paramID, p.index + incDecCount * (fineMode ? 1 : 8));
}

void MeterDataAccessor::setDeviceID(const QString& id) {
    if (id == m_deviceID)
        return;
    m_deviceID = id;
    emit deviceIDChanged();
    emit availableChanged();
}

void MeterDataAccessor::setMeterID(int id) {
    if (id == m_meterID)
        return;
    m_meterID = id;
    emit meterIDChanged();
    emit availableChanged();
}

// Besides the listed-device check, the virtual device and out-of-range meter IDs are unavailable.
bool MeterDataAccessor::available() const {
    return !m_deviceID.isEmpty() && m_deviceID != kVirtualDeviceID && m_meterID >= 0 &&
           m_meterID < VQMeterID::NumberOfIDs &&
           DeviceModel::instance().deviceIDs().contains(m_deviceID);
}

// Readings are tenths of a dB: -1270 gives "-127.0dB". Gain reduction normalises to 1 minus the
// scale position; other meters map 8191 straight to 1.0. Any other type,
// LinearNormalizedWithDecibel included, gives an invalid QVariant.
QVariant MeterDataAccessor::current(int type) const {
    if (!available())
        return {};
    const int level = DeviceModel::instance().meter(m_deviceID, m_meterID).first;
    const float decibel = float(level) / 10;
    const bool reduction = isGainReduction(m_meterID);
    switch (type) {
    case Normalized:
        if (reduction)
            return 1 - kz16MeterScalePosition(decibel);
        return level == 8191 ? 1.0f : kz16MeterScalePosition(decibel);
    case RawData:
        return level;
    case Text:
        return QString::number(decibel, 'f', 1) + QStringLiteral("dB");
    default:
        return {};
    }
}

bool MeterDataAccessor::peak() const {
    return available() && DeviceModel::instance().meter(m_deviceID, m_meterID).second;
}

// Forwards the model's list changes so QML bindings on deviceIDs re-evaluate.
DeviceList::DeviceList(QObject* parent)
    : QObject(parent) {
    connect(&DeviceModel::instance(), &DeviceModel::deviceIDsChanged, this,
            &DeviceList::deviceIDsChanged);
}

// Every property is derived from the ID, so each notifies.
void Device::setDeviceID(const QString& id) {
    if (id == m_deviceID)
        return;
    m_deviceID = id;
    emit deviceIDChanged();
    emit availableChanged();
    emit modelIDChanged();
    emit versionChanged();
    emit statusChanged();
}

// Only a non-empty ID is required, so unlisted devices still report the model's version, which
// defaults to "----".
QString Device::version() const {
    if (!available())
        return {};
    return m_deviceID == kVirtualDeviceID ? QStringLiteral("----")
                                          : DeviceModel::instance().version(m_deviceID);
}

void FirmwareUpdater::setDeviceID(const QString& id) {
    if (id == m_deviceID)
        return;
    m_deviceID = id;
    emit deviceIDChanged();
}

// Same rule as meters: listed, non-empty and not the virtual device.
bool FirmwareUpdater::available() const {
    return !m_deviceID.isEmpty() && m_deviceID != kVirtualDeviceID &&
           DeviceModel::instance().deviceIDs().contains(m_deviceID);
}

// The current version comes from the model and the target is always V2.00.
QVariantMap FirmwareUpdater::availableVersions() const {
    if (!available())
        return {};
    return {{QStringLiteral("currentMainVersion"), DeviceModel::instance().version(m_deviceID)},
            {QStringLiteral("targetMainVersion"), QStringLiteral("V2.00")}};
}

// Call once before the first engine loads QML. The ID enums are registered uncreatable so QML can
// use only their keys.
void registerTypes() {
    const char* uri = "com.quorin.vqframework";
    const QString enumOnly = QStringLiteral("Not creatable as it is an enum type.");
    qmlRegisterType<DeviceList>(uri, 1, 0, "VQDeviceList");
    qmlRegisterType<Device>(uri, 1, 0, "VQDevice");
    qmlRegisterType<FirmwareUpdater>(uri, 1, 0, "VQFirmwareUpdater");
    qmlRegisterType<MeterDataAccessor>(uri, 1, 0, "VQMeterDataAccessor");
    qmlRegisterUncreatableType<VQMeterID>(uri, 1, 0, "VQMeterID", enumOnly);
    qmlRegisterType<ParameterAccessor>(uri, 1, 0, "VQParameterAccessor");
    qmlRegisterUncreatableType<VQParamID>(uri, 1, 0, "VQParamID", enumOnly);
    qmlRegisterType<VQLanguageSelector>(uri, 1, 0, "VQLanguageSelector");
    // The framework's own graph calculators, which need no device.
    qmlRegisterType<VQCompGraphCalc>(uri, 1, 0, "VQCompGraphCalc");
    qmlRegisterType<VQEQGraphCalc>(uri, 1, 0, "VQEQGraphCalc");
    // The framework's own screen metrics, one per engine, which owns it.
    qmlRegisterSingletonType<VQScreen>(
        uri, 1, 0, "VQScreen", [](QQmlEngine*, QJSEngine*) -> QObject* { return new VQScreen; });
}

} // namespace StandIn
