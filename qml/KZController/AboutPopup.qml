import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import "controls"

// The status bar's popup under its right end: the program's version and document versions,
// the interface language and the user's usage-data choice. Its parent is the status bar, whose
// translations it shares.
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
    contentItem: GridLayout {
        columns: 2
        columnSpacing: 14
        rowSpacing: 6
        Legend { text: qsTranslate("DeviceStatusBar", "VERSION") }
        Value { text: Qt.application.version }
        Legend { text: qsTranslate("DeviceStatusBar", "PRIVACY POLICY") }
        Value { text: typeof PRIVACY_POLICY === "undefined" ? "" : PRIVACY_POLICY }
        Legend { text: qsTranslate("DeviceStatusBar", "LICENCE AGREEMENT") }
        Value { text: typeof EULA === "undefined" ? "" : EULA }
        Legend { text: qsTranslate("VQLanguageSelector", "Language").toUpperCase() }
        Row {
            spacing: 4
            Repeater {
                model: Object.keys(languageChoice.languages).sort()
                delegate: SegmentButton {
                    required property string modelData
                    objectName: "language_" + modelData
                    // Each language in its own words, so anyone finds theirs.
                    text: languageChoice.languages[modelData]
                    checked: languageChoice.currentLanguage === modelData
                    Accessible.name: about.languageName(modelData)
                    onClicked: UserSettings.language = modelData
                }
            }
        }
        Legend { text: qsTranslate("DeviceStatusBar", "USAGE DATA") }
        CheckBox {
            id: analytics
            objectName: "analytics"
            padding: 0
            spacing: 8
            text: qsTranslate("DeviceStatusBar", "Share anonymous usage statistics")
            checked: UserSettings.analyticsEnabled
            onToggled: UserSettings.analyticsEnabled = checked
            indicator: Rectangle {
                x: analytics.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 16
                implicitHeight: 16
                radius: 2
                color: analytics.checked ? Theme.select : Theme.well
                border.color: analytics.activeFocus ? Theme.focus : analytics.checked ? Qt.darker(Theme.select, 1.5) : Theme.wellEdge
                Text {
                    anchors.centerIn: parent
                    visible: analytics.checked
                    text: "\u2713"
                    color: "#0d1117"
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.bold: true
                }
            }
            contentItem: Text {
                leftPadding: analytics.indicator.width + analytics.spacing
                verticalAlignment: Text.AlignVCenter
                text: analytics.text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelSize
            }
        }
    }

    // A language's name in the interface's language.
    function languageName(code) {
        switch (code) {
        case "en_US": return qsTranslate("VQLanguageSelector", "English");
        case "ja_JP": return qsTranslate("VQLanguageSelector", "Japanese");
        case "zh_CN": return qsTranslate("VQLanguageSelector", "Simplified Chinese");
        }
        return code;
    }

    VQLanguageSelector { id: languageChoice }

    component Value: Text {
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelSize
    }
}
