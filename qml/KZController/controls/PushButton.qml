import QtQuick

// The one push button of the interface, so every button answers the same keys and assistive
// technology: a click, Space, Return or Enter while it has the focus (a held key presses once)
// and the accessibility press action all emit clicked; a press takes the focus.
//
// Three looks: Flat for dialogs and the status bar, Console for the lit buttons of the strips,
// Check for a check box before its text. The button holds no state of its own: whoever uses it
// binds checked and changes what it shows in onClicked. A checkable button is announced with
// its checked state; a checked or highlighted button is drawn lit in the accent colour
// (highlighted marks a dialog's primary button). A disabled button is drawn faded. The focus
// ring lies outside the face (or the box), parted from it by a dark line, so that it shows
// on a face of any colour.
Item {
    id: button

    enum Look { Flat, Console, Check }

    property string text: ""
    property int look: PushButton.Flat
    property bool checkable: false
    property bool checked: false
    property bool highlighted: false
    property color accent: Theme.select
    // Room beside the text, and the width of a button with a short text.
    property int horizontalPadding: 8
    property int minimumWidth: 44

    readonly property bool lit: checked || highlighted
    readonly property bool down: pointer.pressed
    readonly property bool hovered: pointer.containsMouse

    signal clicked()

    implicitWidth: look === PushButton.Check ? caption.x + caption.implicitWidth
                                             : Math.max(minimumWidth, faceText.implicitWidth + 2 * horizontalPadding)
    implicitHeight: look === PushButton.Check ? Math.max(box.height, caption.implicitHeight) : 24
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4

    Accessible.role: look === PushButton.Check ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: {
        if (enabled)
            clicked();
    }

    Keys.onPressed: function (event) {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            clicked();
    }

    // The face of the Flat and Console looks, with the text on it.
    Rectangle {
        id: face
        visible: button.look !== PushButton.Check
        anchors.fill: parent
        radius: Theme.radius
        scale: button.look === PushButton.Console && button.down ? 0.97 : 1
        border.color: button.lit ? Qt.darker(button.accent, button.look === PushButton.Console ? 1.6 : 1.5)
                    : button.look === PushButton.Console ? Theme.hardwareEdge : Theme.buttonEdge
        color: button.lit ? (button.down ? Qt.darker(button.accent, 1.2)
                             : button.hovered ? Qt.lighter(button.accent, 1.1) : button.accent)
                          : (button.down ? Theme.buttonDown : button.hovered ? Theme.buttonHover : Theme.button)
        gradient: button.look === PushButton.Console ? consoleLight : null

        Gradient {
            id: consoleLight
            GradientStop {
                position: 0
                color: button.lit ? Qt.lighter(button.accent, 1.15) : button.hovered ? Theme.faceTopHover : Theme.faceTop
            }
            GradientStop {
                position: 1
                color: button.lit ? Qt.darker(button.accent, 1.25) : Theme.faceBottom
            }
        }

        ThemedText {
            id: faceText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * button.horizontalPadding)
            horizontalAlignment: Text.AlignHCenter
            // A text too long for the button shrinks a little before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.legendSize
            elide: Text.ElideRight
            text: button.text
            color: !button.lit ? Theme.legend : button.look === PushButton.Console ? Theme.textOnLit : Theme.textOnSelect
            font.bold: true
            font.letterSpacing: button.look === PushButton.Console ? 0.5 : 0
        }
    }

    // The box of the Check look, with the text beside it.
    Rectangle {
        id: box
        visible: button.look === PushButton.Check
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 2
        color: button.checked ? button.accent : Theme.well
        border.color: button.checked ? Qt.darker(button.accent, 1.5) : Theme.wellEdge
        ThemedText {
            anchors.centerIn: parent
            visible: button.checked
            text: "\u2713"
            color: Theme.textOnSelect
            font.pixelSize: Theme.titleSize
            font.bold: true
        }
    }
    ThemedText {
        id: caption
        visible: button.look === PushButton.Check
        x: box.width + 8
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        text: button.text
    }

    Rectangle {
        objectName: "focusRing"
        readonly property Item around: button.look === PushButton.Check ? box : face
        readonly property color gap: Theme.focusGap
        visible: button.activeFocus
        x: around.x - 3
        y: around.y - 3
        width: around.width + 6
        height: around.height + 6
        radius: Theme.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.focus
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.radius + 1
            color: "transparent"
            border.width: 1
            border.color: parent.gap
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: button.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: button.clicked()
    }
}
