pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// One input channel, an entry of InputChannels.channels: the buttons of its pages, its input
// choice and phantom power or broadcast send, the headset gain, pan, the link of the two
// microphones, mute, the level fader with its meters and the level's text. The part above the
// pan has the same height in every strip and rows a channel lacks stay empty, so that the
// knobs and faders of all strips line up.
Panel {
    id: strip

    required property var channel
    property string deviceID: CurrentDevice.deviceID
    // "pre" shows the input meters, "post" the post-fader ones.
    property string meterPoint: "pre"

    readonly property alias fader: levelFader
    readonly property bool mic: !channel.stereo

    objectName: channel.name
    title: channel.stereo ? qsTr("STEREO %1").arg(channel.number) : qsTr("MIC %1").arg(channel.number)
    badge: channel.badge
    accent: channel.stereo ? Theme.stereoAccent : Theme.micAccent

    ParameterReading {
        id: inputChoice
        accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.input }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: strip.headerHeight + 6
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 6

        // The pages of the channel: dynamics, EQ, effects.
        Grid {
            objectName: "pageButtons"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            columns: 2
            spacing: 4
            Repeater {
                model: strip.channel.pages.length
                delegate: PushButton {
                    required property int index
                    readonly property var page: strip.channel.pages[index]
                    objectName: "open_" + page.name
                    width: strip.channel.pages.length === 1 ? 96 : 46
                    height: 20
                    horizontalPadding: 3
                    minimumWidth: 20
                    text: page.label
                    Accessible.name: Pages.find(page.name).title
                    onClicked: Navigation.open(page.name)
                }
            }
        }

        // The channel's input settings, one block of the same height in every strip.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 96

            Column {
                width: parent.width
                spacing: 6

                Toggle {
                    visible: strip.channel.input !== VQParamID.InvalidID
                    width: parent.width
                    height: 24
                    label: qsTr("%1 input").arg(strip.title)
                    litColor: Theme.select
                    accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.input }
                }
                Toggle {
                    visible: strip.channel.phantom !== VQParamID.InvalidID
                    width: parent.width
                    height: 24
                    caption: "+48V"
                    label: qsTr("%1 phantom power").arg(strip.title)
                    litColor: Theme.phantom
                    accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.phantom }
                }
                Toggle {
                    visible: strip.channel.broadcast !== VQParamID.InvalidID
                    width: parent.width
                    height: 24
                    caption: qsTr("TO STREAM")
                    label: qsTr("%1 to the streaming mix").arg(strip.title)
                    litColor: Theme.select
                    accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.broadcast }
                }
                Column {
                    visible: strip.channel.headsetGain !== VQParamID.InvalidID
                    width: parent.width
                    spacing: 3
                    Legend {
                        text: qsTr("HEADSET GAIN")
                        opacity: headsetGain.enabled ? 1 : 0.4
                    }
                    Selector {
                        id: headsetGain
                        objectName: "headsetGain"
                        width: parent.width
                        segmentHeight: 20
                        label: qsTr("Headset gain")
                        accent: strip.accent
                        // Only the headset input (the second choice) has this gain.
                        enabled: inputChoice.index === 1
                        accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.headsetGain }
                    }
                }
            }
        }

        StripRow {
            rowHeight: 84
            Legend {
                visible: strip.channel.pan !== VQParamID.InvalidID
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("PAN")
            }
            Knob {
                visible: strip.channel.pan !== VQParamID.InvalidID
                objectName: "pan"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                bipolar: true
                accent: strip.accent
                label: qsTr("%1 pan").arg(strip.title)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.pan }
            }
        }

        StripRow {
            Toggle {
                visible: strip.channel.pair !== VQParamID.InvalidID
                objectName: "link"
                anchors.fill: parent
                caption: qsTr("MIC PAIR")
                label: qsTr("Pair Mic 1 and Mic 2")
                litColor: Theme.link
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.pair }
            }
        }

        StripRow {
            rowHeight: 28
            Toggle {
                objectName: "mute"
                anchors.fill: parent
                caption: qsTr("MUTE")
                label: qsTr("%1 mute").arg(strip.title)
                litColor: Theme.mute
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.mute }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 150
            spacing: 3

            Fader {
                id: levelFader
                objectName: "fader"
                Layout.fillHeight: true
                Layout.preferredWidth: 58
                marks: FaderLaw.channelLevel
                accent: strip.accent
                label: qsTr("%1 level").arg(strip.title)
                accessor: VQParameterAccessor { deviceID: strip.deviceID; paramID: strip.channel.level }
            }

            Repeater {
                model: strip.meterPoint === "post" ? strip.channel.postFaderMeters : strip.channel.inputMeters
                delegate: LevelMeter {
                    id: bar
                    objectName: "meter"
                    required property int modelData
                    Layout.fillHeight: true
                    Layout.topMargin: levelFader.capHeight / 2 - barTop - 4
                    Layout.bottomMargin: levelFader.capHeight / 2 - 4
                    Layout.preferredWidth: 7
                    accessor: VQMeterDataAccessor { deviceID: strip.deviceID; meterID: bar.modelData }
                }
            }

            LevelMeter {
                visible: strip.channel.gainReductionMeter !== VQMeterID.InvalidID
                objectName: "gainReduction"
                Layout.fillHeight: true
                Layout.topMargin: levelFader.capHeight / 2 - 4
                Layout.bottomMargin: levelFader.capHeight / 2 - 4
                Layout.preferredWidth: 4
                gainReduction: true
                accessor: VQMeterDataAccessor { deviceID: strip.deviceID; meterID: strip.channel.gainReductionMeter }
            }
        }

        // The level's text; typed entry opens from it by pointer, the fader's own by Return.
        ValueField {
            objectName: "levelText"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            home: false
            activeFocusOnTab: false
            label: levelFader.label
            unit: "dB"
            accessor: levelFader.accessor
        }
    }
}
