pragma Singleton
import QtQuick
import com.quorin.vqframework 1.0

// The device every screen is bound to: a connected KZ16 (the one the user picked when several
// are connected), else the virtual device while it is registered, else none. Controls bind
// their accessors' deviceID to deviceID, so every screen follows a unit plugged in or out.
QtObject {
    id: current

    readonly property string virtualDeviceID: "kz16-virtual-device"
    // The connected device the user picked when several are connected.
    property string preferredDeviceID: ""

    // Listed devices other than the virtual one, in the registry's order.
    readonly property var connectedDeviceIDs: {
        const found = [];
        const ids = list.deviceIDs;
        for (let i = 0; i < ids.length; ++i) {
            if (ids[i] !== virtualDeviceID)
                found.push(ids[i]);
        }
        return found;
    }
    readonly property bool virtualListed: {
        const ids = list.deviceIDs;
        for (let i = 0; i < ids.length; ++i) {
            if (ids[i] === virtualDeviceID)
                return true;
        }
        return false;
    }
    readonly property string deviceID: {
        if (connectedDeviceIDs.indexOf(preferredDeviceID) >= 0)
            return preferredDeviceID;
        if (connectedDeviceIDs.length > 0)
            return connectedDeviceIDs[0];
        return virtualListed ? virtualDeviceID : "";
    }
    readonly property bool virtualDevice: deviceID === virtualDeviceID

    readonly property VQDeviceList list: VQDeviceList {}
    // The bound device: its status, model and firmware version.
    readonly property VQDevice device: VQDevice { deviceID: current.deviceID }
}
