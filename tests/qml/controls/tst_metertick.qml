import QtQuick
import QtTest
import KZController.controls

// Every meter reads on the one clock, which runs only while a meter is shown with readings.
Item {
    width: 200
    height: 300

    FakeMeterAccessor { id: first }
    FakeMeterAccessor { id: second }

    Row {
        id: meters
        LevelMeter { id: firstMeter; height: 240; accessor: first }
        LevelMeter { id: secondMeter; height: 240; accessor: second }
    }

    Component {
        id: timerMaker
        MeterTimer { running: true }
    }
    Component {
        id: meterMaker
        LevelMeter { height: 240; accessor: first }
    }

    TestCase {
        name: "MeterTick"
        when: windowShown

        function init() {
            meters.visible = true;
            first.available = true;
            second.available = true;
            first.polls = 0;
            second.polls = 0;
        }

        function test_oneTickReadsEveryShownMeter() {
            compare(MeterTick.timers, 2);
            verify(MeterTick.clock.running);
            MeterTick.ticked();
            compare(first.polls, 1);
            compare(second.polls, 1);
        }

        function test_hiddenMetersStopTheClock() {
            meters.visible = false;
            compare(MeterTick.timers, 0);
            verify(!MeterTick.clock.running);
            MeterTick.ticked();
            compare(first.polls, 0);
            meters.visible = true;
            compare(MeterTick.timers, 2);
        }

        function test_aMeterWithoutReadingsIsNotRead() {
            first.available = false;
            compare(MeterTick.timers, 1);
            MeterTick.ticked();
            compare(first.polls, 0);
            compare(second.polls, 1);
        }

        function test_aDestroyedTimerLeavesTheCount() {
            var timer = createTemporaryObject(timerMaker, null);
            compare(MeterTick.timers, 3);
            timer.destroy();
            wait(0);
            compare(MeterTick.timers, 2);
        }

        function test_aDestroyedMeterLeavesTheCount() {
            var meter = createTemporaryObject(meterMaker, meters);
            compare(MeterTick.timers, 3);
            MeterTick.ticked();
            compare(first.polls, 2);
            meter.destroy();
            wait(0);
            compare(MeterTick.timers, 2);
            MeterTick.ticked();
            compare(first.polls, 3);
        }

        function test_aMeterReadsTheAccessorItIsGiven() {
            firstMeter.accessor = second;
            MeterTick.ticked();
            compare(first.polls, 0);
            compare(second.polls, 2);
            firstMeter.accessor = first;
            MeterTick.ticked();
            compare(first.polls, 1);
        }
    }
}
