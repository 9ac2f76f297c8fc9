import QtQuick

// A lamp for a parameter the unit sets by its own rules (a state, not a setting): lit while the
// parameter stands above its first entry, with its caption beside it. It takes the focus, so
// that keyboard and assistive technology reach it, and writes nothing.
ParameterControl {
    id: indicator

    property string caption: ""
    property color litColor: Theme.select
    readonly property bool lit: available && index !== minimumIndex

    readOnly: true
    implicitWidth: lamp.width + 6 + captionText.implicitWidth + 4
    implicitHeight: Math.max(18, captionText.implicitHeight + 4)
    Accessible.role: Accessible.Indicator
    Accessible.description: lit ? qsTr("On") : qsTr("Off")

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        visible: indicator.activeFocus
        color: "transparent"
        radius: Theme.radius
        border.width: 2
        border.color: Theme.focus
    }
    Rectangle {
        id: lamp
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        radius: 5
        color: indicator.lit ? indicator.litColor : Theme.well
        border.color: indicator.lit ? Qt.lighter(indicator.litColor, 1.3) : Theme.wellEdge
    }
    ThemedText {
        id: captionText
        anchors.left: lamp.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: indicator.caption
        color: indicator.lit ? Theme.text : Theme.textDim
        font.pixelSize: Theme.legendSize
        font.bold: true
        font.letterSpacing: 0.5
    }
}
