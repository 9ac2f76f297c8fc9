import QtQuick

// A colour setting (preset or pad colour) shown as its colour: a swatch in the colour the
// parameter names ("Purple" ... "Green", Theme.swatch). A click, Return or Space opens the
// palette of every colour the parameter offers; the keys of every control step through them.
ParameterControl {
    id: choice

    readonly property color colour: Theme.swatch(text)
    function openPalette() {
        if (!writable)
            return;
        palette.active = true;
        // The palette's type stays unnamed here, so that it loads only when it is made.
        // qmllint disable type
        palette.item.open();
        // qmllint enable type
    }

    implicitWidth: 24
    implicitHeight: 24
    Accessible.role: Accessible.ComboBox
    Accessible.onPressAction: openPalette()

    Keys.onSpacePressed: function (event) { if (!event.isAutoRepeat) openPalette(); }
    Keys.onReturnPressed: openPalette()
    Keys.onEnterPressed: openPalette()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: choice.available ? choice.colour : Theme.well
        border.width: choice.activeFocus ? 2 : 1
        border.color: choice.activeFocus ? Theme.focus : Theme.hardwareEdge
        // A fold in the corner marks the swatch as something to open.
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 3
            width: 5
            height: 5
            rotation: 45
            color: Qt.darker(choice.colour, 2)
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: choice.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: choice.openPalette()
        onDoubleClicked: choice.reset()
    }

    // Made the first time it opens, so that Qt Quick Controls load only then.
    Loader {
        id: palette
        active: false
        source: "ColourPalette.qml"
        // qmllint disable type
        onLoaded: item.choice = choice
        // qmllint enable type
    }
}
