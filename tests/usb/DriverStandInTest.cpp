#include "Com/ComPtr.h"
#include "Com/ComRuntime.h"
#include "RecordingSinks.h"
#include "USBBULK/IUsbBulkDriver.h"
#include "USBBULK/UsbBulkDriverIds.h"
#include "UsbTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using namespace UsbTest;
using Com::ComPtr;
using USBBULK::IUsbBulkDevice;
using USBBULK::IUsbBulkPort;
using USBBULK::IUsbBulkPortObserver;
using USBBULK::DriverResult::Busy;
using USBBULK::DriverResult::DeviceGone;
using UsbBulkStandIn::DeviceRequest;

// Returns deviceName as a std::u16string, so the checks compare it as text against u16 literals.
std::u16string nameOf(const USBBULK::UsbBulkDeviceEntry& entry) {
    return entry.deviceName;
}

// A driver object of the stand-in, made the way its users make it.
class DriverStandInTest : public StandInTest {
protected:
    // Order matters: the base set-up runs first, then the runtime is initialised and the driver is
    // created as an in-process server. A failed ASSERT here stops the test before its body runs.
    void SetUp() override {
        StandInTest::SetUp();
        Com::CoInitialize(nullptr);
        ASSERT_EQ(Com::CoCreateInstance(USBBULK::UsbBulkDriverClassId, nullptr,
                                        Com::CLSCTX_INPROC_SERVER, USBBULK::IID_IUsbBulkDriver,
                                        reinterpret_cast<void**>(driver.put())),
                  Com::S_OK);
    }
    // Reverses SetUp: the driver reference is dropped before CoUninitialize, and only then is the
    // base fixture torn down.
    void TearDown() override {
        driver.reset();
        Com::CoUninitialize();
        StandInTest::TearDown();
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT only works in functions returning
    // void. On failure the list is returned as it stands.
    USBBULK::UsbBulkDeviceList list() {
        USBBULK::UsbBulkDeviceList devices;
        EXPECT_EQ(driver->getDeviceList(&devices), Com::S_OK);
        return devices;
    }
    // Records a failing status and still returns whatever the call left in the pointer.
    ComPtr<IUsbBulkDevice> open(std::uint32_t index) {
        ComPtr<IUsbBulkDevice> device;
        EXPECT_EQ(driver->openDevice(index, device.put()), Com::S_OK);
        return device;
    }
    ComPtr<IUsbBulkPort> openPort(IUsbBulkDevice& device, std::uint32_t index = 0) {
        ComPtr<IUsbBulkPort> port;
        EXPECT_EQ(device.openPort(index, port.put()), Com::S_OK);
        return port;
    }

    ComPtr<USBBULK::IUsbBulkDriver> driver;
};

// With nothing plugged the list is empty, so index 0 is already out of range.
TEST_F(DriverStandInTest, ListsNothingWithoutDevices) {
    EXPECT_EQ(list().count, 0u);
    ComPtr<IUsbBulkDevice> device;
    EXPECT_EQ(driver->openDevice(0, device.put()), Com::E_INVALIDARG);
}

// One device is plugged through the endpoint with its own description, so text2 can be set. The
// other is plugged through the fixture helper. Entries come back in plug order. The non-ASCII
// text2 checks the conversion to UTF-16, and the second entry, which has no text2, reports
// text2Present as 0.
TEST_F(DriverStandInTest, ListsDevicesInTheEntryLayout) {
    auto description = UsbTest::description("KZ16 Mixer #1");
    description.text2 = "Ünit";
    ASSERT_TRUE(endpoint.plug(description));
    ASSERT_TRUE(plug("KZ16 Mixer #2"));

    const auto devices = list();
    ASSERT_EQ(devices.count, 2u);
    const auto& first = devices.entries[0];
    EXPECT_EQ(first.vendorId, VendorId);
    EXPECT_EQ(first.productId, ProductId);
    EXPECT_EQ(first.entryWord, 0x0102);
    EXPECT_EQ(first.deviceNamePresent, 1);
    EXPECT_EQ(nameOf(first), u"KZ16 Mixer #1");
    EXPECT_EQ(first.text1Present, 1);
    EXPECT_EQ(std::u16string(first.text1), u"KZ16");
    EXPECT_EQ(first.text2Present, 1);
    EXPECT_EQ(std::u16string(first.text2), u"Ünit");
    EXPECT_EQ(nameOf(devices.entries[1]), u"KZ16 Mixer #2");
    EXPECT_EQ(devices.entries[1].text2Present, 0);
}

TEST_F(DriverStandInTest, RefusesDescriptionsThatBreakTheEntryRules) {
    const std::string tooLong(256, 'a');
    struct Case {
        std::string name;
        std::string text1;
        std::uint32_t ports;
    };
    // Each refused case breaks one rule: an empty name, a name that is not accepted text, a name
    // with an embedded NUL, a 256-byte name, a text1 that is not accepted text, 0 ports or 9
    // ports.
    const Case refused[] = {
        {"", "", 1},      {"bad \xC3", "", 1},       {std::string("nul\0name", 8), "", 1},
        {tooLong, "", 1}, {"ok", "\xED\xA0\x80", 1}, {"ok", "", 0},
        {"ok", "", 9},
    };
    for (const Case& c : refused) {
        auto device = description(c.name, c.ports);
        device.text1 = c.text1;
        EXPECT_FALSE(endpoint.plug(device)) << c.name;
    }
    // The accepted edges: a 255-byte name and 8 ports are taken. Together with the refusals above,
    // this puts the limits at 1 to 255 name bytes and 1 to 8 ports.
    EXPECT_TRUE(plug(std::string(255, 'a'), 8));
    // Only this last plug reached the list; none of the refused descriptions did.
    EXPECT_EQ(list().count, 1u);
}

TEST_F(DriverStandInTest, KeepsIdentitiesWhilePluggedAndNeverReusesThem) {
    const auto mixer = plug("KZ16", 2);
    const auto device = open(0);
    // Opening the same index twice yields the same object. The same port index yields the same
    // port, and different port indices yield different ports.
    EXPECT_EQ(open(0).get(), device.get());
    EXPECT_EQ(openPort(*device, 1).get(), openPort(*device, 1).get());
    EXPECT_NE(openPort(*device, 0).get(), openPort(*device, 1).get());
    ComPtr<IUsbBulkPort> none;
    // A device plugged with 2 ports takes indices 0 and 1 only.
    EXPECT_EQ(device->openPort(2, none.put()), Com::E_INVALIDARG);

    // The ComPtr still holds the old device alive, so a new device cannot reuse its address. The
    // inequality below therefore proves a fresh object.
    const IUsbBulkDevice* const before = device.get();
    mixer->unplug();
    std::uint32_t ports = 0;
    // The old object stays callable after unplug, but its calls report DeviceGone.
    EXPECT_EQ(device->getPortCount(&ports), DeviceGone);
    EXPECT_EQ(device->openPort(0, none.put()), DeviceGone);
    ASSERT_TRUE(plug("KZ16"));
    EXPECT_NE(open(0).get(), before);
}

TEST_F(DriverStandInTest, TellsSinksOnItsOwnThreadNeverFromInsideACall) {
    const auto listSink = make<ListSink>();
    ASSERT_EQ(driver->advise(1, listSink.get()), Com::S_OK);
    const auto mixer = plug("KZ16");
    const auto device = open(0);
    const auto port = openPort(*device);
    const auto deviceSink = make<DeviceSink>();
    const auto portSink = make<PortSink>();
    ASSERT_EQ(device->advise(1, deviceSink.get()), Com::S_OK);
    ASSERT_EQ(port->advise(IUsbBulkPortObserver::AllEvents, portSink.get()), Com::S_OK);

    const std::uint8_t data[] = {1, 2, 3};
    // Write mode 1 is given portSink as its argument; the completion event must hand this pointer
    // back.
    ASSERT_EQ(port->write(1, sizeof data, data, portSink.get()), Com::S_OK);
    ASSERT_TRUE(mixer->deliver(bytes(5)));
    mixer->unplug();

    // Port events arrive in a fixed order: write completion, received data, then the port event
    // caused by the unplug.
    ASSERT_TRUE(listSink->waitFor(2));
    ASSERT_TRUE(deviceSink->waitFor(1));
    ASSERT_TRUE(portSink->waitFor(3));
    const auto portEvents = portSink->events();
    EXPECT_EQ(portEvents[0].event, IUsbBulkPortObserver::WriteCompleted);
    // Mode 1 completes without a data record, yet the argument pointer still comes back unchanged.
    EXPECT_FALSE(portEvents[0].hadRecord);
    EXPECT_EQ(portEvents[0].argument, portSink.get());
    EXPECT_EQ(portEvents[1].event, IUsbBulkPortObserver::DataReceived);
    EXPECT_EQ(portEvents[1].bytes, bytes(5));
    EXPECT_EQ(portEvents[2].event, IUsbBulkPortObserver::PortEvent);
    EXPECT_EQ(deviceSink->events()[0].event, USBBULK::IUsbBulkDevObserver::DeviceRemoved);
    EXPECT_EQ(listSink->events()[1].event, USBBULK::IUsbBulkObserver::DeviceListChanged);

    // Every callback came from one thread that is not the test thread, so no sink ran inside a
    // driver call made by the test.
    const auto driverThread = listSink->events()[0].thread;
    EXPECT_NE(driverThread, std::this_thread::get_id());
    for (const auto& event : portEvents) {
        EXPECT_EQ(event.thread, driverThread);
    }
    EXPECT_EQ(deviceSink->events()[0].thread, driverThread);
    EXPECT_EQ(device->advise(0, deviceSink.get()), Com::S_OK);
    EXPECT_EQ(port->advise(0, portSink.get()), Com::S_OK);
    EXPECT_EQ(driver->advise(0, listSink.get()), Com::S_OK);
    // A second unadvise of the same sink finds no connection.
    EXPECT_EQ(driver->advise(0, listSink.get()), Com::CONNECT_E_NOCONNECTION);
}

TEST_F(DriverStandInTest, TellsEachPortSinkOnlyTheEventsOfItsMask) {
    const auto mixer = plug("KZ16");
    const auto port = openPort(*open(0));
    const auto data = make<PortSink>();
    const auto closed = make<PortSink>();
    ASSERT_EQ(port->advise(IUsbBulkPortObserver::DataReceived, data.get()), Com::S_OK);
    ASSERT_EQ(port->advise(IUsbBulkPortObserver::PortEvent, closed.get()), Com::S_OK);
    // The data sink keeps its DataReceived registration after this refused call, as the later
    // checks show.
    EXPECT_EQ(port->advise(8, data.get()), Com::E_INVALIDARG);

    ASSERT_TRUE(mixer->deliver(bytes(2)));
    mixer->unplug();
    ASSERT_TRUE(closed->waitFor(1));
    ASSERT_TRUE(data->waitFor(1));
    // The exact counts of one show that each mask kept out the other sink's kind of event.
    EXPECT_EQ(data->events().size(), 1u);
    EXPECT_EQ(data->events()[0].event, IUsbBulkPortObserver::DataReceived);
    EXPECT_EQ(closed->events().size(), 1u);
    EXPECT_EQ(closed->events()[0].event, IUsbBulkPortObserver::PortEvent);
    port->advise(0, data.get());
    port->advise(0, closed.get());
}

TEST_F(DriverStandInTest, WritesInThreeModes) {
    const auto mixer = plug("KZ16");
    const auto port = openPort(*open(0));
    const auto sink = make<PortSink>();
    ASSERT_EQ(port->advise(IUsbBulkPortObserver::AllEvents, sink.get()), Com::S_OK);
    const std::uint8_t data[] = {0xF0, 0x7D, 0xF7};
    int argument = 0;

    // Modes 1 and 2 finish at once, while mode 3 answers E_PENDING and reports completion later.
    EXPECT_EQ(port->write(2, sizeof data, data, nullptr), Com::S_OK);
    EXPECT_EQ(port->write(1, sizeof data, data, nullptr), Com::S_OK);
    EXPECT_EQ(port->write(3, sizeof data, data, &argument), Com::E_PENDING);
    // Modes outside 1 to 3, a zero length and a null buffer are all refused before anything
    // reaches the device.
    for (const std::uint32_t mode : {0u, 4u}) {
        EXPECT_EQ(port->write(mode, sizeof data, data, nullptr), Com::E_INVALIDARG);
    }
    EXPECT_EQ(port->write(2, 0, data, nullptr), Com::E_INVALIDARG);
    EXPECT_EQ(port->write(2, 1, nullptr, nullptr), Com::E_POINTER);

    ASSERT_TRUE(sink->waitFor(2));
    const auto events = sink->events();
    ASSERT_EQ(events.size(), 2u); // mode 2 completes silently
    EXPECT_FALSE(events[0].hadRecord);
    EXPECT_TRUE(events[1].hadRecord);
    // The record points at the caller's own buffer, not a copy, so that buffer must outlive a mode
    // 3 write.
    EXPECT_EQ(events[1].recordBytes, data);
    EXPECT_EQ(events[1].argument, &argument);
    // Exactly the three accepted calls reached the device, each with the bytes unchanged.
    ASSERT_EQ(mixer->writes().size(), 3u);
    for (const auto& write : mixer->writes()) {
        EXPECT_EQ(write.bytes, std::vector<std::uint8_t>(data, data + 3));
    }
    port->advise(0, sink.get());
}

TEST_F(DriverStandInTest, RefusesWritesAndRequestsOnDemand) {
    const auto mixer = plug("KZ16");
    // failNext makes the device refuse the next request of that kind; the call after it succeeds.
    mixer->failNext(DeviceRequest::OpenDevice);
    ComPtr<IUsbBulkDevice> device;
    EXPECT_EQ(driver->openDevice(0, device.put()), Com::E_FAIL);
    device = open(0);

    mixer->failNext(DeviceRequest::AdviseDevice);
    const auto deviceSink = make<DeviceSink>();
    EXPECT_EQ(device->advise(1, deviceSink.get()), Com::E_FAIL);
    EXPECT_EQ(device->advise(1, deviceSink.get()), Com::S_OK);

    // With a count of 2, the next two OpenPort requests fail and the third one succeeds.
    mixer->failNext(DeviceRequest::OpenPort, 2);
    ComPtr<IUsbBulkPort> port;
    EXPECT_EQ(device->openPort(0, port.put()), Com::E_FAIL);
    EXPECT_EQ(device->openPort(0, port.put()), Com::E_FAIL);
    port = openPort(*device);

    mixer->failNext(DeviceRequest::AdvisePort);
    const auto portSink = make<PortSink>();
    EXPECT_EQ(port->advise(1, portSink.get()), Com::E_FAIL);
    // After a refused port advise the device has no sink for the port, so deliver reports false.
    // Once the advise succeeds, deliver gets through.
    EXPECT_FALSE(mixer->deliver(bytes(1)));
    EXPECT_EQ(port->advise(1, portSink.get()), Com::S_OK);
    EXPECT_TRUE(mixer->deliver(bytes(1)));

    const std::uint8_t data[] = {7};
    // Refused writes come back Busy but are still logged, so writes() lists all three attempts
    // with their accepted flag.
    mixer->refuseWrites(2);
    EXPECT_EQ(port->write(2, 1, data, nullptr), Busy);
    EXPECT_EQ(port->write(2, 1, data, nullptr), Busy);
    EXPECT_EQ(port->write(2, 1, data, nullptr), Com::S_OK);
    const auto writes = mixer->writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_FALSE(writes[0].accepted);
    EXPECT_FALSE(writes[1].accepted);
    EXPECT_TRUE(writes[2].accepted);

    mixer->unplug();
    // After unplug, writes and advises with a mask answer DeviceGone. Unadvising with mask 0 still
    // succeeds, so sinks can be released after the device has gone.
    EXPECT_EQ(port->write(2, 1, data, nullptr), DeviceGone);
    EXPECT_EQ(port->advise(1, portSink.get()), DeviceGone);
    EXPECT_EQ(port->advise(0, portSink.get()), Com::S_OK);
    EXPECT_EQ(device->advise(0, deviceSink.get()), Com::S_OK);
}

TEST_F(DriverStandInTest, DeliversBytesInTheChosenPieces) {
    const auto mixer = plug("KZ16");
    const auto port = openPort(*open(0));
    const auto sink = make<PortSink>();
    ASSERT_EQ(port->advise(IUsbBulkPortObserver::DataReceived, sink.get()), Com::S_OK);
    // 10 bytes cut at 4 arrive as three events of 4, 4 and 2 bytes, in order.
    ASSERT_TRUE(mixer->deliverInPieces(bytes(10), 4));
    ASSERT_TRUE(sink->waitFor(3));
    const auto events = sink->events();
    EXPECT_EQ(events[0].bytes, bytes(4));
    EXPECT_EQ(events[1].bytes, bytes(4, 4));
    EXPECT_EQ(events[2].bytes, bytes(2, 8));
    // An empty delivery is refused.
    EXPECT_FALSE(mixer->deliver({}));
    EXPECT_FALSE(mixer->deliverInPieces(bytes(1), 1, 1)); // no port 1
    port->advise(0, sink.get());
}

TEST_F(DriverStandInTest, LetsCallbacksCallTheDriver) {
    plug("KZ16");
    const auto sink = make<ListSink>();
    std::atomic<std::uint32_t> seen{0};
    // The reaction runs inside the list callback and calls back into the driver. If the driver
    // held a lock across callbacks, this would hang and waitFor would time out.
    sink->reaction = [&] {
        USBBULK::UsbBulkDeviceList devices;
        driver->getDeviceList(&devices);
        ComPtr<IUsbBulkDevice> device;
        // Index 0 is the device plugged before the advise, so the expected port count is 1, not
        // the second device's 3.
        if (devices.count > 0 && Com::SUCCEEDED(driver->openDevice(0, device.put()))) {
            std::uint32_t ports = 0;
            device->getPortCount(&ports);
            seen = ports;
        }
    };
    ASSERT_EQ(driver->advise(1, sink.get()), Com::S_OK);
    plug("KZ16 second", 3);
    ASSERT_TRUE(sink->waitFor(1));
    EXPECT_EQ(seen, 1u);
    driver->advise(0, sink.get());
}

TEST_F(DriverStandInTest, UnadviseWaitsForARunningCallback) {
    const auto mixer = plug("KZ16");
    const auto port = openPort(*open(0));
    const auto sink = make<PortSink>();
    std::atomic<bool> entered{false}, release{false}, ended{false};
    // Parks the callback thread until release is set, marking when the callback starts and ends.
    sink->reaction = [&] {
        entered = true;
        while (!release) {
            std::this_thread::yield();
        }
        ended = true;
    };
    ASSERT_EQ(port->advise(IUsbBulkPortObserver::DataReceived, sink.get()), Com::S_OK);
    ASSERT_TRUE(mixer->deliver(bytes(1)));
    ASSERT_TRUE(eventually([&] { return entered.load(); }));

    std::atomic<bool> returned{false}, endedBeforeReturn{false};
    // The unadvise runs on its own thread because it is expected to block until the parked
    // callback returns.
    std::thread unadvising([&] {
        port->advise(0, sink.get());
        endedBeforeReturn = ended.load();
        returned = true;
    });
    // Once a later frame finds no sink, the unadvise has taken the sink off the port and
    // waits for the callback.
    EXPECT_TRUE(eventually([&] { return !mixer->deliver(bytes(1)); }));
    // Checked while the callback is still parked, so the unadvise must not have returned yet.
    EXPECT_FALSE(returned);
    release = true;
    unadvising.join();
    // ended was already true when advise(0) returned, which proves the unadvise waited for the
    // callback.
    EXPECT_TRUE(endedBeforeReturn);
}

TEST(DriverStandInRegistrationTest, DriverObjectsOutliveTheRegistration) {
    Com::CoInitialize(nullptr);
    auto standIn = std::make_unique<UsbBulkStandIn::DriverStandIn>();
    UsbBulkStandIn::InProcessEndpoint endpoint(standIn->hub());
    ASSERT_TRUE(endpoint.plug(description("KZ16")));
    ComPtr<USBBULK::IUsbBulkDriver> driver;
    ASSERT_EQ(Com::CoCreateInstance(USBBULK::UsbBulkDriverClassId, nullptr,
                                    Com::CLSCTX_INPROC_SERVER, USBBULK::IID_IUsbBulkDriver,
                                    reinterpret_cast<void**>(driver.put())),
              Com::S_OK);
    EXPECT_FALSE(UsbBulkStandIn::DriverStandIn().isRegistered());

    standIn.reset();
    void* object = nullptr;
    EXPECT_EQ(Com::CoCreateInstance(USBBULK::UsbBulkDriverClassId, nullptr,
                                    Com::CLSCTX_INPROC_SERVER, USBBULK::IID_IUsbBulkDriver,
                                    &object),
              Com::REGDB_E_CLASSNOTREG);
    USBBULK::UsbBulkDeviceList devices;
    ASSERT_EQ(driver->getDeviceList(&devices), Com::S_OK);
    EXPECT_EQ(devices.count, 1u);
    // The driver is released before CoUninitialize.
    driver.reset();
    Com::CoUninitialize();
}

} // namespace
