pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import com.quorin.kz16 1.0
import KZController.controls

// The Simple view: the few controls needed during a show, large: the Mic 1 preset buttons in
// their colours, the voice effect and the echo of each microphone, a big fader, mute and
// post-fader meter for every input, and the main output's meter with the master mute, the
// dimmer, the monitor level and the sound pads' master level. Every control here is a second
// place of a parameter at home on the console or its pages. A portrait window puts the main
// output under the inputs.
Rectangle {
    id: simple

    readonly property string deviceID: CurrentDevice.deviceID
    readonly property bool portrait: VQScreen.orientation === VQScreen.Portrait

    objectName: "simple"
    color: Theme.window

    PageFlick {
        id: view
        anchors.fill: parent
        contentWidth: Math.max(width, layout.implicitWidth + 4 * Theme.spacing)
        contentHeight: Math.max(height, simple.portrait ? 1000 : 660)
        parts: layout

        GridLayout {
            id: layout
            x: 2 * Theme.spacing
            y: 2 * Theme.spacing
            width: view.contentWidth - 4 * Theme.spacing
            height: view.contentHeight - 4 * Theme.spacing
            columns: simple.portrait ? 1 : 2
            columnSpacing: 2 * Theme.spacing
            rowSpacing: 2 * Theme.spacing

            // Presets and effects on top.
            Panel {
                objectName: "simpleEffects"
                Layout.columnSpan: simple.portrait ? 1 : 2
                Layout.fillWidth: true
                Layout.preferredHeight: 96
                title: qsTr("VOICE")
                accent: Theme.micAccent

                RowLayout {
                    anchors.fill: parent
                    anchors.topMargin: 42
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    anchors.bottomMargin: 10
                    spacing: 10

                    Repeater {
                        model: [
                            { number: 1, on: VQParamID.PRESET1_ONF, colour: VQParamID.PRESET1_COLOR },
                            { number: 2, on: VQParamID.PRESET2_ONF, colour: VQParamID.PRESET2_COLOR },
                            { number: 3, on: VQParamID.PRESET3_ONF, colour: VQParamID.PRESET3_COLOR },
                            { number: 4, on: VQParamID.PRESET4_ONF, colour: VQParamID.PRESET4_COLOR }
                        ]
                        delegate: Toggle {
                            id: preset
                            required property var modelData
                            objectName: "simplePreset" + modelData.number
                            Layout.preferredWidth: 86
                            Layout.fillHeight: true
                            home: false
                            caption: qsTr("PRESET %1").arg(modelData.number)
                            label: qsTr("Preset %1").arg(modelData.number)
                            litColor: Theme.swatch(colour.text)
                            accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: preset.modelData.on }
                            ParameterReading {
                                id: colour
                                accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: preset.modelData.colour }
                            }
                            Rectangle {
                                x: 4
                                y: 5
                                width: 4
                                height: parent.height - 10
                                radius: 2
                                color: preset.litColor
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        color: Theme.separator
                    }

                    Toggle {
                        objectName: "simpleVoiceEffect"
                        Layout.preferredWidth: 130
                        Layout.fillHeight: true
                        home: false
                        caption: qsTr("VOICE EFFECT")
                        label: qsTr("Voice transformer")
                        litColor: Theme.fxAccent
                        accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: VQParamID.MIC1_VT_ONF }
                    }
                    Toggle {
                        objectName: "simpleEcho1"
                        Layout.preferredWidth: 120
                        Layout.fillHeight: true
                        home: false
                        caption: qsTr("MIC 1 ECHO")
                        label: qsTr("Mic 1 echo")
                        litColor: Theme.fxAccent
                        accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: VQParamID.MIC1_ECHO_ONF }
                    }
                    Toggle {
                        objectName: "simpleEcho2"
                        Layout.preferredWidth: 120
                        Layout.fillHeight: true
                        home: false
                        caption: qsTr("MIC 2 ECHO")
                        label: qsTr("Mic 2 echo")
                        litColor: Theme.fxAccent
                        accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: VQParamID.MIC2_ECHO_ONF }
                    }
                    Item { Layout.fillWidth: true }
                }
            }

            // One tap sets Mic 1 to a factory voice.
            Panel {
                id: oneTap
                // The factory presets of the Mic 1 one-tap category, by their fixed IDs.
                readonly property var presetIDs: [
                    "{32bef260-4bc1-4dcf-83d3-efa2c8e3ad6f}",
                    "{0c762690-f370-4962-8208-3145f77d3337}",
                    "{6091f057-1ece-4fcf-99a7-cd6964fc512d}",
                    "{c31d0cb2-2a21-4957-a0e3-e70c88fea800}",
                    "{026d4b35-3273-4529-9335-64236e396bc0}",
                    "{34490632-5717-4b79-8bda-1347bb9ba102}",
                    "{7df7de5a-eaa4-4c1b-94f3-60c74e97dfaa}",
                    "{bfbc04a9-92a3-4bb3-8635-d7dffe6b807f}"
                ]
                // A factory name "k:Name" shows the part after the colon.
                function nameOf(presetID) {
                    const ids = [presetID];
                    const found = PresetList.getPresets(ids);
                    for (let i = 0; i < found.length; ++i)
                        return found[i].name.substring(found[i].name.indexOf(":") + 1);
                    return "";
                }
                function recall(presetID) {
                    PresetList.recall(simple.deviceID, presetID, function () {});
                }

                objectName: "simpleOneTap"
                Layout.columnSpan: simple.portrait ? 1 : 2
                Layout.fillWidth: true
                Layout.preferredHeight: 84
                title: qsTr("ONE-TAP VOICE")
                accent: Theme.micAccent

                RowLayout {
                    anchors.fill: parent
                    anchors.topMargin: 42
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    anchors.bottomMargin: 10
                    spacing: 8

                    Repeater {
                        model: oneTap.presetIDs
                        delegate: PushButton {
                            required property string modelData
                            required property int index
                            objectName: "oneTap" + index
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.maximumWidth: 130
                            look: PushButton.Console
                            accent: Theme.micAccent
                            text: oneTap.nameOf(modelData)
                            Accessible.name: qsTr("Mic 1 voice: %1").arg(text)
                            onClicked: oneTap.recall(modelData)
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
            }

            // The inputs.
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 2 * Theme.spacing

                Repeater {
                    model: InputChannels.channels.length
                    delegate: Panel {
                        id: channel
                        required property int index
                        readonly property var entry: InputChannels.channels[index]
                        objectName: "simple_" + entry.name
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        // As wide as its fader and meters need.
                        Layout.minimumWidth: Math.max(118, inputColumn.implicitWidth + 20)
                        Layout.maximumWidth: 170
                        title: entry.stereo ? qsTr("STEREO %1").arg(entry.number) : qsTr("MIC %1").arg(entry.number)
                        badge: entry.badge
                        accent: entry.stereo ? Theme.stereoAccent : Theme.micAccent

                        ColumnLayout {
                            id: inputColumn
                            anchors.fill: parent
                            anchors.topMargin: channel.headerHeight + 8
                            anchors.leftMargin: 10
                            anchors.rightMargin: 10
                            anchors.bottomMargin: 10
                            spacing: 8

                            Toggle {
                                objectName: "mute"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 48
                                home: false
                                caption: qsTr("MUTE")
                                label: qsTr("%1 mute").arg(channel.title)
                                litColor: Theme.mute
                                accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: channel.entry.mute }
                            }

                            RowLayout {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                spacing: 4
                                Item { Layout.fillWidth: true }
                                Fader {
                                    id: fader
                                    objectName: "fader"
                                    Layout.fillHeight: true
                                    Layout.preferredWidth: 76
                                    capWidth: 42
                                    capHeight: 58
                                    home: false
                                    marks: FaderLaw.channelLevel
                                    accent: channel.accent
                                    label: qsTr("%1 level").arg(channel.title)
                                    accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: channel.entry.level }
                                }
                                Repeater {
                                    model: channel.entry.postFaderMeters
                                    delegate: LevelMeter {
                                        id: bar
                                        required property int modelData
                                        objectName: "meter"
                                        Layout.fillHeight: true
                                        Layout.topMargin: fader.capHeight / 2 - barTop - 4
                                        Layout.bottomMargin: fader.capHeight / 2 - 4
                                        Layout.preferredWidth: 10
                                        accessor: VQMeterDataAccessor { deviceID: simple.deviceID; meterID: bar.modelData }
                                    }
                                }
                                Item { Layout.fillWidth: true }
                            }

                            ValueField {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 30
                                home: false
                                activeFocusOnTab: false
                                pixelSize: Theme.titleSize
                                unit: "dB"
                                label: fader.label
                                accessor: fader.accessor
                            }
                        }
                    }
                }
            }

            // The main output.
            Panel {
                objectName: "simpleMain"
                Layout.fillHeight: !simple.portrait
                Layout.fillWidth: simple.portrait
                Layout.preferredWidth: 300
                Layout.preferredHeight: simple.portrait ? 300 : -1
                title: qsTr("MAIN OUT")
                accent: Theme.masterAccent

                RowLayout {
                    anchors.fill: parent
                    anchors.topMargin: 46
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    anchors.bottomMargin: 12
                    spacing: 12

                    RowLayout {
                        Layout.fillHeight: true
                        spacing: 3
                        MeterLegend {
                            Layout.fillHeight: true
                            Layout.preferredWidth: 20
                            barTop: mainLeft.barTop
                            barHeight: mainLeft.barHeight
                            horizontalAlignment: Text.AlignRight
                        }
                        LevelMeter {
                            id: mainLeft
                            objectName: "meter"
                            Layout.fillHeight: true
                            Layout.preferredWidth: 16
                            accessor: VQMeterDataAccessor { deviceID: simple.deviceID; meterID: VQMeterID.PostMaximizer_L }
                        }
                        LevelMeter {
                            objectName: "meter"
                            Layout.fillHeight: true
                            Layout.preferredWidth: 16
                            accessor: VQMeterDataAccessor { deviceID: simple.deviceID; meterID: VQMeterID.PostMaximizer_R }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 10
                        Toggle {
                            objectName: "simpleMasterMute"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 52
                            home: false
                            caption: qsTr("MASTER MUTE")
                            label: qsTr("Master mute")
                            litColor: Theme.mute
                            accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: VQParamID.MUTE_MASTER_ONF }
                        }
                        Toggle {
                            objectName: "simpleDimmer"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 40
                            home: false
                            caption: qsTr("DIM")
                            label: qsTr("Dimmer")
                            litColor: Theme.dim
                            accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: VQParamID.DIMMER_ONF }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Column {
                                spacing: 2
                                Legend { text: qsTr("MONITOR") }
                                Knob {
                                    objectName: "simpleMonitor"
                                    diameter: 56
                                    home: false
                                    accent: Theme.masterAccent
                                    label: qsTr("Monitor output level")
                                    accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: VQParamID.MONIOUT_LEVEL }
                                }
                            }
                            Column {
                                spacing: 2
                                Legend { text: qsTr("PADS") }
                                Knob {
                                    objectName: "simplePads"
                                    diameter: 56
                                    home: false
                                    accent: Theme.padAccent
                                    label: qsTr("Sound pad master level")
                                    accessor: VQParameterAccessor { deviceID: simple.deviceID; paramID: VQParamID.SNDPD_LEVEL }
                                }
                            }
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
            }
        }
    }
}
