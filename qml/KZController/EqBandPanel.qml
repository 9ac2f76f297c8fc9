pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// One band of a mic's EQ page in its band colour: its on switch, its type where it has one,
// and knobs for its frequency, gain and Q (each only where the band has the parameter). It
// is marked while its curve is the one the graph draws, and asks for that (picked) when one
// of its controls takes the focus.
Panel {
    id: panel

    property string deviceID: CurrentDevice.deviceID
    property string name: ""
    // The parameters; InvalidID where the band has none.
    property int switchKey: VQParamID.InvalidID
    property int typeKey: VQParamID.InvalidID
    property int frequencyKey: VQParamID.InvalidID
    property int gainKey: VQParamID.InvalidID
    property int qualityKey: VQParamID.InvalidID
    property bool derived: false
    property bool selected: false
    // The band's gain plays no part (a filter type): its knob is disabled.
    property bool gainUnused: false

    readonly property bool lit: onToggle.lit
    readonly property string typeText: typeKey !== VQParamID.InvalidID ? typeSelector.text : ""
    readonly property var frequencyAccessor: frequency.knob.accessor
    readonly property var gainAccessor: gainKey !== VQParamID.InvalidID ? gain.knob.accessor : null
    readonly property var qualityAccessor: qualityKey !== VQParamID.InvalidID ? quality.knob.accessor : null
    readonly property bool holdsFocus: onToggle.activeFocus || typeSelector.activeFocus || frequency.knob.activeFocus
                                       || gain.knob.activeFocus || quality.knob.activeFocus

    signal picked()

    onHoldsFocusChanged: if (holdsFocus) picked()

    implicitWidth: content.implicitWidth + 28
    implicitHeight: content.implicitHeight + 60
    border.color: selected ? accent : Theme.stripEdge
    border.width: selected ? 2 : 1

    tools: Toggle {
        id: onToggle
        objectName: panel.objectName + "On"
        width: 52
        height: 24
        caption: qsTr("ON")
        label: qsTr("%1 on").arg(panel.name)
        litColor: panel.accent
        derived: panel.derived
        accessor: VQParameterAccessor { deviceID: panel.deviceID; paramID: panel.switchKey }
    }

    ColumnLayout {
        id: content
        x: 14
        y: 48
        spacing: 10

        ColumnLayout {
            visible: panel.typeKey !== VQParamID.InvalidID
            spacing: 4
            Legend { text: qsTr("TYPE") }
            Selector {
                id: typeSelector
                objectName: panel.objectName + "Type"
                visible: panel.typeKey !== VQParamID.InvalidID
                home: panel.typeKey !== VQParamID.InvalidID
                Layout.fillWidth: true
                segmentHeight: 26
                label: qsTr("%1 type").arg(panel.name)
                accent: panel.accent
                derived: panel.derived
                accessor: VQParameterAccessor { deviceID: panel.deviceID; paramID: panel.typeKey }
            }
        }

        RowLayout {
            spacing: 6
            ProcessingKnob {
                id: frequency
                knobName: panel.objectName + "Frequency"
                caption: qsTr("FREQ")
                label: qsTr("%1 frequency").arg(panel.name)
                deviceID: panel.deviceID
                paramID: panel.frequencyKey
                accent: panel.accent
                derived: panel.derived
            }
            ProcessingKnob {
                id: gain
                visible: panel.gainKey !== VQParamID.InvalidID
                enabled: !panel.gainUnused
                knobName: panel.objectName + "Gain"
                caption: qsTr("GAIN")
                label: qsTr("%1 gain").arg(panel.name)
                deviceID: panel.deviceID
                paramID: panel.gainKey
                accent: panel.accent
                derived: panel.derived
            }
            ProcessingKnob {
                id: quality
                visible: panel.qualityKey !== VQParamID.InvalidID
                knobName: panel.objectName + "Q"
                caption: qsTr("Q")
                label: qsTr("%1 Q").arg(panel.name)
                deviceID: panel.deviceID
                paramID: panel.qualityKey
                accent: panel.accent
                derived: panel.derived
            }
        }
    }
}
