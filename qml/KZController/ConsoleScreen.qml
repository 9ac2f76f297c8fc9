pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The console: device status on top, then a strip for each of the input channels (the two
// microphones and the three stereo pairs) and the main output. Every control follows the
// connected KZ16 and falls back to the virtual device while none is connected. When the strips
// do not fit, the row scrolls, and moving the focus by keys into a strip out of view brings it
// into view.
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
            objectName: "stripView"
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

            FocusReveal {
                flickable: console_
                parts: strips
                margin: Theme.spacing
            }

            RowLayout {
                id: strips
                x: Math.max(Theme.spacing, (console_.width - implicitWidth) / 2)
                y: Theme.spacing
                height: console_.height - 2 * Theme.spacing
                spacing: Theme.spacing

                Repeater {
                    model: InputChannels.channels
                    delegate: ChannelStrip {
                        required property var modelData
                        channel: modelData
                        Layout.fillHeight: true
                        deviceID: screen.deviceID
                        meterPoint: screen.meterPoint
                    }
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
