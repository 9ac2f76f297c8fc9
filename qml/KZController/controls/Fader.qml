pragma ComponentBehavior: Bound
import QtQuick

// A vertical channel fader: drag anywhere to move it from where it stands (Shift for fine
// moves), wheel to step (Ctrl for coarse steps), the keys of every control when focused
// (Return types a value beside the cap), double-click for the initial value. While it is
// dragged the parameter's text rides beside the cap.
ParameterControl {
    id: fader

    // Legend marks: { index, label } in the parameter's index range.
    property var marks: []
    property color accent: Theme.micAccent

    property int capWidth: 30
    property int capHeight: 46
    readonly property real travel: Math.max(1, height - capHeight)
    readonly property real capX: width - capWidth - 1
    readonly property real capY: (1 - position) * travel
    readonly property bool dragging: pointer.pressed

    implicitWidth: 64
    implicitHeight: 260
    entry: typedEntry
    Accessible.role: Accessible.Slider

    function markY(markIndex) {
        var span = maximumIndex - minimumIndex;
        var share = span > 0 ? (markIndex - minimumIndex) / span : 0;
        return capHeight / 2 + (1 - share) * travel;
    }

    // Legend: labels left of the cap's path, ticks on both sides of the groove.
    Repeater {
        model: fader.available ? fader.marks : []
        delegate: Item {
            id: mark
            required property var modelData
            readonly property bool unity: modelData.label === "0"
            y: fader.markY(modelData.index)
            Tick { x: groove.x + groove.width / 2 - 10; unity: mark.unity }
            Tick { x: groove.x + groove.width / 2 + 5; unity: mark.unity }
            ThemedText {
                x: fader.capX - 3 - width
                anchors.verticalCenter: parent.top
                text: mark.modelData.label
                color: mark.unity ? Theme.text : Theme.textDim
                font.pixelSize: Theme.legendSize
                font.bold: mark.unity
            }
        }
    }

    // Groove with the travelled part lit from the bottom.
    Rectangle {
        id: groove
        x: fader.capX + fader.capWidth / 2 - width / 2
        y: fader.capHeight / 2 - 4
        width: 6
        height: fader.travel + 8
        radius: 3
        color: Theme.well
        border.color: Theme.wellEdge
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: 2
            height: Math.max(0, fader.position * fader.travel)
            radius: 1
            color: fader.accent
            opacity: 0.85
        }
    }

    // Cap.
    Rectangle {
        id: cap
        x: fader.capX
        y: fader.capY
        width: fader.capWidth
        height: fader.capHeight
        radius: 3
        border.width: fader.activeFocus ? 2 : 1
        border.color: fader.activeFocus ? Theme.focus : fader.derived ? Theme.derived : Theme.capEdge
        gradient: Gradient {
            GradientStop { position: 0; color: pointer.containsMouse || fader.dragging ? Theme.capTopHover : Theme.capTop }
            GradientStop { position: 0.48; color: Theme.capUpperMiddle }
            GradientStop { position: 0.52; color: Theme.capLowerMiddle }
            GradientStop { position: 1; color: Theme.capBottom }
        }
        Ridge { offset: -13 }
        Ridge { offset: -9 }
        Ridge { offset: -5 }
        Ridge { offset: 5 }
        Ridge { offset: 9 }
        Ridge { offset: 13 }
        Rectangle {
            x: 3
            y: cap.height / 2 - 1
            width: cap.width - 6
            height: 2
            color: fader.accent
        }
    }

    // The parameter's text beside the cap while it is moved.
    Rectangle {
        visible: fader.dragging
        x: cap.x - width - 4
        y: cap.y + cap.height / 2 - height / 2
        width: dragText.implicitWidth + 10
        height: dragText.implicitHeight + 4
        radius: Theme.radius
        color: Theme.bubble
        border.color: fader.accent
        z: 2
        ThemedText {
            id: dragText
            anchors.centerIn: parent
            text: fader.text
            font.pixelSize: Theme.valueSize
        }
    }

    TypedEntry {
        id: typedEntry
        x: cap.x - width - 4
        y: cap.y + cap.height / 2 - height / 2
        width: 72
        height: 24
        control: fader
    }

    DragArea {
        id: pointer
        anchors.fill: parent
        control: fader
        span: fader.travel
    }

    // A legend tick beside the groove, brighter at 0 dB.
    component Tick: Rectangle {
        property bool unity: false
        width: 5
        height: 1
        color: unity ? Theme.text : Theme.textFaint
    }
    // A grip ridge on the cap, offset rows from its middle.
    component Ridge: Rectangle {
        property int offset: 0
        x: 5
        y: parent.height / 2 + offset
        width: parent.width - 10
        height: 1
        color: Theme.capRidge
    }
}
