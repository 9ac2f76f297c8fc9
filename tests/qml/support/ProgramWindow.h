#pragma once

#include "IsolatedSettings.h"
#include "ProgramModules.h"

#include "KZ16/DeviceEnvironment.h"
#include "KZ16/DeviceHost.h"
#include "KZ16/KZ16DeviceTimings.h"
#include "KZ16/KZ16UsbIds.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "VQ/VQFrameworkTypes.h"
#include "VQ/VQLanguageSelector.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The program's window on the real device framework, over a device host whose in-process
// endpoint simulated units plug into, in settings of its own and with the languages the program
// offers. One per test case, on the GUI thread: open() in initTestCase, closeWindow() and then
// stopDevices() in cleanupTestCase, with the test's simulated units let go between the two.
class ProgramWindow {
public:
    // Starts the devices with timings, registers what the window imports, loads it at 1280×800
    // and waits for it to show; null (with a warning) when it does not. pads, when given, is the
    // pad sound store of the devices and of the window (PadSoundDataList); it stays the caller's
    // and must outlive the devices and the window.
    QQuickWindow* open(SoundPadIO::SoundDataList* pads = nullptr) { return open({}, pads); }
    QQuickWindow* open(const KZ16::KZ16DeviceTimings& timings,
                       SoundPadIO::SoundDataList* pads = nullptr) {
        if (!m_settings.isValid()) {
            qWarning("no settings folder");
            return nullptr;
        }
        // A user past the first-use wizard, on a build that carries no document versions.
        IsolatedSettings::acceptAgreements(QString(), QString());
        m_host = std::make_unique<KZ16::DeviceHost>(KZ16::DeviceHost::inProcessEndpoints());
        KZ16::DeviceEnvironment::instance().start(nullptr, pads, timings);
        VQLanguageSelector::initialize(QStringLiteral("en_US"), QStringLiteral(":/Language"),
                                       {{QStringLiteral("en_US"), QStringLiteral("English")},
                                        {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
                                        {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}});

        const QUrl mainUrl(QStringLiteral("qrc:/KZController/main.qml"));
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("QML_DEBUG"), false);
        registerVQFrameworkTypes(qApp, m_engine.get(), mainUrl);
        registerProgramModules(pads);
        QObject::connect(m_engine.get(), &QQmlEngine::warnings,
                         [](const QList<QQmlError>& warnings) {
                             for (const QQmlError& warning : warnings) {
                                 qWarning() << warning.toString();
                             }
                         });
        m_engine->load(mainUrl);
        if (m_engine->rootObjects().size() != 1) {
            return nullptr;
        }
        auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        if (!window) {
            return nullptr;
        }
        window->resize(1280, 800);
        // The view shown at start is made after the window's first frame.
        const bool drawn = QTest::qWaitForWindowExposed(window) &&
                           QTest::qWaitFor([&] { return window->property("drawn").toBool(); });
        return drawn ? window : nullptr;
    }

    // Unloads the window and lets the events it posted run.
    void closeWindow() {
        m_engine.reset();
        QCoreApplication::processEvents();
    }
    // Stops the device environment and the driver stand-in, joining every device thread.
    void stopDevices() { m_host.reset(); }

    UsbBulkStandIn::InProcessEndpoint& endpoint() { return *m_host->inProcessEndpoint(); }

    // A unit with the KZ16's USB ids, named id.
    static UsbBulkStandIn::DeviceDescription kz16(const QString& id) {
        UsbBulkStandIn::DeviceDescription description;
        description.name = id.toStdString();
        description.vendorId = KZ16::KZ16UsbIds::VendorId;
        description.productId = KZ16::KZ16UsbIds::ProductId;
        return description;
    }

private:
    IsolatedSettings m_settings;
    std::unique_ptr<KZ16::DeviceHost> m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
