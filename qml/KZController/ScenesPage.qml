pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import com.quorin.kz16 1.0
import KZController.controls

// The scenes of the current console: whole-console snapshots taken from the unit with a name
// and a comment, recalled between the parts of a show, renamed, deleted, exported to a console
// file (".kz16") and imported from one, which replaces every scene after the user agrees. The
// page says what a scene holds and what it leaves alone.
MenuPage {
    id: page

    readonly property string deviceID: CurrentDevice.deviceID
    readonly property var scenes: SceneList.scenes
    readonly property int selectedIndex: list.currentIndex >= 0 && list.currentIndex < scenes.length ? list.currentIndex : -1
    property string message: ""
    property bool failed: false

    function report(text, isFailure) {
        message = text;
        failed = isFailure;
    }
    function sceneName(index) {
        return index >= 0 && index < scenes.length ? scenes[index].name : "";
    }

    // The actions, also for the tests.
    function save(name, comment) {
        SceneList.save(deviceID, { name: name, comment: comment }, function (error, done) {
            if (error)
                page.report(qsTr("The scene was taken, but the scenes could not be stored."), true);
            else if (!done)
                page.report(qsTr("The scene could not be taken: the same scene was saved a moment ago, or no unit answers."), true);
            else {
                list.currentIndex = page.scenes.length - 1;
                page.report(qsTr("Saved \u201c%1\u201d.").arg(name), false);
            }
        });
    }
    function recall(index) {
        const name = sceneName(index);
        SceneList.recall(deviceID, index, function (error, done) {
            if (error || !done)
                page.report(qsTr("The scene could not be recalled."), true);
            else
                page.report(qsTr("Recalled \u201c%1\u201d.").arg(name), false);
        });
    }
    function rename(index, name, comment) {
        if (SceneList.setMetaData(index, { name: name, comment: comment }))
            report(qsTr("Changed \u201c%1\u201d.").arg(name), false);
        else
            report(qsTr("The scene could not be changed."), true);
        list.currentIndex = index;
    }
    function remove(index) {
        const name = sceneName(index);
        const before = scenes.length;
        if (SceneList.remove(index))
            report(qsTr("Deleted \u201c%1\u201d.").arg(name), false);
        else if (scenes.length < before)
            report(qsTr("Deleted \u201c%1\u201d, but the scenes could not be stored.").arg(name), true);
        else
            report(qsTr("The scene could not be deleted."), true);
    }
    function exportTo(fileUrl) {
        ConsoleFileList.exportFile(fileUrl, function (error, done) {
            if (error || !done)
                page.report(qsTr("The console file could not be written."), true);
            else
                page.report(qsTr("Exported %n scene(s).", "", page.scenes.length), false);
        });
    }
    function importFrom(fileUrl) {
        ConsoleFileList.importFile(fileUrl, function (error, done) {
            if (error)
                page.report(qsTr("The scenes were imported, but they could not be stored."), true);
            else if (!done)
                page.report(qsTr("This file is not a KZ16 console file. The scenes are as they were."), true);
            else {
                list.currentIndex = page.scenes.length > 0 ? 0 : -1;
                page.report(qsTr("Imported %n scene(s).", "", page.scenes.length), false);
            }
        });
    }
    function askImport(fileUrl) {
        ask.ask({ title: qsTr("Replace the scenes?"),
                  text: qsTr("Importing a console file replaces all %n scene(s) of this console.", "", scenes.length),
                  acceptText: qsTr("Replace") },
                () => page.importFrom(fileUrl));
    }

    objectName: "scenes"
    title: qsTr("Scenes")

    RowLayout {
        anchors.fill: parent
        anchors.margins: 2 * Theme.spacing
        enabled: !ask.opened
        spacing: 2 * Theme.spacing

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            title: qsTr("SCENES")
            badge: String(page.scenes.length)
            accent: Theme.select

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 44
                anchors.margins: 12
                spacing: 10

                FileListWell {
                    id: list
                    listName: "sceneList"
                    rows: page.scenes.map((scene, index) => ({
                        title: scene.name !== "" ? scene.name : qsTr("(no name)"),
                        date: scene.dateCreated, note: scene.comment, name: "scene_" + index }))
                    notes: true
                    accessibleName: qsTr("Scenes")
                    emptyText: qsTr("No scenes yet. Set the console up for a part of your show, then save it as a scene.")
                    onActivated: index => page.recall(index)
                    onRemoveAsked: deleteButton.clicked()
                }

                ThemedText {
                    objectName: "sceneMessage"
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
                        objectName: "sceneRecall"
                        highlighted: enabled
                        enabled: page.selectedIndex >= 0
                        text: qsTr("Recall")
                        onClicked: page.recall(page.selectedIndex)
                    }
                    DialogButton {
                        objectName: "sceneSave"
                        text: qsTr("Save\u2026")
                        onClicked: ask.ask({ title: qsTr("Save a scene"),
                                             text: qsTr("Takes the console's settings from the unit as a new scene."),
                                             acceptText: qsTr("Save"), name: "", comment: "" },
                                           (name, comment) => page.save(name, comment))
                    }
                    DialogButton {
                        objectName: "sceneRename"
                        enabled: page.selectedIndex >= 0
                        text: qsTr("Rename\u2026")
                        onClicked: {
                            const index = page.selectedIndex;
                            ask.ask({ title: qsTr("Rename the scene"), acceptText: qsTr("Rename"),
                                      name: page.scenes[index].name, comment: page.scenes[index].comment },
                                    (name, comment) => page.rename(index, name, comment));
                        }
                    }
                    DialogButton {
                        id: deleteButton
                        objectName: "sceneDelete"
                        enabled: page.selectedIndex >= 0
                        text: qsTr("Delete\u2026")
                        onClicked: {
                            const index = page.selectedIndex;
                            ask.ask({ title: qsTr("Delete the scene?"),
                                      text: qsTr("\u201c%1\u201d is deleted for good.").arg(page.sceneName(index)),
                                      acceptText: qsTr("Delete") },
                                    () => page.remove(index));
                        }
                    }
                    DialogButton {
                        objectName: "sceneExport"
                        text: qsTr("Export\u2026")
                        onClicked: exportDialog.open()
                    }
                    DialogButton {
                        objectName: "sceneImport"
                        text: qsTr("Import\u2026")
                        onClicked: importDialog.open()
                    }
                }
            }
        }

        Panel {
            objectName: "sceneContents"
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            title: qsTr("WHAT A SCENE HOLDS")
            accent: Theme.select

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 44
                anchors.margins: 14
                spacing: 8
                Legend { text: qsTr("RECALLED") }
                ThemedText {
                    Layout.fillWidth: true
                    text: qsTr("Pan and mic link, dynamics and EQ of both mics, voice transformer, amp simulator, both echoes, duckers, output maximizer, output delay, routing, mix-minus, monitor mixes and the unit settings.")
                    font.pixelSize: Theme.titleSize
                    lineHeight: 1.2
                    wrapMode: Text.Wrap
                }
                Legend {
                    Layout.topMargin: 8
                    text: qsTr("LEFT AS THEY ARE")
                }
                ThemedText {
                    Layout.fillWidth: true
                    text: qsTr("Levels, channel mutes, phantom power, input selects, the preset buttons, the sound pads and their reverb: a recall never changes them, so no fader jumps in the middle of a show.")
                    color: Theme.textDim
                    font.pixelSize: Theme.titleSize
                    lineHeight: 1.2
                    wrapMode: Text.Wrap
                }
                Item { Layout.fillHeight: true }
            }
        }
    }

    FileDialog {
        id: exportDialog
        title: qsTr("Export the scenes")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "kz16"
        nameFilters: [qsTr("KZ16 console files (*.kz16)")]
        onAccepted: page.exportTo(selectedFile)
    }
    FileDialog {
        id: importDialog
        title: qsTr("Import scenes")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("KZ16 console files (*.kz16)")]
        onAccepted: page.askImport(selectedFile)
    }

    AskDialog {
        id: ask
        objectName: "sceneAsk"
    }
}
