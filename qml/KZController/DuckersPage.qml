pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The duckers of the three stereo inputs, side by side as strips: each lowers its input's
// music by its range while the voice stands above its threshold, and the meters show the
// music as it leaves the ducker.
PageFlick {
    id: page

    property string deviceID: CurrentDevice.deviceID

    // Each ducker's keys, and the meters of its stereo input after the ducker.
    readonly property var duckers: [
        {
            number: 1, on: VQParamID.DUCKER1_ONF, source: VQParamID.DUCKER1_SRC,
            threshold: VQParamID.DUCKER1_THRESHOLD, range: VQParamID.DUCKER1_RANGE,
            attack: VQParamID.DUCKER1_ATTACK, hold: VQParamID.DUCKER1_HOLD, decay: VQParamID.DUCKER1_DECAY,
            meters: [VQMeterID.Input_Ch3_Ducker_Out, VQMeterID.Input_Ch4_Ducker_Out]
        },
        {
            number: 2, on: VQParamID.DUCKER2_ONF, source: VQParamID.DUCKER2_SRC,
            threshold: VQParamID.DUCKER2_THRESHOLD, range: VQParamID.DUCKER2_RANGE,
            attack: VQParamID.DUCKER2_ATTACK, hold: VQParamID.DUCKER2_HOLD, decay: VQParamID.DUCKER2_DECAY,
            meters: [VQMeterID.Input_Ch5_Ducker_Out, VQMeterID.Input_Ch6_Ducker_Out]
        },
        {
            number: 3, on: VQParamID.DUCKER3_ONF, source: VQParamID.DUCKER3_SRC,
            threshold: VQParamID.DUCKER3_THRESHOLD, range: VQParamID.DUCKER3_RANGE,
            attack: VQParamID.DUCKER3_ATTACK, hold: VQParamID.DUCKER3_HOLD, decay: VQParamID.DUCKER3_DECAY,
            meters: [VQMeterID.Input_Ch7_Ducker_Out, VQMeterID.Input_Ch8_Ducker_Out]
        }
    ]

    objectName: "duckersPage"
    contentWidth: Math.max(width, strips.implicitWidth + 4 * Theme.spacing)
    contentHeight: strips.implicitHeight + 4 * Theme.spacing
    parts: strips

    component DuckerKnob: LabelledKnob {
        accent: Theme.stereoAccent
        diameter: 44
    }

    RowLayout {
        id: strips
        x: Math.max(2 * Theme.spacing, (page.width - implicitWidth) / 2)
        y: 2 * Theme.spacing
        spacing: 2 * Theme.spacing

        Repeater {
            model: page.duckers
            delegate: Panel {
                id: strip

                required property var modelData

                objectName: "ducker" + modelData.number
                implicitWidth: 300
                implicitHeight: 400
                title: qsTr("STEREO %1 DUCKER").arg(modelData.number)
                badge: String(modelData.number)
                accent: Theme.stereoAccent
                tools: Toggle {
                    objectName: "duckerOn"
                    width: 64
                    height: 24
                    caption: qsTr("ON")
                    label: qsTr("Stereo %1 ducker").arg(strip.modelData.number)
                    litColor: Theme.stereoAccent
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: strip.modelData.on }
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.topMargin: 46
                    anchors.leftMargin: 12
                    anchors.rightMargin: 10
                    anchors.bottomMargin: 12
                    spacing: 10

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        spacing: 10
                        ColumnLayout {
                            spacing: 4
                            Legend { text: qsTr("DUCKS") }
                            Selector {
                                objectName: "duckerSource"
                                Layout.fillWidth: true
                                label: qsTr("Input the stereo %1 ducker lowers").arg(strip.modelData.number)
                                accent: Theme.stereoAccent
                                // The third setting has no name of its own on the unit.
                                labels: {
                                    const named = ParameterTexts.options(strip.modelData.source);
                                    const all = [];
                                    for (let i = 0; i <= maximumIndex; ++i)
                                        all.push(i < named.length && named[i] !== "" ? named[i] : qsTr("BOTH"));
                                    return all;
                                }
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: strip.modelData.source }
                            }
                        }
                        GridLayout {
                            columns: 2
                            columnSpacing: 14
                            rowSpacing: 8
                            DuckerKnob {
                                knobName: "duckerThreshold"
                                legend: qsTr("THRESHOLD")
                                label: qsTr("Stereo %1 ducker threshold").arg(strip.modelData.number)
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: strip.modelData.threshold }
                            }
                            DuckerKnob {
                                legend: qsTr("RANGE")
                                label: qsTr("Stereo %1 ducker range").arg(strip.modelData.number)
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: strip.modelData.range }
                            }
                            DuckerKnob {
                                legend: qsTr("ATTACK")
                                label: qsTr("Stereo %1 ducker attack").arg(strip.modelData.number)
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: strip.modelData.attack }
                            }
                            DuckerKnob {
                                legend: qsTr("HOLD")
                                label: qsTr("Stereo %1 ducker hold").arg(strip.modelData.number)
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: strip.modelData.hold }
                            }
                            DuckerKnob {
                                legend: qsTr("DECAY")
                                label: qsTr("Stereo %1 ducker decay").arg(strip.modelData.number)
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: strip.modelData.decay }
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillHeight: true
                        spacing: 4
                        RowLayout {
                            Layout.fillHeight: true
                            spacing: 3
                            MeterLegend {
                                Layout.fillHeight: true
                                Layout.preferredWidth: 18
                                barTop: left.barTop
                                barHeight: left.barHeight
                            }
                            LevelMeter {
                                id: left
                                objectName: "meter"
                                Layout.fillHeight: true
                                Layout.preferredWidth: 9
                                accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: strip.modelData.meters[0] }
                            }
                            LevelMeter {
                                objectName: "meter"
                                Layout.fillHeight: true
                                Layout.preferredWidth: 9
                                accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: strip.modelData.meters[1] }
                            }
                        }
                        Legend {
                            Layout.alignment: Qt.AlignRight
                            text: qsTr("OUT")
                        }
                    }
                }
            }
        }
    }
}
