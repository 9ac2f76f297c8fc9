import QtQuick
import QtTest
import KZController.controls

Item {
    width: 100
    height: 300

    FakeMeterAccessor { id: reading }

    LevelMeter {
        id: meter
        height: 240
        accessor: reading
        holdPolls: 2
        peakPolls: 2
    }

    TestCase {
        name: "LevelMeter"
        when: windowShown

        function init() {
            reading.available = true;
            reading.reading = 0;
            reading.peaking = false;
            meter.clear();
        }

        function test_pollsTheReading() {
            reading.reading = 0.5;
            tryCompare(meter, "level", 0.5);
            verify(meter.holdLevel >= 0.5);
        }

        function test_peakLampHoldsThenGoesOut() {
            reading.peaking = true;
            tryVerify(function () { return meter.peaking; });
            reading.peaking = false;
            tryVerify(function () { return !meter.peaking; });
        }

        function test_holdLineFallsBackAfterItsHold() {
            reading.reading = 0.9;
            tryCompare(meter, "holdLevel", 0.9);
            reading.reading = 0.1;
            tryVerify(function () { return meter.holdLevel < 0.9; });
            verify(meter.holdLevel >= 0.1);
        }

        function test_unavailableMeterGoesDarkAndStopsPolling() {
            reading.reading = 0.7;
            tryCompare(meter, "level", 0.7);
            reading.available = false;
            compare(meter.level, 0);
            var polls = reading.polls;
            wait(120);
            compare(reading.polls, polls);
        }

        function test_scalePositions_data() {
            return [
                { tag: "-60 dB", db: -60, expected: 0 },
                { tag: "-18 dB", db: -18, expected: 23 / 51 },
                { tag: "-12.3 dB", db: -12.3, expected: 28.7 / 51 },
                { tag: "0 dB", db: 0, expected: 1 },
                { tag: "+3 dB", db: 3, expected: 1 },
            ];
        }
        function test_scalePositions(data) {
            fuzzyCompare(MeterScale.position(data.db), data.expected, 1e-6);
        }
    }
}
