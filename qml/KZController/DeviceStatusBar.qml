import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import "controls"

// The bar above the console: which device the console drives (a connected KZ16, the virtual
// device, or none), its firmware version, a choice among several connected devices, the meter
// point, and a popup with the program's document versions, the interface language and the
// user's usage-data choice.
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

    // A language's name in the interface's language.
    function languageName(code) {
        switch (code) {
        case "en_US": return qsTranslate("VQLanguageSelector", "English");
        case "ja_JP": return qsTranslate("VQLanguageSelector", "Japanese");
        case "zh_CN": return qsTranslate("VQLanguageSelector", "Simplified Chinese");
        }
        return code;
    }

    implicitHeight: 52
    color: Theme.panel

    VQLanguageSelector { id: languageChoice }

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
            checked: about.opened
            onClicked: about.opened ? about.close() : about.open()
            Accessible.name: qsTr("About")
        }
    }

    Popup {
        id: about
        x: bar.width - width - 12
        y: bar.height + 6
        padding: 14
        background: Rectangle {
            color: Theme.panel
            border.color: Theme.stripEdge
            radius: 4
        }
        contentItem: GridLayout {
            columns: 2
            columnSpacing: 14
            rowSpacing: 6
            Legend { text: qsTr("VERSION") }
            Value { text: Qt.application.version }
            Legend { text: qsTr("PRIVACY POLICY") }
            Value { text: typeof PRIVACY_POLICY === "undefined" ? "" : PRIVACY_POLICY }
            Legend { text: qsTr("LICENCE AGREEMENT") }
            Value { text: typeof EULA === "undefined" ? "" : EULA }
            Legend { text: qsTranslate("VQLanguageSelector", "Language").toUpperCase() }
            Row {
                spacing: 4
                Repeater {
                    model: Object.keys(languageChoice.languages).sort()
                    delegate: SegmentButton {
                        required property string modelData
                        objectName: "language_" + modelData
                        // Each language in its own words, so anyone finds theirs.
                        text: languageChoice.languages[modelData]
                        checked: languageChoice.currentLanguage === modelData
                        Accessible.name: bar.languageName(modelData)
                        onClicked: UserSettings.language = modelData
                    }
                }
            }
            Legend { text: qsTr("USAGE DATA") }
            CheckBox {
                id: analytics
                objectName: "analytics"
                padding: 0
                spacing: 8
                text: qsTr("Share anonymous usage statistics")
                checked: UserSettings.analyticsEnabled
                onToggled: UserSettings.analyticsEnabled = checked
                indicator: Rectangle {
                    x: analytics.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 16
                    implicitHeight: 16
                    radius: 2
                    color: analytics.checked ? Theme.select : Theme.well
                    border.color: analytics.activeFocus ? Theme.focus : analytics.checked ? Qt.darker(Theme.select, 1.5) : Theme.wellEdge
                    Text {
                        anchors.centerIn: parent
                        visible: analytics.checked
                        text: "\u2713"
                        color: "#0d1117"
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.bold: true
                    }
                }
                contentItem: Text {
                    leftPadding: analytics.indicator.width + analytics.spacing
                    verticalAlignment: Text.AlignVCenter
                    text: analytics.text
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelSize
                }
            }
        }
    }

    component Value: Text {
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelSize
    }
}
