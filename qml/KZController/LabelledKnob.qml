import QtQuick
import KZController.controls

// A knob with its legend above it, as the effect pages set them out in rows.
Column {
    id: cell

    property alias legend: title.text
    // The knob's object name, by which tests find it.
    property alias knobName: dial.objectName
    property alias knob: dial
    property alias accessor: dial.accessor
    property alias label: dial.label
    property alias accent: dial.accent
    property alias diameter: dial.diameter
    property alias bipolar: dial.bipolar
    property alias derived: dial.derived

    spacing: 2

    Legend {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Knob {
        id: dial
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
