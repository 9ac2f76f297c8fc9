import QtQuick
import KZController.controls

// Stands in for a view or page that is not built yet: its title and what it will hold, so that
// the place is never blank.
Rectangle {
    id: page

    property string title: ""
    property string summary: ""

    color: Theme.window
    Accessible.role: Accessible.StaticText
    Accessible.name: title
    Accessible.description: summary

    Column {
        anchors.centerIn: parent
        width: Math.min(520, page.width - 48)
        spacing: 12
        ThemedText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.title
            font.pixelSize: Theme.headingSize
            font.bold: true
        }
        ThemedText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.summary
            color: Theme.textDim
            font.pixelSize: Theme.titleSize
            lineHeight: 1.2
        }
        ThemedText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("This page comes with a later version of KZ16 Controller.")
            color: Theme.textFaint
            font.pixelSize: Theme.labelSize
        }
    }
}
