pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// Routing, third tab: the two monitor mixes, each a small mixer of its own: for both
// microphones, the three stereo inputs and the sound pads a send level with its mute, and for
// the inputs whether the send is taken before the channel fader; beside them the mix's meter.
PageFlick {
    id: monitors

    property string deviceID: CurrentDevice.deviceID

    objectName: "routingMonitors"
    contentWidth: Math.max(width, mixes.implicitWidth + 4 * Theme.spacing)
    contentHeight: Math.max(height, 520)
    parts: mixes

    RowLayout {
        id: mixes
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        height: monitors.contentHeight - 4 * Theme.spacing
        spacing: 2 * Theme.spacing

        Repeater {
            model: [
                {
                    number: 1, meters: [VQMeterID.Monitor1PostL, VQMeterID.Monitor1PostR],
                    sends: [
                        [VQParamID.MONITOR1_MIC1_LEVEL, VQParamID.MONITOR1_MIC1_MUTE, VQParamID.MONITOR1_MIC1_SEND_POINT],
                        [VQParamID.MONITOR1_MIC2_LEVEL, VQParamID.MONITOR1_MIC2_MUTE, VQParamID.MONITOR1_MIC2_SEND_POINT],
                        [VQParamID.MONITOR1_STEREO34_LEVEL, VQParamID.MONITOR1_STEREO34_MUTE, VQParamID.MONITOR1_STEREO34_SEND_POINT],
                        [VQParamID.MONITOR1_STEREO56_LEVEL, VQParamID.MONITOR1_STEREO56_MUTE, VQParamID.MONITOR1_STEREO56_SEND_POINT],
                        [VQParamID.MONITOR1_STEREO78_LEVEL, VQParamID.MONITOR1_STEREO78_MUTE, VQParamID.MONITOR1_STEREO78_SEND_POINT],
                        [VQParamID.MONITOR1_SOUNDPAD_LEVEL, VQParamID.MONITOR1_SOUNDPAD_MUTE, VQParamID.InvalidID]
                    ]
                },
                {
                    number: 2, meters: [VQMeterID.Monitor2PostL, VQMeterID.Monitor2PostR],
                    sends: [
                        [VQParamID.MONITOR2_MIC1_LEVEL, VQParamID.MONITOR2_MIC1_MUTE, VQParamID.MONITOR2_MIC1_SEND_POINT],
                        [VQParamID.MONITOR2_MIC2_LEVEL, VQParamID.MONITOR2_MIC2_MUTE, VQParamID.MONITOR2_MIC2_SEND_POINT],
                        [VQParamID.MONITOR2_STEREO34_LEVEL, VQParamID.MONITOR2_STEREO34_MUTE, VQParamID.MONITOR2_STEREO34_SEND_POINT],
                        [VQParamID.MONITOR2_STEREO56_LEVEL, VQParamID.MONITOR2_STEREO56_MUTE, VQParamID.MONITOR2_STEREO56_SEND_POINT],
                        [VQParamID.MONITOR2_STEREO78_LEVEL, VQParamID.MONITOR2_STEREO78_MUTE, VQParamID.MONITOR2_STEREO78_SEND_POINT],
                        [VQParamID.MONITOR2_SOUNDPAD_LEVEL, VQParamID.MONITOR2_SOUNDPAD_MUTE, VQParamID.InvalidID]
                    ]
                }
            ]
            delegate: Panel {
                id: mix
                required property var modelData
                readonly property string name: qsTr("MONITOR %1").arg(modelData.number)
                objectName: "monitor" + modelData.number
                Layout.fillHeight: true
                implicitWidth: sends.implicitWidth + 24
                title: name
                accent: Theme.masterAccent

                RowLayout {
                    id: sends
                    anchors.fill: parent
                    anchors.topMargin: mix.headerHeight + 8
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    anchors.bottomMargin: 10
                    spacing: 6

                    Repeater {
                        model: mix.modelData.sends.length
                        delegate: ColumnLayout {
                            id: send
                            required property int index
                            readonly property var keys: mix.modelData.sends[index]
                            readonly property string source: [qsTr("MIC 1"), qsTr("MIC 2"), qsTr("ST 1"), qsTr("ST 2"),
                                                               qsTr("ST 3"), qsTr("PADS")][index]
                            readonly property string sourceName: [qsTr("Mic 1"), qsTr("Mic 2"), qsTr("Stereo 1"), qsTr("Stereo 2"),
                                                                   qsTr("Stereo 3"), qsTr("Sound pads")][index]
                            Layout.fillHeight: true
                            Layout.preferredWidth: 62
                            spacing: 6

                            Legend {
                                Layout.alignment: Qt.AlignHCenter
                                text: send.source
                            }
                            Toggle {
                                objectName: "sendPoint"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 24
                                visible: send.keys[2] !== VQParamID.InvalidID
                                caption: qsTr("PRE")
                                label: qsTr("%1 send to %2 before the fader").arg(send.sourceName).arg(mix.name)
                                accessor: VQParameterAccessor { deviceID: monitors.deviceID; paramID: send.keys[2] }
                            }
                            Item {
                                visible: send.keys[2] === VQParamID.InvalidID
                                Layout.preferredHeight: 24
                            }
                            Toggle {
                                objectName: "mute"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 26
                                caption: qsTr("MUTE")
                                label: qsTr("%1 muted in %2").arg(send.sourceName).arg(mix.name)
                                litColor: Theme.mute
                                accessor: VQParameterAccessor { deviceID: monitors.deviceID; paramID: send.keys[1] }
                            }
                            Fader {
                                id: sendLevel
                                objectName: "level"
                                Layout.fillHeight: true
                                Layout.fillWidth: true
                                marks: FaderLaw.channelLevel
                                accent: send.index < 2 ? Theme.micAccent : send.index < 5 ? Theme.stereoAccent : Theme.padAccent
                                label: qsTr("%1 send to %2").arg(send.sourceName).arg(mix.name)
                                accessor: VQParameterAccessor { deviceID: monitors.deviceID; paramID: send.keys[0] }
                            }
                            ValueField {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 22
                                home: false
                                activeFocusOnTab: false
                                label: sendLevel.label
                                accessor: sendLevel.accessor
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.leftMargin: 4
                        color: Theme.separator
                    }

                    // The mix after its sends, left and right.
                    ColumnLayout {
                        Layout.fillHeight: true
                        spacing: 4
                        Legend {
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTr("MIX")
                        }
                        RowLayout {
                            Layout.fillHeight: true
                            spacing: 3
                            MeterLegend {
                                Layout.fillHeight: true
                                Layout.preferredWidth: 18
                                barTop: meterL.barTop
                                barHeight: meterL.barHeight
                                horizontalAlignment: Text.AlignRight
                            }
                            LevelMeter {
                                id: meterL
                                objectName: "meter"
                                Layout.fillHeight: true
                                Layout.preferredWidth: 10
                                accessor: VQMeterDataAccessor { deviceID: monitors.deviceID; meterID: mix.modelData.meters[0] }
                            }
                            LevelMeter {
                                objectName: "meter"
                                Layout.fillHeight: true
                                Layout.preferredWidth: 10
                                accessor: VQMeterDataAccessor { deviceID: monitors.deviceID; meterID: mix.modelData.meters[1] }
                            }
                        }
                        Row {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 8
                            ThemedText { text: "L"; color: Theme.textDim; font.pixelSize: Theme.legendSize; font.bold: true }
                            ThemedText { text: "R"; color: Theme.textDim; font.pixelSize: Theme.legendSize; font.bold: true }
                        }
                    }
                }
            }
        }
    }
}
