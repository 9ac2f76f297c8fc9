pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import AudioKit 1.0
import QuickGadget 1.0
import KZController.controls

// One sound pad, an entry of SoundPads.pads: its name and colour, the waveform of the sound shown
// for it (PadSound) with the way to the trim editor, hold and play mode, level and reverb send,
// its meter, and the unit's record of its sample (status, checksum and addresses, shown only).
// The strip wears the pad's colour.
Panel {
    id: strip

    required property var pad
    property string deviceID: ""
    property bool virtualDevice: CurrentDevice.virtualDevice

    objectName: "pad" + pad.number
    title: qsTr("PAD %1").arg(pad.number)
    accent: colour.available ? colour.colour : Theme.absent
    implicitWidth: 148

    PadSound {
        id: sound
        pad: strip.pad.number - 1
        deviceID: strip.deviceID
        virtualDevice: strip.virtualDevice
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: strip.headerHeight + 4
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            ColourChoice {
                id: colour
                objectName: "colour"
                label: qsTr("Pad %1 colour").arg(strip.pad.number)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.colour }
            }
            NameField {
                objectName: "name"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 90
                label: qsTr("Pad %1 name").arg(strip.pad.number)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.name }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge

            ThumbnailWaveform {
                id: thumbnail
                objectName: "thumbnail"
                anchors.fill: parent
                anchors.margins: 3
                waveColor: strip.accent
                barWidth: 2
                barStep: 3
                channelCount: sound.clip ? sound.clip.channelCount : 1
                samples: sound.clip
                         ? NewSampleView.fromClip(sound.clip).getSamples(0, sound.clip.frameCount * channelCount)
                         : null
            }
            Legend {
                anchors.centerIn: parent
                visible: thumbnail.sampleCount === 0
                text: qsTr("NO SOUND")
            }
        }

        PushButton {
            objectName: "edit"
            Layout.fillWidth: true
            text: qsTr("EDIT SOUND")
            enabled: PadSounds.editable
            Accessible.name: qsTr("Edit the sound of pad %1").arg(strip.pad.number)
            onClicked: Navigation.editPad(strip.pad.number - 1)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Toggle {
                Layout.fillWidth: true
                caption: qsTr("HOLD")
                label: qsTr("Pad %1 hold").arg(strip.pad.number)
                litColor: strip.accent
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.hold }
            }
            Toggle {
                Layout.fillWidth: true
                label: qsTr("Pad %1 play mode").arg(strip.pad.number)
                litColor: strip.accent
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.playMode }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 2
                Legend {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("LEVEL")
                }
                Knob {
                    objectName: "level"
                    Layout.alignment: Qt.AlignHCenter
                    accent: strip.accent
                    label: qsTr("Pad %1 level").arg(strip.pad.number)
                    accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.level }
                }
                Legend {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 4
                    text: qsTr("REVERB")
                }
                Toggle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 56
                    caption: qsTr("SEND")
                    label: qsTr("Pad %1 reverb send").arg(strip.pad.number)
                    litColor: strip.accent
                    accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.reverbSend }
                }
                Knob {
                    Layout.alignment: Qt.AlignHCenter
                    diameter: 32
                    accent: strip.accent
                    label: qsTr("Pad %1 reverb send level").arg(strip.pad.number)
                    accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.reverbSendLevel }
                }
                Item { Layout.fillHeight: true }
            }

            LevelMeter {
                Layout.fillHeight: true
                Layout.preferredWidth: 7
                accessor: VQMeterDataAccessor { deviceID: strip.deviceID; meterID: strip.pad.meter }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 4
            rowSpacing: 3
            Legend { text: qsTr("STATUS") }
            ParameterReadout {
                Layout.fillWidth: true
                label: qsTr("Pad %1 status").arg(strip.pad.number)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.status }
            }
            Legend { text: qsTr("HASH") }
            ParameterReadout {
                Layout.fillWidth: true
                label: qsTr("Pad %1 checksum").arg(strip.pad.number)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.hash }
            }
            Legend { text: qsTr("START") }
            ParameterReadout {
                Layout.fillWidth: true
                label: qsTr("Pad %1 start address").arg(strip.pad.number)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.start }
            }
            Legend { text: qsTr("END") }
            ParameterReadout {
                Layout.fillWidth: true
                label: qsTr("Pad %1 end address").arg(strip.pad.number)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.pad.end }
            }
        }
    }
}
