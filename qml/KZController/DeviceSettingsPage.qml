pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The unit's own settings, set once and kept by the unit: what the foot switch does, how bright
// the unit's lamps are, and the channels that MASTER MUTE leaves sounding (mute safe).
PageFlick {
    id: settings

    property string deviceID: CurrentDevice.deviceID

    objectName: "unitSettings"
    contentWidth: Math.max(width, cards.implicitWidth + 4 * Theme.spacing)
    contentHeight: cards.implicitHeight + 4 * Theme.spacing
    parts: cards

    ColumnLayout {
        id: cards
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        spacing: 2 * Theme.spacing

        Panel {
            objectName: "footSwitch"
            Layout.preferredWidth: 640
            Layout.preferredHeight: 118
            title: qsTr("FOOT SWITCH")
            accent: Theme.select
            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 46
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 6
                Legend { text: qsTr("A PRESS OF THE FOOT SWITCH") }
                Selector {
                    objectName: "footSwitchSelect"
                    Layout.fillWidth: true
                    segmentHeight: 30
                    label: qsTr("Foot switch")
                    accessor: VQParameterAccessor { deviceID: settings.deviceID; paramID: VQParamID.FOOT_SW_SELECT }
                }
            }
        }

        Panel {
            objectName: "lamps"
            Layout.preferredWidth: 640
            Layout.preferredHeight: 118
            title: qsTr("LAMPS")
            accent: Theme.select
            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 46
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 6
                Legend { text: qsTr("BRIGHTNESS OF THE UNIT'S LAMPS") }
                Selector {
                    objectName: "ledBrightness"
                    Layout.preferredWidth: 220
                    segmentHeight: 30
                    label: qsTr("Lamp brightness")
                    accessor: VQParameterAccessor { deviceID: settings.deviceID; paramID: VQParamID.LED_BRIGHTNESS }
                }
            }
        }

        Panel {
            objectName: "muteSafe"
            Layout.preferredWidth: 640
            Layout.preferredHeight: 176
            title: qsTr("MUTE SAFE")
            accent: Theme.mute
            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 46
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 10
                ThemedText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("The channels lit here keep sounding while MASTER MUTE is on.")
                    color: Theme.textDim
                    font.pixelSize: Theme.titleSize
                }
                Row {
                    spacing: 6
                    Repeater {
                        model: [VQParamID.MIC1_MUTE_SAFE, VQParamID.MIC2_MUTE_SAFE, VQParamID.STEREO12_MUTE_SAFE,
                                VQParamID.STEREO34_MUTE_SAFE, VQParamID.STEREO56_MUTE_SAFE, VQParamID.ECHO1_MUTE_SAFE,
                                VQParamID.ECHO2_MUTE_SAFE]
                        delegate: Toggle {
                            id: safe
                            required property int modelData
                            required property int index
                            readonly property string channel: [qsTr("MIC 1"), qsTr("MIC 2"), qsTr("STEREO 1"), qsTr("STEREO 2"),
                                                                qsTr("STEREO 3"), qsTr("FX1"), qsTr("FX2")][index]
                            objectName: "muteSafe" + index
                            width: 80
                            height: 44
                            caption: channel
                            label: qsTr("%1 mute safe").arg(channel)
                            litColor: Theme.link
                            accessor: VQParameterAccessor { deviceID: settings.deviceID; paramID: safe.modelData }
                        }
                    }
                }
            }
        }
    }
}
