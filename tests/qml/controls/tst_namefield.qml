import QtQuick
import QtTest
import KZController.controls

Item {
    width: 300
    height: 100

    // A name parameter: its text, and every write.
    QtObject {
        id: name
        property bool available: true
        property string value: "Pad"
        property int writes: 0
        signal currentChanged()
        function current(type) { return type === 0 ? 0 : value; }
        function initial(type) { return current(type); }
        function minimum(type) { return current(type); }
        function maximum(type) { return current(type); }
        function setCurrent(newValue, type) {
            ++writes;
            value = String(newValue);
            currentChanged();
        }
    }

    NameField {
        id: field
        x: 20
        y: 20
        width: 200
        accessor: name
    }
    Item {
        id: elsewhere
        focus: true
    }

    TestCase {
        name: "NameField"
        when: windowShown

        function init() {
            name.value = "Pad";
            name.writes = 0;
            name.currentChanged();
            elsewhere.forceActiveFocus();
        }

        // One click on a field without focus starts editing where it landed.
        function test_aClickThenTypingEdits() {
            verify(!field.activeFocus);
            mouseClick(field, field.width - 4, field.height / 2);
            verify(field.editing);
            keyClick(Qt.Key_S);
            keyClick(Qt.Key_Return);
            verify(!field.editing);
            compare(name.value, "Pads");
            compare(name.writes, 1);
        }

        function test_returnSelectsTheNameAndEscapeDrops() {
            field.forceActiveFocus();
            keyClick(Qt.Key_Return);
            verify(field.editing);
            keyClick(Qt.Key_X);
            keyClick(Qt.Key_Escape);
            verify(!field.editing);
            compare(name.value, "Pad");
            keyClick(Qt.Key_Return);
            keyClick(Qt.Key_X);
            keyClick(Qt.Key_Return);
            compare(name.value, "x");
        }
    }
}
