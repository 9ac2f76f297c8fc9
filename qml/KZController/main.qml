pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.settings
import com.quorin.vqframework 1.0
import com.quorin.kz16 1.0
import QuickToolkit 1.0
import KZController.controls

// The program's window: the status bar on top, the offline banner's place (its text while the
// virtual device stands in), and below them one of the four views (Simple, Detail, SoundPad,
// TrimEditor) or a main-menu page laid over them. Each view and menu page is made the first time
// it is shown and kept, the view shown at start right after the window's first frame, so that
// the window comes up without waiting for it; the main menu and the about popup are made the
// first time they open. The application object loads this file and leaves the interface to it.
Window {
    id: window

    // The document versions of this build; the program sets them, a missing one asks nothing.
    // qmllint disable unqualified
    readonly property string privacyPolicy: typeof PRIVACY_POLICY === "string" ? PRIVACY_POLICY : ""
    readonly property string eula: typeof EULA === "string" ? EULA : ""
    // qmllint enable unqualified
    readonly property bool agreementsAccepted: UserSettings.acceptedPrivacyPolicy === privacyPolicy
                                               && UserSettings.acceptedEula === eula
    readonly property bool portrait: VQScreen.orientation === VQScreen.Portrait
    // Nothing below the first-use wizard takes the keyboard or the pointer while it asks.
    readonly property bool interactive: !wizard.opened
    // Whether the window has shown its first frame, which waits for nothing else.
    property bool drawn: false

    // The popups' types stay unnamed here, so that they load only when they are made.
    // qmllint disable type
    function openMenu() {
        mainMenu.active = true;
        mainMenu.item.open();
    }
    function openAbout() {
        about.active = true;
        about.item.open();
    }
    function closePresets() {
        if (presetLibrary.item)
            presetLibrary.item.close();
    }
    // qmllint enable type
    // Opens the page of a main-menu entry; the about entry is the window's own popup.
    function openMenuPage(name) {
        if (name === "about")
            openAbout();
        else
            Navigation.open(name);
    }

    // Puts the window back where it was, fitted into the available area of the screen its title
    // bar is on: a stored size larger than that area shrinks to it (never below the minimum
    // size), and the window is moved so that it lies within it. A stored position on a screen
    // that has gone since comes back centred on the window's screen.
    function restorePlacement() {
        if (placement.width > 0 && placement.height > 0) {
            width = placement.width;
            height = placement.height;
            x = placement.x;
            y = placement.y;
        }
        const left = windowProperties.leftFrameMargin;
        const right = windowProperties.rightFrameMargin;
        const top = windowProperties.topFrameMargin;
        const bottom = windowProperties.bottomFrameMargin;
        const grip = 48;
        // The list's element type is Qt Quick's QScreen, which the QML tools do not describe.
        // qmllint disable type
        const screens = QuickApplication.screens;
        let area = null;
        let own = null;
        for (let i = 0; i < screens.length; ++i) {
            const s = screens[i].geometry;
            if (screens[i].name === window.screen.name)
                own = screens[i].availableGeometry;
            if (area === null && x + width - grip >= s.x && x + grip <= s.x + s.width
                    && y - top >= s.y && y - top + grip <= s.y + s.height)
                area = screens[i].availableGeometry;
        }
        // qmllint enable type
        const onScreen = area !== null;
        if (!onScreen)
            area = own !== null ? own : Qt.rect(Screen.virtualX, Screen.virtualY, Screen.width, Screen.height);
        width = Math.max(minimumWidth, Math.min(width, area.width - left - right));
        height = Math.max(minimumHeight, Math.min(height, area.height - top - bottom));
        if (onScreen) {
            x = Math.max(area.x + left, Math.min(x, area.x + area.width - right - width));
            y = Math.max(area.y + top, Math.min(y, area.y + area.height - bottom - height));
        } else {
            x = area.x + Math.max(0, (area.width - width) / 2);
            y = area.y + Math.max(0, (area.height - height) / 2);
        }
    }
    function storePlacement() {
        const geometry = windowProperties.geometry;
        if (geometry.width <= 0 || geometry.height <= 0)
            return;
        placement.x = geometry.x;
        placement.y = geometry.y;
        placement.width = geometry.width;
        placement.height = geometry.height;
    }

    width: 1280
    height: 800
    minimumWidth: 720
    minimumHeight: 560
    visible: true
    title: qsTr("KZ16 Controller")
    color: Theme.window
    // Qt's own popups, such as the file dialogs, in the program's colours.
    palette {
        window: Theme.panel
        windowText: Theme.text
        base: Theme.well
        alternateBase: Theme.strip
        text: Theme.text
        placeholderText: Theme.textFaint
        button: Theme.button
        buttonText: Theme.text
        brightText: Theme.text
        light: Theme.faceTopHover
        midlight: Theme.faceTop
        mid: Theme.stripEdge
        dark: Theme.faceBottom
        shadow: Theme.hardwareEdge
        highlight: Theme.select
        highlightedText: Theme.textOnSelect
        toolTipBase: Theme.bubble
        toolTipText: Theme.text
        link: Theme.select
        linkVisited: Theme.dim
    }

    // Set once the first frame is out, not within its rendering.
    Connections {
        target: window
        enabled: !window.drawn
        function onFrameSwapped() {
            firstFrameOut.start();
        }
    }
    Timer {
        id: firstFrameOut
        interval: 0
        onTriggered: window.drawn = true
    }

    QuickWindowProperties {
        id: windowProperties
        target: window
        onGeometryChanged: if (placementRestored) window.storePlacement()
        property bool placementRestored: false
    }
    Settings {
        id: placement
        category: "Window"
        property int x: 0
        property int y: 0
        property int width: 0
        property int height: 0
    }

    // The language the user chose, else the system's; the selector falls back to English for
    // a language it does not offer.
    VQLanguageSelector {
        id: languageSelector
        currentLanguage: UserSettings.language !== "" ? UserSettings.language : Qt.locale().name
    }
    Binding {
        target: Theme
        property: "language"
        value: languageSelector.currentLanguage
    }
    // Qt's own texts, such as a file dialog's buttons, follow it.
    QtTranslation {
        language: languageSelector.currentLanguage
    }

    // The views report themselves as the user moves between them.
    Connections {
        target: Navigation
        function onViewChanged() {
            FirebaseAnalytics.sendScreenViewEvent(Navigation.view, window.portrait);
        }
    }
    Connections {
        target: UserSettings
        function onAnalyticsEnabledChanged() {
            FirebaseAnalytics.setEnabled(UserSettings.analyticsEnabled);
        }
        // Settings can run the first-use wizard again.
        function onFirstLaunchChanged() {
            if (UserSettings.firstLaunch && !wizard.opened)
                wizard.open();
        }
    }
    // A unit reports itself once it has told its firmware version.
    Connections {
        target: CurrentDevice.device
        property string reported: ""
        function onVersionChanged() {
            const device = CurrentDevice.device;
            if (CurrentDevice.virtualDevice || device.version === "----" || reported === CurrentDevice.deviceID)
                return;
            reported = CurrentDevice.deviceID;
            FirebaseAnalytics.sendDeviceConnectedEvent(device.modelID, device.version);
        }
    }

    Shortcut {
        sequences: ["Ctrl+1"]
        enabled: window.interactive
        onActivated: Navigation.showView(Navigation.simpleView)
    }
    Shortcut {
        sequences: ["Ctrl+2"]
        enabled: window.interactive
        onActivated: Navigation.showView(Navigation.detailView)
    }
    Shortcut {
        sequences: ["Ctrl+3"]
        enabled: window.interactive
        onActivated: Navigation.showView(Navigation.soundPadView)
    }
    Shortcut {
        sequences: ["Ctrl+4"]
        enabled: window.interactive
        onActivated: Navigation.showView(Navigation.trimEditorView)
    }
    Shortcut {
        sequences: ["F10"]
        enabled: window.interactive && !Navigation.held
        onActivated: window.openMenu()
    }
    Shortcut {
        sequences: ["Alt+Left"]
        enabled: window.interactive
        onActivated: Navigation.back()
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.topMargin: VQScreen.safeAreaTopMargin
        anchors.leftMargin: VQScreen.safeAreaLeftMargin
        anchors.rightMargin: VQScreen.safeAreaRightMargin
        anchors.bottomMargin: VQScreen.safeAreaBottomMargin
        enabled: window.interactive

        DeviceStatusBar {
            id: statusBar
            objectName: "statusBar"
            width: parent.width
            onMenuRequested: if (!Navigation.held) window.openMenu()
        }

        // Its place stays while a unit is connected, so that nothing below moves when the
        // device changes.
        OfflineBanner {
            id: offlineBanner
            objectName: "offlineBanner"
            anchors.top: statusBar.bottom
            width: parent.width
            shown: CurrentDevice.virtualDevice
        }

        // The views, each made when first shown and kept.
        Item {
            id: views
            objectName: "views"
            anchors.top: offlineBanner.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            // By number, so that a change of language, which makes the list anew, keeps them.
            Repeater {
                model: Pages.views.length
                delegate: Loader {
                    id: view
                    required property int index
                    readonly property var entry: Pages.views[index]
                    readonly property bool shown: Navigation.view === index
                    // Made once shown, and not before the window's first frame.
                    readonly property bool wanted: shown && window.drawn
                    function load() {
                        if (status !== Loader.Null)
                            return;
                        if (entry.source !== "")
                            setSource(entry.source);
                        else
                            sourceComponent = placeholder;
                    }
                    objectName: "view_" + entry.name
                    anchors.fill: parent
                    visible: shown && Navigation.menuPage === ""
                    onWantedChanged: if (wanted) load()
                    Component {
                        id: placeholder
                        PlaceholderPage {
                            title: view.entry.title
                            summary: view.entry.summary
                        }
                    }
                }
            }

            // The main-menu pages over the views, each made when first opened and kept.
            Repeater {
                model: Pages.menuPages.length
                delegate: Loader {
                    id: menuPage
                    required property int index
                    readonly property var entry: Pages.menuPages[index]
                    readonly property bool shown: Navigation.menuPage === entry.name
                    objectName: "page_" + entry.name
                    anchors.fill: parent
                    visible: shown
                    focus: shown
                    onShownChanged: {
                        if (!shown)
                            return;
                        if (status === Loader.Null)
                            setSource(entry.source);
                        forceActiveFocus();
                    }
                }
            }
        }
    }

    // Made the first time they are asked for, so that Qt Quick Controls load only then.
    Loader {
        id: mainMenu
        active: false
        source: "MainMenu.qml"
        // qmllint disable type
        onLoaded: {
            item.parent = statusBar.menuButton;
            item.chosen.connect(window.openMenuPage);
        }
        // qmllint enable type
    }
    Loader {
        id: about
        active: false
        source: "AboutPopup.qml"
        onLoaded: item.parent = statusBar
    }

    // The one preset library, made the first time a page asks for it.
    Loader {
        id: presetLibrary
        objectName: "presetLibrary"
        anchors.fill: parent
        active: false
        source: "PresetLibrary.qml"
    }
    Connections {
        target: Navigation
        // qmllint disable type
        function onPresetsRequested(categories) {
            presetLibrary.active = true;
            presetLibrary.item.open(categories);
        }
        // Moving to another view or page leaves the library.
        function onViewChanged() {
            window.closePresets();
        }
        function onPageChanged() {
            window.closePresets();
        }
        function onMenuPageChanged() {
            window.closePresets();
        }
        // qmllint enable type
    }

    FirstUseWizard {
        id: wizard
        objectName: "firstUseWizard"
        privacyPolicy: window.privacyPolicy
        eula: window.eula
        acceptedPrivacyPolicy: UserSettings.acceptedPrivacyPolicy
        acceptedEula: UserSettings.acceptedEula
        firstLaunch: UserSettings.firstLaunch
        onAccepted: {
            UserSettings.acceptedPrivacyPolicy = privacyPolicy;
            UserSettings.acceptedEula = eula;
        }
        onFinished: UserSettings.firstLaunch = false
        onDeclined: Qt.quit()
        Component.onCompleted: if (UserSettings.firstLaunch || !window.agreementsAccepted) open()
    }

    Component.onCompleted: {
        VQScreen.window = window;
        restorePlacement();
        windowProperties.placementRestored = true;
        FirebaseAnalytics.setEnabled(UserSettings.analyticsEnabled);
        FirebaseAnalytics.sendScreenViewEvent(Navigation.view, portrait);
    }
}
