import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import "controls"
import "controls/FaderLaw.js" as FaderLaw

// One input channel: input choice, phantom power, pan, mute, level fader with its meters and
// the level's text. Rows a channel lacks stay empty so the faders of all strips line up.
StripFrame {
    id: strip

    property string deviceID: ""
    // "pre" shows the input meters, "post" the post-fader ones.
    property string meterPoint: "pre"

    property int levelParam: VQParamID.InvalidID
    property int muteParam: VQParamID.InvalidID
    property int panParam: VQParamID.InvalidID
    property int phantomParam: VQParamID.InvalidID
    property int inputParam: VQParamID.InvalidID
    property var inputMeters: []
    property var postFaderMeters: []
    property int gainReductionMeter: VQMeterID.InvalidID

    readonly property alias fader: levelFader

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: strip.headerHeight + 6
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 6

        StripRow {
            Toggle {
                visible: strip.inputParam !== VQParamID.InvalidID
                anchors.fill: parent
                label: qsTr("Input")
                litColor: Theme.select
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.inputParam }
            }
        }

        StripRow {
            Toggle {
                visible: strip.phantomParam !== VQParamID.InvalidID
                anchors.fill: parent
                caption: "+48V"
                label: qsTr("Phantom power")
                litColor: Theme.phantom
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.phantomParam }
            }
        }

        StripRow {
            rowHeight: 84
            Legend {
                visible: strip.panParam !== VQParamID.InvalidID
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("PAN")
            }
            Knob {
                visible: strip.panParam !== VQParamID.InvalidID
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                bipolar: true
                accent: strip.accent
                label: qsTr("Pan")
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.panParam }
            }
        }

        StripRow {
            rowHeight: 28
            Toggle {
                anchors.fill: parent
                caption: qsTr("MUTE")
                label: qsTr("Mute")
                litColor: Theme.mute
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.muteParam }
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
                label: strip.title + " " + qsTr("level")
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.levelParam }
            }

            Repeater {
                model: strip.meterPoint === "post" ? strip.postFaderMeters : strip.inputMeters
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
                visible: strip.gainReductionMeter !== VQMeterID.InvalidID
                Layout.fillHeight: true
                Layout.topMargin: levelFader.capHeight / 2 - 4
                Layout.bottomMargin: levelFader.capHeight / 2 - 4
                Layout.preferredWidth: 4
                gainReduction: true
                accessor: VQMeterDataAccessor { deviceID: strip.deviceID; meterID: strip.gainReductionMeter }
            }
        }

        ValueLabel {
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            label: strip.title + " " + qsTr("level")
            unit: "dB"
            accessor: levelFader.accessor
        }
    }
}
