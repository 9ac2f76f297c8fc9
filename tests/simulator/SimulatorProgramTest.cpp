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

#include <algorithm>
#include <fstream>
#include <sstream>

// Passed to posix_spawn so that the child inherits this test's environment.
extern char** environ;

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
namespace Index = KZ16::ParameterIndex;

// kz16-simulator run as its user runs it, with its output in a file.
class SimulatorProgram {
public:
    // Sends stdout to the output file and stderr to /dev/null, and puts the program path in front
    // as argv[0]. The argv pointers point into the by-value arguments, which stay alive until
    // posix_spawn returns.
    SimulatorProgram(std::vector<std::string> arguments, const std::string& output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // O_TRUNC makes each spawn replace the previous output, so tests that reuse one file read
        // only the latest run.
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string program = KZ16_SIMULATOR_PROGRAM;
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        // Records whether the spawn succeeded. Tests assert this before they depend on the child.
        m_started =
            posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    // Kills and reaps a child that was never waited for. stop and waitForExit reset m_pid to 0, so
    // a reaped child is not signalled again.
    ~SimulatorProgram() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    bool started() const { return m_started; }
    // Sends signal and waits for the program's exit status (-1: it did not exit).
    int stop(int signal) {
        ::kill(m_pid, signal);
        return waitForExit();
    }
    // Blocks until the child ends. It returns the exit code, or -1 if a signal killed the child.
    // For example, a run rejected with exit(2) gives 2, and a SIGKILL gives -1.
    int waitForExit() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = 0;
    bool m_started = false;
};

// Reads the whole file into a string. A file that cannot be opened yields an empty string.
std::string contents(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class SimulatorProgramTest : public ::testing::Test {
protected:
    // The unit folder is a subfolder of the temporary directory. The proxy is initialized only
    // after the endpoint exists and is watching.
    void SetUp() override {
        ASSERT_TRUE(temporary.isValid());
        folder = temporary.path().toStdString() + "/kz16";
        endpoint = std::make_unique<UsbBulkStandIn::LocalSocketEndpoint>(standIn.hub(), folder);
        ASSERT_TRUE(endpoint->isWatching());
        ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
    }
    // The endpoint is destroyed before the proxy shuts down, the reverse of SetUp.
    void TearDown() override {
        endpoint.reset();
        USBBULK::UsbBulkProxy::instance().shutdown();
    }

    QTemporaryDir temporary;
    std::string folder;
    UsbBulkStandIn::DriverStandIn standIn;
    std::unique_ptr<UsbBulkStandIn::LocalSocketEndpoint> endpoint;
};

// Parameterized by the signal used to stop the program. BySignal at the end instantiates it with
// SIGINT and SIGTERM.
class SimulatorProgramStopTest : public SimulatorProgramTest,
                                 public ::testing::WithParamInterface<int> {};

// Of the four messages posted, the keep-alive draws no reply. The two writes come back as
// WriteParam messages and the version request comes back as a version response, so three kinds are
// expected.
TEST_P(SimulatorProgramStopTest, ServesOneUnitUntilStoppedAndPrintsTheWritesItReceives) {
    const std::string output = temporary.path().toStdString() + "/output.txt";
    SimulatorProgram program({"--folder", folder, "--name", "KZ16 Program", "--socket", "unit",
                              "--version", "MAIN=V2.10"},
                             output);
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

    // Either signal must give exit status 0. The output must then hold the banner, one line per
    // write received and "Unplugged."
    EXPECT_EQ(program.stop(GetParam()), 0);
    EXPECT_TRUE(listsDevices(0));
    EXPECT_EQ(contents(output), "Serving the simulated KZ16 \"KZ16 Program\" at " + folder +
                                    "/unit.sock; Ctrl-C unplugs it.\n"
                                    "MicLevel[1] = 77\n"
                                    "Mic1EqName[0] element 0 = 86 'V'\n"
                                    "Unplugged.\n");
}

// --older-firmware makes the unit report MAIN V1.00. With this --fail setting, the first
// model-name request gets status 0 and the second gets status 1.
TEST_F(SimulatorProgramTest, OffersAnUpdateAndFailsTheStepsItIsToldTo) {
    const std::string output = temporary.path().toStdString() + "/output.txt";
    SimulatorProgram program({"--folder", folder, "--name", "KZ16 Old", "--older-firmware",
                              "--fail", "model-name=refuse@1"},
                             output);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(listsDevices(1));
    {
        HostSession host("KZ16 Old");
        ASSERT_TRUE(host.isOpen());
        host.post(KZ16FirmwareVersionRequestMessage{});
        host.post(KZ16ModelNameRequestMessage{});
        host.post(KZ16ModelNameRequestMessage{});
        ASSERT_TRUE(host.waitForKinds(3));
        EXPECT_EQ(host.versions(),
                  (std::vector<std::pair<std::string, std::string>>{{"MAIN", "V1.00"}}));
        EXPECT_EQ(host.modelNameStatuses(), (std::vector<int>{0, 1}));
    }
    EXPECT_EQ(program.stop(SIGTERM), 0);
}

TEST_F(SimulatorProgramTest, EndsAtOnceWhenItCannotServe) {
    const std::string output = temporary.path().toStdString() + "/output.txt";
    // Each entry pairs arguments with the expected exit status. Runs that cannot serve their
    // folder or socket name end with 1, and runs whose options are rejected end with 2.
    const std::pair<std::vector<std::string>, int> runs[] = {
        {{"--folder", folder + "/missing/kz16"}, 1},
        {{"--record", "6@1"}, 2},
        {{"--record", "1@-2"}, 2},
        {{"--record", "2"}, 2},
        {{"--folder", folder, "--socket", "a/b"}, 1},
        {{"--version", "V2.00"}, 2},
        {{"--speed"}, 2},
        {{"--folder"}, 2},
        {{"--fail", "bogus"}, 2},
        {{"--fail", "reboot=corrupt"}, 2},
        {{"--fail"}, 2},
    };
    for (const auto& [arguments, status] : runs) {
        // Labels any failure with the last argument, so the failing run can be found.
        SCOPED_TRACE(arguments.back());
        SimulatorProgram program(arguments, output);
        ASSERT_TRUE(program.started());
        EXPECT_EQ(program.waitForExit(), status);
    }
    // Not asserted started. rfind(..., 0) == 0 checks that the output begins with the usage line.
    SimulatorProgram help({"--help"}, output);
    EXPECT_EQ(help.waitForExit(), 0);
    EXPECT_EQ(contents(output).rfind("Usage: kz16-simulator", 0), 0u);
}

// Three programs serve one after another in the same folder under the default socket name. Each
// block waits for the device list to empty before the next program starts.
TEST_F(SimulatorProgramTest, RecordsOnItsPadsStallsThemOrDropsOffInATransferAsTold) {
    const std::string output = temporary.path().toStdString() + "/output.txt";
    constexpr std::int32_t WriteParam = KZ16WriteParamMessage::Kind;
    constexpr std::int32_t SampleData = KZ16SampleDataMessage::Kind;
    // Counts how many replies have one message kind. The blocks below check only the counts, not
    // the order.
    const auto count = [](const std::vector<std::int32_t>& kinds, std::int32_t kind) {
        return std::count(kinds.begin(), kinds.end(), kind);
    };
    {
        // The recording's frames reach only a session open by then: 3 s leaves room for the
        // program to start and the session to open on a busy machine.
        SimulatorProgram program({"--folder", folder, "--name", "KZ16 Recorder", "--record", "3@3"},
                                 output);
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(listsDevices(1));
        HostSession host("KZ16 Recorder");
        ASSERT_TRUE(host.isOpen());
        // RecArming, the pad busy, UpdatingCache, Saving, the pad's hash and status, idle.
        ASSERT_TRUE(host.waitForKinds(7));
        // The value packs two bytes, for example (3 << 8) | 3 = 771. The reply expected is one
        // write plus four sample chunks and then one more message.
        host.post(paramWrite(Index::SystemSoundpadState, 0, (3 << 8) | 3));
        ASSERT_TRUE(host.waitForKinds(7 + 1 + 4 + 1)); // 250 ms of 16-bit tone: four chunks
        EXPECT_EQ(count(host.kinds(), SampleData), 4);
        EXPECT_EQ(program.stop(SIGTERM), 0);
        EXPECT_NE(contents(output).find("Recorded a new sample on pad 3.\n"), std::string::npos);
        // Gone from the list before the next unit serves on the same socket.
        ASSERT_TRUE(listsDevices(0));
    }
    {
        // With --stall-pads the pad request draws no reply at all. Only the version response that
        // follows arrives.
        SimulatorProgram program(
            {"--folder", folder, "--name", "KZ16 Stalled", "--pad-samples", "--stall-pads"},
            output);
        ASSERT_TRUE(listsDevices(1));
        HostSession host("KZ16 Stalled");
        ASSERT_TRUE(host.isOpen());
        host.post(paramWrite(Index::SystemSoundpadState, 0, (0 << 8) | 3));
        host.post(KZ16FirmwareVersionRequestMessage{});
        ASSERT_TRUE(host.waitForKinds(1));
        EXPECT_EQ(host.kinds(),
                  std::vector<std::int32_t>{KZ16FirmwareVersionResponseMessage::Kind});
        EXPECT_EQ(program.stop(SIGTERM), 0);
        ASSERT_TRUE(listsDevices(0));
    }
    {
        SimulatorProgram program(
            {"--folder", folder, "--name", "KZ16 Dropping", "--pad-samples", "--drop-mid-transfer"},
            output);
        ASSERT_TRUE(listsDevices(1));
        HostSession host("KZ16 Dropping");
        ASSERT_TRUE(host.isOpen());
        // With --drop-mid-transfer the unit leaves the device list after the write and two sample
        // chunks, without returning to idle.
        host.post(paramWrite(Index::SystemSoundpadState, 0, (5 << 8) | 3));
        ASSERT_TRUE(host.waitForKinds(3));
        EXPECT_TRUE(listsDevices(0));
        const std::vector<std::int32_t> kinds = host.kinds();
        EXPECT_EQ(count(kinds, WriteParam), 1); // the request taken, no return to idle
        EXPECT_EQ(count(kinds, SampleData), 2);
        EXPECT_EQ(program.stop(SIGTERM), 0);
    }
}

// Each stop test runs once per listed signal.
INSTANTIATE_TEST_SUITE_P(BySignal, SimulatorProgramStopTest, ::testing::Values(SIGINT, SIGTERM));

} // namespace
