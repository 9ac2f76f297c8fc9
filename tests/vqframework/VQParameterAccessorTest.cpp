/*
 * Tests VQParameterAccessor against the parameter database of the virtual KZ16 device, which init
 * builds afresh for each test function and data row. An accessor keyed by device ID and parameter
 * ID reads and writes through a shared implementation in three forms, Index, Text and Value, with
 * fineMode choosing fine or coarse steps. Writes that do not map change nothing, steps clamp to
 * the range, and keys without an implementation answer empty values. A write notifies every
 * accessor of the same parameter number across instances, filtered by channel and notification. A
 * write from another thread is queued to the GUI thread, and handlers may create or destroy
 * accessors while being told.
 */
#include "SignalLog.h"
#include "StandInEnvironment.h"

#include "VQ/VQParamID.h"
#include "VQ/VQParameterAccessor.h"
#include "VQ/VQParameterAccessorAbstractImpl.h"

#include "KZ16/KZ16VirtualDevice.h"
#include "Tavo/ParameterAddress.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>
#include <thread>

namespace {

// Default device for accessor(); it is also the registry ID that database() looks up.
const QString virtualID = QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);

// Parameter numbers and instances of a few rows, as the device's database addresses them.
constexpr Tavo::ParameterAddress mic1Level{2, 0};

// Heap-allocated so tests can destroy accessors during a notification; the device is set before
// the parameter.
std::unique_ptr<VQParameterAccessor> accessor(VQParamID::ID id,
                                              const QString& deviceID = virtualID) {
    auto made = std::make_unique<VQParameterAccessor>();
    made->setDeviceID(deviceID);
    made->setParamID(id);
    return made;
}

} // namespace

Q_DECLARE_METATYPE(VQParamID::ID)
Q_DECLARE_METATYPE(VQParameterAccessor::ExpressionType)

class VQParameterAccessorTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_environment.emplace(); }
    void cleanup() {
        // Implementations release their device from the event loop.
        QCoreApplication::sendPostedEvents();
        // Reset after the flush, so the next test starts from the database's initial values.
        m_environment.reset();
    }

    void readsWhatItWrote_data();
    void readsWhatItWrote();
    void writesNothingForValuesThatDoNotMap_data();
    void writesNothingForValuesThatDoNotMap();
    void readsTheRangeInEveryForm();
    void stepsWithinTheRange();
    void keysWithoutImplementationAnswerDefaults_data();
    void keysWithoutImplementationAnswerDefaults();
    void settersEmitInOrder();
    void everyInstanceOfAParameterNumberHearsAChange();
    void changesReachOnlyChannelZeroWithNotificationOn();
    void aChangeOnAnotherThreadArrivesOnTheGuiThread();
    void handlersMayCreateAndDestroyAccessors();
    void aHandlerMayDestroyTheAccessorThatTellsIt();

private:
    // Valid only between init and cleanup, while m_environment holds the registry; the
    // cross-thread test calls it from a plain std::thread.
    static KZ16::KZ16ParameterDB& database() {
        return Tavo::device_pointer_cast<KZ16::KZ16VirtualDevice>(
                   StandInEnvironment::registry().findDevice(KZ16::KZ16VirtualDevice::DeviceId))
            ->db();
    }

    // Optional so init can build a fresh one and cleanup can destroy it around each test.
    std::optional<StandInEnvironment> m_environment;
};

