/*
 * Tests VComUsbBulkLibSession, a stream over the device that queues received bytes and signals its
 * owner through an IVComWakeupFunction. Each test plugs "KZ16" and initialises the proxy before
 * using the fixture's stream. On a wakeup the owner calls dispatchCallbacks to learn that data is
 * pending, then read to drain the queue in chunks. The tests cover open rules, chunked reads, the
 * queue bound, writes, a missing port, unplugging and the open, disconnect and close states.
 */
#include "VCOM/VComUsbBulkLibSession.h"
#include "UsbTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <span>

namespace {

using namespace UsbTest;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;
using Tavo::StatusCode::SessionNotOpen;
using UsbBulkStandIn::DeviceRequest;

// The count is atomic because deliveries may wake it while the test polls.
struct CountingWakeup final : VCOM::IVComWakeupFunction {
    void wakeup() override { ++count; }
    std::atomic<int> count{0};
};

// Plain ints suffice: the counts are read only after dispatchCallbacks, which the test calls
// itself, has returned.
struct CountingCallback final : VCOM::IVComCallback {
    void onDataAvailable() override { ++data; }
    void onWriteCompleted() override { ++withBuffer; }
    void onWriteCompletedWithoutBuffer() override { ++withoutBuffer; }
    int data = 0, withBuffer = 0, withoutBuffer = 0;
};

class VComUsbBulkLibSessionTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        mixer = plug("KZ16");
        ASSERT_EQ(proxy().initialize(), Ok);
    }

    std::shared_ptr<UsbBulkStandIn::InProcessDevice> mixer;
    CountingWakeup wakeup;
    // The stream is declared after wakeup, so it is destroyed first while its wakeup is still
    // alive.
    VCOM::VComUsbBulkLibSession stream;
};

TEST_F(VComUsbBulkLibSessionTest, OpensOnlyAKnownDeviceWithAWakeup) {
    // A wakeup is required, the name must match a plugged device, and an already open stream
    // refuses a second open.
    EXPECT_EQ(stream.openDevice("KZ16", nullptr), Failure);
    EXPECT_EQ(stream.openDevice("KZ17", &wakeup), Failure);
    EXPECT_TRUE(stream.isNotOpen());
    ASSERT_EQ(stream.openDevice("KZ16", &wakeup), Ok);
    EXPECT_TRUE(stream.isOpen());
    EXPECT_EQ(stream.openDevice("KZ16", &wakeup), Failure);

    proxy().shutdown();
    VCOM::VComUsbBulkLibSession other;
    // Once the proxy is shut down, a fresh stream cannot open the device.
    EXPECT_EQ(other.openDevice("KZ16", &wakeup), Failure);
}

TEST_F(VComUsbBulkLibSessionTest, ReadsQueuedBytesInChunks) {
    ASSERT_EQ(stream.openDevice("KZ16", &wakeup), Ok);
    ASSERT_TRUE(mixer->deliver(bytes(600)));
    ASSERT_TRUE(eventually([&] { return wakeup.count == 1; }));

    CountingCallback callback;
    // The pending-data flag is reported once and then cleared.
    ASSERT_EQ(stream.dispatchCallbacks(callback), Ok);
    EXPECT_EQ(callback.data, 1);
    ASSERT_EQ(stream.dispatchCallbacks(callback), Ok);
    EXPECT_EQ(callback.data, 1); // the flag was cleared

    std::vector<std::uint8_t> all;
    std::uint8_t chunk[256];
    std::uint32_t count = 0;
    // 600 = 256 + 256 + 88. The status is 2 after a read that leaves bytes queued and 0 once a
    // read takes the last bytes or finds none.
    for (const auto& [expectedCount, expectedStatus] :
         {std::pair{256u, 2}, std::pair{256u, 2}, std::pair{88u, 0}, std::pair{0u, 0}}) {
        EXPECT_EQ(stream.read(chunk, 256, count), expectedStatus);
        EXPECT_EQ(count, expectedCount);
        all.insert(all.end(), chunk, chunk + count);
    }
    EXPECT_EQ(all, bytes(600));
}

