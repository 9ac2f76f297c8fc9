pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import com.quorin.kz16 1.0
import KZController.controls

// The status bar's popup under its right end, under its title: the program's version, the
// connected unit's model and firmware version with the version of each of its firmware areas,
// the USB driver's version and the document versions, the interface language and the user's
// usage-data choice. Its parent is the status bar.
Popup {
    id: about
    x: parent ? parent.width - width - 12 : 0
    y: parent ? parent.height + 6 : 0
    padding: 14
    background: Rectangle {
        color: Theme.panel
        border.color: Theme.stripEdge
        radius: 4
    }
    readonly property string title: qsTr("About KZ16 Controller")

    contentItem: GridLayout {
        Accessible.role: Accessible.Dialog
        Accessible.name: about.title
        columns: 2
        columnSpacing: 14
        rowSpacing: 6
        ThemedText {
            objectName: "aboutTitle"
            Layout.columnSpan: 2
            Layout.bottomMargin: 4
            text: about.title
            font.pixelSize: Theme.headingSize
            font.bold: true
        }
        Legend { text: qsTr("VERSION") }
        Value {
            objectName: "aboutProgramVersion"
            text: Qt.application.version
        }
        Legend { text: qsTr("UNIT") }
        Value {
            objectName: "aboutUnit"
            text: CurrentDevice.virtualDevice || CurrentDevice.deviceID === ""
                  ? qsTr("None connected") : CurrentDevice.device.modelID
        }
        Legend { text: qsTr("FIRMWARE") }
        Value {
            objectName: "aboutFirmwareVersion"
            text: CurrentDevice.virtualDevice ? "----" : CurrentDevice.device.version
        }
        // The unit's firmware areas, as its updater reports them.
        Legend { text: qsTr("MAIN PROGRAM") }
        Area { area: "Main" }
        Legend { text: qsTr("BOOT LOADER") }
        Area { area: "Boot" }
        Legend { text: qsTr("SOUND PADS") }
        Area { area: "SoundPad" }
        Legend { text: qsTr("USB DRIVER") }
        Value {
            objectName: "aboutDriverVersion"
            text: driver.version()
        }
        Legend { text: qsTr("PRIVACY POLICY") }
        // qmllint disable unqualified
        Value { text: typeof PRIVACY_POLICY === "undefined" ? "" : PRIVACY_POLICY }
        Legend { text: qsTr("LICENCE AGREEMENT") }
        Value { text: typeof EULA === "undefined" ? "" : EULA }
        // qmllint enable unqualified
        Legend { text: qsTr("LANGUAGE") }
        Row {
            spacing: 4
            Repeater {
                model: Object.keys(languageChoice.languages).sort()
                delegate: PushButton {
                    required property string modelData
                    objectName: "language_" + modelData
                    // Each language in its own words, so anyone finds theirs.
                    text: languageChoice.languages[modelData]
                    checkable: true
                    checked: languageChoice.currentLanguage === modelData
                    Accessible.name: about.languageName(modelData)
                    onClicked: UserSettings.language = modelData
                }
            }
        }
        Legend { text: qsTr("USAGE DATA") }
        PushButton {
            objectName: "analytics"
            look: PushButton.Check
            checkable: true
            text: qsTr("Share anonymous usage statistics")
            checked: UserSettings.analyticsEnabled
            onClicked: UserSettings.analyticsEnabled = !UserSettings.analyticsEnabled
        }
    }

    // A language's name in the interface's language.
    function languageName(code) {
        switch (code) {
        case "en_US": return qsTr("English");
        case "ja_JP": return qsTr("Japanese");
        case "zh_CN": return qsTr("Simplified Chinese");
        }
        return code;
    }

    VQLanguageSelector { id: languageChoice }
    VQFirmwareUpdater {
        id: updater
        deviceID: CurrentDevice.virtualDevice ? "" : CurrentDevice.deviceID
    }
    VBUSBDriverAccessor { id: driver }

    component Value: ThemedText {}
    // The version of a firmware area on the unit, "----" when it does not report one.
    component Area: ThemedText {
        property string area
        readonly property var version: updater.availableVersions["current" + area + "Version"]
        objectName: "aboutFirmware" + area
        text: version !== undefined && version !== "" ? version : "----"
    }
}
