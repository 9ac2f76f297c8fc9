// The legacy update path against the simulated KZ16 through the driver stand-in: the first
// connection, the command sequences of an update, retries, time-outs and an unplugged unit.
// Time-outs that a test waits for are injected by calling the timer slots, so no test waits
// for one to run out (but the one that shows a stray reply keeps the real timer running).

#include "CommandManager.h"
#include "FIRMWAREUPDATE/UpdateImageBuilder.h"
#include "KZ16/KZ16UsbIds.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "Win32/Thread.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

using namespace std::chrono_literals;
using TestSection = FIRMWAREUPDATE::ImageBuilder::SectionLayout;
using TestSector = FIRMWAREUPDATE::ImageBuilder::SectorLayout;
using Versions = std::vector<std::pair<std::string, std::string>>;

namespace {

// Bounds every wait in the tests. As 10s, Patience.count() is 10, so the QTRY timeouts below get
// 10 × 1000 = 10000 ms.
constexpr auto Patience = 10s;

// Waits that never run out in a test that works; the port and model-name polls are quick.
CommandManager::Timing testTiming() {
    CommandManager::Timing timing;
    // Replies and later stages get a minute, so in a working run none of these timers fires before
    // the test ends.
    timing.replyTimeout = 60s;
    timing.updateModeTimeout = 60s;
    timing.sectorReportTimeout = 60s;
    timing.checksumTimeout = 60s;
    timing.sectorTimeUnit = 600ms;
    // Long enough that the unit has left the bus when it restarts before the port reopens.
    timing.openPortPollInterval = 200ms;
    // 50 tries at 200 ms poll the port for 10 s, the same as Patience.
    timing.openPortTries = 50;
    timing.modelNamePollInterval = 10ms;
    // 1000 tries at 10 ms also give the model-name poll 10 s.
    timing.modelNameTries = 1000;
    timing.replyDelay = 0ms;
    return timing;
}

// Two sectors of 300 bytes in blocks of 256: four blocks.
TestSection section(const std::string& area, std::uint32_t firstId = 0x50) {
    TestSection s;
    s.area = area;
    s.version = "V2.00";
    s.blockSize = 256;
    // A 300-byte sector in 256-byte blocks takes one full block and one of 44 bytes, so each
    // sector has two blocks.
    s.sectors = {TestSector{firstId, 1, 1, 300}, TestSector{firstId + 1, 1, 1, 300}};
    // The seed comes from the first sector id, so a MAIN section (0x50) and a BOOT section (0x10)
    // get different seeds.
    s.seed = static_cast<std::uint8_t>(firstId);
    return s;
}

QByteArray image(const std::vector<TestSection>& sections) {
    // The builder's bytes are copied into the QByteArray that updateFile().load() takes.
    const std::vector<std::uint8_t> bytes = FIRMWAREUPDATE::ImageBuilder::build(sections);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// What a manager reported, and the receiver's answers: it asks for up to `retries` retries.
class Receiver : public QObject {
public:
    explicit Receiver(CommandManager& manager)
        : m_manager(manager) {
        // The command is recorded before onCommand runs, so a hook already sees it counted. For
        // example, count(7) is 2 on the request for the second block.
        connect(&manager, &CommandManager::commandRequest, this, [this](int command) {
            commands.push_back(command);
            if (onCommand) {
                onCommand(command);
            }
        });
        connect(&manager, &CommandManager::commandDone, this,
                [this](bool error, int request, int* result) {
                    done.emplace_back(error, request);
                    if (error && onError) {
                        onError(request);
                    }
                    if (error && retries > 0) {
                        --retries;
                        *result = 1;
                    }
                });
        connect(&manager, &CommandManager::progressValueChanged, this,
                [this](int value) { progress.push_back(value); });
        // Each entry is (area, sector, block) as the manager reports it.
        connect(&manager, &CommandManager::updateDataTransmitted, this,
                [this](int area, int sector, int block) {
                    transmitted.emplace_back(area, sector, block);
                });
    }

    // Needs an exact match of both the error flag and the request number.
    bool reported(bool error, int request) const {
        return std::find(done.begin(), done.end(), std::make_pair(error, request)) != done.end();
    }
    bool anyError() const { return errors() > 0; }
    // Counts only the entries that have the error flag set.
    int errors() const {
        return static_cast<int>(
            std::count_if(done.begin(), done.end(), [](const auto& d) { return d.first; }));
    }
    int count(int command) const {
        return static_cast<int>(std::count(commands.begin(), commands.end(), command));
    }
    // The commands from the last command 2 on, each run of port and model-name polls as one.
    std::vector<int> lastUpdate() const {
        // The reverse search finds the last 2, and base() - 1 turns that into a forward iterator
        // on the same element. For example, {3, 1, 2, 3, 3, 4, 4, 1} gives {2, 3, 4, 1}.
        const auto from = std::find(commands.rbegin(), commands.rend(), 2).base() - 1;
        std::vector<int> sequence;
        for (auto it = from; it != commands.end(); ++it) {
            // Only repeated 3s and 4s collapse. Repeated block requests (7) stay, which is why the
            // expected sequences list 7, 7 for a two-block sector.
            if ((*it == 3 || *it == 4) && !sequence.empty() && sequence.back() == *it) {
                continue;
            }
            sequence.push_back(*it);
        }
        return sequence;
    }

    std::vector<int> commands;
    std::vector<std::pair<bool, int>> done;
    std::vector<int> progress;
    std::vector<std::tuple<int, int, int>> transmitted;
    std::function<void(int)> onCommand;
    std::function<void(int)> onError;
    // Zero means no failed command is retried unless a test raises it.
    int retries = 0;

private:
    CommandManager& m_manager;
};

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the section list and version pairs.
Q_DECLARE_METATYPE(std::vector<TestSection>)
Q_DECLARE_METATYPE(Versions)

class CommandManagerTest : public QObject {
    Q_OBJECT

private:
    void plugUnit() {
        UsbBulkStandIn::DeviceDescription description;
        description.name = "KZ16 legacy";
        description.vendorId = KZ16::KZ16UsbIds::VendorId;
        description.productId = KZ16::KZ16UsbIds::ProductId;
        KZ16::Simulator::SimulatorOptions options;
        // No restart delay, so after a reboot the unit leaves and rejoins the bus at once.
        options.restartDelay = 0ms;
        options.firstUpdateBlock = 1;
        // The sector ids match the ones section() builds: 0x50 and 0x51 for MAIN and SOUNDPAD, and
        // 0x10 and 0x11 for BOOT via section("BOOT", 0x10).
        options.flashAreas = {
            {"MAIN", {0x50, 0x51}}, {"BOOT", {0x10, 0x11}}, {"SOUNDPAD", {0x50, 0x51}}};
        // Only MAIN is installed at first. After updating SOUNDPAD alone, the versions therefore
        // read MAIN V1.00 and SOUNDPAD V2.00.
        options.versions = {{"MAIN", "V1.00"}};
        m_unit =
            std::make_unique<KZ16::Simulator::InProcessKZ16>(*m_endpoint, description, options);
    }

    // The first connection in mode 0: the port opens and the versions are read.
    void connectFirst(CommandManager& manager, Receiver& receiver) {
        // Timer 3's slot is called directly to start the first connection, instead of waiting for
        // that timer.
        manager.slotTimeOut3();
        // The wait also ends on any error, so a failing connection stops at the check below rather
        // than running out Patience.
        QTRY_VERIFY_WITH_TIMEOUT(receiver.reported(false, 1) || receiver.anyError(),
                                 int(Patience.count() * 1000));
        QVERIFY(!receiver.anyError());
    }

    // The unit's device now (a new one after every restart).
    std::shared_ptr<UsbBulkStandIn::InProcessDevice> device() const { return m_unit->device(); }

    // Calls the time-out of timer 1 once the unit has taken the write the last command made.
    void timeOutAfterWrite(CommandManager& manager, std::size_t writes) {
        // Waits until the device has taken `writes` writes, then acts as if timer 1 ran out.
        // Callers clear the writes first, so the count starts at the write that was lost.
        QVERIFY(device()->waitForWrites(writes, Patience));
        manager.slotTimeOut1();
    }

private slots:
    void init() {
        // Every test gets a new driver, endpoint and unit, so no state carries over between tests.
        m_driver = std::make_unique<UsbBulkStandIn::DriverStandIn>();
        QVERIFY(m_driver->isRegistered());
        m_endpoint = std::make_unique<UsbBulkStandIn::InProcessEndpoint>(m_driver->hub());
        plugUnit();
    }
    void cleanup() {
        // The unit goes first and the driver last, the reverse of the order init() builds them in.
        m_unit.reset();
        m_endpoint.reset();
        m_driver.reset();
        // Teardown must leave no Win32 thread running.
        QCOMPARE(Win32::Thread::running().size(), 0u);
    }

    void isMadeByTypeNameWithoutArguments() {
        // newInstance works only through a constructor Qt can call without arguments.
        const std::unique_ptr<QObject> made(CommandManager::staticMetaObject.newInstance());
        QVERIFY(qobject_cast<CommandManager*>(made.get()));
        QVERIFY(static_cast<CommandManager*>(made.get())->driverAvailable());
    }

    void firstConnectionReadsTheVersionsFromAStreamCutAcrossDeliveries() {
        // Replies reach the manager cut into deliveries of these sizes, so versions must be put
        // back together across several reads.
        m_unit->kz16().setPieceSizes({3, 1, 7, 2});
        CommandManager manager(testTiming());
        Receiver receiver(manager);
        connectFirst(manager, receiver);
        // The first connection is one port open (3) followed by the versions request (1).
        QCOMPARE(receiver.commands, (std::vector<int>{3, 1}));
        QCOMPARE(receiver.done, (std::vector<std::pair<bool, int>>{{false, 3}, {false, 1}}));
        QCOMPARE(manager.firmwareVersions(), (Versions{{"MAIN", "V1.00"}}));
        QCOMPARE(manager.lastReply().kind, int(FirmUpdateReply::FirmwareVersions));
        QCOMPARE(manager.mode(), 0);
        QCOMPARE(manager.step(), 0);
    }

    void noUnitFailsTheOpening() {
        m_unit.reset();
        CommandManager::Timing timing = testTiming();
        // Three tries at 1 ms fail quickly, since the unit was removed above.
        timing.openPortPollInterval = 1ms;
        timing.openPortTries = 3;
        CommandManager manager(timing);
        Receiver receiver(manager);
        manager.slotTimeOut3();
        QTRY_VERIFY(receiver.reported(true, 3));
        // One request 3 per try is made before the opening is reported as failed.
        QCOMPARE(receiver.commands, (std::vector<int>{3, 3, 3}));
        QCOMPARE(manager.step(), 0);
    }

    void updateSendsEachAreaSectorBySector_data() {
        QTest::addColumn<std::vector<TestSection>>("sections");
        QTest::addColumn<bool>("complex");
        QTest::addColumn<std::vector<int>>("transfer");
        QTest::addColumn<Versions>("versionsAfterReboot");

        // Each update begins with the update request (2), the port poll (3), the model-name poll
        // (4) and the versions request (1).
        const std::vector<int> head{2, 3, 4, 1};
        const auto join = [&](std::vector<std::vector<int>> parts) {
            std::vector<int> all = head;
            for (const auto& part : parts) {
                all.insert(all.end(), part.begin(), part.end());
            }
            return all;
        };
        // One sector is command 6, a 7 for each of its two blocks, then 8 and 9.
        const std::vector<int> sector{6, 7, 7, 8, 9};
        // For SOUNDPAD the final 9 becomes 13 and 14, the erase and program steps the row name
        // gives.
        const std::vector<int> padSector{6, 7, 7, 8, 13, 14};
        QTest::newRow("main area: erase and program in one")
            << std::vector<TestSection>{section("MAIN")} << false
            << join({{5}, sector, sector, {10}}) << Versions{{"MAIN", "V2.00"}};
        QTest::newRow("soundpad area: erase, then program")
            << std::vector<TestSection>{section("SOUNDPAD")} << false
            << join({{5}, padSector, padSector, {10}})
            << Versions{{"MAIN", "V1.00"}, {"SOUNDPAD", "V2.00"}};
        QTest::newRow("complex metadata: every area in one run")
            << std::vector<TestSection>{section("MAIN"), section("BOOT", 0x10)} << true
            << join({{12, 5}, sector, sector, {10, 5}, sector, sector, {10}})
            << Versions{{"MAIN", "V2.00"}, {"BOOT", "V2.00"}};
    }
    void updateSendsEachAreaSectorBySector() {
        QFETCH(std::vector<TestSection>, sections);
        QFETCH(bool, complex);
        CommandManager manager(testTiming());
        QVERIFY(manager.updateFile().load(image(sections)));
        manager.setComplexMetadata(complex);
        Receiver receiver(manager);
        connectFirst(manager, receiver);

        manager.restartUpdate();
        // Success means command 10 has been reported done and the manager is back at step 0. Any
        // error ends the wait early.
        QTRY_VERIFY_WITH_TIMEOUT((receiver.reported(false, 10) && manager.step() == 0) ||
                                     receiver.anyError(),
                                 int(Patience.count() * 1000));
        QVERIFY(!receiver.anyError());
        QTEST(receiver.lastUpdate(), "transfer");
        QCOMPARE(manager.mode(), 1);
        QCOMPARE(manager.modelName(), QStringLiteral("KZ16"));
        QCOMPARE(manager.lastReply().kind, int(FirmUpdateReply::ChecksumVerified));
        // There are four blocks per section, so two sections give progress 1 through 8.
        const int blocks = 4 * static_cast<int>(sections.size());
        std::vector<int> counted(static_cast<std::size_t>(blocks));
        std::iota(counted.begin(), counted.end(), 1);
        QCOMPARE(receiver.progress, counted);
        QCOMPARE(manager.progressMaximum(), blocks);
        // The area index in these tuples counts from 1, while sector and block count from 0. Entry
        // 3 is (1, 1, 1), the second block of the second sector.
        QCOMPARE(receiver.transmitted.front(), std::make_tuple(1, 0, 0));
        QCOMPARE(receiver.transmitted[3], std::make_tuple(1, 1, 1));

        // The unit runs what it verified once it reboots.
        manager.sendCommand(11);
        // Command 11 reboots the unit. Once it has left update mode and has a device again, it
        // reports what it verified.
        QTRY_VERIFY_WITH_TIMEOUT(!m_unit->kz16().inUpdateMode() && m_unit->device(),
                                 int(Patience.count() * 1000));
        QTEST(m_unit->kz16().versions(), "versionsAfterReboot");
    }

    void aLostBlockIsSentAgain() {
        CommandManager manager(testTiming());
        QVERIFY(manager.updateFile().load(image({section("MAIN")})));
        Receiver receiver(manager);
        connectFirst(manager, receiver);
        bool refused = false;
        // On the second block, one write is refused so that block is lost. The flag makes sure
        // this happens once.
        receiver.onCommand = [&](int command) {
            if (command == 7 && receiver.count(7) == 2 && !refused) {
                refused = true;
                device()->clearWrites();
                device()->refuseWrites(1);
            }
        };
        manager.restartUpdate();
        QTRY_VERIFY_WITH_TIMEOUT(refused, int(Patience.count() * 1000));
        // The lost block's time-out is fired right after the refused write.
        timeOutAfterWrite(manager, 1);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.reported(false, 10) || receiver.anyError(),
                                 int(Patience.count() * 1000));
        QVERIFY(!receiver.anyError());
        QCOMPARE(receiver.lastUpdate(),
                 (std::vector<int>{2, 3, 4, 1, 5, 6, 7, 7, 7, 8, 9, 6, 7, 7, 8, 9, 10}));
        QCOMPARE(receiver.progress.size(), 4u);
    }

    void retriesRunOutAndEndTheRun() {
        CommandManager manager(testTiming());
        QVERIFY(manager.updateFile().load(image({section("MAIN")})));
        Receiver receiver(manager);
        connectFirst(manager, receiver);
        receiver.onCommand = [&](int command) {
            if (command == 6) {
                // Writes are cleared only on the first 6, so the refused writes of the three
                // attempts are counted 1, 2, 3.
                if (receiver.count(6) == 1) {
                    device()->clearWrites();
                }
                device()->refuseWrites(1);
            }
        };
        manager.restartUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.count(6), 1, int(Patience.count() * 1000));
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QCOMPARE(receiver.count(6), attempt);
            // Each time-out fires after that attempt's write. After the third, the manager stops
            // retrying and reports the failure.
            timeOutAfterWrite(manager, std::size_t(attempt));
        }
        QVERIFY(receiver.reported(true, 6));
        QCOMPARE(receiver.count(6), 3);
        QCOMPARE(manager.step(), 0);
        const std::size_t commands = receiver.commands.size();
        // A short wait shows that no further command is requested once the run has ended.
        QTest::qWait(50);
        QCOMPARE(receiver.commands.size(), commands);
    }

    // The time-out of the versions request still runs when a reply of another kind comes in
    // meanwhile.
    void aStrayReplyLeavesTheTimeOutRunning() {
        // A silent unit sends only what the test injects.
        m_unit->kz16().setSilent(true);
        CommandManager::Timing timing = testTiming();
        // Here the real timer is kept, with a short 300 ms limit, so the test need not wait long
        // for it.
        timing.replyTimeout = 300ms;
        CommandManager manager(timing);
        Receiver receiver(manager);
        const std::vector<std::uint8_t> setTargetReply{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70,
                                                       0x03, 0x00, 0x00, 0x00, 0x50, 0xF7};
        receiver.onCommand = [&](int command) {
            if (command == 1) {
                // An unasked reply of another kind arrives once the versions request has gone out.
                m_unit->kz16().sendRaw(setTargetReply);
            }
        };
        manager.slotTimeOut3();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.reported(true, 1), int(Patience.count() * 1000));
        // The stray reply does not complete command 1. Only the timer ends it, as a failure.
        QCOMPARE(receiver.done, (std::vector<std::pair<bool, int>>{{false, 3}, {true, 1}}));
        QCOMPARE(manager.step(), 0);
    }

    // A reply too short for its kind is a failure, not a success with result 0.
    void aReplyCutShortFailsItsCommand() {
        m_unit->kz16().setSilent(true);
        CommandManager manager(testTiming());
        Receiver receiver(manager);
        const std::vector<std::uint8_t> versionsWithoutResult{0xF0, 0x7D, 0x10, 0x3E, 0x14,
                                                              0x00, 0x70, 0x02, 0xF7};
        receiver.onCommand = [&](int command) {
            if (command == 1) {
                m_unit->kz16().sendRaw(versionsWithoutResult);
            }
        };
        manager.slotTimeOut3();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.reported(true, 1) || receiver.reported(false, 1),
                                 int(Patience.count() * 1000));
        QVERIFY(receiver.reported(true, 1));
        QVERIFY(manager.firmwareVersions().empty());
    }

    // The unit leaves the bus in the middle of a sector: the block's retries run out, and the
    // receiver asks to start over once the unit is back (still in update mode). The update
    // request is lost on the old port; the port opens on the replugged unit and the update
    // goes through from its first sector.
    void anUnplugMidSequenceFailsAndARetryStartsOver() {
        CommandManager manager(testTiming());
        QVERIFY(manager.updateFile().load(image({section("MAIN")})));
        Receiver receiver(manager);
        connectFirst(manager, receiver);
        receiver.retries = 1;
        receiver.onCommand = [&](int command) {
            // The unit leaves the bus while the second block of the first sector is pending.
            if (command == 7 && receiver.count(7) == 2) {
                m_unit->kz16().dropOffBus();
            }
        };
        receiver.onError = [&](int request) {
            // The unit rejoins the bus once the block's failure is reported, before the receiver
            // answers with a retry.
            if (request == 7) {
                m_unit->kz16().returnToBus();
            }
        };
        manager.restartUpdate();
        // The count of 7s includes the first block, which went through, so it runs from 2 to 4
        // across the lost attempts.
        for (int attempt = 2; attempt <= 4; ++attempt) {
            // The block, then its two retries, each lost.
            QTRY_COMPARE_WITH_TIMEOUT(receiver.count(7), attempt, int(Patience.count() * 1000));
            manager.slotTimeOut1();
        }
        QVERIFY(receiver.reported(true, 7));

        QTRY_VERIFY_WITH_TIMEOUT(receiver.reported(false, 10) || receiver.errors() > 1,
                                 int(Patience.count() * 1000));
        QCOMPARE(receiver.done.back(), std::make_pair(false, 10));
        // The retry restarts the update, so command 2 is requested twice in all.
        QCOMPARE(receiver.count(2), 2);
        QCOMPARE(receiver.lastUpdate(),
                 (std::vector<int>{2, 3, 4, 1, 5, 6, 7, 7, 8, 9, 6, 7, 7, 8, 9, 10}));
        QCOMPARE(receiver.progress.back(), 4);
        manager.sendCommand(11);
        QTRY_VERIFY_WITH_TIMEOUT(!m_unit->kz16().inUpdateMode() && m_unit->device(),
                                 int(Patience.count() * 1000));
        QCOMPARE(m_unit->kz16().versions(), (Versions{{"MAIN", "V2.00"}}));
    }

private:
    std::unique_ptr<UsbBulkStandIn::DriverStandIn> m_driver;
    // The fields are declared in build order. cleanup() resets them explicitly in reverse.
    std::unique_ptr<UsbBulkStandIn::InProcessEndpoint> m_endpoint;
    std::unique_ptr<KZ16::Simulator::InProcessKZ16> m_unit;
};

// The test runs without a GUI application object. The moc include is needed because
// CommandManagerTest declares Q_OBJECT inside this source file.
QTEST_GUILESS_MAIN(CommandManagerTest)
#include "CommandManagerTest.moc"
