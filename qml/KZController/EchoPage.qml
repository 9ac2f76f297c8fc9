pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// One of the two echo units, FX1 fed by Mic 1 or FX2 fed by Mic 2: its type (reverb, delay or
// a delay into a reverb) shows the delay and reverb controls that type uses. The unit keeps a
// return level per type and shows the current type's as the level; choosing a reverb type sets
// the seven reverb controls to that type's values. Send and return meters at the right.
PageFlick {
    id: page

    // 1 for FX1, 2 for FX2.
    property int unit: 1
    property string deviceID: CurrentDevice.deviceID
    readonly property color accent: Theme.fxAccent

    // The unit's keys, by what they set.
    readonly property var keys: unit === 2 ? {
        "on": VQParamID.MIC2_ECHO_ONF, "level": VQParamID.MIC2_ECHO_LEVEL,
        "type": VQParamID.MIC2_ECHO_EFF_TYPE, "stereo": VQParamID.MIC2_ECHO_STEREO,
        "delayLevel": VQParamID.MIC2_ECHO_DLY_LVL, "reverbLevel": VQParamID.MIC2_ECHO_REV_LVL,
        "delayTime": VQParamID.MIC2_ECHO_DLY_TIME, "delayHighRatio": VQParamID.MIC2_ECHO_DLY_H_RATIO,
        "feedback": VQParamID.MIC2_ECHO_FB, "reverbType": VQParamID.MIC2_ECHO_REV_TYPE,
        "reverbTime": VQParamID.MIC2_ECHO_REV_TIME, "initialDelay": VQParamID.MIC2_ECHO_INIT_DELAY,
        "highRatio": VQParamID.MIC2_ECHO_HIGH_RATIO, "density": VQParamID.MIC2_ECHO_DENSITY,
        "diffusion": VQParamID.MIC2_ECHO_DIFFUSION, "highPass": VQParamID.MIC2_ECHO_HPF,
        "lowPass": VQParamID.MIC2_ECHO_LPF,
        "reverbSend": VQParamID.ECHO2_REV_SEND_LEVEL, "delaySend": VQParamID.ECHO2_DELAY_SEND_LEVEL,
        "delayReverbSend": VQParamID.ECHO2_DLYREV_SEND_LEVEL
    } : {
        "on": VQParamID.MIC1_ECHO_ONF, "level": VQParamID.MIC1_ECHO_LEVEL,
        "type": VQParamID.MIC1_ECHO_EFF_TYPE, "stereo": VQParamID.MIC1_ECHO_STEREO,
        "delayLevel": VQParamID.MIC1_ECHO_DLY_LVL, "reverbLevel": VQParamID.MIC1_ECHO_REV_LVL,
        "delayTime": VQParamID.MIC1_ECHO_DLY_TIME, "delayHighRatio": VQParamID.MIC1_ECHO_DLY_H_RATIO,
        "feedback": VQParamID.MIC1_ECHO_FB, "reverbType": VQParamID.MIC1_ECHO_REV_TYPE,
        "reverbTime": VQParamID.MIC1_ECHO_REV_TIME, "initialDelay": VQParamID.MIC1_ECHO_INIT_DELAY,
        "highRatio": VQParamID.MIC1_ECHO_HIGH_RATIO, "density": VQParamID.MIC1_ECHO_DENSITY,
        "diffusion": VQParamID.MIC1_ECHO_DIFFUSION, "highPass": VQParamID.MIC1_ECHO_HPF,
        "lowPass": VQParamID.MIC1_ECHO_LPF,
        "reverbSend": VQParamID.ECHO1_REV_SEND_LEVEL, "delaySend": VQParamID.ECHO1_DELAY_SEND_LEVEL,
        "delayReverbSend": VQParamID.ECHO1_DLYREV_SEND_LEVEL
    }
    readonly property var meters: unit === 2
                                  ? [VQMeterID.Fx2Send, VQMeterID.Input_FX2_OUT_L, VQMeterID.Input_FX2_OUT_R]
                                  : [VQMeterID.Fx1Send, VQMeterID.Input_FX1_OUT_L, VQMeterID.Input_FX1_OUT_R]

    // The types by their index: 0 reverb, 1 delay, 2 delay into reverb.
    readonly property bool delayShown: echoType.index === 1 || echoType.index === 2
    readonly property bool reverbShown: echoType.index === 0 || echoType.index === 2

    objectName: "echoPage" + unit
    contentWidth: Math.max(width, layout.implicitWidth + 4 * Theme.spacing)
    contentHeight: layout.implicitHeight + 4 * Theme.spacing
    parts: grid

    ParameterReading {
        id: echoType
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.type }
    }

    component Body: ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 46
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 12
        spacing: 10
    }
    component EchoKnob: LabelledKnob {
        accent: Theme.fxAccent
        diameter: 46
    }
    component SendLevel: ColumnLayout {
        id: send
        // The type this level belongs to, and the type chosen now.
        property int forType: 0
        property int currentType: -1
        property string legend: ""
        property alias accessor: field.accessor
        property alias label: field.label
        readonly property bool current: forType === currentType
        spacing: 3
        Legend {
            text: send.legend
            color: send.current ? Theme.fxAccent : Theme.legend
        }
        ValueField {
            id: field
            Layout.preferredWidth: 92
            Layout.preferredHeight: 24
            accent: send.current ? Theme.fxAccent : Theme.text
        }
    }
    component MeterBar: LevelMeter {
        Layout.fillHeight: true
        Layout.preferredWidth: 9
    }

    RowLayout {
        id: layout
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        width: page.width - 4 * Theme.spacing
        spacing: 2 * Theme.spacing

        GridLayout {
            id: grid
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            columns: 1
            rowSpacing: 2 * Theme.spacing

            Panel {
                objectName: "echo"
                Layout.fillWidth: true
                implicitWidth: echoRow.implicitWidth + 28
                implicitHeight: 178
                title: page.unit === 2 ? qsTr("FX2 ECHO") : qsTr("FX1 ECHO")
                badge: String(page.unit)
                accent: page.accent
                tools: [
                    PresetsButton {
                        categories: page.unit === 2 ? PresetCategories.fx2 : PresetCategories.fx1
                    },
                    Toggle {
                        objectName: "echoStereo"
                        width: 80
                        height: 24
                        caption: qsTr("STEREO")
                        label: qsTr("Stereo echo")
                        litColor: page.accent
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.stereo }
                    },
                    Toggle {
                        objectName: "echoOn"
                        width: 64
                        height: 24
                        caption: qsTr("ON")
                        label: page.unit === 2 ? qsTr("FX2 echo") : qsTr("FX1 echo")
                        litColor: page.accent
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.on }
                    }
                ]
                Body {
                    RowLayout {
                        id: echoRow
                        spacing: 20
                        EchoKnob {
                            Layout.alignment: Qt.AlignTop
                            knobName: "echoLevel"
                            legend: qsTr("LEVEL")
                            label: qsTr("Echo level of the current type")
                            diameter: 56
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.level }
                        }
                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            spacing: 4
                            Legend { text: qsTr("TYPE") }
                            Selector {
                                objectName: "echoType"
                                Layout.preferredWidth: 330
                                segmentHeight: 28
                                label: qsTr("Echo type")
                                accent: page.accent
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.type }
                            }
                            Item { Layout.preferredHeight: 4 }
                            Legend { text: qsTr("LEVEL PER TYPE") }
                            RowLayout {
                                spacing: 12
                                SendLevel {
                                    forType: 0
                                    currentType: echoType.index
                                    legend: qsTr("REVERB")
                                    label: qsTr("Echo level with the reverb type")
                                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.reverbSend }
                                }
                                SendLevel {
                                    forType: 1
                                    currentType: echoType.index
                                    legend: qsTr("DELAY")
                                    label: qsTr("Echo level with the delay type")
                                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.delaySend }
                                }
                                SendLevel {
                                    forType: 2
                                    currentType: echoType.index
                                    legend: qsTr("DELAY → REVERB")
                                    label: qsTr("Echo level with the delay into reverb type")
                                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.delayReverbSend }
                                }
                            }
                        }
                    }
                }
            }

            Panel {
                objectName: "delay"
                visible: page.delayShown
                Layout.fillWidth: true
                implicitWidth: delayRow.implicitWidth + 28
                implicitHeight: 150
                title: qsTr("DELAY")
                accent: page.accent
                Body {
                    Row {
                        id: delayRow
                        spacing: 16
                        EchoKnob {
                            knobName: "delayTime"
                            legend: qsTr("TIME")
                            label: qsTr("Delay time")
                            knob.dragSpan: 650
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.delayTime }
                        }
                        EchoKnob {
                            legend: qsTr("FEEDBACK")
                            label: qsTr("Delay feedback")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.feedback }
                        }
                        EchoKnob {
                            legend: qsTr("HIGH RATIO")
                            label: qsTr("Delay high-frequency ratio")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.delayHighRatio }
                        }
                        EchoKnob {
                            legend: qsTr("DELAY LEVEL")
                            label: qsTr("Delay level")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.delayLevel }
                        }
                    }
                }
            }

            Panel {
                objectName: "reverb"
                visible: page.reverbShown
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                implicitWidth: reverbColumn.implicitWidth + 28
                implicitHeight: 232
                title: qsTr("REVERB")
                accent: page.accent
                Body {
                    id: reverbColumn
                    Selector {
                        objectName: "reverbType"
                        Layout.preferredWidth: 5 * 92
                        segmentHeight: 26
                        label: qsTr("Reverb type")
                        accent: page.accent
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.reverbType }
                    }
                    Row {
                        spacing: 12
                        EchoKnob {
                            knobName: "reverbTime"
                            legend: qsTr("TIME")
                            label: qsTr("Reverb time")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.reverbTime }
                        }
                        EchoKnob {
                            legend: qsTr("PRE-DELAY")
                            label: qsTr("Reverb pre-delay")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.initialDelay }
                        }
                        EchoKnob {
                            legend: qsTr("HIGH RATIO")
                            label: qsTr("Reverb high-frequency ratio")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.highRatio }
                        }
                        EchoKnob {
                            legend: qsTr("DENSITY")
                            label: qsTr("Reverb density")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.density }
                        }
                        EchoKnob {
                            legend: qsTr("DIFFUSION")
                            label: qsTr("Reverb diffusion")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.diffusion }
                        }
                        EchoKnob {
                            legend: qsTr("LOW CUT")
                            label: qsTr("Reverb high-pass filter")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.highPass }
                        }
                        EchoKnob {
                            legend: qsTr("HIGH CUT")
                            label: qsTr("Reverb low-pass filter")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.lowPass }
                        }
                        EchoKnob {
                            legend: qsTr("REVERB LEVEL")
                            label: qsTr("Reverb level")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.reverbLevel }
                        }
                    }
                }
            }
        }

        Panel {
            objectName: "echoMeters"
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: 300
            implicitWidth: 150
            title: qsTr("METERS")
            accent: page.accent
            GridLayout {
                anchors.fill: parent
                anchors.topMargin: 46
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 10
                columns: 6
                rowSpacing: 4
                columnSpacing: 4
                MeterLegend {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 18
                    barTop: sendMeter.barTop
                    barHeight: sendMeter.barHeight
                }
                MeterBar {
                    id: sendMeter
                    Layout.rightMargin: 6
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: page.meters[0] }
                }
                MeterBar {
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: page.meters[1] }
                }
                MeterBar {
                    Layout.rightMargin: 6
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: page.meters[2] }
                }
                MeterBar {
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: VQMeterID.FXOUT_MIX_L }
                }
                MeterBar {
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: VQMeterID.FXOUT_MIX_R }
                }
                Item { Layout.preferredWidth: 1 }
                Legend { Layout.alignment: Qt.AlignHCenter; text: qsTr("IN") }
                Legend { Layout.columnSpan: 2; Layout.alignment: Qt.AlignHCenter; text: qsTr("OUT") }
                Legend { Layout.columnSpan: 2; Layout.alignment: Qt.AlignHCenter; text: qsTr("MIX") }
            }
        }
    }
}
