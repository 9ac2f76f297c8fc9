// A KZ16 plugged in before the program starts: the saved scene goes into the virtual device
// (the first registered device at start), the program then follows the unit, and at exit it
// writes the unit's current scene, not the virtual device's.

#include "KZ16ControllerApplication.h"
#include "TestUserFolders.h"

#include "KZ16/DeviceEnvironment.h"
#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/KZ16UsbIds.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "Tavo/Status.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr char kUnitId[] = "KZ16 test unit";
constexpr char kCurrentSceneArea[] = "CurScene";
const Tavo::ParameterAddress kPan{KZ16::ParameterIndex::MicPan, 1};

std::shared_ptr<KZ16::KZ16Device> connectedUnit() {
    Tavo::DeviceRegistry* registry = KZ16::DeviceEnvironment::instance().registry();
    return registry ? Tavo::device_pointer_cast<KZ16::KZ16Device>(registry->findDevice(kUnitId))
                    : nullptr;
}

std::int32_t panIn(const KZ16::KZ16ParameterDB& db) {
    return db.getValue(&kPan).toInt();
}

// The pan that a current scene image holds.
std::int32_t panInScene(const QByteArray& scene) {
    KZ16::KZ16ParameterDB db;
    db.setChunkData(std::vector<char>(scene.begin(), scene.end()), kCurrentSceneArea, nullptr);
    return panIn(db);
}

TEST(ConnectedUnit, ExitWritesTheUnitsSceneAndLeavesTheUnitAsItWas) {
    const TestUserFolders folders;
    folders.applyToThisProcess();
    const KZ16::KZ16ParameterDB reference;
    const std::int32_t savedPan = reference.minimumValue(&kPan).toInt();
    const std::int32_t unitPan = reference.maximumValue(&kPan).toInt();

    int argc = 1;
    char programName[] = "app_connected_unit_test";
    char* argv[] = {programName, nullptr};
    const QString sceneFile = folders.appData(QString::fromLatin1(programName)) +
                              QStringLiteral("/current/current.scene");
    {
        KZ16::KZ16ParameterDB saved;
        saved.setValue(&kPan, VVariant(savedPan), false, nullptr);
        const std::vector<char> bytes = saved.getChunkData(kCurrentSceneArea);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(sceneFile).path()));
        QFile file(sceneFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    // The driver the program finds instead of its own, with the unit plugged in.
    UsbBulkStandIn::DriverStandIn driver;
    UsbBulkStandIn::InProcessEndpoint endpoint(driver.hub());
    UsbBulkStandIn::DeviceDescription description;
    description.name = kUnitId;
    description.vendorId = KZ16::KZ16UsbIds::VendorId;
    description.productId = KZ16::KZ16UsbIds::ProductId;
    KZ16::Simulator::InProcessKZ16 unit(endpoint, description);
    ASSERT_FALSE(Tavo::failed(unit.kz16().changeParameter(kPan.index, kPan.channel, unitPan)));

    auto application = std::make_unique<KZ16ControllerApplication>(argc, argv);
    const auto virtualDevice = Tavo::device_pointer_cast<KZ16::KZ16VirtualDevice>(
        KZ16::DeviceEnvironment::instance().registry()->findDevice(
            KZ16::KZ16VirtualDevice::DeviceId));
    ASSERT_NE(virtualDevice, nullptr);
    EXPECT_EQ(panIn(virtualDevice->db()), savedPan);

    // Once the unit has sent its parameters, the program stands on the unit alone.
    EXPECT_TRUE(QTest::qWaitFor(
        [unitPan] {
            const auto connected = connectedUnit();
            return connected && panIn(connected->db()) == unitPan &&
                   !KZ16::DeviceEnvironment::instance().registry()->findDevice(
                       KZ16::KZ16VirtualDevice::DeviceId);
        },
        30000));
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QGuiApplication::exec(), 0);
    application.reset();

    QFile stored(sceneFile);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(panInScene(stored.readAll()), unitPan);
    EXPECT_EQ(unit.kz16().value(kPan.index, kPan.channel), unitPan);
}

} // namespace
