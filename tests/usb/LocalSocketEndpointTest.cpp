#include "UsbBulkStandIn/LocalSocketEndpoint.h"
#include "TavoUsbBulkLib/UsbBulkLibSession.h"
#include "UsbBulkStandIn/LocalSocketDevice.h"
#include "UsbBulkStandIn/LocalSocketProtocol.h"
#include "UsbTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace UsbTest;
using UsbBulkStandIn::LocalSocketDevice;
using UsbBulkStandIn::LocalSocketEndpoint;

// A listening socket in the folder that answers the host's connection with raw bytes.
class RawPeer {
public:
    // Binds and listens before returning, so the socket file is in the folder as soon as the peer
    // exists. A backlog of 1 is enough for the single connection from the endpoint.
    RawPeer(const std::string& path)
        : m_path(path) {
        m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        EXPECT_EQ(::bind(m_listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listening, 1), 0);
    }
    // Closes both descriptors, then unlinks the path so no stale socket file stays in the folder.
    ~RawPeer() {
        if (m_connection >= 0) {
            ::close(m_connection);
        }
        ::close(m_listening);
        ::unlink(m_path.c_str());
    }
    // Waits for the host and sends bytes.
    void answer(const std::vector<std::uint8_t>& bytes) {
        // Blocks until the endpoint connects to this socket.
        m_connection = ::accept(m_listening, nullptr, nullptr);
        ASSERT_GE(m_connection, 0);
        // MSG_NOSIGNAL turns a send to a closed connection into an error instead of a SIGPIPE that
        // would end the test process.
        ASSERT_EQ(::send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // Whether the host ended the connection (reads until it does).
    bool hostHungUp() {
        std::uint8_t byte;
        // recv blocks until a byte arrives or the endpoint closes. Only a return of 0, the orderly
        // close, counts as hung up; a byte or an error does not.
        return ::recv(m_connection, &byte, 1, 0) == 0;
    }

private:
    std::string m_path;
    int m_listening = -1;
    int m_connection = -1;
};

class LocalSocketEndpointTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_TRUE(temporary.isValid());
        // The kz16 child does not exist yet, so the endpoint has to create it before it can watch
        // it.
        folder = temporary.path().toStdString() + "/kz16";
        endpoint = std::make_unique<LocalSocketEndpoint>(standIn.hub(), folder);
        ASSERT_TRUE(endpoint->isWatching());
        ASSERT_EQ(proxy().initialize(), Tavo::StatusCode::Ok);
    }
    void TearDown() override {
        endpoint.reset();
        StandInTest::TearDown();
    }

    std::vector<std::string> deviceNames() {
        std::vector<USBBULK::UsbBulkDeviceEntry> list;
        proxy().deviceList(list);
        std::vector<std::string> names;
        for (const auto& entry : list) {
            std::u16string name = entry.deviceName;
            names.emplace_back(name.begin(), name.end()); // ASCII names in these tests
        }
        return names;
    }
    // Polls with eventually, because the endpoint picks up sockets in the folder on its own time.
    bool listed(std::vector<std::string> names) {
        return eventually([&] { return deviceNames() == names; });
    }

    QTemporaryDir temporary;
    std::string folder;
    std::unique_ptr<LocalSocketEndpoint> endpoint;
};

TEST_F(LocalSocketEndpointTest, CarriesASessionToADeviceInAnotherProcess) {
    LocalSocketDevice device(folder, "mixer", description("KZ16 Socket"));
    std::mutex mutex;
    std::vector<std::uint8_t> written;
    // The handler runs off the test thread and may be called with several pieces, so it appends
    // under the mutex.
    device.setReceiveHandler([&](std::uint32_t port, std::span<const std::uint8_t> bytes) {
        EXPECT_EQ(port, 0u);
        std::lock_guard lock(mutex);
        written.insert(written.end(), bytes.begin(), bytes.end());
    });
    ASSERT_TRUE(device.plug());
    // A second plug while plugged is refused.
    ASSERT_FALSE(device.plug());
    ASSERT_TRUE(device.waitForHost(Patience));
    ASSERT_TRUE(listed({"KZ16 Socket"}));

    const auto translator = std::make_shared<RecordingTranslator>();
    TavoUsbBulkLib::UsbBulkLibSession session(NamedDeviceInfo("KZ16 Socket"), translator);
    ASSERT_TRUE(session.isOpen());
    // 30000 bytes posted as one message must arrive whole and in order at port 0 of the device,
    // whatever pieces they come in.
    ASSERT_EQ(session.postMessage(std::make_unique<BytesMessage>(bytes(30000))),
              Tavo::StatusCode::Ok);
    ASSERT_TRUE(eventually([&] {
        std::lock_guard lock(mutex);
        return written.size() == 30000;
    }));
    EXPECT_EQ(written, bytes(30000));

    // Checks the other direction: 600 bytes sent by the device reach the session's translator.
    ASSERT_TRUE(device.send(bytes(600, 7)));
    ASSERT_TRUE(translator->waitForBytes(600));
    EXPECT_EQ(translator->received(), bytes(600, 7));

    device.unplug();
    EXPECT_TRUE(listed({}));
    // Once unplugged, the device can no longer send.
    EXPECT_FALSE(device.send(bytes(1)));
}

