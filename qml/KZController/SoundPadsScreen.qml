pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import com.quorin.kz16 1.0
import KZController.controls

// The sound pads: a strip for each of the six pads, the pads' master level, the unit's pad
// state and the pad reverb. Offline, a banner says that the
// unit's own pads win once it connects.
Rectangle {
    id: screen

    property string deviceID: CurrentDevice.deviceID
    property bool virtualDevice: CurrentDevice.virtualDevice
    // The sample synchroniser's QML API: its progress() is polled for the transfer bar while
    // the screen is shown.
    property var synchronizer: AudioSampleSynchronizerAPI
    // The running transfer's share done, 0 to 1.
    property real transferProgress: 0

    objectName: "soundPadsScreen"
    color: Theme.window

    Timer {
        interval: 100
        repeat: true
        running: screen.visible && screen.synchronizer !== null
        onTriggered: screen.transferProgress = screen.synchronizer.progress()
        onRunningChanged: {
            if (!running)
                screen.transferProgress = 0;
        }
    }

    // The whole screen scrolls in a window too small for it.
    PageFlick {
        id: page
        objectName: "padPage"
        anchors.fill: parent
        parts: column
        contentWidth: Math.max(width, column.implicitWidth + 2 * Theme.spacing)
        contentHeight: Math.max(height, column.implicitHeight + 2 * Theme.spacing)

        ColumnLayout {
            id: column
            x: Theme.spacing
            y: Theme.spacing
            width: page.contentWidth - 2 * Theme.spacing
            height: page.contentHeight - 2 * Theme.spacing
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            ThemedText {
                text: qsTr("Sound pads")
                font.pixelSize: Theme.headingSize
                font.bold: true
            }
            Item { Layout.fillWidth: true }
            Legend {
                visible: transferBar.visible
                text: qsTr("TRANSFER")
            }
            Rectangle {
                id: transferBar
                objectName: "transferBar"
                visible: screen.transferProgress > 0
                Layout.preferredWidth: 160
                Layout.preferredHeight: 10
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.wellEdge
                Accessible.role: Accessible.ProgressBar
                Accessible.name: qsTr("Pad transfer")
                Rectangle {
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: (parent.width - 2) * screen.transferProgress
                    radius: Theme.radius
                    color: Theme.select
                }
            }
            ThemedText {
                visible: transferBar.visible
                text: qsTr("%1 %").arg(Math.round(screen.transferProgress * 100))
                font.pixelSize: Theme.legendSize
            }
            Legend { text: qsTr("PAD STATE") }
            ParameterReadout {
                objectName: "padState"
                Layout.preferredWidth: 130
                Layout.preferredHeight: 22
                label: qsTr("Pad state of the unit")
                stateNames: [qsTr("Starting"), qsTr("Idle"), qsTr("Playing"), qsTr("Sending a pad"),
                    qsTr("Taking a pad"), qsTr("Loading"), qsTr("Saving"), qsTr("Armed to record"),
                    qsTr("Previewing"), qsTr("Recording"), qsTr("Reloading"), qsTr("Updating"),
                    qsTr("Editing")]
                accessor: VQParameterAccessor { deviceID: screen.deviceID; paramID: VQParamID.SNDPD_STATE }
            }
        }

        // The banner's room is kept while a unit is connected, so that the pads do not move
        // when it comes or goes.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: bannerText.implicitHeight + 12

            Rectangle {
                objectName: "offlineBanner"
                visible: screen.virtualDevice
                anchors.fill: parent
                radius: Theme.radius
                color: Qt.darker(Theme.offline, 3.2)
                border.color: Theme.offline
                ThemedText {
                    id: bannerText
                    anchors.fill: parent
                    anchors.margins: 6
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Pad edits made offline stay on this computer. When a KZ16 connects, its own pads replace any that differ.")
                }
            }
        }

        Flickable {
            id: view
            objectName: "padView"
            Layout.fillWidth: true
            Layout.fillHeight: true
                Layout.minimumHeight: strips.implicitHeight
            contentWidth: strips.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true

            RowLayout {
                id: strips
                height: view.height
                spacing: Theme.spacing

                Repeater {
                    model: SoundPads.pads
                    delegate: SoundPadStrip {
                        required property var modelData
                        Layout.fillHeight: true
                            // As tall as the layout of its rows needs.
                            Layout.minimumHeight: {
                                let needed = 0;
                                for (let i = 0; i < children.length; ++i) {
                                    const rows = children[i];
                                    if (rows instanceof ColumnLayout)
                                        needed = Math.max(needed, rows.implicitHeight + rows.anchors.topMargin
                                                          + rows.anchors.bottomMargin);
                                }
                                return needed;
                            }
                        pad: modelData
                        deviceID: screen.deviceID
                        virtualDevice: screen.virtualDevice
                    }
                }

                Panel {
                    objectName: "padMaster"
                    Layout.fillHeight: true
                    title: qsTr("PADS")
                    accent: Theme.masterAccent

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.topMargin: parent.headerHeight + 6
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        anchors.bottomMargin: 8
                        spacing: 6

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            spacing: 3
                            Fader {
                                id: masterFader
                                Layout.fillHeight: true
                                Layout.preferredWidth: 58
                                marks: FaderLaw.channelLevel
                                accent: Theme.masterAccent
                                label: qsTr("Pad master level")
                                accessor: VQParameterAccessor { deviceID: screen.deviceID; paramID: VQParamID.SNDPD_LEVEL }
                            }
                        }
                        ValueLabel {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 24
                            home: false
                            label: masterFader.label
                            unit: "dB"
                            accessor: masterFader.accessor
                        }
                    }
                }
            }
        }

        PadReverbPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            deviceID: screen.deviceID
        }
    }
    }
}
