pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The firmware update of the connected unit: the firmware it runs and the one this program
// carries, the updater's status line, a progress bar and the update command. An update runs
// across two restarts of the unit, during which the virtual device stands in: the page keeps
// following the unit it updates, holds the window until the updater reports the result, and
// offers Retry after a failure. An update starts only once the user confirms it. Without a unit
// the command is disabled with the reason beside it; on a unit that runs the offered firmware it
// is not shown.
MenuPage {
    id: page

    // The unit an update was started on, until the updater reports its result; "" when none.
    property string updatingID: ""
    // The result of the last update that ended here.
    property bool failed: false
    property bool succeeded: false
    // The progress shown, read from the updater every progressInterval ms while an update runs.
    property real progress: 0
    property int progressInterval: 500
    // The updater's table when the update started.
    property var startVersions: ({})
    readonly property bool busy: updatingID !== "" || updater.updating
    // The unit the update page works on is connected and has an updater.
    readonly property bool unitPresent: CurrentDevice.deviceID !== "" && !CurrentDevice.virtualDevice
                                        && updater.available
                                        && CurrentDevice.deviceID === updater.deviceID

    title: qsTr("Firmware update")
    objectName: "firmwareUpdate"

    // The updater's status in the interface's language. A back end made while its unit waits
    // with an update to offer has no text yet: that is the updater being ready.
    readonly property string statusText: {
        const message = updater.updateStatusMessage;
        switch (message) {
        case "Ready.": return qsTr("Ready.");
        case "Executing...": return qsTr("Executing...");
        case "Rebooting...": return qsTr("Rebooting...");
        case "Already updated.": return qsTr("Already updated.");
        case "Failed.": return qsTr("Failed.");
        case "": return unitPresent && updater.updateAvailable && !busy ? qsTr("Ready.") : "";
        }
        return message;
    }

    // The result shown belongs to the unit it was reached on.
    onUnitPresentChanged: {
        if (!unitPresent && !busy) {
            failed = false;
            succeeded = false;
            progress = 0;
        }
    }

    // A version of the updater's table, "----" when the unit does not report it; while an
    // update runs, the one the unit reported at its start stands in for a part its updater
    // forgets as the unit restarts.
    function version(key) {
        let text = updater.availableVersions[key];
        if ((text === undefined || text === "") && busy)
            text = startVersions[key];
        return text !== undefined && text !== "" ? text : "----";
    }
    // Asks before an update starts: the unit is out of use until it has finished. A unit gone
    // while the question was open is not updated.
    function askStart() {
        ask.ask({ title: qsTr("Update the firmware?"),
                  text: qsTr("The unit restarts twice and cannot be used until the update has finished. Keep it plugged in and the program open."),
                  acceptText: qsTr("Update") },
                () => {
                    if (page.unitPresent && !page.busy)
                        page.start();
                });
    }
    function start() {
        failed = false;
        succeeded = false;
        progress = 0;
        startVersions = updater.availableVersions;
        updatingID = updater.deviceID;
        updater.update();
    }

    // Nothing else may be done while the unit takes its firmware.
    Binding {
        target: Navigation
        property: "held"
        value: page.busy
    }

    VQFirmwareUpdater {
        id: updater
        objectName: "firmwareUpdater"
        // Kept on the unit through its restarts, when the virtual device stands in.
        deviceID: page.updatingID !== "" ? page.updatingID : CurrentDevice.deviceID
        onUpdateFinished: result => {
            page.updatingID = "";
            page.succeeded = result === VQFirmwareUpdater.UpdateSuccess;
            page.failed = !page.succeeded;
            if (page.succeeded)
                page.progress = 1;
        }
    }

    // The progress has no change signal: it is read while an update runs.
    Timer {
        interval: page.progressInterval
        repeat: true
        running: page.busy
        onTriggered: {
            const value = updater.updateProgress;
            if (updater.updating && value > page.progress)
                page.progress = Math.min(1, value);
        }
    }

    PageFlick {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 4 * Theme.spacing
        parts: column
        enabled: !ask.opened

        ColumnLayout {
            id: column
            x: Math.max(2 * Theme.spacing, (flick.width - width) / 2)
            y: 2 * Theme.spacing
            width: Math.min(680, flick.width - 4 * Theme.spacing)
            spacing: 2 * Theme.spacing

            Panel {
                objectName: "firmwareVersions"
                Layout.fillWidth: true
                Layout.preferredHeight: versions.implicitHeight + headerHeight + 22
                title: qsTr("FIRMWARE")
                accent: Theme.select
                GridLayout {
                    id: versions
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: parent.headerHeight + 6
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    columns: 3
                    columnSpacing: 24
                    rowSpacing: 8
                    Legend { text: qsTr("PART"); Layout.fillWidth: true }
                    Legend { text: qsTr("ON THE UNIT"); Layout.preferredWidth: 160 }
                    Legend { text: qsTr("OFFERED"); Layout.preferredWidth: 160 }
                    ThemedText { text: qsTr("Main program"); font.pixelSize: Theme.titleSize }
                    Current { area: "Main" }
                    Offered { area: "Main" }
                    ThemedText { text: qsTr("Boot loader"); font.pixelSize: Theme.titleSize }
                    Current { area: "Boot" }
                    Offered { area: "Boot" }
                    ThemedText { text: qsTr("Sound pads"); font.pixelSize: Theme.titleSize }
                    Current { area: "SoundPad" }
                    Offered { area: "SoundPad" }
                }
            }

            Panel {
                objectName: "firmwareStatus"
                Layout.fillWidth: true
                Layout.preferredHeight: status.implicitHeight + headerHeight + 24
                title: qsTr("UPDATE")
                accent: page.failed ? Theme.lost : page.succeeded ? Theme.online : Theme.select
                ColumnLayout {
                    id: status
                    anchors.fill: parent
                    anchors.topMargin: parent.headerHeight + 6
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 12

                    // The updater's own status text.
                    ThemedText {
                        objectName: "statusLine"
                        Layout.fillWidth: true
                        visible: text !== ""
                        font.pixelSize: Theme.headingSize
                        font.bold: true
                        color: page.failed ? Theme.lost : Theme.text
                        text: page.statusText
                    }
                    // What the state means for the user.
                    ThemedText {
                        objectName: "statusHint"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.titleSize
                        color: Theme.textDim
                        text: {
                            if (page.failed)
                                return qsTr("The update did not finish. Check the USB cable, then try again.");
                            if (page.succeeded)
                                return qsTr("The unit runs the new firmware.");
                            if (page.busy)
                                return page.unitPresent ? qsTr("The unit takes the new firmware.")
                                                        : qsTr("Waiting for the unit. The update goes on when it is back.");
                            if (!page.unitPresent)
                                return qsTr("Connect a KZ16 by USB to update its firmware.");
                            return updater.updateAvailable ? qsTr("A new firmware is ready for this unit.")
                                                           : qsTr("This unit runs the firmware this program carries.");
                        }
                    }

                    Rectangle {
                        objectName: "progressBar"
                        readonly property real value: page.progress
                        Layout.fillWidth: true
                        Layout.preferredHeight: 16
                        visible: page.busy || page.succeeded
                        radius: Theme.radius
                        color: Theme.well
                        border.color: Theme.wellEdge
                        Accessible.role: Accessible.ProgressBar
                        Accessible.name: qsTr("Update progress")
                        Rectangle {
                            x: 2
                            y: 2
                            height: parent.height - 4
                            width: Math.max(0, (parent.width - 4) * parent.value)
                            radius: 2
                            color: page.succeeded ? Theme.online : Theme.select
                        }
                    }

                    Rectangle {
                        objectName: "unplugWarning"
                        Layout.fillWidth: true
                        Layout.preferredHeight: warning.implicitHeight + 16
                        visible: page.busy
                        radius: Theme.radius
                        color: "transparent"
                        border.color: Theme.offline
                        ThemedText {
                            id: warning
                            x: 10
                            y: 8
                            width: parent.width - 20
                            wrapMode: Text.Wrap
                            color: Theme.offline
                            font.bold: true
                            text: qsTr("Do not unplug the unit or quit the program until the update has finished. The unit restarts twice on the way.")
                        }
                    }

                    RowLayout {
                        spacing: Theme.spacing
                        DialogButton {
                            id: updateButton
                            objectName: "updateButton"
                            // Not offered to a unit that runs the firmware this program carries.
                            visible: !page.failed && !page.busy && !page.succeeded
                                     && !(page.unitPresent && !updater.updateAvailable)
                            highlighted: true
                            focus: true
                            enabled: page.unitPresent && updater.updateAvailable
                            text: qsTr("Update")
                            onClicked: page.askStart()
                        }
                        DialogButton {
                            id: retryButton
                            objectName: "retryButton"
                            visible: page.failed && !page.busy
                            highlighted: true
                            focus: true
                            enabled: page.unitPresent
                            text: qsTr("Retry")
                            onClicked: page.askStart()
                        }
                        // Why the command cannot be given now.
                        ThemedText {
                            objectName: "updateReason"
                            Layout.fillWidth: true
                            visible: (updateButton.visible && !updateButton.enabled)
                                     || (retryButton.visible && !retryButton.enabled)
                            wrapMode: Text.Wrap
                            color: Theme.textDim
                            font.pixelSize: Theme.labelSize
                            text: qsTr("No unit is connected.")
                        }
                    }
                }
            }
        }
    }

    AskDialog {
        id: ask
        objectName: "firmwareAsk"
    }

    // The version a part of the firmware has on the unit.
    component Current: ThemedText {
        property string area
        objectName: "current" + area
        font.pixelSize: Theme.titleSize
        text: page.version("current" + area + "Version")
    }
    // The version offered for a part, or that the unit has it already.
    component Offered: ThemedText {
        property string area
        readonly property string target: page.version("target" + area + "Version")
        objectName: "offered" + area
        font.pixelSize: Theme.titleSize
        font.bold: target !== "----"
        color: target !== "----" ? Theme.select : Theme.textDim
        text: target !== "----" ? target
                                : page.version("current" + area + "Version") !== "----" ? qsTr("Up to date") : "----"
    }
}
