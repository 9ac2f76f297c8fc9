// The send side of the legacy path over a scripted port: pieces, write mode 3 buffers and
// their return, and what a failed write drops.

#include "OutThread.h"
#include "Com/ComRuntime.h"
#include "Com/RefCounted.h"
#include "Eventually.h"
#include "USBBULK/UsbBulkDriverIds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

constexpr auto Patience = 5s;

// A port that records every write and answers it with the result the test gives.
class ScriptedPort final : public Com::RefCounted<USBBULK::IUsbBulkPort> {
public:
    struct Write {
        std::uint32_t mode;
        const void* buffer;
        Bytes bytes;
    };

    // Runs on the writing thread during the write, before its result is returned.
    std::function<Com::HRESULT(const Write&)> answer = [](const Write&) {
        return Com::E_PENDING;
    };

    Com::HRESULT QueryInterface(const Com::IID&, void** object) override {
        *object = nullptr;
        return Com::E_NOINTERFACE;
    }
    Com::HRESULT advise(std::uint32_t, USBBULK::IUsbBulkPortObserver*) override {
        return Com::S_OK;
    }
    Com::HRESULT write(std::uint32_t mode, std::uint32_t length, const void* data, void*) override {
        Write write{mode, data,
                    Bytes(static_cast<const std::uint8_t*>(data),
                          static_cast<const std::uint8_t*>(data) + length)};
        const Com::HRESULT result = answer(write);
        {
            std::lock_guard lock(m_mutex);
            m_writes.push_back(std::move(write));
        }
        m_written.notify_all();
        return result;
    }

    bool waitForWrites(std::size_t count) {
        std::unique_lock lock(m_mutex);
        return m_written.wait_for(lock, Patience, [&] { return m_writes.size() >= count; });
    }
    std::vector<Write> writes() {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }

private:
    ~ScriptedPort() override = default;

    std::mutex m_mutex;
    std::condition_variable m_written;
    std::vector<Write> m_writes;
};

class OutThreadTest : public testing::Test {
protected:
    void SetUp() override {
        port = new ScriptedPort;
        out = std::make_unique<OutThread>(port);
        port->Release(); // the thread holds its own reference
        ASSERT_TRUE(out->startThreads());
    }

    ScriptedPort* port = nullptr;
    std::unique_ptr<OutThread> out;
};

TEST_F(OutThreadTest, WritesQueuedFramesInMode3AndFreesEachBufferWhenItComesBack) {
    out->write(Bytes{0xF0, 1, 0xF7});
    ASSERT_TRUE(port->waitForWrites(1));
    const auto first = port->writes().front();
    EXPECT_EQ(first.mode, 3u);
    EXPECT_EQ(first.bytes, (Bytes{0xF0, 1, 0xF7}));
    EXPECT_FALSE(out->isPortIdle());

    out->sendObserver().onSendCompleted(first.buffer);
    EXPECT_TRUE(KZ16Testing::eventually([&] { return out->isPortIdle(); }));
    EXPECT_TRUE(out->waitUntilSent());
}

TEST_F(OutThreadTest, BuffersTheDriverKeepsAreFreedWithTheThread) {
    out->write(Bytes(10, 0x11));
    ASSERT_TRUE(port->waitForWrites(1));
    out.reset(); // the leak checker sees the buffer freed here
}

TEST_F(OutThreadTest, CutsPiecesAt64KiBAndKeepsTheTailOfAFrameQueued) {
    std::mutex held;
    std::unique_lock hold(held);
    port->answer = [&](const ScriptedPort::Write&) {
        std::lock_guard wait(held); // the first write waits until the rest is queued
        return Com::S_OK;
    };
    out->write(Bytes(1000, 0xAA));
    while (out->queuedBytes() != 0) { // taken by the first write
        std::this_thread::sleep_for(1ms);
    }
    out->write(Bytes(10, 0x01));
    out->write(Bytes(OutThread::MaxPieceBytes, 0x02));
    hold.unlock();
    ASSERT_TRUE(port->waitForWrites(3));
    const auto writes = port->writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].bytes, Bytes(1000, 0xAA));
    Bytes filled(10, 0x01);
    filled.resize(OutThread::MaxPieceBytes, 0x02);
    EXPECT_EQ(writes[1].bytes, filled);
    EXPECT_EQ(writes[2].bytes, Bytes(10, 0x02));
}

// A failed write drops what was queued before it began, not a frame queued meanwhile.
TEST_F(OutThreadTest, AFailedWriteKeepsFramesQueuedWhileItRan) {
    port->answer = [&](const ScriptedPort::Write& write) {
        if (write.bytes.front() == 0x01) {
            out->write(Bytes{0x02});
            return USBBULK::DriverResult::Busy;
        }
        return Com::E_PENDING;
    };
    out->write(Bytes{0x01});
    ASSERT_TRUE(port->waitForWrites(2));
    EXPECT_EQ(port->writes()[1].bytes, Bytes{0x02});
    EXPECT_EQ(out->queuedBytes(), 0u);
}

TEST_F(OutThreadTest, AFailedWriteDropsTheTailOfItsFrame) {
    port->answer = [](const ScriptedPort::Write& write) {
        return write.bytes.front() == 0x05 ? USBBULK::DriverResult::DeviceGone : Com::E_PENDING;
    };
    out->write(Bytes(OutThread::MaxPieceBytes + 100, 0x05));
    ASSERT_TRUE(port->waitForWrites(1));
    while (out->queuedBytes() != 0) {
        std::this_thread::sleep_for(1ms);
    }
    out->write(Bytes{0x06});
    ASSERT_TRUE(port->waitForWrites(2));
    EXPECT_EQ(port->writes()[1].bytes, Bytes{0x06});
}

} // namespace
