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
        PushButton {
            id: lit
            x: 120
            y: 20
            highlighted: true
            text: "Lit"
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

        // WCAG's contrast ratio of two colours.
        function contrast(a, b) {
            function luminance(c) {
                function channel(v) {
                    return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
                }
                return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
            }
            const la = luminance(a);
            const lb = luminance(b);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        }

        function test_theFocusRingShowsOnAFaceOfEveryColour_data() {
            return [
                { tag: "select", accent: Theme.select, look: PushButton.Flat },
                { tag: "focus colour itself", accent: Theme.focus, look: PushButton.Flat },
                { tag: "mute", accent: Theme.mute, look: PushButton.Console },
                { tag: "mic", accent: Theme.micAccent, look: PushButton.Console },
                { tag: "link", accent: Theme.link, look: PushButton.Console },
                { tag: "check box", accent: Theme.select, look: PushButton.Check },
            ];
        }
        function test_theFocusRingShowsOnAFaceOfEveryColour(data) {
            lit.look = data.look;
            lit.accent = data.accent;
            lit.checkable = data.look === PushButton.Check;
            lit.checked = lit.checkable;
            const ring = findChild(lit, "focusRing");
            verify(ring);
            verify(!ring.visible);
            lit.forceActiveFocus();
            verify(ring.visible);
            // Around the face, on the background, with a dark line between it and the face.
            const face = ring.around;
            verify(ring.x < face.x && ring.y < face.y);
            verify(ring.x + ring.width > face.x + face.width && ring.y + ring.height > face.y + face.height);
            verify(contrast(ring.border.color, Theme.panel) >= 3);
            verify(contrast(ring.gap, data.accent) >= 3);
            verify(contrast(ring.gap, ring.border.color) >= 3);
            lit.look = PushButton.Flat;
            lit.accent = Theme.select;
            lit.checkable = false;
            lit.checked = false;
        }

        function test_aDisabledButtonIsDrawnFaded() {
            compare(button.opacity, 1);
            button.enabled = false;
            const faded = button.opacity;
            button.enabled = true;
            verify(faded <= 0.5);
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
