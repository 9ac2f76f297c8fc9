pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// One input channel, an entry of InputChannels.channels: input choice, phantom power, pan,
// mute, level fader with its meters and the level's text. Rows a channel lacks stay empty so
// the faders of all strips line up.
StripFrame {
    id: strip

    required property var channel
    property string deviceID: ""
    // "pre" shows the input meters, "post" the post-fader ones.
    property string meterPoint: "pre"

    readonly property alias fader: levelFader

    objectName: channel.name
    title: channel.stereo ? qsTr("STEREO %1").arg(channel.number) : qsTr("MIC %1").arg(channel.number)
    badge: channel.badge
    accent: channel.stereo ? Theme.stereoAccent : Theme.micAccent

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: strip.headerHeight + 6
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 6

        StripRow {
            Toggle {
                visible: strip.channel.input !== VQParamID.InvalidID
                anchors.fill: parent
                label: qsTr("Input")
                litColor: Theme.select
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.input }
            }
        }

        StripRow {
            Toggle {
                visible: strip.channel.phantom !== VQParamID.InvalidID
                anchors.fill: parent
                caption: "+48V"
                label: qsTr("Phantom power")
                litColor: Theme.phantom
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.phantom }
            }
        }

        StripRow {
            rowHeight: 84
            Legend {
                visible: strip.channel.pan !== VQParamID.InvalidID
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("PAN")
            }
            Knob {
                visible: strip.channel.pan !== VQParamID.InvalidID
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                bipolar: true
                accent: strip.accent
                label: qsTr("Pan")
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.pan }
            }
        }

        StripRow {
            rowHeight: 28
            Toggle {
                anchors.fill: parent
                caption: qsTr("MUTE")
                label: qsTr("Mute")
                litColor: Theme.mute
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.mute }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 3

            Fader {
                id: levelFader
                objectName: "fader"
                Layout.fillHeight: true
                Layout.preferredWidth: 58
                marks: FaderLaw.channelLevel
                accent: strip.accent
                label: qsTr("%1 level").arg(strip.title)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.level }
            }

            Repeater {
                model: strip.meterPoint === "post" ? strip.channel.postFaderMeters : strip.channel.inputMeters
                delegate: LevelMeter {
                    id: bar
                    objectName: "meter"
                    required property int modelData
                    Layout.fillHeight: true
                    Layout.topMargin: levelFader.capHeight / 2 - barTop - 4
                    Layout.bottomMargin: levelFader.capHeight / 2 - 4
                    Layout.preferredWidth: 7
                    accessor: VQMeterDataAccessor { deviceID: strip.deviceID; meterID: bar.modelData }
                }
            }

            LevelMeter {
                visible: strip.channel.gainReductionMeter !== VQMeterID.InvalidID
                Layout.fillHeight: true
                Layout.topMargin: levelFader.capHeight / 2 - 4
                Layout.bottomMargin: levelFader.capHeight / 2 - 4
                Layout.preferredWidth: 4
                gainReduction: true
                accessor: VQMeterDataAccessor { deviceID: strip.deviceID; meterID: strip.channel.gainReductionMeter }
            }
        }

        ValueLabel {
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            label: levelFader.label
            unit: "dB"
            accessor: levelFader.accessor
        }
    }
}
