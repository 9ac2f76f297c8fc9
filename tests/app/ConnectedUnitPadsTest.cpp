// A KZ16 with samples on its pads plugged in before the program starts: the program's pad
// sound store takes them, and the QML singleton of the sample synchroniser follows the unit.

#include "KZ16ControllerApplication.h"
#include "TestUserFolders.h"

#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/DeviceEnvironment.h"
#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16UsbIds.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "KZ16/Simulator/PadTones.h"
#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/SoundDataList.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr char kUnitId[] = "KZ16 pad unit";

// Returns the unit as the registry holds it under kUnitId, or null when the environment has no
// registry yet or the lookup or cast finds nothing.
std::shared_ptr<KZ16::KZ16Device> connectedUnit() {
    Tavo::DeviceRegistry* registry = KZ16::DeviceEnvironment::instance().registry();
    return registry ? Tavo::device_pointer_cast<KZ16::KZ16Device>(registry->findDevice(kUnitId))
                    : nullptr;
}

// Builds a new list from folder on every call, so each poll reads the pad folder as it is now;
// yields pad's raw PCM bytes, which for a pad without a sample the test expects to be empty.
QByteArray padIn(const QString& folder, int pad) {
    const SoundPadIO::SoundDataList pads(folder);
    SoundPadIO::SoundData data;
    pads.read(pad, data);
    return data.pcm()->data();
}

TEST(ConnectedUnitPads, TheUnitsPadsLandInTheProgramsPadFolder) {
    const TestUserFolders folders;
    folders.applyToThisProcess();
    int argc = 1;
    char programName[] = "app_connected_unit_pads_test";
    char* argv[] = {programName, nullptr};
    const QString padFolder =
        folders.appData(QString::fromLatin1(programName)) + QStringLiteral("/soundpad");

    UsbBulkStandIn::DriverStandIn driver;
    UsbBulkStandIn::InProcessEndpoint endpoint(driver.hub());
    UsbBulkStandIn::DeviceDescription description;
    description.name = kUnitId;
    description.vendorId = KZ16::KZ16UsbIds::VendorId;
    description.productId = KZ16::KZ16UsbIds::ProductId;
    KZ16::Simulator::SimulatorOptions options;
    // Only pad 2 of the simulated unit gets a sample; the other pads stay empty, which the check
    // on pad 0 relies on.
    const std::vector<std::uint8_t> tone = KZ16::Simulator::padTone(2);
    options.padSamples[2] = tone;
    // The unit exists before the application is constructed, so the program finds it already
    // plugged in at start.
    KZ16::Simulator::InProcessKZ16 unit(endpoint, description, options);

    auto application = std::make_unique<KZ16ControllerApplication>(argc, argv);
    // The tone as a QByteArray, so it compares byte for byte with what padIn reads back.
    const QByteArray expected(reinterpret_cast<const char*>(tone.data()), qsizetype(tone.size()));
    // qWaitFor keeps processing events while it polls, for at most 30 seconds, so the program's
    // transfer from the unit can run during the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return padIn(padFolder, 2) == expected; }, 30000));
    {
        // Kept in its own scope so the test holds no reference to the device once the application
        // is torn down.
        const auto connected = connectedUnit();
        ASSERT_NE(connected, nullptr);
        EXPECT_EQ(KZ16::AudioSampleSynchronizerAPI::instance()->synchronizer(),
                  connected->sampleSynchronizer());
    }
    EXPECT_TRUE(padIn(padFolder, 0).isEmpty()); // the unit's empty pads stay empty

    // Queued before exec, so the loop starts, handles pending events and then returns 0.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QGuiApplication::exec(), 0);
    // Destroying the application ends the device, and the last check depends on that.
    application.reset();
    // The unit's synchroniser stopped with the device.
    EXPECT_EQ(KZ16::AudioSampleSynchronizerAPI::instance()->synchronizer(), nullptr);
}

} // namespace
