pragma Singleton
import QtQuick

// The privacy policy and the licence agreement of this program, as the user reads them, in the
// interface's language. Their versions are the program's PRIVACY_POLICY and EULA.
QtObject {
    readonly property string privacyPolicyTitle: qsTr("Privacy policy")
    readonly property string privacyPolicy:
        qsTr("KZ16 Controller works on your computer. It reads and changes the settings of the KZ16 units you connect, and keeps your presets, scenes, console files and sound-pad files in your own folders. None of these leave your computer.") + "\n\n" +
        qsTr("Usage statistics are sent only when you turn them on. They say which screens are opened, which firmware version a connected unit runs and how the program is set up; they hold no names, no files, no recordings and nothing that identifies you. You can turn them off at any time in Settings.") + "\n\n" +
        qsTr("The sound check of the first-use wizard records a few seconds from your microphone into a file on your computer, so that you can listen to it. The recording is not sent anywhere and is replaced by the next one.") + "\n\n" +
        qsTr("A firmware update sends the firmware that comes with this program to your unit over USB. Nothing is downloaded.")

    readonly property string licenceTitle: qsTr("Licence agreement")
    readonly property string licence:
        qsTr("You may install and use KZ16 Controller on any number of computers to control KZ16 units, for yourself or for your organisation.") + "\n\n" +
        qsTr("You may not sell the program, change it and hand it on, or take it apart to use its parts elsewhere. The firmware it carries may only be installed on KZ16 units.") + "\n\n" +
        qsTr("The program is given as it is. We take care that it works well, but we cannot promise that it is free of faults, and we are not liable for losses that come from using it, as far as the law allows. Keep copies of your files and do not unplug a unit during a firmware update.") + "\n\n" +
        qsTr("The program uses open-source libraries, each under its own licence; their notices come with the program.")
}
