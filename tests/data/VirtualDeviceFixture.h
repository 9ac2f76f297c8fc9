#pragma once

#include "KZ16/KZ16VirtualDevice.h"
#include "StandInEnvironment.h"
#include "Tavo/ParameterAddress.h"
#include "TempDirectory.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// Each test runs on the device environment over the stand-in USB driver, whose registry holds
// the virtual device, with a fresh temporary folder for its files.
class VirtualDeviceFixture : public TempDirectory {
protected:
    static inline const QString kVirtual = QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);

    void SetUp() override {
        TempDirectory::SetUp();
        application();
        m_environment = std::make_unique<StandInEnvironment>();
    }
    void TearDown() override {
        QCoreApplication::processEvents();
        m_environment.reset();
        TempDirectory::TearDown();
    }

    static QCoreApplication& application() {
        // Static, because QCoreApplication keeps referring to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "data_test";
        static char* argv[] = {name, nullptr};
        // Built on the first call and never deleted, since only one QCoreApplication may exist in
        // a process; every later test reuses it.
        static QCoreApplication* instance = new QCoreApplication(argc, argv);
        return *instance;
    }

    static KZ16::KZ16ParameterDB& db() {
        return Tavo::device_pointer_cast<KZ16::KZ16VirtualDevice>(
                   StandInEnvironment::registry().findDevice(KZ16::KZ16VirtualDevice::DeviceId))
            ->db();
    }
    static int value(std::uint16_t index, std::uint16_t channel = 0) {
        const Tavo::ParameterAddress address{index, channel};
        return db().getValue(&address).toInt();
    }
    static void setValue(std::uint16_t index, int value, std::uint16_t channel = 0) {
        const Tavo::ParameterAddress address{index, channel};
        // ASSERT_TRUE inside a void helper returns only from this helper on failure, so the
        // calling test carries on.
        ASSERT_TRUE(db().setValue(&address, VVariant(std::int32_t(value)), true, nullptr));
    }

    QString qpath(const std::string& name) const { return QString::fromStdString(path(name)); }

private:
    std::unique_ptr<StandInEnvironment> m_environment;
};
