import QtQuick

// The parameter's own text in a recessed readout. Return (or a click on the focused field)
// opens typed entry in the parameter's terms ("-6", "L20", "On"); the wheel and the keys of
// every control step it, a double-click returns it to the initial value.
ParameterControl {
    id: field

    property color accent: Theme.text
    // A unit printed after texts that carry none of their own.
    property string unit: ""
    property int horizontalAlignment: Text.AlignHCenter
    property int pixelSize: Theme.valueSize
    readonly property bool editing: typedEntry.editing

    implicitWidth: 64
    implicitHeight: 22
    entry: typedEntry
    Accessible.role: Accessible.EditableText

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.focus : field.derived ? Theme.derived : Theme.wellEdge

        ThemedText {
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            visible: !field.editing && field.available && field.unit !== ""
            text: field.unit
            color: Theme.textFaint
            font.pixelSize: Theme.legendSize
        }

        ThemedText {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            visible: !field.editing
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: field.horizontalAlignment
            elide: Text.ElideRight
            text: field.available ? field.text : "\u2014"
            color: field.derived ? Theme.derived : field.accent
            font.pixelSize: field.pixelSize
        }
    }

    TypedEntry {
        id: typedEntry
        anchors.fill: parent
        control: field
        horizontalAlignment: field.horizontalAlignment
        pixelSize: field.pixelSize
    }

    MouseArea {
        id: pointer
        // Whether the field had the focus when this press came: a click on a focused field
        // opens typed entry once no second click has made it a double-click.
        property bool wasFocused: false

        anchors.fill: parent
        visible: !field.editing
        onPressed: {
            wasFocused = field.activeFocus;
            field.forceActiveFocus(Qt.MouseFocusReason);
        }
        onClicked: if (wasFocused) typeLater.restart()
        onDoubleClicked: {
            typeLater.stop();
            field.reset();
        }
        onWheel: function (wheel) { wheelSteps.add(wheel); }
    }

    Timer {
        id: typeLater
        // The tools do not know the style hints' type.
        // qmllint disable type
        interval: Qt.styleHints.mouseDoubleClickInterval
        // qmllint enable type
        onTriggered: field.openEntry()
    }

    WheelSteps {
        id: wheelSteps
        onStepped: function (count, fine) { field.step(count, fine); }
    }
}
