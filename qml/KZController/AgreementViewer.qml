import QtQuick
import QtQuick.Layouts
import KZController.controls

// The privacy policy and the licence agreement to read: a tab for each, the version of the one
// shown (marked when it is newer than the one accepted), and its text in a scrolling well
// (Up and Down scroll it from the keyboard).
ColumnLayout {
    id: viewer

    property string privacyPolicy: ""
    property string eula: ""
    // Which document has changed since the user accepted it.
    property bool privacyPolicyIsNew: false
    property bool eulaIsNew: false
    property int textHeight: 240
    // 0 the privacy policy, 1 the licence agreement.
    property int shown: 0

    spacing: 8

    TabStrip {
        objectName: "agreementDocuments"
        titles: [AgreementDocuments.privacyPolicyTitle, AgreementDocuments.licenceTitle]
        currentIndex: viewer.shown
        onPicked: index => viewer.shown = index
    }
    RowLayout {
        spacing: 8
        Rectangle {
            visible: viewer.shown === 0 ? viewer.privacyPolicyIsNew : viewer.eulaIsNew
            implicitWidth: tag.implicitWidth + 10
            implicitHeight: tag.implicitHeight + 4
            radius: 2
            color: Theme.offline
            ThemedText {
                id: tag
                anchors.centerIn: parent
                text: qsTr("UPDATED")
                color: Theme.textOnLit
                font.pixelSize: Theme.legendSize - 1
                font.bold: true
            }
        }
        ThemedText {
            Layout.fillWidth: true
            elide: Text.ElideMiddle
            color: Theme.textFaint
            font.pixelSize: Theme.legendSize
            text: qsTr("Version %1").arg(viewer.shown === 0 ? viewer.privacyPolicy : viewer.eula)
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: viewer.textHeight
        radius: Theme.radius
        color: Theme.well
        border.color: documentView.activeFocus ? Theme.focus : Theme.wellEdge
        Flickable {
            id: documentView
            objectName: "agreementText"
            anchors.fill: parent
            anchors.margins: 12
            clip: true
            contentHeight: documentText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            Keys.onUpPressed: contentY = Math.max(0, contentY - 40)
            Keys.onDownPressed: contentY = Math.max(0, Math.min(contentHeight - height, contentY + 40))
            ThemedText {
                id: documentText
                width: documentView.width
                wrapMode: Text.Wrap
                lineHeight: 1.25
                font.pixelSize: Theme.titleSize
                text: viewer.shown === 0 ? AgreementDocuments.privacyPolicy : AgreementDocuments.licence
            }
        }
    }
}
