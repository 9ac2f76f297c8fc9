import QtQuick
import QtTest
import KZController.controls

Item {
    id: root
    width: 200
    height: 400

    FakeParameterAccessor { id: parameter }

    Fader {
        id: fader
        x: 40
        y: 20
        width: 64
        height: 300
        accessor: parameter
        marks: [{ index: 64, label: "0" }]
    }

    TestCase {
        name: "Fader"
        when: windowShown

        function init() {
            parameter.reset();
            fader.forceActiveFocus();
        }

        function capCentre() {
            return Qt.point(fader.capX + fader.capWidth / 2, fader.capY + fader.capHeight / 2);
        }

        function drag(dy, modifiers) {
            var from = capCentre();
            mousePress(fader, from.x, from.y, Qt.LeftButton, modifiers);
            for (var i = 1; i <= 8; ++i)
                mouseMove(fader, from.x, from.y + dy * i / 8, -1, Qt.LeftButton, modifiers);
            mouseRelease(fader, from.x, from.y + dy, Qt.LeftButton, modifiers);
        }

        function test_deviceChangeMovesTheCapWithoutWriting() {
            var before = fader.capY;
            parameter.changeOnDevice(100);
            compare(fader.index, 100);
            compare(fader.text, "#100");
            verify(fader.capY < before);
            parameter.changeOnDevice(0);
            compare(fader.capY, fader.travel);
            compare(parameter.writes, 0);
        }

        function test_dragMovesFromWhereTheFaderStands_data() {
            return [
                { tag: "up a quarter", dy: -0.25, modifiers: Qt.NoModifier, expected: 64 + 32 },
                { tag: "down a quarter", dy: 0.25, modifiers: Qt.NoModifier, expected: 64 - 32 },
                { tag: "past the top", dy: -1, modifiers: Qt.NoModifier, expected: 127 },
            ];
        }
        function test_dragMovesFromWhereTheFaderStands(data) {
            drag(data.dy * fader.travel, data.modifiers);
            fuzzyCompare(fader.index, data.expected, 1);
            compare(parameter.value, fader.index);
            compare(parameter.lastWrite.call, "setCurrent");
            compare(parameter.lastWrite.type, 0);
        }

        function test_pressWithoutMovingWritesNothing() {
            mousePress(fader, fader.capX + 4, 4);
            mouseRelease(fader, fader.capX + 4, 4);
            compare(parameter.writes, 0);
            compare(fader.index, 64);
        }

        function test_wheelSteps_data() {
            return [
                { tag: "notch up", deltas: [120], modifiers: Qt.NoModifier, expected: 65, fine: true },
                { tag: "notch down", deltas: [-120], modifiers: Qt.NoModifier, expected: 63, fine: true },
                { tag: "two half notches", deltas: [60, 60], modifiers: Qt.NoModifier, expected: 65, fine: true },
                { tag: "coarse with ctrl", deltas: [120], modifiers: Qt.ControlModifier, expected: 72, fine: false },
            ];
        }
        function test_wheelSteps(data) {
            for (var i = 0; i < data.deltas.length; ++i)
                mouseWheel(fader, 30, 150, 0, data.deltas[i], Qt.NoButton, data.modifiers);
            compare(fader.index, data.expected);
            compare(parameter.writes, 1);
            compare(parameter.lastWrite.call, "incDec");
            compare(parameter.lastWrite.fine, data.fine);
        }

        function test_keysStep_data() {
            return [
                { tag: "up", key: Qt.Key_Up, expected: 65 },
                { tag: "right", key: Qt.Key_Right, expected: 65 },
                { tag: "down", key: Qt.Key_Down, expected: 63 },
                { tag: "page up", key: Qt.Key_PageUp, expected: 72 },
                { tag: "page down", key: Qt.Key_PageDown, expected: 56 },
            ];
        }
        function test_keysStep(data) {
            keyClick(data.key);
            compare(fader.index, data.expected);
        }

        function test_doubleClickAndDeleteReturnToTheInitialValue() {
            parameter.changeOnDevice(10);
            var centre = capCentre();
            mouseDoubleClickSequence(fader, centre.x, centre.y);
            compare(fader.index, 64);
            parameter.changeOnDevice(10);
            keyClick(Qt.Key_Delete);
            compare(fader.index, 64);
        }

        function test_unavailableParameterIgnoresGestures() {
            parameter.available = false;
            parameter.currentChanged();
            verify(!fader.available);
            drag(-100, Qt.NoModifier);
            keyClick(Qt.Key_Up);
            mouseWheel(fader, 30, 150, 0, 120);
            compare(parameter.writes, 0);
        }

        function test_textRidesBesideTheCapWhileDragged() {
            var from = capCentre();
            mousePress(fader, from.x, from.y);
            mouseMove(fader, from.x, from.y - 20, -1, Qt.LeftButton);
            verify(fader.dragging);
            mouseRelease(fader, from.x, from.y - 20);
            verify(!fader.dragging);
        }
    }
}
