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

    FakeParameterAccessor { id: otherParameter }

    Toggle {
        id: otherControl
        x: 20
        y: 80
        accessor: otherParameter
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

        function test_returnAndEscapeGiveTheFocusBackToTheLabel_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Escape", key: Qt.Key_Escape }];
        }
        function test_returnAndEscapeGiveTheFocusBackToTheLabel(data) {
            keyClick(Qt.Key_Return);
            verify(label.editing);
            keyClick(data.key);
            verify(!label.editing);
            verify(label.activeFocus);
        }

        function test_clickOnAnotherControlKeepsTheFocusThere() {
            otherParameter.reset(1);
            keyClick(Qt.Key_Return);
            type("99");
            mouseClick(otherControl);
            verify(!label.editing);
            verify(otherControl.activeFocus);
            verify(!label.activeFocus);
            compare(parameter.writes, 0);
            compare(otherParameter.writes, 1);
            // The keys now go to the control clicked.
            keyClick(Qt.Key_Space);
            compare(otherParameter.writes, 2);
            compare(parameter.writes, 0);
            // Back on the label, Return edits again.
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(label.activeFocus);
            keyClick(Qt.Key_Return);
            verify(label.editing);
            keyClick(Qt.Key_Escape);
        }

        function test_wheelSteps() {
            mouseWheel(label, 10, 10, 0, 120);
            compare(label.text, "#65");
        }
    }
}
