import QtQuick

// The typed entry of a ParameterControl, laid over the part of the control that shows its
// value: open() shows a field with the parameter's text selected; Return writes what was typed
// in the parameter's own terms ("-6", "L20", "On"), Escape or leaving the field drops it, and
// Return and Escape give the focus back to the control. A text the parameter does not take
// leaves the value as it was and is said so above the field for a moment.
Item {
    id: entry

    required property ParameterControl control
    property int horizontalAlignment: Text.AlignHCenter
    property int pixelSize: Theme.valueSize
    readonly property bool editing: editor.visible
    // The text last refused, shown while the notice is up.
    property string refusedText: ""

    function open() {
        refusedText = "";
        editor.text = control.text;
        editor.visible = true;
        editor.forceActiveFocus();
        editor.selectAll();
    }
    function close(commit, keepFocus) {
        if (!editor.visible)
            return;
        var typed = editor.text;
        // Hidden without the focus, so that the control takes the keys when it has it again.
        editor.focus = false;
        editor.visible = false;
        if (keepFocus)
            control.forceActiveFocus();
        if (commit && typed !== control.text && !control.setText(typed)) {
            refusedText = typed;
            notice.restart();
        }
    }

    z: 3

    Rectangle {
        anchors.fill: parent
        visible: editor.visible
        radius: Theme.radius
        color: Theme.well
        border.width: 2
        border.color: Theme.focus
    }

    TextInput {
        id: editor
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        visible: false
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: entry.horizontalAlignment
        clip: true
        color: Theme.text
        selectionColor: Theme.focus
        selectedTextColor: Theme.selectedText
        font.family: Theme.fontFamily
        font.pixelSize: entry.pixelSize
        Accessible.role: Accessible.EditableText
        Accessible.name: entry.control.label
        Keys.onReturnPressed: entry.close(true, true)
        Keys.onEnterPressed: entry.close(true, true)
        Keys.onEscapePressed: entry.close(false, true)
        // Keep the arrows and the ends in the field while typing.
        Keys.onUpPressed: {}
        Keys.onDownPressed: {}
        onActiveFocusChanged: if (!activeFocus) entry.close(false, false)
    }

    // What was refused, above the field.
    Rectangle {
        visible: entry.refusedText !== ""
        anchors.bottom: parent.top
        anchors.bottomMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        width: refusal.implicitWidth + 12
        height: refusal.implicitHeight + 6
        radius: Theme.radius
        color: Theme.bubble
        border.color: Theme.refused
        ThemedText {
            id: refusal
            anchors.centerIn: parent
            text: qsTr("\u201c%1\u201d not taken").arg(entry.refusedText)
            color: Theme.refused
            font.pixelSize: Theme.labelSize
            Accessible.role: Accessible.AlertMessage
        }
    }

    Timer {
        id: notice
        interval: 2500
        onTriggered: entry.refusedText = ""
    }
}
