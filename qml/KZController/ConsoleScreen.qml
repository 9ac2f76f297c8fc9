import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import "controls"

// The console: device status on top, then the two microphone strips, the three stereo strips
// and the main output. Every control follows the connected KZ16 and falls back to the virtual
// device while none is connected.
Rectangle {
    id: screen

    readonly property string virtualDeviceID: "kz16-virtual-device"
    // The connected device the user picked when several are connected.
    property string preferredDeviceID: ""
    property string meterPoint: "pre"

    readonly property var connectedDeviceIDs: realDevices(deviceList.deviceIDs)
    // The device every control is bound to: a connected KZ16 (the preferred one if it is still
    // there), else the virtual device while it is registered, else none.
    readonly property string deviceID: {
        if (connectedDeviceIDs.indexOf(preferredDeviceID) >= 0)
            return preferredDeviceID;
        if (connectedDeviceIDs.length > 0)
            return connectedDeviceIDs[0];
        return listed(deviceList.deviceIDs, virtualDeviceID) ? virtualDeviceID : "";
    }
    readonly property alias device: device

    function listed(ids, id) {
        for (var i = 0; i < ids.length; ++i) {
            if (ids[i] === id)
                return true;
        }
        return false;
    }
    function realDevices(ids) {
        var found = [];
        for (var i = 0; i < ids.length; ++i) {
            if (ids[i] !== virtualDeviceID)
                found.push(ids[i]);
        }
        return found;
    }

    color: Theme.window

    VQDeviceList { id: deviceList }
    VQDevice { id: device; deviceID: screen.deviceID }
    Loader { id: scrollBar }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DeviceStatusBar {
            Layout.fillWidth: true
            device: device
            deviceID: screen.deviceID
            virtualDevice: screen.deviceID === screen.virtualDeviceID
            connectedDeviceIDs: screen.connectedDeviceIDs
            meterPoint: screen.meterPoint
            onDeviceChosen: function (id) { screen.preferredDeviceID = id; }
            onMeterPointChosen: function (point) { screen.meterPoint = point; }
        }

        Flickable {
            id: console_
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: strips.implicitWidth + 2 * Theme.spacing
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            // The scroll bar is created the first time the strips do not fit the laid out console.
            function showScrollBar() {
                if (interactive && width > 0 && scrollBar.status === Loader.Null)
                    scrollBar.setSource("ConsoleScrollBar.qml", { flickable: console_ });
            }
            onInteractiveChanged: showScrollBar()
            onWidthChanged: showScrollBar()

            RowLayout {
                id: strips
                x: Math.max(Theme.spacing, (console_.width - implicitWidth) / 2)
                y: Theme.spacing
                height: console_.height - 2 * Theme.spacing
                spacing: Theme.spacing

                ChannelStrip {
                    objectName: "mic1"
                    Layout.fillHeight: true
                    title: qsTr("MIC 1")
                    badge: "1"
                    accent: Theme.micAccent
                    deviceID: screen.deviceID
                    meterPoint: screen.meterPoint
                    levelParam: VQParamID.MIC1_LEVEL
                    muteParam: VQParamID.MIC1_MUTE_ONF
                    panParam: VQParamID.MIC1_PAN
                    phantomParam: VQParamID.MIC1_P48V
                    inputParam: VQParamID.MIC1_INPUT_SELECT
                    inputMeters: [VQMeterID.Input_Ch1]
                    postFaderMeters: [VQMeterID.Input_Ch1_Post_Fader]
                    gainReductionMeter: VQMeterID.Input_Ch1_GR
                }
                ChannelStrip {
                    objectName: "mic2"
                    Layout.fillHeight: true
                    title: qsTr("MIC 2")
                    badge: "2"
                    accent: Theme.micAccent
                    deviceID: screen.deviceID
                    meterPoint: screen.meterPoint
                    levelParam: VQParamID.MIC2_LEVEL
                    muteParam: VQParamID.MIC2_MUTE_ONF
                    panParam: VQParamID.MIC2_PAN
                    phantomParam: VQParamID.MIC2_P48V
                    inputMeters: [VQMeterID.Input_Ch2]
                    postFaderMeters: [VQMeterID.Input_Ch2_Post_Fader]
                    gainReductionMeter: VQMeterID.Input_Ch2_GR
                }
                ChannelStrip {
                    objectName: "stereo1"
                    Layout.fillHeight: true
                    title: qsTr("STEREO 1")
                    badge: "3/4"
                    accent: Theme.stereoAccent
                    deviceID: screen.deviceID
                    meterPoint: screen.meterPoint
                    levelParam: VQParamID.STEREO1_LEVEL
                    muteParam: VQParamID.STEREO1_MUTE
                    inputParam: VQParamID.STEREO1_INPUT_SELECT
                    inputMeters: [VQMeterID.Input_Ch3, VQMeterID.Input_Ch4]
                    postFaderMeters: [VQMeterID.Input_Ch3_Post_Fader, VQMeterID.Input_Ch4_Post_Fader]
                }
                ChannelStrip {
                    objectName: "stereo2"
                    Layout.fillHeight: true
                    title: qsTr("STEREO 2")
                    badge: "5/6"
                    accent: Theme.stereoAccent
                    deviceID: screen.deviceID
                    meterPoint: screen.meterPoint
                    levelParam: VQParamID.STEREO2_LEVEL
                    muteParam: VQParamID.STEREO2_MUTE
                    inputParam: VQParamID.STEREO2_INPUT_SELECT
                    inputMeters: [VQMeterID.Input_Ch5, VQMeterID.Input_Ch6]
                    postFaderMeters: [VQMeterID.Input_Ch5_Post_Fader, VQMeterID.Input_Ch6_Post_Fader]
                }
                ChannelStrip {
                    objectName: "stereo3"
                    Layout.fillHeight: true
                    title: qsTr("STEREO 3")
                    badge: "7/8"
                    accent: Theme.stereoAccent
                    deviceID: screen.deviceID
                    meterPoint: screen.meterPoint
                    levelParam: VQParamID.STEREO3_LEVEL
                    muteParam: VQParamID.STEREO3_MUTE
                    inputParam: VQParamID.STEREO3_INPUT_SELECT
                    inputMeters: [VQMeterID.Input_Ch7, VQMeterID.Input_Ch8]
                    postFaderMeters: [VQMeterID.Input_Ch7_Post_Fader, VQMeterID.Input_Ch8_Post_Fader]
                }

                Rectangle {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 2
                    Layout.leftMargin: 4
                    Layout.rightMargin: 4
                    color: Theme.separator
                }

                MasterSection {
                    objectName: "master"
                    Layout.fillHeight: true
                    deviceID: screen.deviceID
                }
            }
        }
    }
}