void VQParameterAccessorTest::readsWhatItWrote_data() {
    QTest::addColumn<VQParamID::ID>("id");
    QTest::addColumn<VQParameterAccessor::ExpressionType>("type");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("fineMode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");

    using A = VQParameterAccessor;
    const QVariant none;
    // On/off: the database holds the index of "Off" / "On".
    QTest::newRow("on/off by index") << VQParamID::MIC1_MUTE_ONF << A::Index << QVariant(1) << true
                                     << 1 << "On" << QVariant("On");
    QTest::newRow("on/off by text") << VQParamID::MIC1_MUTE_ONF << A::Text << QVariant("On") << true
                                    << 1 << "On" << QVariant("On");
    QTest::newRow("on/off by value") << VQParamID::MIC1_MUTE_ONF << A::Value << QVariant("On")
                                     << true << 1 << "On" << QVariant("On");
    // Pan: the database holds the position -63 ... 63 itself.
    QTest::newRow("pan by value") << VQParamID::MIC1_PAN << A::Value << QVariant(10) << true << 73
                                  << "R10" << QVariant(10);
    QTest::newRow("pan by index") << VQParamID::MIC1_PAN << A::Index << QVariant(56) << true << 56
                                  << "L7" << QVariant(-7);
    QTest::newRow("pan by text") << VQParamID::MIC1_PAN << A::Text << QVariant("L7") << true << 56
                                 << "L7" << QVariant(-7);
    // 70 is past the right end, so it lands on 63, index 126.
    QTest::newRow("pan snapped to its end")
        << VQParamID::MIC1_PAN << A::Value << QVariant(70) << true << 126 << "R63" << QVariant(63);
    // The second instance uses the same table: "C" is 0, index 63.
    QTest::newRow("pan of a second instance")
        << VQParamID::MIC2_PAN << A::Text << QVariant("C") << true << 63 << "C" << QVariant(0);
    // Fader level: the database holds the index into the dB table.
    QTest::newRow("level by index") << VQParamID::MIC1_LEVEL << A::Index << QVariant(127) << true
                                    << 127 << "10.00" << QVariant(10.0f);
    // -96 dB is index 1, the lowest finite entry; index 0 reads "-∞" in readsTheRangeInEveryForm.
    QTest::newRow("level by value") << VQParamID::MIC1_LEVEL << A::Value << QVariant(-96.0) << true
                                    << 1 << "-96.00" << QVariant(-96.0f);
    // -3.3 is not a table entry, so it snaps to index 56, -3.48.
    QTest::newRow("level by text, snapped") << VQParamID::MIC1_LEVEL << A::Text << QVariant("-3.3")
                                            << true << 56 << "-3.48" << QVariant(-3.48f);
    // Echo delay time: the value in tenths of a ms, coarse steps of 1 ms.
    QTest::newRow("delay time fine") << VQParamID::MIC1_ECHO_DLY_TIME << A::Value << QVariant(1234)
                                     << true << 1233 << "123.4ms" << QVariant(1234);
    // Coarse rounds to whole ms: 1234 becomes 1230, index 1229.
    QTest::newRow("delay time coarse")
        << VQParamID::MIC1_ECHO_DLY_TIME << A::Value << QVariant(1234) << false << 1229 << "123.0ms"
        << QVariant(1230);
    // Index 1236 is value 1237, which the coarse grid rounds to 1240, index 1239.
    QTest::newRow("delay time coarse by index")
        << VQParamID::MIC1_ECHO_DLY_TIME << A::Index << QVariant(1236) << false << 1239 << "124.0ms"
        << QVariant(1240);
    // A name: the text itself, no table.
    QTest::newRow("name by text") << VQParamID::SNDPD1_NAME_STR << A::Text << QVariant("Vocal")
                                  << true << -1 << "Vocal" << QVariant("Vocal");
    QTest::newRow("name by value") << VQParamID::SNDPD1_NAME_STR << A::Value << QVariant("Kick")
                                   << true << -1 << "Kick" << QVariant("Kick");
    // The name keeps its first 64 characters; the index stays -1 because a name has no table.
    QTest::newRow("name cut to its length")
        << VQParamID::SNDPD1_NAME_STR << A::Text << QVariant(QString(2000, u'x')) << true << -1
        << QString(64, u'x') << QVariant(QString(64, u'x'));
    // A number without expression: the integer, its decimal text, no value.
    QTest::newRow("no expression by index")
        << VQParamID::SNDPD1_STATUS << A::Index << QVariant(3) << true << 3 << "3" << none;
    // "2.5" rounds up to 3.
    QTest::newRow("no expression by text, rounded")
        << VQParamID::SNDPD1_STATUS << A::Text << QVariant("2.5") << true << 3 << "3" << none;
    QTest::newRow("no expression, unsigned stops at 0")
        << VQParamID::SNDPD1_STATUS << A::Text << QVariant("-3") << true << 0 << "0" << none;
}

