import QtQuick

// The parameter's own text in a recessed readout. Double-click (or Return when focused) to
// type a value in the parameter's terms ("-6", "L20", "On"); Return writes it, Escape or
// leaving the field drops it. Return and Escape give the focus back to the label; a click on
// another control leaves the focus with that control.
ParameterControl {
    id: valueLabel

    property color accent: Theme.text
    // A unit printed after texts that carry none of their own.
    property string unit: ""
    property int horizontalAlignment: Text.AlignHCenter
    readonly property bool editing: editor.visible

    function beginEdit() {
        if (!available)
            return;
        editor.text = text;
        editor.visible = true;
        editor.forceActiveFocus();
        editor.selectAll();
    }
    function endEdit(commit, keepFocus) {
        if (!editor.visible)
            return;
        var typed = editor.text;
        // Hidden without the focus, so that the label takes the keys when it has it again.
        editor.focus = false;
        editor.visible = false;
        if (keepFocus)
            valueLabel.forceActiveFocus();
        if (commit && typed !== text)
            setText(typed);
    }

    implicitWidth: 64
    implicitHeight: 22
    Accessible.role: Accessible.EditableText

    Keys.onReturnPressed: beginEdit()
    Keys.onEnterPressed: beginEdit()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.color: valueLabel.activeFocus || editor.activeFocus ? Theme.focus : Theme.wellEdge

        ThemedText {
            id: unitText
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            visible: !editor.visible && valueLabel.available && valueLabel.unit !== ""
            text: valueLabel.unit
            color: Theme.textFaint
            font.pixelSize: Theme.legendSize
        }

        ThemedText {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            visible: !editor.visible
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: valueLabel.horizontalAlignment
            elide: Text.ElideRight
            text: valueLabel.available ? valueLabel.text : "\u2014"
            color: valueLabel.accent
            font.pixelSize: Theme.valueSize
        }

        TextInput {
            id: editor
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            visible: false
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: valueLabel.horizontalAlignment
            clip: true
            color: Theme.text
            selectionColor: Theme.focus
            selectedTextColor: Theme.selectedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.valueSize
            Keys.onReturnPressed: valueLabel.endEdit(true, true)
            Keys.onEnterPressed: valueLabel.endEdit(true, true)
            Keys.onEscapePressed: valueLabel.endEdit(false, true)
            // Keep the arrows in the field while typing.
            Keys.onUpPressed: {}
            Keys.onDownPressed: {}
            onActiveFocusChanged: if (!activeFocus) valueLabel.endEdit(false, false)
        }
    }

    MouseArea {
        anchors.fill: parent
        visible: !editor.visible
        onPressed: valueLabel.forceActiveFocus(Qt.MouseFocusReason)
        onDoubleClicked: valueLabel.beginEdit()
        onWheel: function (wheel) { wheelSteps.add(wheel); }
    }

    WheelSteps {
        id: wheelSteps
        onStepped: function (count, fine) { valueLabel.step(count, fine); }
    }
}
