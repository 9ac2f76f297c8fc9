import QtQuick

// A titled panel in the console look: a header in the panel's accent colour with an optional
// badge (a channel number), the title and, at its right end, the items put in tools; the
// content goes below headerHeight.
Rectangle {
    id: frame

    property string title: ""
    property string badge: ""
    property color accent: Theme.micAccent
    property int headerHeight: 36
    property alias tools: toolRow.data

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
        id: heading
        x: 10
        y: 12
        width: toolRow.x - x - 4
        spacing: 7
        Rectangle {
            id: badgeFrame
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
            width: Math.min(implicitWidth, heading.width - (badgeFrame.visible ? badgeFrame.width + heading.spacing : 0))
            height: 18
            verticalAlignment: Text.AlignVCenter
            // A title too long for a narrow strip shrinks before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.labelSize
            elide: Text.ElideRight
            text: frame.title
            font.pixelSize: Theme.titleSize
            font.bold: true
            font.letterSpacing: 0.8
        }
    }

    Row {
        id: toolRow
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 8
        height: 24
        spacing: 3
    }

    Rectangle {
        x: 6
        y: frame.headerHeight
        width: parent.width - 12
        height: 1
        color: Theme.separator
    }
}
