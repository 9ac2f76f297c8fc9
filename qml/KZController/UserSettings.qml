pragma Singleton
import QtQuick
import Qt.labs.settings

// The user's choices, kept in the program's settings store (organisation "Quorin") and
// written back as they change. The window keeps its own geometry beside them.
Settings {
    // Cleared when the user finishes the first-use wizard; set again to run it once more.
    property bool firstLaunch: true
    // The versions of the privacy policy and the licence agreement the user last accepted.
    property string acceptedPrivacyPolicy: ""
    property string acceptedEula: ""
    // The interface language code; empty follows the system's language.
    property string language: ""
    // Whether usage statistics may be reported; off until the user turns it on.
    property bool analyticsEnabled: false
    // Where the console's strip meters read: "pre" the inputs, "post" after the faders.
    property string meterPoint: "pre"
}
