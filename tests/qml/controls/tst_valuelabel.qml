import QtQuick
import QtTest
import KZController.controls

Item {
    width: 200
    height: 200

    FakeParameterAccessor { id: parameter }

    ValueLabel {
        id: label
        x: 20
        y: 20
        width: 80
        accessor: parameter
    }

    TestCase {
        name: "ValueLabel"
        when: windowShown

        function type(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i]);
        }

        function init() {
            parameter.reset();
            label.forceActiveFocus();
        }

        function test_followsTheParameterText() {
            compare(label.text, "#64");
            parameter.changeOnDevice(12);
            compare(label.text, "#12");
            compare(parameter.writes, 0);
        }

        function test_typedTextIsWrittenOnReturn() {
            mouseDoubleClickSequence(label);
            verify(label.editing);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            type("#42");
            keyClick(Qt.Key_Return);
            verify(!label.editing);
            compare(parameter.lastWrite.type, 1);
            compare(parameter.lastWrite.value, "#42");
            compare(label.text, "#42");
        }

        function test_escapeDropsTheTypedText() {
            keyClick(Qt.Key_Return);
            verify(label.editing);
            type("99");
            keyClick(Qt.Key_Escape);
            verify(!label.editing);
            compare(parameter.writes, 0);
            compare(label.text, "#64");
        }

        function test_wheelSteps() {
            mouseWheel(label, 10, 10, 0, 120);
            compare(label.text, "#65");
        }
    }
}
