import QtQuick
import Qt.labs.settings
import com.quorin.vqframework 1.0
import KZController.controls

// The program's window. The application object loads this file and leaves the interface to it.
Window {
    id: window

    // The document versions of this build; the program sets them, a missing one asks nothing.
    // qmllint disable unqualified
    readonly property string privacyPolicy: typeof PRIVACY_POLICY === "string" ? PRIVACY_POLICY : ""
    readonly property string eula: typeof EULA === "string" ? EULA : ""
    // qmllint enable unqualified
    readonly property bool agreementsAccepted: UserSettings.acceptedPrivacyPolicy === privacyPolicy
                                               && UserSettings.acceptedEula === eula

    // A stored position on a screen that has gone since comes back onto the window's screen.
    function keepOnScreen() {
        const grip = 48;
        // Qt Quick's application object lists the screens; the QML tools know only Qt QML's.
        // qmllint disable type
        const screens = Qt.application.screens;
        // qmllint enable type
        for (let i = 0; i < screens.length; ++i) {
            const s = screens[i];
            if (x + width - grip >= s.virtualX && x + grip <= s.virtualX + s.width
                    && y >= s.virtualY && y + grip <= s.virtualY + s.height)
                return;
        }
        x = Screen.virtualX + Math.max(0, (Screen.width - width) / 2);
        y = Screen.virtualY + Math.max(0, (Screen.height - height) / 2);
    }

    width: 1000
    height: 760
    minimumWidth: 720
    minimumHeight: 560
    visible: true
    title: qsTr("KZ16 Controller")
    color: Theme.window

    Settings {
        category: "Window"
        property alias x: window.x
        property alias y: window.y
        property alias width: window.width
        property alias height: window.height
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

    ConsoleScreen {
        objectName: "console"
        anchors.fill: parent
        // The agreement dialog is modal: nothing below it takes the keyboard or the pointer.
        enabled: !agreement.opened
    }

    AgreementDialog {
        id: agreement
        objectName: "agreement"
        privacyPolicy: window.privacyPolicy
        eula: window.eula
        acceptedPrivacyPolicy: UserSettings.acceptedPrivacyPolicy
        acceptedEula: UserSettings.acceptedEula
        firstLaunch: UserSettings.firstLaunch
        onAccepted: {
            UserSettings.acceptedPrivacyPolicy = privacyPolicy;
            UserSettings.acceptedEula = eula;
            UserSettings.firstLaunch = false;
            close();
        }
        onDeclined: Qt.quit()
        Component.onCompleted: if (!window.agreementsAccepted) open()
    }

    Component.onCompleted: keepOnScreen()
}
