import QtQuick
import KZController.controls

// The panel of one console strip: a header with the strip's colour, number and title.
Rectangle {
    id: frame

    property string title: ""
    property string badge: ""
    property color accent: Theme.micAccent
    readonly property int headerHeight: 36

    implicitWidth: Theme.stripWidth
    radius: 4
    color: Theme.strip
    border.color: Theme.stripEdge

    Rectangle {
        x: 1
        y: 1
        width: parent.width - 2
        height: 3
        radius: 2
        color: frame.accent
    }

    Row {
        x: 10
        y: 12
        spacing: 7
        Rectangle {
            visible: frame.badge !== ""
            width: Math.max(20, badgeText.implicitWidth + 8)
            height: 18
            radius: 3
            color: Qt.darker(frame.accent, 2.6)
            border.color: Qt.darker(frame.accent, 1.4)
            ThemedText {
                id: badgeText
                anchors.centerIn: parent
                text: frame.badge
                color: frame.accent
                font.pixelSize: Theme.labelSize
                font.bold: true
            }
        }
        ThemedText {
            height: 18
            verticalAlignment: Text.AlignVCenter
            text: frame.title
            font.pixelSize: Theme.titleSize
            font.bold: true
            font.letterSpacing: 0.8
        }
    }

    Rectangle {
        x: 6
        y: frame.headerHeight
        width: parent.width - 12
        height: 1
        color: Theme.separator
    }
}
