pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The output maximizer, a three-band compressor on the main output: the crossovers that split
// the bands, each band's compressor with its gain-reduction meter, and the maximizer's input
// and output meters. With one-knob mode on the unit sets every band, the crossovers and the
// release from the one knob: they are shown derived and follow it. The unit keeps the two
// crossovers at least twelve steps apart, moving the other one when needed.
PageFlick {
    id: page

    property string deviceID: CurrentDevice.deviceID
    readonly property color accent: Theme.masterAccent
    readonly property bool oneKnob: oneKnobMode.index === 1

    readonly property var bands: [
        {
            name: "low", title: qsTr("LOW"), bypass: VQParamID.MBC_LOW_BYPASS,
            threshold: VQParamID.MBC_LOW_THRESHOLD, ratio: VQParamID.MBC_LOW_RATIO,
            attack: VQParamID.MBC_LOW_ATTACK, gain: VQParamID.MBC_LOW_GAIN,
            meter: VQMeterID.MaximizerGR_Low
        },
        {
            name: "mid", title: qsTr("MID"), bypass: VQParamID.MBC_MID_BYPASS,
            threshold: VQParamID.MBC_MID_THRESHOLD, ratio: VQParamID.MBC_MID_RATIO,
            attack: VQParamID.MBC_MID_ATTACK, gain: VQParamID.MBC_MID_GAIN,
            meter: VQMeterID.MaximizerGR_Mid
        },
        {
            name: "high", title: qsTr("HIGH"), bypass: VQParamID.MBC_HIGH_BYPASS,
            threshold: VQParamID.MBC_HIGH_THRESHOLD, ratio: VQParamID.MBC_HIGH_RATIO,
            attack: VQParamID.MBC_HIGH_ATTACK, gain: VQParamID.MBC_HIGH_GAIN,
            meter: VQMeterID.MaximizerGR_High
        }
    ]

    objectName: "maximizerPage"
    contentWidth: Math.max(width, layout.implicitWidth + 4 * Theme.spacing)
    contentHeight: layout.implicitHeight + 4 * Theme.spacing
    parts: layout

    ParameterReading {
        id: oneKnobMode
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_1KNOB_ONF }
    }
    ParameterReading {
        id: lowMid
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_XOVER_LM }
    }
    ParameterReading {
        id: midHigh
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_XOVER_MH }
    }

    component Body: ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 46
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 12
        spacing: 10
    }
    component MaxKnob: LabelledKnob {
        accent: Theme.masterAccent
        diameter: 44
    }
    component MeterBar: LevelMeter {
        Layout.fillHeight: true
        Layout.preferredWidth: 9
    }

    GridLayout {
        id: layout
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        width: page.width - 4 * Theme.spacing
        columns: 2
        columnSpacing: 2 * Theme.spacing
        rowSpacing: 2 * Theme.spacing

        Panel {
            objectName: "maximizer"
            Layout.fillWidth: true
            implicitWidth: mainRow.implicitWidth + 28
            implicitHeight: 170
            title: qsTr("OUTPUT MAXIMIZER")
            accent: page.accent
            tools: Toggle {
                objectName: "maximizerOn"
                width: 64
                height: 24
                caption: qsTr("ON")
                label: qsTr("Output maximizer")
                litColor: page.accent
                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_ONF }
            }
            Body {
                RowLayout {
                    id: mainRow
                    spacing: 18
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 6
                        Toggle {
                            objectName: "oneKnobOn"
                            Layout.preferredWidth: 120
                            Layout.preferredHeight: 30
                            caption: qsTr("ONE KNOB")
                            label: qsTr("One-knob mode")
                            litColor: Theme.select
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_1KNOB_ONF }
                        }
                        ThemedText {
                            Layout.preferredWidth: 150
                            wrapMode: Text.Wrap
                            text: page.oneKnob ? qsTr("The knob sets the bands.") : qsTr("The bands are set one by one.")
                            color: Theme.textDim
                            font.pixelSize: Theme.labelSize
                        }
                    }
                    LabelledKnob {
                        knobName: "oneKnobLevel"
                        legend: qsTr("MAXIMIZE")
                        label: qsTr("One-knob amount")
                        accent: Theme.select
                        diameter: 60
                        opacity: page.oneKnob ? 1 : 0.55
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_1KNOB_LEVEL }
                    }
                    MaxKnob {
                        legend: qsTr("RELEASE")
                        label: qsTr("Maximizer release")
                        derived: page.oneKnob
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_RELEASE }
                    }
                    MaxKnob {
                        legend: qsTr("OUTPUT")
                        label: qsTr("Maximizer output level")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_OUTPUT_LVL }
                    }
                }
            }
        }

        Panel {
            objectName: "maximizerMeters"
            Layout.rowSpan: 3
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            implicitWidth: 130
            title: qsTr("METERS")
            accent: page.accent
            GridLayout {
                anchors.fill: parent
                anchors.topMargin: 46
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 10
                columns: 5
                rowSpacing: 4
                columnSpacing: 3
                MeterLegend {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 18
                    barTop: inLeft.barTop
                    barHeight: inLeft.barHeight
                }
                MeterBar {
                    id: inLeft
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: VQMeterID.PreMaximizer_L }
                }
                MeterBar {
                    Layout.rightMargin: 8
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: VQMeterID.PreMaximizer_R }
                }
                MeterBar {
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: VQMeterID.PostMaximizer_L }
                }
                MeterBar {
                    accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: VQMeterID.PostMaximizer_R }
                }
                Item { Layout.preferredWidth: 1 }
                Legend { Layout.columnSpan: 2; Layout.alignment: Qt.AlignHCenter; text: qsTr("IN") }
                Legend { Layout.columnSpan: 2; Layout.alignment: Qt.AlignHCenter; text: qsTr("OUT") }
            }
        }

        Panel {
            objectName: "crossover"
            Layout.fillWidth: true
            implicitWidth: 560
            implicitHeight: 168
            title: qsTr("CROSSOVER")
            accent: page.accent
            Body {
                RowLayout {
                    spacing: 18
                    MaxKnob {
                        Layout.alignment: Qt.AlignTop
                        knobName: "crossoverLowMid"
                        legend: qsTr("LOW | MID")
                        label: qsTr("Crossover between the low and mid bands")
                        derived: page.oneKnob
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_XOVER_LM }
                    }
                    // The three bands over the audio range, on a logarithmic scale: the
                    // crossover frequencies step by forty to the decade from 16 Hz.
                    Item {
                        id: spectrum
                        readonly property real steps: 124
                        function place(frequency) {
                            return width * Math.log(frequency / 16) / Math.LN10 * 40 / steps;
                        }
                        Layout.fillWidth: true
                        Layout.minimumWidth: 240
                        Layout.preferredHeight: 86
                        Rectangle {
                            id: bandBar
                            width: parent.width
                            height: 54
                            radius: Theme.radius
                            color: Theme.well
                            border.color: Theme.wellEdge
                            clip: true
                            Repeater {
                                model: 3
                                delegate: Rectangle {
                                    id: region
                                    required property int index
                                    readonly property real from: index === 0 ? 0 : (index === 1 ? lowMid.index : midHigh.index) / spectrum.steps
                                    readonly property real to: index === 0 ? lowMid.index / spectrum.steps
                                                             : index === 1 ? midHigh.index / spectrum.steps : 1
                                    x: 1 + from * (bandBar.width - 2)
                                    y: 1
                                    width: Math.max(0, (to - from) * (bandBar.width - 2))
                                    height: bandBar.height - 2
                                    color: Qt.rgba(Theme.masterAccent.r, Theme.masterAccent.g, Theme.masterAccent.b, 0.08 + 0.07 * index)
                                    ThemedText {
                                        anchors.centerIn: parent
                                        visible: region.width > implicitWidth + 6
                                        text: page.bands[region.index].title
                                        color: Theme.legend
                                        font.pixelSize: Theme.labelSize
                                        font.bold: true
                                    }
                                }
                            }
                            Repeater {
                                model: [lowMid.index, midHigh.index]
                                delegate: Rectangle {
                                    required property int modelData
                                    x: 1 + modelData / spectrum.steps * (bandBar.width - 2) - 1
                                    width: 2
                                    height: bandBar.height
                                    color: page.oneKnob ? Theme.derived : Theme.masterAccent
                                }
                            }
                        }
                        Repeater {
                            model: [100, 1000, 10000]
                            delegate: ThemedText {
                                required property int modelData
                                x: spectrum.place(modelData) - width / 2
                                y: bandBar.height + 4
                                text: modelData >= 1000 ? (modelData / 1000) + "k" : String(modelData)
                                color: Theme.textDim
                                font.pixelSize: Theme.legendSize
                            }
                        }
                        ThemedText {
                            anchors.right: parent.right
                            y: bandBar.height + 18
                            text: qsTr("The crossovers stay twelve steps apart.")
                            color: Theme.textFaint
                            font.pixelSize: Theme.legendSize
                        }
                    }
                    MaxKnob {
                        Layout.alignment: Qt.AlignTop
                        knobName: "crossoverMidHigh"
                        legend: qsTr("MID | HIGH")
                        label: qsTr("Crossover between the mid and high bands")
                        derived: page.oneKnob
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MBC_XOVER_MH }
                    }
                }
            }
        }

        RowLayout {
            id: bandRow
            Layout.fillWidth: true
            spacing: 2 * Theme.spacing

            Repeater {
                model: page.bands
                delegate: Panel {
                    id: band

                    required property var modelData

                    objectName: modelData.name + "Band"
                    Layout.fillWidth: true
                    implicitWidth: 210
                    implicitHeight: 250
                    title: modelData.title
                    accent: page.accent
                    tools: Toggle {
                        objectName: "bandBypass"
                        width: 76
                        height: 24
                        caption: qsTr("BYPASS")
                        label: qsTr("Bypass the %1 band").arg(band.modelData.title)
                        litColor: Theme.offline
                        derived: page.oneKnob
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: band.modelData.bypass }
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.topMargin: 46
                        anchors.leftMargin: 12
                        anchors.rightMargin: 8
                        anchors.bottomMargin: 10
                        spacing: 8
                        GridLayout {
                            Layout.alignment: Qt.AlignTop
                            columns: 2
                            columnSpacing: 12
                            rowSpacing: 8
                            MaxKnob {
                                knobName: band.modelData.name + "Threshold"
                                legend: qsTr("THRESHOLD")
                                label: qsTr("%1 band threshold").arg(band.modelData.title)
                                derived: page.oneKnob
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: band.modelData.threshold }
                            }
                            MaxKnob {
                                knobName: band.modelData.name + "Ratio"
                                legend: qsTr("RATIO")
                                label: qsTr("%1 band ratio").arg(band.modelData.title)
                                derived: page.oneKnob
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: band.modelData.ratio }
                            }
                            MaxKnob {
                                legend: qsTr("ATTACK")
                                label: qsTr("%1 band attack").arg(band.modelData.title)
                                derived: page.oneKnob
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: band.modelData.attack }
                            }
                            MaxKnob {
                                knobName: band.modelData.name + "Gain"
                                legend: qsTr("GAIN")
                                label: qsTr("%1 band gain").arg(band.modelData.title)
                                derived: page.oneKnob
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: band.modelData.gain }
                            }
                        }
                        Item { Layout.fillWidth: true }
                        ColumnLayout {
                            Layout.fillHeight: true
                            spacing: 4
                            GainReductionMeter {
                                objectName: "gainReduction"
                                Layout.fillHeight: true
                                accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: band.modelData.meter }
                            }
                            Legend {
                                text: qsTr("GR")
                            }
                        }
                    }
                }
            }
        }
    }
}
