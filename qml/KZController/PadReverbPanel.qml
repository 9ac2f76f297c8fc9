pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The pads' own reverb: on/off, type and level, then the time, pre-delay, high ratio,
// density, diffusion and the two filters, with the reverb's output meters.
Panel {
    id: panel

    property string deviceID: ""

    objectName: "padReverb"
    title: qsTr("PAD REVERB")
    accent: Theme.dim
    tools: PresetsButton {
        categories: PresetCategories.padReverb
    }
    implicitWidth: knobs.implicitWidth + 24

    component ReverbKnob: ColumnLayout {
        id: cell
        property alias caption: legend.text
        property alias label: knob.label
        property int paramID: VQParamID.InvalidID
        spacing: 2
        Legend {
            id: legend
            Layout.alignment: Qt.AlignHCenter
        }
        Knob {
            id: knob
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            accent: Theme.dim
            accessor: VQParameterAccessor { deviceID: panel.deviceID; paramID: cell.paramID }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: panel.headerHeight + 4
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 8
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 6
            Toggle {
                Layout.preferredWidth: 72
                caption: qsTr("ON")
                label: qsTr("Pad reverb")
                litColor: Theme.dim
                accessor: VQParameterAccessor { deviceID: panel.deviceID; paramID: VQParamID.SNDPD_REV_ON }
            }
            Toggle {
                Layout.preferredWidth: 96
                label: qsTr("Pad reverb type")
                litColor: Theme.dim
                accessor: VQParameterAccessor { deviceID: panel.deviceID; paramID: VQParamID.SNDPD_REV_TYPE }
            }
        }

        GridLayout {
            id: knobs
            Layout.alignment: Qt.AlignTop
            columns: 8
            columnSpacing: 8
            rowSpacing: 8
            ReverbKnob { caption: qsTr("LEVEL"); label: qsTr("Pad reverb level"); paramID: VQParamID.SNDPD_REV_LEVEL }
            ReverbKnob { caption: qsTr("TIME"); label: qsTr("Pad reverb time"); paramID: VQParamID.SNDPD_REV_TIME }
            ReverbKnob { caption: qsTr("PRE-DELAY"); label: qsTr("Pad reverb pre-delay"); paramID: VQParamID.SNDPD_REV_INIT_DLY }
            ReverbKnob { caption: qsTr("HI RATIO"); label: qsTr("Pad reverb high ratio"); paramID: VQParamID.SNDPD_REV_H_RATIO }
            ReverbKnob { caption: qsTr("DENSITY"); label: qsTr("Pad reverb density"); paramID: VQParamID.SNDPD_REV_DENSITY }
            ReverbKnob { caption: qsTr("DIFFUSION"); label: qsTr("Pad reverb diffusion"); paramID: VQParamID.SNDPD_REV_DIFFUSION }
            ReverbKnob { caption: qsTr("HPF"); label: qsTr("Pad reverb high-pass filter"); paramID: VQParamID.SNDPD_REV_HPF }
            ReverbKnob { caption: qsTr("LPF"); label: qsTr("Pad reverb low-pass filter"); paramID: VQParamID.SNDPD_REV_LPF }
        }

        Row {
            Layout.fillHeight: true
            spacing: 3
            LevelMeter {
                height: parent.height
                width: 7
                accessor: VQMeterDataAccessor { deviceID: panel.deviceID; meterID: VQMeterID.SoundPad_Rev_Out_L }
            }
            LevelMeter {
                height: parent.height
                width: 7
                accessor: VQMeterDataAccessor { deviceID: panel.deviceID; meterID: VQMeterID.SoundPad_Rev_Out_R }
            }
        }

        Item { Layout.fillWidth: true }
    }
}
