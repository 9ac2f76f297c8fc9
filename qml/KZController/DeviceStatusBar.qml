import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import "controls"

// The bar above the console: which device the console drives (a connected KZ16, the virtual
// device, or none), its firmware version, a choice among several connected devices, the meter
// point, and a button for the popup with the program's document versions, the interface language
// and the user's usage-data choice (created the first time it is asked for).
Rectangle {
    id: bar

    property var device: null
    property string deviceID: ""
    property bool virtualDevice: false
    property var connectedDeviceIDs: []
    property string meterPoint: "pre"

    signal deviceChosen(string id)
    signal meterPointChosen(string point)

    readonly property bool connected: device !== null && device.available && device.status === VQDevice.Connected
    readonly property bool lost: device !== null && device.available && device.status === VQDevice.Lost
    readonly property color stateColour: deviceID === "" ? Theme.absent
                                       : virtualDevice ? Theme.offline
                                       : connected ? Theme.online
                                       : lost ? Theme.lost : Theme.absent
    readonly property string stateText: deviceID === "" ? qsTr("No device")
                                      : virtualDevice ? qsTr("Virtual device")
                                      : connected ? qsTr("KZ16 connected")
                                      : lost ? qsTr("KZ16 lost") : qsTr("KZ16 not ready")
    readonly property string stateDetail: deviceID === "" ? qsTr("Waiting for a device")
                                        : virtualDevice ? qsTr("Offline \u2014 no KZ16 on USB")
                                        : deviceID

    implicitHeight: 52
    color: Theme.panel

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.separator
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 18

        Row {
            spacing: 8
            Text {
                text: "KZ16"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
                font.letterSpacing: 1.5
            }
            Text {
                anchors.baseline: parent.children[0].baseline
                text: qsTr("CONTROLLER")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.legendSize
                font.letterSpacing: 2
            }
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 28
            color: Theme.stripEdge
        }

        // Device state.
        Row {
            objectName: "deviceState"
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 6
                color: bar.stateColour
                border.color: Qt.darker(bar.stateColour, 1.8)
                Rectangle {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    radius: 11
                    color: "transparent"
                    border.width: 3
                    border.color: bar.stateColour
                    opacity: 0.18
                }
            }
            Column {
                Text {
                    text: bar.stateText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleSize
                    font.bold: true
                }
                Text {
                    width: Math.min(implicitWidth, 280)
                    elide: Text.ElideMiddle
                    text: bar.stateDetail
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.legendSize
                }
            }
        }

        // Firmware.
        Column {
            Legend { text: qsTr("FIRMWARE") }
            Text {
                objectName: "firmwareVersion"
                text: bar.device !== null && bar.device.available ? bar.device.version : "----"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSize
            }
        }

        // A choice among several connected devices.
        Row {
            visible: bar.connectedDeviceIDs.length > 1
            spacing: 4
            Legend {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("DEVICE")
                rightPadding: 4
            }
            Repeater {
                model: bar.connectedDeviceIDs
                delegate: SegmentButton {
                    required property string modelData
                    required property int index
                    text: "KZ16 #" + (index + 1)
                    checked: modelData === bar.deviceID
                    onClicked: bar.deviceChosen(modelData)
                }
            }
        }

        Item { Layout.fillWidth: true }

        // Meter point.
        Row {
            spacing: 4
            Legend {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("METERS")
                rightPadding: 4
            }
            SegmentButton {
                objectName: "meterPre"
                text: qsTr("PRE")
                checked: bar.meterPoint === "pre"
                onClicked: bar.meterPointChosen("pre")
            }
            SegmentButton {
                objectName: "meterPost"
                text: qsTr("POST")
                checked: bar.meterPoint === "post"
                onClicked: bar.meterPointChosen("post")
            }
        }

        SegmentButton {
            objectName: "about"
            text: "i"
            implicitWidth: 26
            checked: about.item !== null && about.item.opened
            onClicked: {
                about.active = true;
                about.item.opened ? about.item.close() : about.item.open();
            }
            Accessible.name: qsTr("About")
        }
    }

    Loader {
        id: about
        active: false
        source: "AboutPopup.qml"
        onLoaded: item.parent = bar
    }
}
