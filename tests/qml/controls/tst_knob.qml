import QtQuick
import QtTest
import KZController.controls

Item {
    width: 200
    height: 200

    FakeParameterAccessor { id: parameter; prefix: "L" }

    Knob {
        id: knob
        x: 50
        y: 50
        bipolar: true
        dragSpan: 126
        accessor: parameter
    }

    TestCase {
        name: "Knob"
        when: windowShown

        function init() {
            parameter.reset(126);
            knob.forceActiveFocus();
        }

        function test_showsTheParameterText() {
            compare(knob.text, "L63");
            parameter.changeOnDevice(20);
            compare(knob.text, "L20");
            compare(knob.angle, -135 + 270 * 20 / 126);
            compare(parameter.writes, 0);
        }

        function test_verticalDragTurnsIt_data() {
            return [
                { tag: "up", dy: -30, modifiers: Qt.NoModifier, expected: 93 },
                { tag: "down", dy: 30, modifiers: Qt.NoModifier, expected: 33 },
            ];
        }
        function test_verticalDragTurnsIt(data) {
            var x = knob.width / 2, y = knob.height / 2;
            mousePress(knob, x, y, Qt.LeftButton, data.modifiers);
            mouseMove(knob, x, y + data.dy / 2, -1, Qt.LeftButton, data.modifiers);
            mouseMove(knob, x, y + data.dy, -1, Qt.LeftButton, data.modifiers);
            mouseRelease(knob, x, y + data.dy, Qt.LeftButton, data.modifiers);
            compare(knob.index, data.expected);
        }

        function test_wheelKeysAndDoubleClick() {
            mouseWheel(knob, 10, 10, 0, -240);
            compare(knob.index, 61);
            keyClick(Qt.Key_Right);
            compare(knob.index, 62);
            mouseDoubleClickSequence(knob, knob.width / 2, knob.height / 2);
            compare(knob.index, 63);
            compare(parameter.lastWrite.call, "setCurrent");
        }
    }
}
