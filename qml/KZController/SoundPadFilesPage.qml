pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import QtCore
import com.quorin.vqframework 1.0
import com.quorin.kz16 1.0
import QuickToolkit 1.0
import KZController.controls
import "qrc:/QuickToolkit/promisify.js" as Promisify

// The sound-pad file library: whole pad sets (the six pads' names, colours, settings and
// sounds, and the pad reverb) kept under a title in the program's sound-pad folder, nine at
// most, oldest first. The current pads are saved as a new file; a file is renamed, recalled
// into the pads (its sounds go to the unit under edit authority), deleted, or all files are
// exported into one file and imported from one, through the file dialog. Deleting, recalling
// and importing ask first.
//
// The operations are functions of a path or index (save, rename, recall, remove, exportTo,
// importFrom), used by the buttons, the keys and the dialogs alike; each reports its outcome
// in message (messageIsError for a failure or a refusal).
MenuPage {
    id: page

    property string deviceID: CurrentDevice.deviceID
    readonly property bool virtualDevice: CurrentDevice.virtualDevice
    // The folder of the files; the program's own unless set. Made when missing.
    property string folder: ""
    readonly property int maxFiles: 9
    readonly property var entries: files.soundPadFileDataList
    readonly property int count: entries.length
    // An operation is on its way (a recall waits for the unit).
    property bool busy: false
    // The pads may be changed: nothing moves between the program and the unit now.
    // The unit's pad state Idle (AudioSampleSynchronizerAPI.DeviceStatus_Idle), in the low byte.
    readonly property int idleState: 1
    readonly property bool padsIdle: virtualDevice || !padState.available
                                     || (padState.index & 0xFF) === idleState
    readonly property bool canChange: !busy && padsIdle
    property string message: ""
    property bool messageIsError: false
    // The row to select once the list has changed.
    property int wantedRow: 0

    objectName: "soundPadFilesPage"
    title: qsTr("Sound-pad files")

    function report(text, isError) {
        message = text;
        messageIsError = isError;
    }
    function isIndex(index) {
        return index >= 0 && index < count;
    }
    function selectWantedRow() {
        list.currentIndex = Math.min(Math.max(wantedRow, 0), entries.length - 1);
    }
    // The toolkit's script and NewPath's paths (handed out as QObject) are opaque to the QML
    // tools.
    // qmllint disable type
    // A promise of fn(callback)'s value, through the toolkit's promisify.
    function call(fn) {
        return Promisify.promisify(fn)();
    }
    function localUrl(path) {
        return NewPath.fromPath(path).url;
    }
    function fileName(path) {
        return NewPath.fromPath(path).name;
    }
    function localPath(url) {
        return NewPath.fromUrl(url).filePath;
    }
    function defaultFolder() {
        const appData = StandardPaths.writableLocation(StandardPaths.AppDataLocation);
        return NewPath.fromUrl(appData).joinpath(["soundpadfiles"]).filePath;
    }
    function makeFolder(path) {
        NewPath.fromPath(path).mkdir();
    }
    // qmllint enable type

    // Saves the current pads as a new file titled title; refused once nine are listed.
    function save(title) {
        if (!canChange)
            return;
        if (count >= maxFiles) {
            report(qsTr("Nine sound-pad files are kept at most. Delete one to save the pads again."), true);
            return;
        }
        const sounds = [];
        for (let i = 0; i < SoundPads.pads.length; ++i)
            sounds.push(PadSoundDataList.fetch(i));
        const id = deviceID;
        busy = true;
        wantedRow = count;
        call(callback => files.addSoundPadFileData(id, title, sounds, callback)).then(saved => {
            busy = false;
            if (saved)
                report(qsTr("Saved the pads as “%1”.").arg(title), false);
            else
                report(qsTr("The pads could not be saved as “%1”.").arg(title), true);
        }, () => {
            busy = false;
            report(qsTr("The pads could not be saved as “%1”.").arg(title), true);
        });
    }

    function rename(index, title) {
        if (!canChange || !isIndex(index))
            return;
        const old = entries[index].name;
        wantedRow = index;
        files.renameTitle(index, title);
        if (entries[index].name === title)
            report(qsTr("Renamed “%1” to “%2”.").arg(old).arg(title), false);
        else
            report(qsTr("“%1” could not be renamed.").arg(old), true);
    }

    function remove(index) {
        if (!canChange || !isIndex(index))
            return;
        const name = entries[index].name;
        busy = true;
        wantedRow = index;
        call(callback => files.removeSoundPadFileData(index, callback)).then(removed => {
            busy = false;
            if (removed)
                report(qsTr("Deleted “%1”.").arg(name), false);
            else
                report(qsTr("“%1” could not be deleted.").arg(name), true);
        }, () => {
            busy = false;
            report(qsTr("“%1” could not be deleted.").arg(name), true);
        });
    }

    // Recalls the file into the pads under edit authority: its parameters, then its sounds,
    // which the unit takes when the authority is given back.
    function recall(index) {
        if (!canChange || !isIndex(index))
            return;
        const name = entries[index].name;
        const id = deviceID;
        const api = AudioSampleSynchronizerAPI;
        let held = false;
        busy = true;
        report(qsTr("Recalling “%1”…").arg(name), false);
        call(callback => api.getEditAuthorityRequest(callback)).then(granted => {
            if (!granted)
                throw qsTr("The unit's pads are busy, so “%1” was not recalled. Try again when they are idle.").arg(name);
            held = true;
            return call(callback => files.recall(index, id, callback));
        }).then(recalled => {
            if (!recalled)
                throw qsTr("“%1” could not be recalled.").arg(name);
            const sounds = files.soundDataList(index);
            let applied = sounds.length === SoundPads.pads.length;
            for (let i = 0; i < sounds.length; ++i)
                applied = PadSoundDataList.apply(i, sounds[i]) && applied;
            if (!applied)
                throw qsTr("Not every sound of “%1” could be put on its pad.").arg(name);
        }).then(() => {
            held = false;
            return call(callback => api.releaseEditAuthorityRequest(callback));
        }).then(released => {
            busy = false;
            const tooLong = PadSounds.tooLongNotice();
            if (released)
                report(qsTr("Recalled “%1”.").arg(name), false);
            else if (tooLong !== "")
                report(qsTr("Recalled “%1”. %2").arg(name).arg(tooLong), true);
            else
                report(qsTr("Recalled “%1”, but the unit did not take its sounds.").arg(name), true);
        }).catch(error => {
            if (held)
                api.releaseEditAuthorityRequest(null);
            busy = false;
            report(error === "request-failed"
                   ? qsTr("The unit's pads are busy, so “%1” was not recalled. Try again when they are idle.").arg(name)
                   : typeof error === "string" && error !== "" && error !== "Unknown Error Occured"
                     ? error : qsTr("“%1” could not be recalled.").arg(name), true);
        });
    }

    // Writes every listed file into one file at path.
    function exportTo(path) {
        if (busy)
            return;
        const name = fileName(path);
        busy = true;
        call(callback => files.exportFile(localUrl(path), callback)).then(written => {
            busy = false;
            if (written)
                report(qsTr("Exported the sound-pad files to “%1”.").arg(name), false);
            else
                report(qsTr("The sound-pad files could not be exported to “%1”.").arg(name), true);
        }, () => {
            busy = false;
            report(qsTr("The sound-pad files could not be exported to “%1”.").arg(name), true);
        });
    }

    // Replaces the listed files with those exported into the file at path.
    function importFrom(path) {
        if (!canChange)
            return;
        const name = fileName(path);
        busy = true;
        wantedRow = 0;
        call(callback => files.importFile(localUrl(path), callback)).then(imported => {
            busy = false;
            if (imported)
                report(qsTr("Imported the sound-pad files of “%1”.").arg(name), false);
            else
                report(qsTr("“%1” is not an export of sound-pad files, or could not be read.").arg(name), true);
        }, () => {
            busy = false;
            report(qsTr("“%1” is not an export of sound-pad files, or could not be read.").arg(name), true);
        });
    }

    // The questions asked first. An answered one leaves the keyboard on the list, as the
    // operation may disable the button that asked.
    function answered(operation) {
        list.forceActiveFocus();
        operation();
    }
    function askSave() {
        if (count >= maxFiles) {
            save("");
            return;
        }
        ask.ask({ title: qsTr("Save the pads"),
                  text: qsTr("The six pads' names, colours, settings and sounds, and the pad reverb, are kept under this title."),
                  acceptText: qsTr("Save"), name: qsTr("Pad set %1").arg(count + 1),
                  nameLegend: qsTr("TITLE"), nameLabel: qsTr("Title") },
                title => page.answered(() => page.save(title)));
    }
    function askRename(index) {
        if (!isIndex(index))
            return;
        ask.ask({ title: qsTr("Rename sound-pad file"), acceptText: qsTr("Rename"),
                  name: entries[index].name, nameLegend: qsTr("TITLE"), nameLabel: qsTr("Title") },
                title => page.answered(() => page.rename(index, title)));
    }
    function askRecall(index) {
        if (!isIndex(index))
            return;
        ask.ask({ title: qsTr("Recall sound-pad file?"),
                  text: qsTr("The six pads' names, colours, settings and sounds, and the pad reverb, are replaced with those of “%1”.").arg(entries[index].name),
                  acceptText: qsTr("Recall") },
                () => page.answered(() => page.recall(index)));
    }
    function askRemove(index) {
        if (!isIndex(index))
            return;
        ask.ask({ title: qsTr("Delete sound-pad file?"),
                  text: qsTr("“%1” is deleted from this computer. This cannot be undone.").arg(entries[index].name),
                  acceptText: qsTr("Delete"), destructive: true },
                () => page.answered(() => page.remove(index)));
    }
    function askImport(path) {
        if (count === 0) {
            importFrom(path);
            return;
        }
        ask.ask({ title: qsTr("Import sound-pad files?"),
                  text: qsTr("The %1 sound-pad files listed here are deleted and replaced with those in “%2”.").arg(count).arg(fileName(path)),
                  acceptText: qsTr("Import"), destructive: true },
                () => page.answered(() => page.importFrom(path)));
    }

    Component.onCompleted: {
        if (folder === "")
            folder = defaultFolder();
    }
    onFolderChanged: {
        makeFolder(folder);
        wantedRow = 0;
        files.soundPadFileDir = folder;
    }

    SoundPadFileDataList {
        id: files
    }
    ParameterReading {
        id: padState
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.SNDPD_STATE }
    }

    // The page under the dialogs.
    Item {
        anchors.fill: parent
        enabled: !ask.opened

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                ThemedText {
                    Layout.fillWidth: true
                    text: qsTr("Whole pad sets for your shows: the six pads' names, colours, settings and sounds, with the pad reverb.")
                    color: Theme.textDim
                    font.pixelSize: Theme.titleSize
                    wrapMode: Text.Wrap
                }
                Legend { text: qsTr("FILES") }
                ThemedText {
                    objectName: "fileCount"
                    text: qsTr("%1 / %2").arg(page.count).arg(page.maxFiles)
                    color: page.count >= page.maxFiles ? Theme.offline : Theme.text
                    font.pixelSize: Theme.headingSize
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("%1 of %2 sound-pad files").arg(page.count).arg(page.maxFiles)
                }
            }

            Rectangle {
                objectName: "offlineNote"
                visible: page.virtualDevice
                Layout.fillWidth: true
                Layout.preferredHeight: offlineText.implicitHeight + 12
                radius: Theme.radius
                color: Qt.darker(Theme.offline, 3.2)
                border.color: Theme.offline
                ThemedText {
                    id: offlineText
                    anchors.fill: parent
                    anchors.margins: 6
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Offline, a recall changes the pads on this computer only: when a KZ16 connects, its own pads replace any that differ. Recall the file again once the unit is connected.")
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                DialogButton {
                    objectName: "savePads"
                    highlighted: true
                    enabled: page.canChange
                    text: qsTr("Save current pads…")
                    onClicked: page.askSave()
                }
                Item { Layout.fillWidth: true }
                DialogButton {
                    objectName: "importFiles"
                    enabled: page.canChange
                    text: qsTr("Import…")
                    onClicked: {
                        fileDialog.fileMode = FileDialog.OpenFile;
                        fileDialog.open();
                    }
                }
                DialogButton {
                    objectName: "exportFiles"
                    enabled: !page.busy && page.count > 0
                    text: qsTr("Export…")
                    onClicked: {
                        fileDialog.fileMode = FileDialog.SaveFile;
                        fileDialog.open();
                    }
                }
            }

            FileListWell {
                id: list
                listName: "fileList"
                rows: page.entries.map(entry => ({ title: entry.name, date: entry.date }))
                accessibleName: page.title
                emptyText: qsTr("No sound-pad files yet. Save the current pads to keep them for another show.")
                numbered: true
                // A new list selects its first row: select the one an operation left.
                onRowsChanged: page.selectWantedRow()
                onActivated: index => page.askRecall(index)
                onRemoveAsked: index => page.askRemove(index)
                onRenameAsked: index => page.askRename(index)
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                DialogButton {
                    objectName: "recallFile"
                    enabled: page.canChange && list.currentIndex >= 0
                    text: qsTr("Recall…")
                    onClicked: page.askRecall(list.currentIndex)
                }
                DialogButton {
                    objectName: "renameFile"
                    enabled: page.canChange && list.currentIndex >= 0
                    text: qsTr("Rename…")
                    onClicked: page.askRename(list.currentIndex)
                }
                DialogButton {
                    objectName: "deleteFile"
                    enabled: page.canChange && list.currentIndex >= 0
                    text: qsTr("Delete…")
                    onClicked: page.askRemove(list.currentIndex)
                }
                ThemedText {
                    objectName: "message"
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    text: page.message
                    color: page.messageIsError ? Theme.refused : Theme.textDim
                    font.pixelSize: Theme.labelSize
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
        }
    }

    FileDialog {
        id: fileDialog
        nameFilters: [qsTr("Sound-pad files (*.kz16pad)")]
        defaultSuffix: "kz16pad"
        title: fileMode === FileDialog.SaveFile ? qsTr("Export sound-pad files") : qsTr("Import sound-pad files")
        onAccepted: {
            const path = page.localPath(selectedFile);
            if (fileMode === FileDialog.SaveFile)
                page.exportTo(path);
            else
                page.askImport(path);
        }
    }

    AskDialog {
        id: ask
        objectName: "soundPadFileAsk"
    }
}
