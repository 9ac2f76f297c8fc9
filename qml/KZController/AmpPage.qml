pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The amp simulator of Mic 2, for an instrument on channel 2: the amp's channel and its six
// knobs as on an amp's face, its output, the cabinet with the microphone in front of it, and
// the level of the instrument input.
PageFlick {
    id: page

    property string deviceID: CurrentDevice.deviceID
    readonly property color accent: Theme.micAccent

    objectName: "ampPage"
    contentWidth: Math.max(width, grid.implicitWidth + 4 * Theme.spacing)
    contentHeight: grid.implicitHeight + 4 * Theme.spacing
    parts: grid

    component Body: ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 46
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 12
        spacing: 10
    }
    component AmpKnob: LabelledKnob {
        accent: Theme.micAccent
        diameter: 52
    }

    GridLayout {
        id: grid
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        width: page.width - 4 * Theme.spacing
        columns: width >= 1060 ? 2 : 1
        columnSpacing: 2 * Theme.spacing
        rowSpacing: 2 * Theme.spacing

        Panel {
            objectName: "amp"
            Layout.columnSpan: grid.columns
            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
            implicitWidth: ampFace.implicitWidth + 28
            implicitHeight: 196
            title: qsTr("AMP")
            badge: "2"
            accent: page.accent
            tools: [
                PresetsButton {
                    categories: PresetCategories.amp
                },
                Toggle {
                    objectName: "ampOn"
                    width: 64
                    height: 24
                    caption: qsTr("ON")
                    label: qsTr("Amp simulator")
                    litColor: page.accent
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_ONF }
                }
            ]
            Body {
                RowLayout {
                    id: ampFace
                    spacing: 16
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 4
                        Legend { text: qsTr("CHANNEL") }
                        Selector {
                            objectName: "ampChannel"
                            Layout.preferredWidth: 76
                            columns: 1
                            segmentHeight: 30
                            label: qsTr("Amp channel")
                            accent: page.accent
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_HI_LO }
                        }
                    }
                    AmpKnob {
                        legend: qsTr("GAIN")
                        label: qsTr("Amp gain")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_GAIN }
                    }
                    AmpKnob {
                        legend: qsTr("BASS")
                        label: qsTr("Amp bass")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_BASS }
                    }
                    AmpKnob {
                        legend: qsTr("MIDDLE")
                        label: qsTr("Amp middle")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_MID }
                    }
                    AmpKnob {
                        legend: qsTr("TREBLE")
                        label: qsTr("Amp treble")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_TREB }
                    }
                    AmpKnob {
                        legend: qsTr("PRESENCE")
                        label: qsTr("Amp presence")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_PRESENCE }
                    }
                    AmpKnob {
                        legend: qsTr("MASTER")
                        label: qsTr("Amp master")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_MASTER }
                    }
                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 80
                        color: Theme.stripEdge
                    }
                    AmpKnob {
                        legend: qsTr("OUTPUT")
                        label: qsTr("Amp output level")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_OUTPUT }
                    }
                }
            }
        }

        Panel {
            objectName: "cabinet"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            implicitWidth: 560
            implicitHeight: 232
            title: qsTr("CABINET")
            accent: page.accent
            Body {
                Legend { text: qsTr("SPEAKER CABINET") }
                Selector {
                    objectName: "cabinetType"
                    Layout.fillWidth: true
                    columns: 4
                    segmentHeight: 26
                    label: qsTr("Speaker cabinet")
                    accent: page.accent
                    // The last setting has no name of its own on the unit.
                    labels: {
                        const named = ParameterTexts.options(VQParamID.GAS_SP_TYPE);
                        const all = [];
                        for (let i = 0; i <= maximumIndex; ++i)
                            all.push(i < named.length && named[i] !== "" ? named[i] : qsTr("NO CABINET"));
                        return all;
                    }
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_SP_TYPE }
                }
                RowLayout {
                    spacing: 20
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 4
                        Legend { text: qsTr("MIC POSITION") }
                        Selector {
                            objectName: "micPosition"
                            Layout.preferredWidth: 160
                            label: qsTr("Microphone position")
                            accent: page.accent
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_MIC_POSITION }
                        }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 4
                        Legend { text: qsTr("AIR") }
                        Selector {
                            objectName: "cabinetAir"
                            Layout.preferredWidth: 120
                            label: qsTr("Room air around the cabinet")
                            accent: page.accent
                            labels: ["0", "1", "2"]
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GAS_SP_AIR }
                        }
                    }
                }
            }
        }

        Panel {
            objectName: "instrumentInput"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            implicitWidth: 280
            implicitHeight: 232
            title: qsTr("INSTRUMENT INPUT")
            accent: page.accent
            Body {
                Row {
                    spacing: 18
                    AmpKnob {
                        legend: qsTr("INPUT")
                        label: qsTr("Instrument input level")
                        bipolar: true
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GA_HID_INPUT }
                    }
                    AmpKnob {
                        legend: qsTr("MAX OUT")
                        label: qsTr("Instrument input's highest output")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.GA_HID_MAX_OUT }
                    }
                }
                ThemedText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Pairing the two mics turns the amp simulator off.")
                    color: Theme.textDim
                    font.pixelSize: Theme.labelSize
                }
            }
        }
    }
}