void VQParameterAccessorTest::readsWhatItWrote() {
    QFETCH(VQParamID::ID, id);
    QFETCH(VQParameterAccessor::ExpressionType, type);
    QFETCH(QVariant, written);
    QFETCH(bool, fineMode);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QVariant, value);

    const auto parameter = accessor(id);
    if (id == VQParamID::SNDPD1_STATUS) {
        parameter->setCurrent(5); // away from the result
    }
    parameter->setCurrent(written, type, fineMode);

    // Each form is read back from the same stored value.
    QCOMPARE(parameter->current(VQParameterAccessor::Index), QVariant(index));
    QCOMPARE(parameter->current(VQParameterAccessor::Text), QVariant(text));
    QCOMPARE(parameter->current(VQParameterAccessor::Value), value);
    // ExpressionTypeMax is not a form, so it reads as invalid.
    QCOMPARE(parameter->current(VQParameterAccessor::ExpressionTypeMax), QVariant());
    // Another accessor of the same key reads the same.
    QCOMPARE(accessor(id)->current(VQParameterAccessor::Text), QVariant(text));
}

void VQParameterAccessorTest::writesNothingForValuesThatDoNotMap_data() {
    QTest::addColumn<VQParamID::ID>("id");
    QTest::addColumn<QString>("start");
    QTest::addColumn<VQParameterAccessor::ExpressionType>("type");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("fineMode");

    using A = VQParameterAccessor;
    const auto level = VQParamID::MIC1_LEVEL;
    QTest::newRow("index that is no number")
        << level << "-6.09" << A::Index << QVariant("abc") << true;
    // 500 lies beyond the level table's last index, 127.
    QTest::newRow("coarse index outside the table")
        << level << "-6.09" << A::Index << QVariant(500) << false;
    QTest::newRow("negative coarse index") << level << "-6.09" << A::Index << QVariant(-1) << false;
    QTest::newRow("value that is no number")
        << level << "-6.09" << A::Value << QVariant("abc") << true;
    QTest::newRow("unknown form") << level << "-6.09" << A::ExpressionTypeMax << QVariant(3)
                                  << true;
    QTest::newRow("text the expression cannot read")
        << VQParamID::MIC1_PAN << "R10" << A::Text << QVariant("middle") << true;
    QTest::newRow("text that is no number")
        << VQParamID::SNDPD1_STATUS << "4" << A::Text << QVariant("abc") << true;
    // A parameter without a table has no value to map from, even though its index and text forms
    // work.
    QTest::newRow("value of a parameter without table")
        << VQParamID::SNDPD1_STATUS << "4" << A::Value << QVariant(2) << true;
    QTest::newRow("index of a name")
        << VQParamID::SNDPD1_NAME_STR << "Snare" << A::Index << QVariant(1) << true;
    // Writing a name by value succeeds in fine mode ("name by value") but not in coarse mode.
    QTest::newRow("coarse value of a name")
        << VQParamID::SNDPD1_NAME_STR << "Snare" << A::Value << QVariant("Kick") << false;
}

void VQParameterAccessorTest::writesNothingForValuesThatDoNotMap() {
    QFETCH(VQParamID::ID, id);
    QFETCH(QString, start);
    QFETCH(VQParameterAccessor::ExpressionType, type);
    QFETCH(QVariant, written);
    QFETCH(bool, fineMode);

    const auto parameter = accessor(id);
    // Each row first writes a known text and confirms it, so the unchanged text below shows the
    // bad write was dropped.
    parameter->setCurrent(start, VQParameterAccessor::Text);
    QCOMPARE(parameter->current(VQParameterAccessor::Text), QVariant(start));
    // A dropped write must also not report a change.
    QSignalSpy changed(parameter.get(), &VQParameterAccessor::currentChanged);

    parameter->setCurrent(written, type, fineMode);

    QCOMPARE(parameter->current(VQParameterAccessor::Text), QVariant(start));
    QCOMPARE(changed.count(), 0);
}

