#include "HostSession.h"

#include "KZ16/ParameterIndex.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/LocalSocketEndpoint.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
namespace Index = KZ16::ParameterIndex;

// kz16-simulator run as its user runs it, with its output in a file.
class SimulatorProgram {
public:
    SimulatorProgram(const std::string& folder, const std::string& name,
                     const std::string& output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        const std::string program = KZ16_SIMULATOR_PROGRAM;
        std::vector<std::string> arguments = {program,  "--folder",  folder,
                                              "--name", name,        "--socket",
                                              "unit",   "--version", "MAIN=V2.10"};
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        m_started =
            posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SimulatorProgram() {
        if (m_started && m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    bool started() const { return m_started; }
    // Sends signal and waits for the program; its exit status, or -1.
    int stop(int signal) {
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = 0;
    bool m_started = false;
};

class SimulatorProgramTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporary.isValid());
        folder = temporary.path().toStdString() + "/kz16";
        endpoint = std::make_unique<UsbBulkStandIn::LocalSocketEndpoint>(standIn.hub(), folder);
        ASSERT_TRUE(endpoint->isWatching());
        ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
    }
    void TearDown() override {
        endpoint.reset();
        USBBULK::UsbBulkProxy::instance().shutdown();
    }

    QTemporaryDir temporary;
    std::string folder;
    UsbBulkStandIn::DriverStandIn standIn;
    std::unique_ptr<UsbBulkStandIn::LocalSocketEndpoint> endpoint;
};

TEST_P(SimulatorProgramTest, ServesOneUnitUntilStoppedAndPrintsTheWritesItReceives) {
    const std::string output = temporary.path().toStdString() + "/output.txt";
    SimulatorProgram program(folder, "KZ16 Program", output);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(listsDevices(1));
    {
        HostSession host("KZ16 Program");
        ASSERT_TRUE(host.isOpen());
        host.post(paramWrite(Index::MicLevel, 1, 77));
        host.post(paramWrite(Index::Mic1EqName, 0, 'V', 0));
        KZ16ActiveSenseNotificationMessage keepAlive;
        host.post(keepAlive);
        host.post(KZ16FirmwareVersionRequestMessage{});
        ASSERT_TRUE(host.waitForKinds(3));
        EXPECT_EQ(host.kinds(), (std::vector<std::int32_t>{
                                    KZ16WriteParamMessage::Kind, KZ16WriteParamMessage::Kind,
                                    KZ16FirmwareVersionResponseMessage::Kind}));
    }

    EXPECT_EQ(program.stop(GetParam()), 0);
    EXPECT_TRUE(listsDevices(0));
    std::ifstream file(output);
    std::stringstream printed;
    printed << file.rdbuf();
    EXPECT_EQ(printed.str(), "Serving the simulated KZ16 \"KZ16 Program\" at " + folder +
                                 "/unit.sock; Ctrl-C unplugs it.\n"
                                 "MicLevel[1] = 77\n"
                                 "Mic1EqName[0] element 0 = 86 'V'\n"
                                 "Unplugging.\n");
}

INSTANTIATE_TEST_SUITE_P(BySignal, SimulatorProgramTest, ::testing::Values(SIGINT, SIGTERM));

} // namespace
