/*
 * Tests the driver version accessor against a system settings scope redirected into a temporary
 * folder, so each case starts with nothing stored. A stored version text is shown with a leading
 * "V". Nothing stored, or a list value, shows four dashes.
 */
#include "VBUSBDriverAccessor.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points the system scope at a folder of the test's own.
class VBUSBDriverAccessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Must run before store opens any QSettings, so that writes and the accessor's reads use
        // the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, folder.path());
    }
    // Writes the version value under the key that the accessor reads.
    static void store(const QVariant& value) {
        QSettings settings(QSettings::SystemScope, QStringLiteral("Wow6432Node\\Quorin"),
                           QStringLiteral("Quorin Brackholm USB Driver\\env"));
        settings.setValue(QStringLiteral("version"), value);
    }

    QTemporaryDir folder;
    VBUSBDriverAccessor accessor;
};

TEST_F(VBUSBDriverAccessorTest, ShowsTheStoredVersionText) {
    store(QStringLiteral("1.9.2"));
    EXPECT_EQ(accessor.version(), QStringLiteral("V1.9.2"));
}

TEST_F(VBUSBDriverAccessorTest, ShowsDashesWithoutAVersionText) {
    EXPECT_EQ(accessor.version(), QStringLiteral("----"));
    store(QStringList{QStringLiteral("1"), QStringLiteral("9")});
    EXPECT_EQ(accessor.version(), QStringLiteral("----"));
}

} // namespace
