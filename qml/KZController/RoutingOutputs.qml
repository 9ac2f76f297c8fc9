pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// Routing, first tab: where each output takes its signal from, the master mute and the
// dimmer (with the outputs it acts on), the phones, and the output delay that keeps the sound
// in step with a video. While main out is linked to monitor out, the unit sets main out's
// source to monitor out's: its choice is shown but cannot be changed. The delay is set as a
// time or as frames at the chosen frame rate; the unit keeps each in step with the other.
PageFlick {
    id: outputs

    property string deviceID: CurrentDevice.deviceID

    objectName: "routingOutputs"
    contentWidth: Math.max(width, grid.implicitWidth + 4 * Theme.spacing)
    contentHeight: grid.implicitHeight + 4 * Theme.spacing
    parts: grid

    ParameterReading {
        id: link
        accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.MIXOUT_LINK_TO_MONITOR_ONF }
    }

    component Card: Panel {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        implicitWidth: 380
        accent: Theme.masterAccent
    }
    component Body: ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 44
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        spacing: 8
    }

    GridLayout {
        id: grid
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        width: outputs.width - 4 * Theme.spacing
        columns: width >= 1180 ? 3 : width >= 780 ? 2 : 1
        columnSpacing: 2 * Theme.spacing
        rowSpacing: 2 * Theme.spacing

        Card {
            objectName: "mainOut"
            title: qsTr("MAIN OUT")
            implicitHeight: 214
            Body {
                Row {
                    spacing: 8
                    Legend { text: qsTr("SOURCE") }
                    Legend {
                        objectName: "mainOutFollows"
                        visible: link.index === 1
                        text: qsTr("SET BY MONITOR OUT")
                        color: Theme.link
                    }
                }
                Selector {
                    objectName: "mainOutSource"
                    Layout.fillWidth: true
                    label: qsTr("Main out source")
                    accent: Theme.masterAccent
                    // The unit sets it from monitor out's while the link is on.
                    enabled: link.index !== 1
                    accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.MAINOUT_SELECT }
                }
                RowLayout {
                    spacing: 8
                    Toggle {
                        objectName: "linkToMonitor"
                        Layout.preferredWidth: 190
                        Layout.preferredHeight: 28
                        caption: qsTr("FOLLOW MONITOR OUT")
                        label: qsTr("Main out follows monitor out")
                        litColor: Theme.link
                        accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.MIXOUT_LINK_TO_MONITOR_ONF }
                    }
                    Toggle {
                        objectName: "mainOutDim"
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 28
                        caption: qsTr("DIMMED")
                        label: qsTr("The dimmer acts on main out")
                        litColor: Theme.dim
                        accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.MAINOUT_DIM_SELECT }
                    }
                }
                Toggle {
                    objectName: "masterMute"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    caption: qsTr("MASTER MUTE")
                    label: qsTr("Master mute")
                    litColor: Theme.mute
                    accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.MUTE_MASTER_ONF }
                }
            }
        }

        Card {
            objectName: "monitorOut"
            title: qsTr("MONITOR OUT")
            implicitHeight: 214
            Body {
                Legend { text: qsTr("SOURCE") }
                Selector {
                    objectName: "monitorOutSource"
                    Layout.fillWidth: true
                    label: qsTr("Monitor out source")
                    accent: Theme.masterAccent
                    accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.MONIOUT_SELECT }
                }
                RowLayout {
                    spacing: 16
                    Column {
                        spacing: 2
                        Legend { text: qsTr("LEVEL") }
                        Knob {
                            objectName: "monitorLevel"
                            diameter: 52
                            accent: Theme.masterAccent
                            label: qsTr("Monitor out level")
                            accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.MONIOUT_LEVEL }
                        }
                    }
                    Toggle {
                        objectName: "monitorOutDim"
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 28
                        caption: qsTr("DIMMED")
                        label: qsTr("The dimmer acts on monitor out")
                        litColor: Theme.dim
                        accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.MONIOUT_DIM_SELECT }
                    }
                }
            }
        }

        Card {
            objectName: "auxOut"
            title: qsTr("AUX OUT")
            implicitHeight: 214
            Body {
                Legend { text: qsTr("SOURCE") }
                Selector {
                    objectName: "auxOutSource"
                    Layout.preferredWidth: 200
                    label: qsTr("Aux out source")
                    accent: Theme.masterAccent
                    accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.AUXOUT_SELECT }
                }
                Toggle {
                    objectName: "auxOutDim"
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 28
                    caption: qsTr("DIMMED")
                    label: qsTr("The dimmer acts on aux out")
                    litColor: Theme.dim
                    accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.AUXOUT_DIM_SELECT }
                }
                Item { Layout.fillHeight: true }
            }
        }

        Card {
            objectName: "dimmer"
            title: qsTr("DIMMER")
            implicitHeight: 170
            accent: Theme.dim
            Body {
                RowLayout {
                    spacing: 16
                    Toggle {
                        objectName: "dimmerOn"
                        Layout.preferredWidth: 110
                        Layout.preferredHeight: 36
                        caption: qsTr("DIM")
                        label: qsTr("Dimmer")
                        litColor: Theme.dim
                        accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.DIMMER_ONF }
                    }
                    Column {
                        spacing: 2
                        Legend { text: qsTr("DIMMED BY") }
                        Knob {
                            objectName: "dimmerLevel"
                            diameter: 52
                            accent: Theme.dim
                            label: qsTr("Dimmer level")
                            accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.DIMMER_LEVEL }
                        }
                    }
                }
                ThemedText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Lowers the outputs marked DIMMED by this much while it is on.")
                    color: Theme.textDim
                }
            }
        }

        Card {
            objectName: "phones"
            title: qsTr("PHONES")
            implicitHeight: 170
            Body {
                Legend { text: qsTr("OUTPUT SELECT") }
                RowLayout {
                    spacing: 8
                    Toggle {
                        objectName: "phones1"
                        Layout.preferredWidth: 110
                        Layout.preferredHeight: 28
                        caption: qsTr("PHONES 1")
                        label: qsTr("Phones 1 output select")
                        accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.PHONE1_OUTPUT_SELECT }
                    }
                    Toggle {
                        objectName: "phones2"
                        Layout.preferredWidth: 110
                        Layout.preferredHeight: 28
                        caption: qsTr("PHONES 2")
                        label: qsTr("Phones 2 output select")
                        accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.PHONE2_OUTPUT_SELECT }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }

        Card {
            objectName: "outputDelay"
            title: qsTr("OUTPUT DELAY")
            implicitHeight: 170
            Body {
                RowLayout {
                    spacing: 14
                    Toggle {
                        objectName: "delayOn"
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 28
                        caption: qsTr("ON")
                        label: qsTr("Output delay")
                        accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.OUTPUT_DELAY_ONF }
                    }
                    Column {
                        spacing: 2
                        Legend { text: qsTr("FRAME RATE (FPS)") }
                        Selector {
                            objectName: "frameRate"
                            width: 150
                            label: qsTr("Frame rate in frames per second")
                            accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.OUTPUT_DELAY_FRAME_RATE }
                        }
                    }
                }
                RowLayout {
                    spacing: 10
                    Column {
                        spacing: 2
                        Legend { text: qsTr("TIME") }
                        ValueField {
                            objectName: "delayTime"
                            width: 110
                            height: 28
                            pixelSize: Theme.titleSize
                            label: qsTr("Output delay time")
                            accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.OUTPUT_DELAY_TIME }
                        }
                    }
                    ThemedText {
                        Layout.alignment: Qt.AlignBottom
                        Layout.bottomMargin: 5
                        text: "="
                        color: Theme.textDim
                        font.pixelSize: Theme.headingSize
                    }
                    Column {
                        spacing: 2
                        Legend { text: qsTr("FRAMES") }
                        ValueField {
                            objectName: "delayFrames"
                            width: 110
                            height: 28
                            pixelSize: Theme.titleSize
                            label: qsTr("Output delay in frames")
                            accessor: VQParameterAccessor { deviceID: outputs.deviceID; paramID: VQParamID.OUTPUT_DELAY_FRAME }
                        }
                    }
                }
            }
        }
    }
}
