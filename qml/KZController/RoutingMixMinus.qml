pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// Routing, second tab: the two mix-minus feeds, the whole mix without the channels lit here,
// sent back to a caller so that they do not hear their own voice.
PageFlick {
    id: mixMinus

    property string deviceID: CurrentDevice.deviceID

    objectName: "routingMixMinus"
    contentWidth: Math.max(width, feeds.implicitWidth + 4 * Theme.spacing)
    contentHeight: feeds.implicitHeight + 4 * Theme.spacing
    parts: feeds

    ColumnLayout {
        id: feeds
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        width: Math.max(implicitWidth, mixMinus.width - 4 * Theme.spacing)
        spacing: 2 * Theme.spacing

        ThemedText {
            Layout.fillWidth: true
            Layout.maximumWidth: 760
            wrapMode: Text.Wrap
            text: qsTr("A mix-minus feed carries the whole mix except the channels taken out of it, so that a caller on the line does not hear their own voice back.")
            color: Theme.textDim
            font.pixelSize: Theme.titleSize
        }

        Repeater {
            model: [
                {
                    number: 1, on: VQParamID.MIX_MINUS1_ONF,
                    channels: [VQParamID.MIX_MINUS1_MIC1_ONF, VQParamID.MIX_MINUS1_MIC2_ONF, VQParamID.MIX_MINUS1_STEREO12_ONF,
                               VQParamID.MIX_MINUS1_STEREO34_ONF, VQParamID.MIX_MINUS1_STEREO56_ONF]
                },
                {
                    number: 2, on: VQParamID.MIX_MINUS2_ONF,
                    channels: [VQParamID.MIX_MINUS2_MIC1_ONF, VQParamID.MIX_MINUS2_MIC2_ONF, VQParamID.MIX_MINUS2_STEREO12_ONF,
                               VQParamID.MIX_MINUS2_STEREO34_ONF, VQParamID.MIX_MINUS2_STEREO56_ONF]
                }
            ]
            delegate: Panel {
                id: feed
                required property var modelData
                readonly property string name: qsTr("MIX-MINUS %1").arg(modelData.number)
                objectName: "mixMinus" + modelData.number
                Layout.preferredWidth: 760
                Layout.preferredHeight: 150
                title: name
                accent: Theme.select

                RowLayout {
                    anchors.fill: parent
                    anchors.topMargin: 48
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    anchors.bottomMargin: 14
                    spacing: 24

                    Toggle {
                        objectName: "on"
                        Layout.preferredWidth: 110
                        Layout.preferredHeight: 44
                        caption: qsTr("ON")
                        label: qsTr("%1 on").arg(feed.name)
                        accessor: VQParameterAccessor { deviceID: mixMinus.deviceID; paramID: feed.modelData.on }
                    }

                    ColumnLayout {
                        spacing: 6
                        Legend { text: qsTr("TAKEN OUT OF THE FEED") }
                        Row {
                            spacing: 6
                            Repeater {
                                model: feed.modelData.channels.length
                                delegate: Toggle {
                                    required property int index
                                    readonly property string channel: [qsTr("MIC 1"), qsTr("MIC 2"), qsTr("STEREO 1"),
                                                                        qsTr("STEREO 2"), qsTr("STEREO 3")][index]
                                    objectName: "minus" + index
                                    width: 96
                                    height: 44
                                    caption: channel
                                    label: qsTr("%1 taken out of %2").arg(channel).arg(feed.name)
                                    litColor: Theme.mute
                                    accessor: VQParameterAccessor { deviceID: mixMinus.deviceID; paramID: feed.modelData.channels[index] }
                                }
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
    }
}
