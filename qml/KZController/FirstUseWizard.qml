pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// Leads a new user through the first start: the language, the privacy policy and the licence
// agreement to read and accept, the usage-data choice, a short sound check, and done. Later
// starts ask only for the agreements, whenever either has a version the user has not accepted.
// Declining the agreements quits the program; the window stores what was accepted and that
// the first start is over. While open it covers the window with a dimmed layer that takes
// every pointer event; the window keeps the keyboard from the screen below. Escape goes back a
// step; Return goes on to the next one, also from a language or the usage-data box, which
// Space picks or ticks.
FocusScope {
    id: wizard

    // The current versions, and the ones the user accepted before (empty when none).
    property string privacyPolicy: ""
    property string eula: ""
    property string acceptedPrivacyPolicy: ""
    property string acceptedEula: ""
    property bool firstLaunch: true

    readonly property bool privacyPolicyIsNew: privacyPolicy !== acceptedPrivacyPolicy
    readonly property bool eulaIsNew: eula !== acceptedEula
    readonly property bool opened: visible
    // The steps shown, by name, and the one shown now.
    readonly property var steps: firstLaunch ? ["language", "agreements", "analytics", "soundCheck", "done"]
                                             : ["agreements"]
    property int step: 0
    readonly property string stepName: steps[Math.min(step, steps.length - 1)]

    // The user accepted the agreements; the wizard goes on (or closes when they were all it asked).
    signal accepted()
    signal declined()
    // The last step was left: the first start is over.
    signal finished()

    function open() {
        step = 0;
        visible = true;
        forceActiveFocus();
    }
    function close() {
        visible = false;
    }
    function next() {
        if (stepName === "agreements")
            accepted();
        if (step + 1 < steps.length) {
            ++step;
        } else {
            finished();
            close();
        }
    }

    anchors.fill: parent
    visible: false
    z: 1
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape && step > 0 && wizard.stepName !== "done") {
            --step;
            event.accepted = true;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    VQLanguageSelector {
        id: languages
    }

    Rectangle {
        id: panel
        readonly property int padding: 24
        objectName: "wizardPanel"
        anchors.centerIn: parent
        width: Math.min(620, wizard.width - 40)
        height: Math.min(content.implicitHeight + 2 * padding, wizard.height - 40)
        color: Theme.panel
        border.color: Theme.stripEdge
        radius: 6
        Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: 3
            radius: 2
            color: Theme.select
        }
        // Clicks on the panel stay on the panel.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: content
            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: 14

            // Where the user is among the steps.
            RowLayout {
                visible: wizard.steps.length > 1
                spacing: 6
                Repeater {
                    model: wizard.steps.length
                    delegate: Rectangle {
                        required property int index
                        implicitWidth: 28
                        implicitHeight: 4
                        radius: 2
                        color: index <= wizard.step ? Theme.select : Theme.stripEdge
                    }
                }
                Item { Layout.fillWidth: true }
                Legend {
                    text: qsTr("STEP %1 OF %2").arg(wizard.step + 1).arg(wizard.steps.length)
                }
            }

            ThemedText {
                objectName: "wizardTitle"
                Layout.fillWidth: true
                font.pixelSize: Theme.headingSize
                font.bold: true
                wrapMode: Text.Wrap
                text: {
                    switch (wizard.stepName) {
                    case "language": return qsTr("Welcome to KZ16 Controller");
                    case "agreements": return wizard.firstLaunch ? qsTr("Privacy policy and licence")
                                                                 : qsTr("Updated terms");
                    case "analytics": return qsTr("Usage statistics");
                    case "soundCheck": return qsTr("Sound check");
                    }
                    return qsTr("All set");
                }
            }
            ThemedText {
                objectName: "wizardIntro"
                Layout.fillWidth: true
                color: Theme.textDim
                font.pixelSize: Theme.titleSize
                lineHeight: 1.2
                wrapMode: Text.Wrap
                text: {
                    switch (wizard.stepName) {
                    case "language": return qsTr("Choose the language of the program. You can change it later in Settings.");
                    case "agreements": return wizard.firstLaunch
                                              ? qsTr("Please read and accept the privacy policy and the licence agreement of KZ16 Controller.")
                                              : qsTr("The terms have changed since you last accepted them. Please read and accept the current versions to go on.");
                    case "analytics": return qsTr("Anonymous usage statistics help us to improve the program. They hold nothing that identifies you.");
                    case "soundCheck": return qsTr("Speak into your microphone for five seconds, then listen to how you sound.");
                    }
                    return qsTr("The program is ready. Connect a KZ16 by USB to control it; without one, a virtual unit stands in.");
                }
            }

            // Step: language. Each language in its own words, so anyone finds theirs.
            Flow {
                visible: wizard.stepName === "language"
                Layout.fillWidth: true
                spacing: Theme.spacing
                Repeater {
                    model: Object.keys(languages.languages).sort()
                    delegate: DialogButton {
                        required property string modelData
                        objectName: "wizardLanguage_" + modelData
                        text: languages.languages[modelData]
                        checkable: true
                        checked: languages.currentLanguage === modelData
                        focus: checked
                        Keys.onReturnPressed: wizard.next()
                        Keys.onEnterPressed: wizard.next()
                        onClicked: UserSettings.language = modelData
                    }
                }
            }

            // Step: agreements, each document readable in full.
            AgreementViewer {
                visible: wizard.stepName === "agreements"
                Layout.fillWidth: true
                privacyPolicy: wizard.privacyPolicy
                eula: wizard.eula
                privacyPolicyIsNew: !wizard.firstLaunch && wizard.privacyPolicyIsNew
                eulaIsNew: !wizard.firstLaunch && wizard.eulaIsNew
                textHeight: Math.min(260, Math.max(120, wizard.height - 420))
            }

            // Step: usage statistics.
            PushButton {
                objectName: "wizardAnalytics"
                visible: wizard.stepName === "analytics"
                look: PushButton.Check
                checkable: true
                focus: visible
                text: qsTr("Share anonymous usage statistics")
                checked: UserSettings.analyticsEnabled
                Keys.onReturnPressed: wizard.next()
                Keys.onEnterPressed: wizard.next()
                onClicked: UserSettings.analyticsEnabled = !UserSettings.analyticsEnabled
            }

            // Step: sound check, made when first reached.
            Loader {
                objectName: "wizardSoundCheck"
                Layout.fillWidth: true
                visible: wizard.stepName === "soundCheck"
                active: visible || status !== Loader.Null
                source: "SoundCheck.qml"
            }

            RowLayout {
                Layout.topMargin: 4
                spacing: 10
                DialogButton {
                    objectName: "wizardBack"
                    visible: wizard.step > 0 && wizard.steps.length > 1 && wizard.stepName !== "done"
                    text: qsTr("Back")
                    onClicked: --wizard.step
                }
                Item { Layout.fillWidth: true }
                DialogButton {
                    objectName: "declineAgreement"
                    visible: wizard.stepName === "agreements"
                    text: qsTr("Quit")
                    onClicked: wizard.declined()
                }
                DialogButton {
                    objectName: wizard.stepName === "agreements" ? "acceptAgreement" : "wizardNext"
                    highlighted: true
                    focus: wizard.stepName !== "language" && wizard.stepName !== "analytics"
                    text: {
                        switch (wizard.stepName) {
                        case "agreements": return qsTr("Accept");
                        case "done": return qsTr("Start");
                        }
                        return qsTr("Next");
                    }
                    onClicked: wizard.next()
                }
            }
        }
    }
}
