// Built twice: without any main.qml (suite MissingMainQml), and with a main.qml that does
// not parse (BrokenMainQml). Either way the engine yields no root object and the event loop
// ends with -1.

#include "KZ16ControllerApplication.h"
#include "TestUserFolders.h"

#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(MAIN_QML_CASE, EventLoopExitsWithMinusOne) {
    const TestUserFolders folders;
    folders.applyToThisProcess();
    int argc = 1;
    char programName[] = "app_main_qml_failure_test";
    char* argv[] = {programName, nullptr};
    const KZ16ControllerApplication application(argc, argv);
    // Ends a loop that the failure did not end, instead of hanging the test.
    QTimer::singleShot(std::chrono::minutes(1), [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QGuiApplication::exec(), -1);
}

} // namespace
