/*
 * Gives each framework class its QML name through one empty gadget struct per class, with
 * QML_FOREIGN pointing the tools at the real class and its meta-object. The structs carry no
 * members; properties, methods and enums come from the foreign classes. Naming a further framework
 * class in QML for the tools means adding its header and one more struct of the same form.
 */
#pragma once

#include "VQ/VQCompGraphCalc.h"
#include "VQ/VQDevice.h"
#include "VQ/VQDeviceEventID.h"
#include "VQ/VQDeviceList.h"
#include "VQ/VQEQGraphCalc.h"
#include "VQ/VQFirmwareUpdater.h"
#include "VQ/VQLanguageSelector.h"
#include "VQ/VQMeterDataAccessor.h"
#include "VQ/VQMeterID.h"
#include "VQ/VQParamID.h"
#include "VQ/VQParameterAccessor.h"
#include "VQ/VQScreen.h"
#include "VQ/VQSystem.h"
#include "VQ/VQSystemEventID.h"
#include "VQ/VQSystemStatus.h"

#include <QtQml/qqml.h>

// The QML names of com.quorin.vqframework 1.0, as registerVQFrameworkTypes registers them, for
// the QML tools: qmllint and qmlcachegen read the module's types from the qmltypes file made of
// these declarations and the framework's own meta-objects. Nothing registers these at run time.
namespace VQFrameworkTypeInfo {

// This struct and every struct after it down to VQLanguageSelectorInfo declares a named element
// without QML_SINGLETON, so the tools treat those names as ordinary types of the module.
struct VQDeviceListInfo {
    Q_GADGET
    QML_FOREIGN(VQDeviceList)
    QML_NAMED_ELEMENT(VQDeviceList)
};
struct VQDeviceInfo {
    Q_GADGET
    QML_FOREIGN(VQDevice)
    QML_NAMED_ELEMENT(VQDevice)
};
// The event ID, meter ID and parameter ID classes are declared in the same way as the others; what
// QML reads from them comes from their own meta-objects.
struct VQDeviceEventIDInfo {
    Q_GADGET
    QML_FOREIGN(VQDeviceEventID)
    QML_NAMED_ELEMENT(VQDeviceEventID)
};
struct VQFirmwareUpdaterInfo {
    Q_GADGET
    QML_FOREIGN(VQFirmwareUpdater)
    QML_NAMED_ELEMENT(VQFirmwareUpdater)
};
struct VQCompGraphCalcInfo {
    Q_GADGET
    QML_FOREIGN(VQCompGraphCalc)
    QML_NAMED_ELEMENT(VQCompGraphCalc)
};
struct VQEQGraphCalcInfo {
    Q_GADGET
    QML_FOREIGN(VQEQGraphCalc)
    QML_NAMED_ELEMENT(VQEQGraphCalc)
};
struct VQMeterDataAccessorInfo {
    Q_GADGET
    QML_FOREIGN(VQMeterDataAccessor)
    QML_NAMED_ELEMENT(VQMeterDataAccessor)
};
struct VQMeterIDInfo {
    Q_GADGET
    QML_FOREIGN(VQMeterID)
    QML_NAMED_ELEMENT(VQMeterID)
};
struct VQParameterAccessorInfo {
    Q_GADGET
    QML_FOREIGN(VQParameterAccessor)
    QML_NAMED_ELEMENT(VQParameterAccessor)
};
// VQParamID is also the class whose NumberOfIDs bounds the lookups in ParameterTexts.
struct VQParamIDInfo {
    Q_GADGET
    QML_FOREIGN(VQParamID)
    QML_NAMED_ELEMENT(VQParamID)
};
struct VQSystemInfo {
    Q_GADGET
    QML_FOREIGN(VQSystem)
    QML_NAMED_ELEMENT(VQSystem)
};
struct VQSystemStatusInfo {
    Q_GADGET
    QML_FOREIGN(VQSystemStatus)
    QML_NAMED_ELEMENT(VQSystemStatus)
};
struct VQSystemEventIDInfo {
    Q_GADGET
    QML_FOREIGN(VQSystemEventID)
    QML_NAMED_ELEMENT(VQSystemEventID)
};
struct VQLanguageSelectorInfo {
    Q_GADGET
    QML_FOREIGN(VQLanguageSelector)
    QML_NAMED_ELEMENT(VQLanguageSelector)
};

// The only singleton in this module's list: the tools let QML refer to VQScreen as one instance
// without creating it.
struct VQScreenInfo {
    Q_GADGET
    QML_FOREIGN(VQScreen)
    QML_NAMED_ELEMENT(VQScreen)
    QML_SINGLETON
};

} // namespace VQFrameworkTypeInfo