TEST_F(VComUsbBulkLibSessionTest, KeepsTheNewestBytesWhileNobodyReads) {
    ASSERT_EQ(stream.openDevice("KZ16", &wakeup), Ok);
    constexpr std::size_t bound = VCOM::VComAbstractSession::MaxQueuedBytes;
    // The values repeat every 251 bytes rather than every 4096, so the content of a piece depends
    // on its offset and a wrong window would not compare equal.
    std::vector<std::uint8_t> sent(3 * bound + 1000);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        sent[i] = static_cast<std::uint8_t>(i % 251);
    }
    constexpr std::size_t piece = 4096;
    int deliveries = 0;
    for (std::size_t at = 0; at < sent.size(); at += piece, ++deliveries) {
        const std::size_t count = std::min(piece, sent.size() - at);
        ASSERT_TRUE(mixer->deliver(std::span(sent).subspan(at, count)));
    }
    // Each delivery wakes the owner once it is queued.
    ASSERT_TRUE(eventually([&] { return wakeup.count == deliveries; }));

    std::vector<std::uint8_t> queued;
    std::uint8_t chunk[4096];
    std::uint32_t count = 0;
    // Reading stops at the first read that returns no bytes.
    do {
        stream.read(chunk, sizeof chunk, count);
        queued.insert(queued.end(), chunk, chunk + count);
    } while (count > 0);
    EXPECT_EQ(queued.size(), bound);
    // Only the newest bound bytes remain: the oldest were dropped as the queue overflowed.
    EXPECT_TRUE(std::equal(queued.begin(), queued.end(), sent.end() - bound));
}

TEST_F(VComUsbBulkLibSessionTest, WritesThroughThePortInModeTwo) {
    ASSERT_EQ(stream.openDevice("KZ16", &wakeup), Ok);
    const auto data = bytes(5);
    std::uint32_t written = 0;
    EXPECT_EQ(stream.write(data.data(), 5, written), Ok);
    EXPECT_EQ(written, 5u);
    mixer->refuseWrites(1);
    // A refused write reports Busy with nothing written, yet the device still records the attempt,
    // hence two writes.
    EXPECT_EQ(stream.write(data.data(), 5, written), Tavo::StatusCode::Busy);
    EXPECT_EQ(written, 0u);
    ASSERT_EQ(mixer->writes().size(), 2u);
    EXPECT_EQ(mixer->writes()[0].bytes, data);
    // Mode 2 completes without an event: nothing woke the owner.
    EXPECT_EQ(wakeup.count, 0);
}

TEST_F(VComUsbBulkLibSessionTest, FailsWritesWhenNoPortOpened) {
    mixer->failNext(DeviceRequest::OpenPort);
    // The device opens without a port, so openDevice succeeds but writes fail and reach nothing.
    ASSERT_EQ(stream.openDevice("KZ16", &wakeup), Ok);
    const auto data = bytes(5);
    std::uint32_t written = 0;
    EXPECT_EQ(stream.write(data.data(), 5, written), Failure);
    EXPECT_TRUE(mixer->writes().empty());
}

TEST_F(VComUsbBulkLibSessionTest, WakesTheOwnerWhenTheDeviceGoes) {
    ASSERT_EQ(stream.openDevice("KZ16", &wakeup), Ok);
    mixer->unplug();
    // Losing the device wakes the owner once.
    ASSERT_TRUE(eventually([&] { return wakeup.count == 1; }));
}

TEST_F(VComUsbBulkLibSessionTest, GoesThroughItsStates) {
    CountingCallback callback;
    // Before any open, dispatching reports SessionNotOpen while disconnect and close fail.
    EXPECT_EQ(stream.dispatchCallbacks(callback), SessionNotOpen);
    EXPECT_EQ(stream.disconnect(), Failure);
    EXPECT_EQ(stream.close(), Failure);
    ASSERT_EQ(stream.open(7, &wakeup), Ok);
    EXPECT_EQ(stream.id(), 7);
    EXPECT_EQ(stream.open(8, &wakeup), Failure);
    // Disconnect clears the id to 0 and leaves the stream closable.
    EXPECT_EQ(stream.disconnect(), Ok);
    EXPECT_EQ(stream.id(), 0);
    EXPECT_FALSE(stream.isOpen());
    EXPECT_EQ(stream.close(), Ok);

    ASSERT_EQ(stream.openDevice("KZ16", &wakeup), Ok);
    EXPECT_EQ(stream.close(), Ok); // an open stream drops its device first
    std::uint32_t written = 0;
    EXPECT_EQ(stream.write(bytes(1).data(), 1, written), SessionNotOpen);
    // After close the device is no longer advised, so it cannot deliver.
    EXPECT_FALSE(mixer->deliver(bytes(1))); // no longer advised
}

} // namespace