TEST_F(LocalSocketEndpointTest, LosesADeviceWhoseSocketGoes) {
    LocalSocketDevice device(folder, "mixer", description("KZ16 Socket"));
    ASSERT_TRUE(device.plug());
    ASSERT_TRUE(listed({"KZ16 Socket"}));
    ::unlink(device.socketPath().c_str());
    EXPECT_TRUE(listed({}));

    // Plugged in anew under the same name: a new socket, a new device.
    device.unplug();
    ASSERT_TRUE(device.plug());
    EXPECT_TRUE(listed({"KZ16 Socket"}));
}

TEST_F(LocalSocketEndpointTest, EndsTheConnectionOfAPeerSendingGarbage) {
    std::vector<std::uint8_t> hello;
    // The Hello comes from the protocol's own encoder, so only the parts appended to it are
    // malformed.
    UsbBulkStandIn::LocalSocketProtocol::appendHello(hello, description("KZ16 Bad"));
    std::vector<std::uint8_t> helloThenGarbage = hello;
    helloThenGarbage.insert(helloThenGarbage.end(), {9, 9, 9, 9, 9});
    std::vector<std::uint8_t> dataForAMissingPort;
    // Data for port 1, which this described device does not have.
    UsbBulkStandIn::LocalSocketProtocol::appendData(dataForAMissingPort, 1, bytes(3));
    std::vector<std::uint8_t> helloThenBadPort = hello;
    helloThenBadPort.insert(helloThenBadPort.end(), dataForAMissingPort.begin(),
                            dataForAMissingPort.end());
    // A name the host refuses makes the Hello itself unacceptable.
    auto badName = description("KZ16 \xFF");
    std::vector<std::uint8_t> badHello;
    UsbBulkStandIn::LocalSocketProtocol::appendHello(badHello, badName);

    const std::vector<std::uint8_t> answers[] = {
        {0xF0, 0x7D, 0x00, 0x3E, 0xF7}, // no frame at all
        {2, 0, 3, 0, 1, 2, 3},          // data before Hello
        helloThenGarbage,
        helloThenBadPort,
        badHello,
    };
    int index = 0;
    for (const auto& answer : answers) {
        // Each peer gets a fresh socket path, so the endpoint meets each one as a new device. The
        // index streamed on failure tells which answer was not refused.
        RawPeer peer(folder + "/peer" + std::to_string(index++) + ".sock");
        peer.answer(answer);
        EXPECT_TRUE(peer.hostHungUp()) << index;
    }
    {
        // A Hello cut short, then the end of the connection.
        RawPeer peer(folder + "/cut.sock");
        // A partial Hello, followed by the peer closing at the end of this block, must not produce
        // a device either.
        peer.answer({hello.begin(), hello.begin() + 10});
    }
    // Once all the peers are gone, the list is empty.
    EXPECT_TRUE(listed({}));
}

TEST(LocalSocketEndpointFolderTest, WatchesOnlyAFolderNoOneElseMayWrite) {
    QTemporaryDir temporary;
    const std::string folder = temporary.path().toStdString() + "/shared";
    // mkdir's mode is reduced by the umask, so chmod is what guarantees 0777 here.
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    UsbBulkStandIn::DriverStandIn standIn;
    // A folder that everyone may write to is refused.
    EXPECT_FALSE(LocalSocketEndpoint(standIn.hub(), folder).isWatching());

    const std::string made = temporary.path().toStdString() + "/made/kz16";
    // A missing folder is created, parents included, and then watched.
    EXPECT_TRUE(LocalSocketEndpoint(standIn.hub(), made).isWatching());
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0);
    // The created folder is readable, writable and enterable by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(LocalSocketEndpointFolderTest, LivesInTheUsersRuntimeLocation) {
    QTemporaryDir runtime;
    // The runtime directory is made owner-only before it is named in XDG_RUNTIME_DIR.
    ASSERT_EQ(::chmod(runtime.path().toLocal8Bit().constData(), 0700), 0);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(LocalSocketEndpoint::defaultFolder(), runtime.path().toStdString() + "/kz16");
}

} // namespace
