pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The effects returns on the console: for FX1 (fed by Mic 1) and FX2 (fed by Mic 2) the echo
// switch, the send meter and the stereo return, then the effects mix and the sound pads'
// master level. The echo switches and the pad level are at home on their own pages; here they
// are shortcuts for a show.
Panel {
    id: effects

    property string deviceID: CurrentDevice.deviceID

    objectName: "effects"
    title: qsTr("EFFECTS")
    accent: Theme.fxAccent
    implicitWidth: 176

    component MeterBar: LevelMeter {
        id: bar
        property int meter: VQMeterID.InvalidID
        objectName: "meter"
        Layout.fillHeight: true
        Layout.preferredWidth: 7
        accessor: VQMeterDataAccessor { deviceID: CurrentDevice.deviceID; meterID: bar.meter }
    }
    component BarLegend: ThemedText {
        Layout.preferredWidth: 7
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textDim
        font.pixelSize: Theme.legendSize - 1
        font.bold: true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: effects.headerHeight + 6
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: [
                    { name: "fx1", title: qsTr("FX1"), echo: VQParamID.MIC1_ECHO_ONF },
                    { name: "fx2", title: qsTr("FX2"), echo: VQParamID.MIC2_ECHO_ONF }
                ]
                delegate: Toggle {
                    id: echo
                    required property var modelData
                    objectName: "echo_" + modelData.name
                    Layout.fillWidth: true
                    Layout.preferredHeight: 28
                    home: false
                    caption: qsTr("%1 ECHO").arg(modelData.title)
                    label: qsTr("%1 echo").arg(modelData.title)
                    litColor: Theme.fxAccent
                    accessor: VQParameterAccessor { deviceID: effects.deviceID; paramID: echo.modelData.echo }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            PushButton {
                objectName: "open_fx1"
                Layout.fillWidth: true
                text: qsTr("FX1 \u203a")
                Accessible.name: Pages.find("fx1").title
                onClicked: Navigation.open("fx1")
            }
            PushButton {
                objectName: "open_fx2"
                Layout.fillWidth: true
                text: qsTr("FX2 \u203a")
                Accessible.name: Pages.find("fx2").title
                onClicked: Navigation.open("fx2")
            }
        }

        // Send and return meters: S the send, L and R the return, per effect; then the mix.
        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 10
            columnSpacing: 3
            rowSpacing: 4

            MeterBar { meter: VQMeterID.Fx1Send }
            MeterBar { meter: VQMeterID.Input_FX1_OUT_L }
            MeterBar { meter: VQMeterID.Input_FX1_OUT_R }
            Item { Layout.fillWidth: true }
            MeterBar { meter: VQMeterID.Fx2Send }
            MeterBar { meter: VQMeterID.Input_FX2_OUT_L }
            MeterBar { meter: VQMeterID.Input_FX2_OUT_R }
            Item { Layout.fillWidth: true }
            MeterBar { meter: VQMeterID.FXOUT_MIX_L }
            MeterBar { meter: VQMeterID.FXOUT_MIX_R }

            BarLegend { text: "S" }
            BarLegend { text: "L" }
            BarLegend { text: "R" }
            Item {}
            BarLegend { text: "S" }
            BarLegend { text: "L" }
            BarLegend { text: "R" }
            Item {}
            BarLegend { text: "L" }
            BarLegend { text: "R" }

            Legend { Layout.columnSpan: 3; text: qsTr("FX1") }
            Item {}
            Legend { Layout.columnSpan: 3; text: qsTr("FX2") }
            Item {}
            Legend { Layout.columnSpan: 2; text: qsTr("MIX") }
        }

        Legend {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("PADS")
        }
        Knob {
            objectName: "padLevel"
            Layout.alignment: Qt.AlignHCenter
            home: false
            accent: Theme.padAccent
            label: qsTr("Sound pad master level")
            accessor: VQParameterAccessor { deviceID: effects.deviceID; paramID: VQParamID.SNDPD_LEVEL }
        }
    }
}