void VQParameterAccessorTest::readsTheRangeInEveryForm() {
    const auto level = accessor(VQParamID::MIC1_LEVEL);
    // The range is given in Index form by default: 0 to 127 for the level table.
    QCOMPARE(level->minimum(), QVariant(0));
    QCOMPARE(level->maximum(), QVariant(127));
    QCOMPARE(level->maximum(VQParameterAccessor::Text), QVariant("10.00"));
    QCOMPARE(level->minimum(VQParameterAccessor::Text), QVariant(QString::fromUtf8("-∞")));

    const auto pan = accessor(VQParamID::MIC1_PAN);
    QCOMPARE(pan->minimum(VQParameterAccessor::Value), QVariant(-63));
    // 126 = 63 + 63, matching "pan snapped to its end".
    QCOMPARE(pan->maximum(VQParameterAccessor::Index), QVariant(126));
    QCOMPARE(pan->initial(VQParameterAccessor::Text), QVariant("C"));

    const auto delay = accessor(VQParamID::MIC1_ECHO_DLY_TIME);
    // 2400 tenths is 240.0 ms.
    QCOMPARE(delay->initial(VQParameterAccessor::Value), QVariant(2400u));
    QCOMPARE(delay->initial(VQParameterAccessor::Text), QVariant("240.0ms"));
}

void VQParameterAccessorTest::stepsWithinTheRange() {
    const auto level = accessor(VQParamID::MIC1_LEVEL);
    // Steps clamp rather than wrap: 126 + 5 stops at 127.
    level->setCurrent(126);
    level->incDec(5);
    QCOMPARE(level->current(), QVariant(127));
    // Already at the end: the same value, no change reported.
    QSignalSpy changed(level.get(), &VQParameterAccessor::currentChanged);
    level->incDec(1);
    QCOMPARE(changed.count(), 0);
    // Stepping far below the range stops at index 0.
    level->incDec(-1000);
    QCOMPARE(level->current(), QVariant(0));
    // A coarse step on the level moves one index: 0 + 3 = 3.
    level->incDec(3, false);
    QCOMPARE(level->current(), QVariant(3));

    const auto delay = accessor(VQParamID::MIC1_ECHO_DLY_TIME);
    delay->setCurrent(1234, VQParameterAccessor::Value);
    delay->incDec(1);
    // A fine step is one tenth: 1234 + 1 = 1235.
    QCOMPARE(delay->current(VQParameterAccessor::Value), QVariant(1235u));
    delay->incDec(1, false);
    // Coarse steps move on the 1 ms grid: one step up from 1235 gives 1250, not 1245, and two
    // steps down from 1250 give 1230.
    QCOMPARE(delay->current(VQParameterAccessor::Value), QVariant(1250u));
    delay->incDec(-2, false);
    QCOMPARE(delay->current(VQParameterAccessor::Value), QVariant(1230u));

    // A name has no steps.
    const auto name = accessor(VQParamID::SNDPD1_NAME_STR);
    name->setCurrent("Vocal", VQParameterAccessor::Text);
    name->incDec(1);
    QCOMPARE(name->current(VQParameterAccessor::Text), QVariant("Vocal"));
}

void VQParameterAccessorTest::keysWithoutImplementationAnswerDefaults_data() {
    QTest::addColumn<QString>("deviceID");
    QTest::addColumn<VQParamID::ID>("id");

    QTest::newRow("no device") << QString() << VQParamID::MIC1_LEVEL;
    QTest::newRow("unknown device") << "no-such-device" << VQParamID::MIC1_LEVEL;
    QTest::newRow("device of another type") << "foreign" << VQParamID::MIC1_LEVEL;
    QTest::newRow("invalid id") << virtualID << VQParamID::InvalidID;
    QTest::newRow("number of ids") << virtualID << VQParamID::NumberOfIDs;
    QTest::newRow("id beyond the table") << virtualID << static_cast<VQParamID::ID>(500);
    QTest::newRow("negative id") << virtualID << static_cast<VQParamID::ID>(-7);
}

