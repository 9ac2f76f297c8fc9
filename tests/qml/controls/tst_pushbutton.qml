import QtQuick
import QtTest
import KZController.controls

Item {
    id: root
    width: 300
    height: 200

    property int presses: 0
    property var keysPassedOn: []

    // Keys the button leaves alone reach its parent.
    Item {
        id: holder
        anchors.fill: parent
        Keys.onPressed: function (event) { root.keysPassedOn.push(event.key); }

        PushButton {
            id: button
            x: 20
            y: 20
            text: "Press"
            onClicked: ++root.presses
        }
        PushButton {
            id: other
            x: 20
            y: 80
            look: PushButton.Check
            checkable: true
            text: "Other"
        }
    }

    TestCase {
        name: "PushButton"
        when: windowShown

        function init() {
            root.presses = 0;
            root.keysPassedOn = [];
            button.forceActiveFocus();
        }

        function test_keysPressIt_data() {
            return [
                { tag: "Space", key: Qt.Key_Space },
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter },
            ];
        }
        function test_keysPressIt(data) {
            keyClick(data.key);
            compare(root.presses, 1);
            compare(root.keysPassedOn, []);
        }

        function test_otherKeysPassOn() {
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_A);
            compare(root.presses, 0);
            compare(root.keysPassedOn, [Qt.Key_Up, Qt.Key_A]);
        }

        function test_assistivePressActionPressesIt() {
            button.Accessible.pressAction();
            compare(root.presses, 1);
        }

        function test_clickPressesItAndTakesTheFocus() {
            other.forceActiveFocus();
            mouseClick(button);
            compare(root.presses, 1);
            verify(button.activeFocus);
        }

        function test_everyClickOfADoubleClickCounts() {
            mouseDoubleClickSequence(button);
            compare(root.presses, 2);
        }

        function test_tabMovesAlongTheButtons() {
            keyClick(Qt.Key_Tab);
            verify(other.activeFocus);
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(button.activeFocus);
        }

        function test_disabledButtonIgnoresClicksAndPressActions() {
            button.enabled = false;
            mouseClick(button);
            button.Accessible.pressAction();
            button.enabled = true;
            compare(root.presses, 0);
        }
    }
}
