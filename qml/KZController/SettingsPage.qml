pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The program's own settings: the interface language (the change shows at once), the
// usage-statistics choice, the privacy policy and the licence agreement to read again, and
// the first-use wizard to run once more.
MenuPage {
    id: page

    title: qsTr("Settings")
    objectName: "settings"

    VQLanguageSelector {
        id: languages
    }

    PageFlick {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 4 * Theme.spacing
        parts: column

        ColumnLayout {
            id: column
            x: Math.max(2 * Theme.spacing, (flick.width - width) / 2)
            y: 2 * Theme.spacing
            width: Math.min(680, flick.width - 4 * Theme.spacing)
            spacing: 2 * Theme.spacing

            Panel {
                objectName: "settingsLanguage"
                Layout.fillWidth: true
                Layout.preferredHeight: languageRow.implicitHeight + headerHeight + 20
                title: qsTr("LANGUAGE")
                accent: Theme.select
                Flow {
                    id: languageRow
                    anchors.fill: parent
                    anchors.topMargin: parent.headerHeight + 4
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: Theme.spacing
                    Repeater {
                        model: Object.keys(languages.languages).sort()
                        // Each language in its own words, so anyone finds theirs.
                        delegate: DialogButton {
                            required property string modelData
                            objectName: "settingsLanguage_" + modelData
                            text: languages.languages[modelData]
                            checkable: true
                            checked: languages.currentLanguage === modelData
                            focus: checked
                            onClicked: UserSettings.language = modelData
                        }
                    }
                }
            }

            Panel {
                objectName: "settingsUsage"
                Layout.fillWidth: true
                Layout.preferredHeight: usage.implicitHeight + headerHeight + 20
                title: qsTr("USAGE STATISTICS")
                accent: Theme.select
                ColumnLayout {
                    id: usage
                    anchors.fill: parent
                    anchors.topMargin: parent.headerHeight + 4
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 8
                    PushButton {
                        objectName: "settingsAnalytics"
                        look: PushButton.Check
                        checkable: true
                        text: qsTr("Share anonymous usage statistics")
                        checked: UserSettings.analyticsEnabled
                        onClicked: UserSettings.analyticsEnabled = !UserSettings.analyticsEnabled
                    }
                    ThemedText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        color: Theme.textDim
                        text: qsTr("They say which screens are used and which firmware a unit runs, never who you are.")
                    }
                }
            }

            Panel {
                objectName: "settingsAgreements"
                Layout.fillWidth: true
                Layout.preferredHeight: viewer.implicitHeight + headerHeight + 20
                title: qsTr("PRIVACY POLICY AND LICENCE")
                accent: Theme.select
                AgreementViewer {
                    id: viewer
                    anchors.fill: parent
                    anchors.topMargin: parent.headerHeight + 4
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    // The versions the user accepted, which are this build's.
                    privacyPolicy: UserSettings.acceptedPrivacyPolicy
                    eula: UserSettings.acceptedEula
                    textHeight: 220
                }
            }

            Panel {
                objectName: "settingsWizard"
                Layout.fillWidth: true
                Layout.preferredHeight: wizardRow.implicitHeight + headerHeight + 20
                title: qsTr("FIRST-USE WIZARD")
                accent: Theme.select
                RowLayout {
                    id: wizardRow
                    anchors.fill: parent
                    anchors.topMargin: parent.headerHeight + 4
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 12
                    ThemedText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        color: Theme.textDim
                        text: qsTr("Go through the language, the agreements, the usage statistics and the sound check once more.")
                    }
                    DialogButton {
                        objectName: "settingsRunWizard"
                        text: qsTr("Run again")
                        onClicked: UserSettings.firstLaunch = true
                    }
                }
            }
        }
    }
}
