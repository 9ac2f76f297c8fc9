pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.kz16 1.0
import KZController.controls

// The console files kept by the program: each holds every scene of a console under a name.
// Save keeps the current scenes as a console file, Load puts a file's scenes in place of the
// current ones after the user agrees, Delete removes a file.
MenuPage {
    id: page

    readonly property var files: ConsoleFileList.files
    readonly property int sceneCount: SceneList.scenes.length
    readonly property int selectedIndex: list.currentIndex >= 0 && list.currentIndex < files.length ? list.currentIndex : -1
    property string message: ""
    property bool failed: false

    function report(text, isFailure) {
        message = text;
        failed = isFailure;
    }
    function indexOfName(name) {
        for (let i = 0; i < files.length; ++i) {
            if (files[i].name === name)
                return i;
        }
        return -1;
    }

    // The actions, also for the tests.
    function save(name) {
        ConsoleFileList.saveFile(name, function (error, done) {
            if (error || !done) {
                page.report(qsTr("The console file \u201c%1\u201d could not be written. A name may not hold a slash or begin with a dot.").arg(name), true);
                return;
            }
            list.currentIndex = page.indexOfName(name);
            page.report(qsTr("Saved \u201c%1\u201d.").arg(name), false);
        });
    }
    function load(index) {
        const file = files[index];
        ConsoleFileList.loadFile(file.fileName, function (error, done) {
            if (error)
                page.report(qsTr("The scenes were loaded, but they could not be stored."), true);
            else if (!done)
                page.report(qsTr("\u201c%1\u201d could not be read. The scenes are as they were.").arg(file.name), true);
            else
                page.report(qsTr("Loaded \u201c%1\u201d: %n scene(s).", "", page.sceneCount).arg(file.name), false);
        });
    }
    function remove(index) {
        const file = files[index];
        if (ConsoleFileList.removeFile(file.fileName))
            report(qsTr("Deleted \u201c%1\u201d.").arg(file.name), false);
        else
            report(qsTr("\u201c%1\u201d could not be deleted.").arg(file.name), true);
    }
    function askSave(name) {
        if (indexOfName(name) < 0) {
            save(name);
            return;
        }
        ask.ask({ title: qsTr("Replace the console file?"),
                  text: qsTr("A console file named \u201c%1\u201d exists already.").arg(name),
                  acceptText: qsTr("Replace") },
                () => page.save(name));
    }

    objectName: "consoleFiles"
    title: qsTr("Console files")

    Panel {
        anchors.fill: parent
        anchors.margins: 2 * Theme.spacing
        enabled: !ask.opened
        title: qsTr("CONSOLE FILES")
        badge: String(page.files.length)
        accent: Theme.select

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 44
            anchors.margins: 12
            spacing: 10

            ThemedText {
                Layout.fillWidth: true
                text: qsTr("A console file keeps every scene of the console. The console has %n scene(s) now.", "", page.sceneCount)
                color: Theme.textDim
                font.pixelSize: Theme.titleSize
                wrapMode: Text.Wrap
            }

            FileListWell {
                id: list
                listName: "consoleFileList"
                rows: page.files.map(file => ({ title: file.name, date: file.created,
                                                name: "consoleFile_" + file.name }))
                accessibleName: qsTr("Console files")
                emptyText: qsTr("No console files yet. Save the scenes of a show as a console file to keep them for later.")
                onActivated: loadButton.clicked()
                onRemoveAsked: deleteButton.clicked()
            }

            ThemedText {
                objectName: "consoleFileMessage"
                Layout.fillWidth: true
                text: page.message !== "" ? page.message : " "
                color: page.failed ? Theme.refused : Theme.textDim
                font.pixelSize: Theme.labelSize
                elide: Text.ElideRight
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                DialogButton {
                    id: loadButton
                    objectName: "consoleFileLoad"
                    highlighted: enabled
                    enabled: page.selectedIndex >= 0
                    text: qsTr("Load\u2026")
                    onClicked: {
                        const index = page.selectedIndex;
                        ask.ask({ title: qsTr("Replace the scenes?"),
                                  text: qsTr("Loading \u201c%1\u201d replaces all %n scene(s) of this console.", "", page.sceneCount).arg(page.files[index].name),
                                  acceptText: qsTr("Load") },
                                () => page.load(index));
                    }
                }
                DialogButton {
                    objectName: "consoleFileSave"
                    text: qsTr("Save\u2026")
                    onClicked: ask.ask({ title: qsTr("Save a console file"),
                                         text: qsTr("Keeps all %n scene(s) of this console under a name.", "", page.sceneCount),
                                         acceptText: qsTr("Save"), name: "" },
                                       name => page.askSave(name))
                }
                DialogButton {
                    id: deleteButton
                    objectName: "consoleFileDelete"
                    enabled: page.selectedIndex >= 0
                    text: qsTr("Delete\u2026")
                    onClicked: {
                        const index = page.selectedIndex;
                        ask.ask({ title: qsTr("Delete the console file?"),
                                  text: qsTr("\u201c%1\u201d is deleted for good.").arg(page.files[index].name),
                                  acceptText: qsTr("Delete") },
                                () => page.remove(index));
                    }
                }
            }
        }
    }

    AskDialog {
        id: ask
        objectName: "consoleFileAsk"
    }
}
