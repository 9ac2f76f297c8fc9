pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The EQ of one microphone: its on switch and name, the response of the high-pass filter and
// the four bands over the audio range, with a point per band to drag (frequency and gain) and
// turn (Q by the wheel), and a panel per band with its switch, type and knobs. The graph
// draws what the unit does: a band counts only while it and the EQ are on. While the mics are
// paired, Mic 2 follows Mic 1: its page says so and its controls are shown as derived.
PageFlick {
    id: page

    // 1 or 2.
    property int mic: 1
    property string deviceID: CurrentDevice.deviceID
    readonly property var keys: MicProcessing.mics[mic - 1]
    readonly property bool paired: mic === 2 && pairReading.index > 0
    readonly property bool eqOn: eqToggle.lit
    readonly property color accent: Theme.micAccent

    objectName: "mic" + mic + "Eq"
    contentWidth: Math.max(width, cards.implicitWidth + 4 * Theme.spacing)
    contentHeight: cards.implicitHeight + 4 * Theme.spacing
    parts: cards

    ParameterReading {
        id: pairReading
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_PAIR }
    }

    ColumnLayout {
        id: cards
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        width: Math.max(implicitWidth, page.width - 4 * Theme.spacing)
        spacing: 2 * Theme.spacing

        Panel {
            objectName: "channel"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            badge: String(page.mic)
            title: qsTr("MIC %1 EQ").arg(page.mic)
            accent: page.accent
            tools: [
                PresetsButton {
                    categories: page.mic === 1 ? PresetCategories.mic1 : PresetCategories.mic2
                },
                PushButton {
                    objectName: "toDynamics"
                    text: qsTr("DYNAMICS \u203a")
                    Accessible.name: qsTr("Mic %1 dynamics").arg(page.mic)
                    onClicked: Navigation.open("mic" + page.mic + "Dynamics")
                }
            ]

            RowLayout {
                anchors.fill: parent
                anchors.topMargin: 44
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                anchors.bottomMargin: 10
                spacing: 10
                Toggle {
                    id: eqToggle
                    objectName: "eqOn"
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 30
                    caption: qsTr("EQ")
                    label: qsTr("Mic %1 EQ").arg(page.mic)
                    litColor: page.accent
                    derived: page.paired
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.eqOn }
                }
                Legend {
                    Layout.leftMargin: 10
                    text: qsTr("NAME")
                }
                NameField {
                    objectName: "eqName"
                    Layout.preferredWidth: 260
                    Layout.preferredHeight: 28
                    label: qsTr("Mic %1 EQ name").arg(page.mic)
                    placeholder: qsTr("Untitled")
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.eqName }
                }
                ThemedText {
                    objectName: "pairedNotice"
                    Layout.fillWidth: true
                    visible: page.paired
                    wrapMode: Text.Wrap
                    text: qsTr("Mic 2 is paired with Mic 1: its EQ follows Mic 1 and is read-only here.")
                    color: Theme.link
                    font.pixelSize: Theme.labelSize
                }
                Item {
                    Layout.fillWidth: true
                    visible: !page.paired
                }
            }
        }

        Panel {
            objectName: "response"
            Layout.fillWidth: true
            Layout.preferredHeight: 360
            title: qsTr("RESPONSE")
            accent: page.accent

            ThemedText {
                anchors.right: parent.right
                anchors.rightMargin: 14
                y: 12
                text: page.eqOn ? qsTr("Drag a point for frequency and gain, turn the wheel over it for Q.")
                                : qsTr("The EQ is off: only the high-pass filter acts.")
                color: Theme.textDim
                font.pixelSize: Theme.labelSize
            }

            EQGraph {
                id: graph
                objectName: "eqGraph"
                x: 10
                y: 44
                width: parent.width - 20
                height: parent.height - 52
                accent: page.accent
                editable: !page.paired
                selectedBand: VQEQGraphCalc.Band3
                bands: [
                    EQBand {
                        band: VQEQGraphCalc.Band1
                        name: qsTr("L")
                        colour: Theme.eqLow
                        on: page.eqOn && low.lit
                        typeText: low.typeText
                        frequencyAccessor: low.frequencyAccessor
                        gainAccessor: low.gainAccessor
                        qualityAccessor: low.qualityAccessor
                    },
                    EQBand {
                        band: VQEQGraphCalc.Band2
                        name: qsTr("LM")
                        colour: Theme.eqLowMid
                        on: page.eqOn && lowMid.lit
                        frequencyAccessor: lowMid.frequencyAccessor
                        gainAccessor: lowMid.gainAccessor
                        qualityAccessor: lowMid.qualityAccessor
                    },
                    EQBand {
                        band: VQEQGraphCalc.Band3
                        name: qsTr("HM")
                        colour: Theme.eqHighMid
                        on: page.eqOn && highMid.lit
                        frequencyAccessor: highMid.frequencyAccessor
                        gainAccessor: highMid.gainAccessor
                        qualityAccessor: highMid.qualityAccessor
                    },
                    EQBand {
                        band: VQEQGraphCalc.Band4
                        name: qsTr("H")
                        colour: Theme.eqHigh
                        on: page.eqOn && high.lit
                        typeText: high.typeText
                        frequencyAccessor: high.frequencyAccessor
                        gainAccessor: high.gainAccessor
                        qualityAccessor: high.qualityAccessor
                    },
                    EQBand {
                        band: VQEQGraphCalc.Band5
                        name: qsTr("HPF")
                        colour: Theme.eqHighPass
                        on: highPass.lit
                        frequencyAccessor: highPass.frequencyAccessor
                    }
                ]
            }
        }

        RowLayout {
            spacing: 2 * Theme.spacing

            EqBandPanel {
                id: highPass
                objectName: "highPass"
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: low.implicitHeight
                Layout.preferredWidth: Math.max(implicitWidth, 140)
                title: qsTr("HIGH-PASS")
                name: qsTr("Mic %1 high-pass filter").arg(page.mic)
                accent: Theme.eqHighPass
                deviceID: page.deviceID
                switchKey: page.keys.hpfOn
                frequencyKey: page.keys.hpfFrequency
                derived: page.paired
                selected: graph.selectedBand === VQEQGraphCalc.Band5
                onPicked: graph.selectedBand = VQEQGraphCalc.Band5
            }
            EqBandPanel {
                id: low
                objectName: "low"
                Layout.alignment: Qt.AlignTop
                title: qsTr("LOW")
                name: qsTr("Mic %1 low band").arg(page.mic)
                accent: Theme.eqLow
                deviceID: page.deviceID
                switchKey: page.keys.lowOn
                typeKey: page.keys.lowType
                frequencyKey: page.keys.lowFrequency
                gainKey: page.keys.lowGain
                qualityKey: page.keys.lowQ
                derived: page.paired
                selected: graph.selectedBand === VQEQGraphCalc.Band1
                onPicked: graph.selectedBand = VQEQGraphCalc.Band1
            }
            EqBandPanel {
                id: lowMid
                objectName: "lowMid"
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: low.implicitHeight
                title: qsTr("LOW-MID")
                name: qsTr("Mic %1 low-mid band").arg(page.mic)
                accent: Theme.eqLowMid
                deviceID: page.deviceID
                switchKey: page.keys.lowMidOn
                frequencyKey: page.keys.lowMidFrequency
                gainKey: page.keys.lowMidGain
                qualityKey: page.keys.lowMidQ
                derived: page.paired
                selected: graph.selectedBand === VQEQGraphCalc.Band2
                onPicked: graph.selectedBand = VQEQGraphCalc.Band2
            }
            EqBandPanel {
                id: highMid
                objectName: "highMid"
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: low.implicitHeight
                title: qsTr("HIGH-MID")
                name: qsTr("Mic %1 high-mid band").arg(page.mic)
                accent: Theme.eqHighMid
                deviceID: page.deviceID
                switchKey: page.keys.highMidOn
                frequencyKey: page.keys.highMidFrequency
                gainKey: page.keys.highMidGain
                qualityKey: page.keys.highMidQ
                derived: page.paired
                selected: graph.selectedBand === VQEQGraphCalc.Band3
                onPicked: graph.selectedBand = VQEQGraphCalc.Band3
            }
            EqBandPanel {
                id: high
                objectName: "high"
                Layout.alignment: Qt.AlignTop
                title: qsTr("HIGH")
                name: qsTr("Mic %1 high band").arg(page.mic)
                accent: Theme.eqHigh
                deviceID: page.deviceID
                switchKey: page.keys.highOn
                typeKey: page.keys.highType
                frequencyKey: page.keys.highFrequency
                gainKey: page.keys.highGain
                qualityKey: page.keys.highQ
                gainUnused: typeText === "LPF"
                derived: page.paired
                selected: graph.selectedBand === VQEQGraphCalc.Band4
                onPicked: graph.selectedBand = VQEQGraphCalc.Band4
            }
        }
    }
}