void VQParameterAccessorTest::keysWithoutImplementationAnswerDefaults() {
    QFETCH(QString, deviceID);
    QFETCH(VQParamID::ID, id);
    // The environment is fresh for every row, so each registry sees this registration only once.
    StandInEnvironment::registry().registerDevice<ForeignDevice>("foreign");

    const auto parameter = accessor(id, deviceID);
    // None of these keys has an implementation: an empty or unknown device, a device of another
    // type, or an ID outside the table.
    QVERIFY(!VQParameterAccessor::sharedImpl(deviceID, id));
    QVERIFY(!parameter->available());
    QCOMPARE(parameter->channelMax(), 0);
    for (const auto type :
         {VQParameterAccessor::Index, VQParameterAccessor::Text, VQParameterAccessor::Value}) {
        QCOMPARE(parameter->current(type), QVariant());
        QCOMPARE(parameter->initial(type), QVariant());
        QCOMPARE(parameter->minimum(type), QVariant());
        QCOMPARE(parameter->maximum(type), QVariant());
    }
    // Writes and steps through such a key must not reach the database, so mic1Level stays 0 even
    // for rows naming MIC1_LEVEL on another device.
    parameter->setCurrent(1);
    parameter->incDec(1);
    QCOMPARE(database().getValue(&mic1Level).toInt(), 0);
}

void VQParameterAccessorTest::settersEmitInOrder() {
    VQParameterAccessor parameter;
    SignalLog log(&parameter);

    // Changing the key also reports availability, the current value and channelMax; the repeated
    // call emits nothing.
    parameter.setDeviceID(virtualID);
    parameter.setDeviceID(virtualID);
    QCOMPARE(log.names, (QStringList{"deviceIDChanged", "availableChanged", "currentChanged",
                                     "channelMaxChanged"}));
    // A device alone is not enough for an implementation.
    QVERIFY(!parameter.available()); // no parameter yet

    log.names.clear();
    parameter.setParamID(VQParamID::MIC1_LEVEL);
    parameter.setParamID(VQParamID::MIC1_LEVEL);
    QCOMPARE(log.names, (QStringList{"paramIDChanged", "availableChanged", "currentChanged",
                                     "channelMaxChanged"}));
    QVERIFY(parameter.available());

    log.names.clear();
    // A channel change also reports currentChanged, while a notification change reports only
    // itself.
    parameter.setChannel(1);
    parameter.setChannel(1);
    parameter.setNotification(false);
    parameter.setNotification(false);
    QCOMPARE(log.names, (QStringList{"channelChanged", "currentChanged", "notificationChanged"}));
}

void VQParameterAccessorTest::everyInstanceOfAParameterNumberHearsAChange() {
    const auto mic1 = accessor(VQParamID::MIC1_LEVEL);
    const auto mic2 = accessor(VQParamID::MIC2_LEVEL);
    const auto alsoMic2 = accessor(VQParamID::MIC2_LEVEL);
    const auto pan = accessor(VQParamID::MIC1_PAN);
    QSignalSpy mic1Changed(mic1.get(), &VQParameterAccessor::currentChanged);
    QSignalSpy mic2Changed(mic2.get(), &VQParameterAccessor::currentChanged);
    QSignalSpy alsoMic2Changed(alsoMic2.get(), &VQParameterAccessor::currentChanged);
    QSignalSpy panChanged(pan.get(), &VQParameterAccessor::currentChanged);

    // Level 90 on instance 2 is heard by the instance-1 accessor too, because both share a
    // parameter number; pan has another number and hears nothing.
    mic2->setCurrent(90);

    QCOMPARE(mic1Changed.count(), 1);
    QCOMPARE(mic2Changed.count(), 1);
    QCOMPARE(alsoMic2Changed.count(), 1);
    QCOMPARE(panChanged.count(), 0);
    // Being told is not being changed: MIC1_LEVEL still holds its initial 0.
    QCOMPARE(mic1->current(), QVariant(0));
    QCOMPARE(alsoMic2->current(), QVariant(90));
}

void VQParameterAccessorTest::changesReachOnlyChannelZeroWithNotificationOn() {
    const auto writer = accessor(VQParamID::MIC1_LEVEL);
    const auto muted = accessor(VQParamID::MIC1_LEVEL);
    const auto otherChannel = accessor(VQParamID::MIC1_LEVEL);
    // Turning notification off and moving to channel 1 each stop the signal, as the counts below
    // show.
    muted->setNotification(false);
    otherChannel->setChannel(1);
    QSignalSpy writerChanged(writer.get(), &VQParameterAccessor::currentChanged);
    QSignalSpy mutedChanged(muted.get(), &VQParameterAccessor::currentChanged);
    QSignalSpy otherChannelChanged(otherChannel.get(), &VQParameterAccessor::currentChanged);

    // Only the writer, on channel 0 with notification on, is told.
    writer->setCurrent(40);
    QCOMPARE(writerChanged.count(), 1);
    QCOMPARE(mutedChanged.count(), 0);
    QCOMPARE(otherChannelChanged.count(), 0);
    QCOMPARE(otherChannel->current(), QVariant(40)); // the reading ignores the channel

    muted->setNotification(true);
    otherChannel->setChannel(0);
    // With both restored, this write reaches each of them.
    writer->setCurrent(41);
    QCOMPARE(mutedChanged.count(), 1);
    QCOMPARE(otherChannelChanged.count(), 2); // setChannel's own, then the change
}

