import QtQuick
import QtTest
import KZController.controls

// Five parts of 100 in a view of 250: the keys bring a part that is out of view into view, a
// press on a part that shows in part leaves the view where it is.
Item {
    width: 300
    height: 200

    Flickable {
        id: view
        width: 250
        height: 100
        contentWidth: parts.width
        contentHeight: height
        clip: true

        FocusReveal {
            flickable: view
            parts: parts
        }

        Row {
            id: parts
            Repeater {
                model: 5
                delegate: Item {
                    required property int index
                    width: 100
                    height: 100
                    Rectangle {
                        objectName: "field" + parent.index
                        x: 10
                        y: 10
                        width: 80
                        height: 80
                        activeFocusOnTab: true
                        color: activeFocus ? "steelblue" : "grey"
                        MouseArea {
                            anchors.fill: parent
                            onPressed: parent.forceActiveFocus(Qt.MouseFocusReason)
                        }
                    }
                }
            }
        }
    }

    TestCase {
        name: "FocusReveal"
        when: windowShown

        function field(index) {
            return findChild(parts, "field" + index);
        }
        // Lets the reveal that follows a focus change run.
        function settle() {
            wait(0);
        }

        function init() {
            view.contentX = 0;
            field(0).forceActiveFocus();
            settle();
        }

        function test_keysBringAPartOutOfViewIntoView() {
            keyClick(Qt.Key_Tab);
            settle();
            compare(view.contentX, 0);
            keyClick(Qt.Key_Tab);
            settle();
            verify(field(2).activeFocus);
            compare(view.contentX, 50);
            keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Tab);
            settle();
            verify(field(4).activeFocus);
            compare(view.contentX, 250);
            for (var i = 0; i < 4; ++i)
                keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            settle();
            verify(field(0).activeFocus);
            compare(view.contentX, 0);
        }

        function test_aPressLeavesTheViewWhereItIs() {
            // The third part shows its first half.
            mousePress(field(2), 20, 40);
            settle();
            mouseRelease(field(2), 20, 40);
            settle();
            verify(field(2).activeFocus);
            compare(view.contentX, 0);
        }

        function test_focusGivenByTheProgramIsBroughtIntoView() {
            field(4).forceActiveFocus();
            compare(view.contentX, 250);
        }

        function test_aClickLeavesTheViewWhereItIs() {
            mouseClick(field(2), 20, 40);
            settle();
            verify(field(2).activeFocus);
            compare(view.contentX, 0);
        }
    }
}
