pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The main output: its stereo meter after the maximiser with a legend and the loudest reading,
// the master mute, the dimmer and the monitor output level.
StripFrame {
    id: master

    property string deviceID: ""

    title: qsTr("MAIN OUT")
    accent: Theme.masterAccent
    implicitWidth: 176

    VQMeterDataAccessor { id: mainLeft; deviceID: master.deviceID; meterID: VQMeterID.PostMaximizer_L }
    VQMeterDataAccessor { id: mainRight; deviceID: master.deviceID; meterID: VQMeterID.PostMaximizer_R }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: master.headerHeight + 6
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 8
        spacing: 6

        StripRow {
            RowLayout {
                anchors.fill: parent
                spacing: 6
                Toggle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    caption: qsTr("DIM")
                    label: qsTr("Dimmer")
                    litColor: Theme.dim
                    accessor: VQParameterAccessor { id: dimmer; deviceID: master.deviceID; paramID: VQParamID.DIMMER_ONF }
                }
                ValueLabel {
                    Layout.preferredWidth: 72
                    Layout.fillHeight: true
                    label: qsTr("Dimmer level")
                    accessor: VQParameterAccessor { deviceID: master.deviceID; paramID: VQParamID.DIMMER_LEVEL }
                }
            }
        }

        StripRow {
            Legend {
                anchors.centerIn: parent
                text: qsTr("MONITOR OUT")
            }
        }

        StripRow {
            rowHeight: 84
            Knob {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                diameter: 48
                accent: Theme.masterAccent
                label: qsTr("Monitor output level")
                accessor: VQParameterAccessor { deviceID: master.deviceID; paramID: VQParamID.MONIOUT_LEVEL }
            }
        }

        StripRow {
            rowHeight: 28
            Toggle {
                anchors.fill: parent
                caption: qsTr("MASTER MUTE")
                label: qsTr("Master mute")
                litColor: Theme.mute
                accessor: VQParameterAccessor { deviceID: master.deviceID; paramID: VQParamID.MUTE_MASTER_ONF }
            }
        }

        Item {
            id: meterBay
            Layout.fillWidth: true
            Layout.fillHeight: true

            readonly property int barWidth: 16
            readonly property int inset: 19

            MeterLegend {
                anchors.right: leftBar.left
                anchors.rightMargin: 5
                width: 20
                height: parent.height
                barTop: leftBar.y + leftBar.barTop
                barHeight: leftBar.barHeight
                horizontalAlignment: Text.AlignRight
            }
            LevelMeter {
                id: leftBar
                x: parent.width / 2 - width - 2
                y: meterBay.inset
                width: meterBay.barWidth
                height: parent.height - 2 * meterBay.inset
                accessor: mainLeft
            }
            LevelMeter {
                id: rightBar
                x: parent.width / 2 + 2
                y: meterBay.inset
                width: meterBay.barWidth
                height: leftBar.height
                accessor: mainRight
            }
            MeterLegend {
                anchors.left: rightBar.right
                anchors.leftMargin: 5
                width: 20
                height: parent.height
                barTop: leftBar.y + leftBar.barTop
                barHeight: leftBar.barHeight
                horizontalAlignment: Text.AlignLeft
            }
            Repeater {
                model: [{ bar: leftBar, name: "L" }, { bar: rightBar, name: "R" }]
                delegate: ThemedText {
                    required property var modelData
                    x: modelData.bar.x + (modelData.bar.width - width) / 2
                    anchors.bottom: parent.bottom
                    text: modelData.name
                    color: Theme.textDim
                    font.pixelSize: Theme.legendSize
                    font.bold: true
                }
            }
        }

        // The louder channel's reading, refreshed with the meters.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge
            ThemedText {
                id: loudest
                anchors.centerIn: parent
                font.pixelSize: Theme.valueSize
                text: "\u2014"
            }
            MeterTimer {
                running: mainLeft.available && loudest.visible
                onTriggered: {
                    var l = mainLeft.current(VQMeterDataAccessor.RawData);
                    var r = mainRight.current(VQMeterDataAccessor.RawData);
                    loudest.text = (l >= r ? mainLeft : mainRight).current(VQMeterDataAccessor.Text);
                }
                onRunningChanged: if (!running) loudest.text = "\u2014"
            }
        }
    }
}
