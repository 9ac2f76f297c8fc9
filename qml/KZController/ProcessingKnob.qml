import QtQuick
import com.quorin.vqframework 1.0
import KZController.controls

// A knob of a processing page with its legend above: one parameter of the current device. The
// knob carries the objectName given as knobName.
Column {
    id: cell

    property string caption: ""
    property string label: caption
    property string knobName: ""
    property string deviceID: CurrentDevice.deviceID
    property int paramID: VQParamID.InvalidID
    property bool derived: false
    property color accent: Theme.micAccent
    property int diameter: 44
    readonly property alias knob: knob

    spacing: 2
    width: Math.max(72, knob.implicitWidth)

    Legend {
        anchors.horizontalCenter: parent.horizontalCenter
        text: cell.caption
        color: cell.derived ? Theme.derived : Theme.textDim
    }
    Knob {
        id: knob
        objectName: cell.knobName
        anchors.horizontalCenter: parent.horizontalCenter
        diameter: cell.diameter
        accent: cell.derived ? Theme.derived : cell.accent
        derived: cell.derived
        home: cell.paramID !== VQParamID.InvalidID
        label: cell.label
        accessor: VQParameterAccessor { deviceID: cell.deviceID; paramID: cell.paramID }
    }
}
