pragma Singleton
import QtQuick

// Every page of the interface, by name: the four views (Simple, Detail, SoundPad and
// TrimEditor, in the order of their ViewMode numbers), the pages of the detail view (the tabs
// of its page bar first, then the pages the console's strips open), and the pages of the main
// menu. A page with a source is made from that file (beside this one) the first time it is
// shown; one without a source is not built yet: a view or strip page shows a placeholder with
// its summary, a menu page's entry is disabled.
QtObject {
    readonly property var views: [
        {
            name: "simple", title: qsTr("Simple"), source: "SimpleView.qml",
            summary: ""
        },
        {
            name: "detail", title: qsTr("Console"), source: "DetailView.qml",
            summary: ""
        },
        {
            name: "soundPads", title: qsTr("Sound pads"), source: "SoundPadsScreen.qml",
            summary: qsTr("The six sound pads with their names, colours, waveforms and levels, and the state of every transfer to the unit.")
        },
        {
            name: "trimEditor", title: qsTr("Trim editor"), source: "TrimEditor.qml",
            summary: qsTr("Import a sound file, trim it, listen to it and send it to a sound pad.")
        }
    ]

    // The pages of the detail view. tab marks the pages of its page bar; the others are
    // opened from a strip and lead back to the console.
    readonly property var detailPages: [
        { name: "console", title: qsTr("Console"), source: "ConsoleScreen.qml", tab: true, summary: "" },
        { name: "routing", title: qsTr("Routing"), source: "RoutingPage.qml", tab: true, summary: "" },
        { name: "unit", title: qsTr("Unit settings"), source: "DeviceSettingsPage.qml", tab: true, summary: "" },
        {
            name: "mic1Dynamics", title: qsTr("Mic 1 dynamics"), source: "Mic1DynamicsPage.qml", tab: false,
            summary: qsTr("Compressor or compander and gate of Mic 1, with their curve and gain-reduction meters.")
        },
        {
            name: "mic1Eq", title: qsTr("Mic 1 EQ"), source: "Mic1EqPage.qml", tab: false,
            summary: qsTr("The high-pass filter and four-band EQ of Mic 1, with its response curve.")
        },
        {
            name: "voice", title: qsTr("Voice transformer"), source: "VoicePage.qml", tab: false,
            summary: qsTr("Harmony, voice effects and pitch correction of Mic 1.")
        },
        {
            name: "fx1", title: qsTr("FX1 echo"), source: "Fx1EchoPage.qml", tab: false,
            summary: qsTr("The reverb and delay of FX1, fed by Mic 1, with its send and return meters.")
        },
        {
            name: "mic2Dynamics", title: qsTr("Mic 2 dynamics"), source: "Mic2DynamicsPage.qml", tab: false,
            summary: qsTr("Compressor or compander and gate of Mic 2, with their curve and gain-reduction meters.")
        },
        {
            name: "mic2Eq", title: qsTr("Mic 2 EQ"), source: "Mic2EqPage.qml", tab: false,
            summary: qsTr("The high-pass filter and four-band EQ of Mic 2, with its response curve.")
        },
        {
            name: "amp", title: qsTr("Amp simulator"), source: "AmpPage.qml", tab: false,
            summary: qsTr("The guitar amp and cabinet simulation of Mic 2.")
        },
        {
            name: "fx2", title: qsTr("FX2 echo"), source: "Fx2EchoPage.qml", tab: false,
            summary: qsTr("The reverb and delay of FX2, fed by Mic 2, with its send and return meters.")
        },
        {
            name: "duckers", title: qsTr("Duckers"), source: "DuckersPage.qml", tab: false,
            summary: qsTr("The duckers of the three stereo inputs, which lower the music under the voice.")
        },
        {
            name: "maximizer", title: qsTr("Output maximizer"), source: "MaximizerPage.qml", tab: false,
            summary: qsTr("The three-band compressor of the main output, with its gain-reduction meters.")
        }
    ]

    // The entries of the main menu, in order. A menu page is laid over the views until closed
    // (its file's root is a MenuPage); a popup entry (about) is the window's own popup.
    readonly property var menuPages: [
        { name: "scenes", title: qsTr("Scenes"), source: "ScenesPage.qml" },
        { name: "consoleFiles", title: qsTr("Console files"), source: "ConsoleFilesPage.qml" },
        { name: "soundPadFiles", title: qsTr("Sound-pad files"), source: "SoundPadFilesPage.qml" },
        { name: "firmware", title: qsTr("Firmware update"), source: "FirmwareUpdatePage.qml" },
        { name: "settings", title: qsTr("Settings"), source: "SettingsPage.qml" },
        { name: "about", title: qsTr("About"), source: "AboutPopup.qml", popup: true }
    ]

    // The detail-view or menu page of that name, or null.
    function find(name) {
        const all = detailPages.concat(menuPages);
        for (let i = 0; i < all.length; ++i) {
            if (all[i].name === name)
                return all[i];
        }
        return null;
    }
}
