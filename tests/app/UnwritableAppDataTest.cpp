// An AppData folder that cannot be created does not stop the program: the interface loads,
// the event loop runs, and the exit (whose scene store fails) completes.

#include "KZ16ControllerApplication.h"
#include "TestUserFolders.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(UnwritableAppData, ProgramStartsRunsAndExits) {
    const TestUserFolders folders;
    folders.applyToThisProcess();
    // A plain file where the data folder belongs: nothing can be made below it.
    QFile blocker(folders.data());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    int argc = 1;
    char programName[] = "app_unwritable_app_data_test";
    char* argv[] = {programName, nullptr};
    {
        const KZ16ControllerApplication application(argc, argv);
        EXPECT_EQ(QGuiApplication::topLevelWindows().size(), 1);
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        EXPECT_EQ(QGuiApplication::exec(), 0);
    }
    EXPECT_TRUE(QFileInfo(folders.data()).isFile());
}

} // namespace
