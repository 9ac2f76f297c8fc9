pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The preset bank of Mic 1: four preset buttons, each lit in its own colour while it is on,
// with the colour choice beside it; a preset button loads its whole Mic 1 setting on the unit.
// Below them the unit's own state: no preset on, and whether the loaded preset has been edited
// since.
Panel {
    id: bank

    property string deviceID: CurrentDevice.deviceID

    objectName: "presets"
    title: qsTr("PRESETS")
    badge: "1"
    accent: Theme.micAccent

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: bank.headerHeight + 8
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        Repeater {
            model: [
                { number: 1, on: VQParamID.PRESET1_ONF, colour: VQParamID.PRESET1_COLOR },
                { number: 2, on: VQParamID.PRESET2_ONF, colour: VQParamID.PRESET2_COLOR },
                { number: 3, on: VQParamID.PRESET3_ONF, colour: VQParamID.PRESET3_COLOR },
                { number: 4, on: VQParamID.PRESET4_ONF, colour: VQParamID.PRESET4_COLOR }
            ]
            delegate: RowLayout {
                id: preset
                required property var modelData
                Layout.fillWidth: true
                spacing: 6

                Toggle {
                    objectName: "preset" + preset.modelData.number
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    caption: String(preset.modelData.number)
                    label: qsTr("Preset %1").arg(preset.modelData.number)
                    litColor: colour.colour
                    accessor: VQParameterAccessor { deviceID: bank.deviceID; paramID: preset.modelData.on }
                    // The preset's colour along its edge, lit or not.
                    Rectangle {
                        x: 3
                        y: 4
                        width: 3
                        height: parent.height - 8
                        radius: 1
                        color: colour.colour
                        opacity: colour.available ? 1 : 0.3
                    }
                }
                ColourChoice {
                    id: colour
                    objectName: "presetColour" + preset.modelData.number
                    Layout.alignment: Qt.AlignVCenter
                    label: qsTr("Preset %1 colour").arg(preset.modelData.number)
                    accessor: VQParameterAccessor { deviceID: bank.deviceID; paramID: preset.modelData.colour }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: 4
            color: Theme.separator
        }

        Indicator {
            objectName: "noPreset"
            caption: qsTr("NO PRESET")
            label: qsTr("No preset on")
            litColor: Theme.masterAccent
            accessor: VQParameterAccessor { deviceID: bank.deviceID; paramID: VQParamID.PRESET0_ONF }
        }
        Indicator {
            objectName: "presetEdited"
            caption: qsTr("EDITED")
            label: qsTr("Preset edited since it was loaded")
            litColor: Theme.phantom
            accessor: VQParameterAccessor { deviceID: bank.deviceID; paramID: VQParamID.PRESET_DIRTY }
        }

        Item { Layout.fillHeight: true }
    }
}
