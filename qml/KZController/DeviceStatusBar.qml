pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The bar on top of every view: the main menu, which device the screens drive (a connected
// KZ16, the virtual device, or none), a badge while the unit's firmware is older than the one
// this program carries, its model and firmware version ("----" without a unit), a choice among
// several connected devices, and the switch between the four views. While a sound-pad transfer
// runs, its share shows as a line along the bar's bottom edge and in words under the device
// state. The badge takes its room from the device state (in a narrow window it shrinks to a
// mark), so that nothing else in the bar moves when it comes and goes.
Rectangle {
    id: bar

    // What is moving to or from the unit: a share from 0 to 1, or -1 for nothing.
    readonly property real transferProgress: PadSounds.transferring ? PadSounds.transferProgress : -1
    readonly property string transferText: qsTr("Pad transfer %1 %").arg(Math.round(Math.max(0, transferProgress) * 100))
    readonly property bool updateAvailable: updater.updateAvailable && !updater.updating
    // The main menu's button, for the menu to open under.
    readonly property alias menuButton: menuButton

    signal menuRequested()

    readonly property var device: CurrentDevice.device
    readonly property string deviceID: CurrentDevice.deviceID
    readonly property bool virtualDevice: CurrentDevice.virtualDevice
    readonly property bool connected: device.available && device.status === VQDevice.Connected
    readonly property bool lost: device.available && device.status === VQDevice.Lost
    readonly property color stateColour: deviceID === "" ? Theme.absent
                                       : virtualDevice ? Theme.offline
                                       : connected ? Theme.online
                                       : lost ? Theme.lost : Theme.absent
    readonly property string stateText: deviceID === "" ? qsTr("No device")
                                      : virtualDevice ? qsTr("Offline")
                                      : connected ? qsTr("KZ16 connected")
                                      : lost ? qsTr("KZ16 lost") : qsTr("KZ16 not ready")
    readonly property string stateDetail: deviceID === "" ? qsTr("Waiting for a device")
                                        : virtualDevice ? qsTr("Virtual device")
                                        : transferProgress >= 0 ? transferText
                                        : deviceID

    implicitHeight: 52
    color: Theme.panel

    VQFirmwareUpdater {
        id: updater
        deviceID: bar.virtualDevice ? "" : bar.deviceID
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.separator
    }
    // Work moving to or from the unit.
    Rectangle {
        objectName: "transfer"
        anchors.bottom: parent.bottom
        visible: bar.transferProgress >= 0
        width: parent.width * Math.max(0, Math.min(1, bar.transferProgress))
        height: 3
        color: Theme.select
        Accessible.role: Accessible.ProgressBar
        Accessible.name: bar.transferText
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 16

        PushButton {
            id: menuButton
            objectName: "mainMenu"
            text: qsTr("MENU")
            Accessible.description: qsTr("Scenes, files, firmware update, settings and about (F10)")
            onClicked: bar.menuRequested()
        }

        // The brand gives way first when the window is narrow.
        Row {
            visible: bar.width >= 1080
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
            Layout.fillWidth: true
            Layout.minimumWidth: 100
            spacing: 10
            clip: true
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
                width: parent.width - 22
                ThemedText {
                    objectName: "deviceStateText"
                    width: parent.width
                    elide: Text.ElideRight
                    text: bar.stateText
                    font.pixelSize: Theme.titleSize
                    font.bold: true
                }
                ThemedText {
                    objectName: "deviceStateDetail"
                    width: Math.min(implicitWidth, parent.width)
                    elide: Text.ElideMiddle
                    text: bar.stateDetail
                    color: Theme.textDim
                    font.pixelSize: Theme.legendSize
                }
            }
        }

        // The unit's firmware is older than the one this program carries.
        Rectangle {
            id: badge
            objectName: "updateBadge"
            readonly property bool compact: bar.width < 1080
            readonly property string label: qsTr("UPDATE AVAILABLE")
            visible: bar.updateAvailable
            Layout.preferredWidth: compact ? 22 : badgeText.implicitWidth + 16
            Layout.preferredHeight: 22
            radius: 11
            color: "transparent"
            border.color: Theme.offline
            Accessible.role: Accessible.StaticText
            Accessible.name: label
            ThemedText {
                id: badgeText
                objectName: "updateBadgeText"
                anchors.centerIn: parent
                text: badge.compact ? "\u2191" : badge.label
                color: Theme.offline
                font.pixelSize: Theme.legendSize
                font.bold: true
            }
        }

        Column {
            Legend { text: qsTr("MODEL") }
            ThemedText {
                objectName: "modelID"
                text: bar.device.available ? bar.device.modelID : "----"
                font.pixelSize: Theme.titleSize
            }
        }

        Column {
            Legend { text: qsTr("FIRMWARE") }
            ThemedText {
                objectName: "firmwareVersion"
                text: bar.device.available ? bar.device.version : "----"
                font.pixelSize: Theme.titleSize
            }
        }

        // A choice among several connected devices.
        Row {
            visible: CurrentDevice.connectedDeviceIDs.length > 1
            spacing: 4
            Legend {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("DEVICE")
                rightPadding: 4
            }
            Repeater {
                model: CurrentDevice.connectedDeviceIDs
                delegate: PushButton {
                    required property string modelData
                    required property int index
                    text: qsTr("KZ16 #%1").arg(index + 1)
                    checkable: true
                    checked: modelData === bar.deviceID
                    Accessible.description: modelData
                    onClicked: CurrentDevice.preferredDeviceID = modelData
                }
            }
        }

        ViewSwitch {
            objectName: "viewSwitch"
        }
    }
}
