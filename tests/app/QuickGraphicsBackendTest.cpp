/*
 * Checks QuickGraphicsBackend::hasNoGraphicsDevice on a pretend device folder. Each case creates
 * empty files under a fresh temporary folder and compares the answer with the expected one. A dri
 * card node, a dri render node or an nvidia0 node counts as a graphics device. An empty folder,
 * other device names, and a dri folder holding only a by-path subfolder do not.
 */
#include "QuickGraphicsBackend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct DeviceCase {
    const char* name;
    QStringList nodes; // files made under the device folder
    bool noGraphicsDevice;
};

class QuickGraphicsBackendTest : public testing::TestWithParam<DeviceCase> {};

TEST_P(QuickGraphicsBackendTest, TellsAGraphicsDeviceByItsNode) {
    const QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    for (const QString& node : GetParam().nodes) {
        // The parent folders, such as dri or dri/by-path, are made first because QFile::open
        // creates no missing folders and would fail.
        QDir(dev.path()).mkpath(QFileInfo(node).path());
        QFile file(dev.filePath(node));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(QuickGraphicsBackend::hasNoGraphicsDevice(dev.path()), GetParam().noGraphicsDevice);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, QuickGraphicsBackendTest,
    testing::Values(DeviceCase{"Nothing", {}, true},
                    DeviceCase{"DriFolderWithoutNodes", {"dri/by-path/none"}, true},
                    DeviceCase{"OtherDevices", {"null", "fb0", "nvidiactl"}, true},
                    DeviceCase{"RenderNode", {"dri/renderD128"}, false},
                    DeviceCase{"CardNode", {"dri/card0"}, false},
                    DeviceCase{"Nvidia", {"nvidia0"}, false}),
    [](const testing::TestParamInfo<DeviceCase>& info) { return info.param.name; });

} // namespace
