pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The main output: the stereo meters before and after the output maximizer with a legend and
// the loudest reading, the master mute, the dimmer and the monitor output level, and the way to
// the routing and maximizer pages. The mute, dimmer and monitor level are at home on the
// routing page; here they are shortcuts for a show.
Panel {
    id: master

    property string deviceID: CurrentDevice.deviceID

    title: qsTr("MAIN OUT")
    accent: Theme.masterAccent
    implicitWidth: 196

    // A bar of the meter bay.
    component Bar: LevelMeter {
        id: bar
        property int meter: VQMeterID.InvalidID
        objectName: "meter"
        y: 19
        width: 12
        height: parent.height - 2 * y
        accessor: VQMeterDataAccessor { deviceID: CurrentDevice.deviceID; meterID: bar.meter }
    }

    VQMeterDataAccessor { id: mainLeft; deviceID: master.deviceID; meterID: VQMeterID.PostMaximizer_L }
    VQMeterDataAccessor { id: mainRight; deviceID: master.deviceID; meterID: VQMeterID.PostMaximizer_R }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: master.headerHeight + 6
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            PushButton {
                objectName: "open_routing"
                Layout.fillWidth: true
                text: qsTr("ROUTING \u203a")
                Accessible.name: Pages.find("routing").title
                onClicked: Navigation.open("routing")
            }
            PushButton {
                objectName: "open_maximizer"
                Layout.fillWidth: true
                text: qsTr("MAXIMIZER \u203a")
                Accessible.name: Pages.find("maximizer").title
                onClicked: Navigation.open("maximizer")
            }
        }

        StripRow {
            RowLayout {
                anchors.fill: parent
                spacing: 6
                Toggle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    home: false
                    caption: qsTr("DIM")
                    label: qsTr("Dimmer")
                    litColor: Theme.dim
                    accessor: VQParameterAccessor { deviceID: master.deviceID; paramID: VQParamID.DIMMER_ONF }
                }
                ValueField {
                    Layout.preferredWidth: 72
                    Layout.fillHeight: true
                    home: false
                    label: qsTr("Dimmer level")
                    accessor: VQParameterAccessor { deviceID: master.deviceID; paramID: VQParamID.DIMMER_LEVEL }
                }
            }
        }

        StripRow {
            rowHeight: 84
            Legend {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("MONITOR OUT")
            }
            Knob {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                diameter: 48
                home: false
                accent: Theme.masterAccent
                label: qsTr("Monitor output level")
                accessor: VQParameterAccessor { deviceID: master.deviceID; paramID: VQParamID.MONIOUT_LEVEL }
            }
        }

        StripRow {
            rowHeight: 28
            Toggle {
                anchors.fill: parent
                home: false
                caption: qsTr("MASTER MUTE")
                label: qsTr("Master mute")
                litColor: Theme.mute
                accessor: VQParameterAccessor { deviceID: master.deviceID; paramID: VQParamID.MUTE_MASTER_ONF }
            }
        }

        // Before the maximizer (IN) and after it (OUT), each left and right, with the legend
        // between them.
        Item {
            id: meterBay
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120

            readonly property int barWidth: 12

            Bar { id: inLeft; x: 0; meter: VQMeterID.PreMaximizer_L }
            Bar { id: inRight; x: inLeft.x + inLeft.width + 3; meter: VQMeterID.PreMaximizer_R }
            MeterLegend {
                x: inRight.x + inRight.width + 2
                width: outLeft.x - x - 2
                height: parent.height
                barTop: inLeft.y + inLeft.barTop
                barHeight: inLeft.barHeight
            }
            Bar { id: outLeft; x: parent.width - 2 * meterBay.barWidth - 3; meter: VQMeterID.PostMaximizer_L }
            Bar { id: outRight; x: outLeft.x + outLeft.width + 3; meter: VQMeterID.PostMaximizer_R }

            Repeater {
                model: [
                    { bar: inLeft, name: "L" }, { bar: inRight, name: "R" },
                    { bar: outLeft, name: "L" }, { bar: outRight, name: "R" }
                ]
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
            Legend {
                x: inLeft.x
                y: 0
                text: qsTr("IN")
            }
            Legend {
                x: outRight.x + outRight.width - width
                y: 0
                text: qsTr("OUT")
            }
        }

        // The louder channel's reading after the maximizer, refreshed with the meters.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge
            ThemedText {
                id: loudest
                objectName: "loudest"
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
