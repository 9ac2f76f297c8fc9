/*
 * Registers the framework's C++ types with QML under one module URI at version 1.0. When an engine
 * is given, it also creates a VQScreen singleton owned by that engine. That singleton refreshes
 * its safe area each time the engine reports a created root object.
 */
#include "VQ/VQFrameworkTypes.h"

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

#include <QPointer>
#include <QtQml>

namespace {

constexpr const char* uri = "com.quorin.vqframework";

// The singleton of the latest registration; null once its engine has gone.
QPointer<VQScreen> screenInstance;

} // namespace

void registerVQFrameworkTypes(QObject* context, QQmlApplicationEngine* engine,
                              const QUrl& mainUrl) {
    qmlRegisterType<VQDeviceList>(uri, 1, 0, "VQDeviceList");
    qmlRegisterType<VQDevice>(uri, 1, 0, "VQDevice");
    qmlRegisterType<VQDeviceEventID>(uri, 1, 0, "VQDeviceEventID");
    qmlRegisterType<VQFirmwareUpdater>(uri, 1, 0, "VQFirmwareUpdater");
    qmlRegisterType<VQCompGraphCalc>(uri, 1, 0, "VQCompGraphCalc");
    qmlRegisterType<VQEQGraphCalc>(uri, 1, 0, "VQEQGraphCalc");
    qmlRegisterType<VQMeterDataAccessor>(uri, 1, 0, "VQMeterDataAccessor");
    qmlRegisterType<VQMeterID>(uri, 1, 0, "VQMeterID");
    qmlRegisterType<VQParameterAccessor>(uri, 1, 0, "VQParameterAccessor");
    qmlRegisterType<VQParamID>(uri, 1, 0, "VQParamID");
    qmlRegisterType<VQSystem>(uri, 1, 0, "VQSystem");
    qmlRegisterType<VQSystemStatus>(uri, 1, 0, "VQSystemStatus");
    qmlRegisterType<VQSystemEventID>(uri, 1, 0, "VQSystemEventID");
    qmlRegisterType<VQLanguageSelector>(uri, 1, 0, "VQLanguageSelector");
    // Without an engine only the types are registered, and no VQScreen singleton exists.
    if (!engine) {
        return;
    }

    // Parented to the engine, the screen is destroyed with it, and the QPointer then turns null,
    // which the handler below checks.
    screenInstance = new VQScreen(engine);
    qmlRegisterSingletonInstance<VQScreen>(uri, 1, 0, "VQScreen", screenInstance.data());
    // The handler's lifetime is tied to the context object, or to the engine when no context is
    // given. It is queued so that the refresh runs after objectCreated has returned.
    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreated, context ? context : engine,
        [mainUrl](QObject* object, const QUrl& url) {
            // A null object for the main URL means the main file failed to load, so there is
            // nothing to refresh; other URLs still refresh.
            if (!object && url == mainUrl) {
                return;
            }
            if (screenInstance) {
                screenInstance->refreshSafeArea();
            }
        },
        Qt::QueuedConnection);
}
