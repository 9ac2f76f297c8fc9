pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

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
            ThemedText {
                id: brand
                text: "KZ16"
                font.pixelSize: Theme.brandSize
                font.bold: true
                font.letterSpacing: 1.5
            }
            ThemedText {
                anchors.baseline: brand.baseline
                text: qsTr("CONTROLLER")
                color: Theme.textDim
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
                ThemedText {
                    text: bar.stateText
                    font.pixelSize: Theme.titleSize
                    font.bold: true
                }
                ThemedText {
                    width: Math.min(implicitWidth, 280)
                    elide: Text.ElideMiddle
                    text: bar.stateDetail
                    color: Theme.textDim
                    font.pixelSize: Theme.legendSize
                }
            }
        }

        // Firmware.
        Column {
            Legend { text: qsTr("FIRMWARE") }
            ThemedText {
                objectName: "firmwareVersion"
                text: bar.device !== null && bar.device.available ? bar.device.version : "----"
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
                delegate: PushButton {
                    required property string modelData
                    required property int index
                    text: qsTr("KZ16 #%1").arg(index + 1)
                    checkable: true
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
            PushButton {
                objectName: "meterPre"
                checkable: true
                text: qsTr("PRE")
                checked: bar.meterPoint === "pre"
                onClicked: bar.meterPointChosen("pre")
            }
            PushButton {
                objectName: "meterPost"
                checkable: true
                text: qsTr("POST")
                checked: bar.meterPoint === "post"
                onClicked: bar.meterPointChosen("post")
            }
        }

        PushButton {
            objectName: "about"
            text: "i"
            implicitWidth: 26
            checkable: true
            // The popup's type stays unnamed here, so that it loads only when it is made.
            // qmllint disable type
            checked: about.item !== null && about.item.opened
            onClicked: {
                about.active = true;
                if (about.item.opened)
                    about.item.close();
                else
                    about.item.open();
            }
            // qmllint enable type
            Accessible.name: qsTr("About")
        }
    }

    // Made the first time it is asked for, so that Qt Quick Controls load only then.
    Loader {
        id: about
        active: false
        source: "AboutPopup.qml"
        onLoaded: item.parent = bar
    }
}