void VQParameterAccessorTest::aChangeOnAnotherThreadArrivesOnTheGuiThread() {
    const auto level = accessor(VQParamID::MIC1_LEVEL);
    QThread* heardOn = nullptr;
    int heard = 0;
    // Records the thread the handler runs on; the test object lives on the main thread.
    connect(level.get(), &VQParameterAccessor::currentChanged, this, [&] {
        heardOn = QThread::currentThread();
        ++heard;
    });

    // As the session worker writes what the unit reports.
    std::thread device([] {
        // Marks the write as coming from the device.
        const Tavo::ChangeSource fromDevice{nullptr, Tavo::ChangeSource::Device};
        database().setValue(&mic1Level, VVariant(std::uint32_t{77}), true, &fromDevice);
    });
    device.join();
    QCOMPARE(heard, 0); // queued, not yet delivered

    // QTRY_COMPARE spins the event loop until the queued notification runs, and the handler must
    // then have run on this thread.
    QTRY_COMPARE(heard, 1);
    QCOMPARE(heardOn, QThread::currentThread());
    QCOMPARE(level->current(), QVariant(77));
}

void VQParameterAccessorTest::handlersMayCreateAndDestroyAccessors() {
    // Observers are told most recently added first: the partner's implementation would be
    // told after level's, and is gone by then.
    auto partner = accessor(VQParamID::MIC2_LEVEL);
    // A weak_ptr, so it does not keep the implementation alive; it expires once nothing else holds
    // it.
    const std::weak_ptr<VQParameterAccessorAbstractImpl> partnerImpl =
        VQParameterAccessor::sharedImpl(virtualID, VQParamID::MIC2_LEVEL);
    const auto level = accessor(VQParamID::MIC1_LEVEL);
    std::unique_ptr<VQParameterAccessor> created;
    // Returns early once created exists, so only the first write rebuilds anything.
    connect(level.get(), &VQParameterAccessor::currentChanged, this, [&] {
        if (created) {
            return;
        }
        // While the write below is told, once the database has let its locks go.
        partner.reset();
        created = accessor(VQParamID::MIC1_PAN);
        created->setCurrent(5, VQParameterAccessor::Value);
    });

    level->setCurrent(60);

    // Deleting partner inside the handler released its implementation as well.
    QVERIFY(partnerImpl.expired());
    QCOMPARE(created->current(VQParameterAccessor::Value), QVariant(5));
    QSignalSpy createdChanged(created.get(), &VQParameterAccessor::currentChanged);
    // The handler now returns early, and MIC1_PAN is another parameter number, so this write does
    // not tell created.
    level->setCurrent(61);
    created->setCurrent(6, VQParameterAccessor::Value);
    // The single signal comes from created's own write, which shows that an accessor made inside a
    // handler is registered.
    QCOMPARE(createdChanged.count(), 1);
}

void VQParameterAccessorTest::aHandlerMayDestroyTheAccessorThatTellsIt() {
    auto level = accessor(VQParamID::MIC1_LEVEL);
    const auto writer = accessor(VQParamID::MIC2_LEVEL);
    // level is told of the MIC2_LEVEL write because it shares the parameter number, and it
    // destroys itself inside that notification.
    connect(level.get(), &VQParameterAccessor::currentChanged, this, [&] { level.reset(); });

    writer->setCurrent(30);

    // The write still took effect after the accessor being told was destroyed.
    QVERIFY(!level);
    QCOMPARE(writer->current(), QVariant(30));
}

QTEST_MAIN(VQParameterAccessorTest)
#include "VQParameterAccessorTest.moc"
