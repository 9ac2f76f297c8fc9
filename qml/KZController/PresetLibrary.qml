pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import com.quorin.kz16 1.0
import KZController.controls

// The preset library of a channel or an effect, laid over the window: the presets of one
// category (the page's categories as tabs), factory presets first in their own order and
// locked, the user's own after them by name. Recall writes the selected preset into the unit;
// Save keeps the unit's settings of the category as a new preset; the user's presets can be
// renamed, deleted and exported, and preset files (".kz16preset") imported. Escape closes it.
FocusScope {
    id: library

    // The categories offered (PresetCategoryID numbers) and the one shown.
    property var categories: []
    property int category: -1
    readonly property string deviceID: CurrentDevice.deviceID
    readonly property bool opened: visible
    // One entry per preset shown: { id, name, factory }.
    property var entries: []
    readonly property var selected: list.currentIndex >= 0 && list.currentIndex < entries.length
                                    ? entries[list.currentIndex] : null
    // What the last action came to, shown under the list.
    property string message: ""
    property bool failed: false

    // Where the keyboard was before the library opened; it goes back there on closing.
    property Item returnFocus: null

    function open(offered, shown) {
        returnFocus = library.Window.activeFocusItem;
        categories = offered;
        category = shown === undefined ? offered[0] : shown;
        message = "";
        refresh();
        visible = true;
        list.forceActiveFocus();
    }
    function close() {
        visible = false;
        if (returnFocus)
            returnFocus.forceActiveFocus();
        returnFocus = null;
    }
    function showCategory(shown) {
        category = shown;
        message = "";
        refresh();
    }

    // Reads the category's presets again, keeping the selection on the same preset.
    function refresh(selectID) {
        const keep = selectID !== undefined ? selectID : (selected ? selected.id : "");
        if (category < 0) {
            entries = [];
            return;
        }
        const ids = PresetList.getPresetIDs(PresetCategories.mask(category));
        const metaData = PresetList.getPresets(ids);
        const factory = [];
        const own = [];
        for (let i = 0; i < metaData.length; ++i) {
            const preset = metaData[i];
            if (preset.isFactory) {
                // Factory names are "k:Name": shown after the colon, ordered by k.
                const colon = preset.name.indexOf(":");
                factory.push({ id: ids[i], factory: true, key: parseInt(preset.name),
                               name: colon >= 0 ? preset.name.substring(colon + 1) : preset.name });
            } else {
                own.push({ id: ids[i], factory: false, key: 0, name: preset.name });
            }
        }
        factory.sort((a, b) => a.key - b.key);
        own.sort((a, b) => a.name.localeCompare(b.name));
        entries = factory.concat(own);
        let index = entries.length > 0 ? 0 : -1;
        for (let j = 0; j < entries.length; ++j) {
            if (entries[j].id === keep)
                index = j;
        }
        list.currentIndex = index;
    }
    function report(text, isFailure) {
        message = text;
        failed = isFailure;
    }
    function entryOf(presetID) {
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i].id === presetID)
                return entries[i];
        }
        return null;
    }

    // The actions, also for the tests.
    function recall(presetID) {
        const entry = entryOf(presetID);
        PresetList.recall(deviceID, presetID, function (error, done) {
            if (error || !done)
                library.report(qsTr("The preset could not be recalled."), true);
            else
                library.report(qsTr("Recalled \u201c%1\u201d.").arg(entry ? entry.name : ""), false);
        });
    }
    function save(name) {
        const before = PresetList.getPresetIDs(PresetCategories.mask(category));
        PresetList.save(deviceID, category, { name: name }, function (error, done) {
            if (error || !done) {
                library.report(qsTr("The preset could not be saved."), true);
                return;
            }
            const after = PresetList.getPresetIDs(PresetCategories.mask(library.category));
            library.refresh(after.find(id => before.indexOf(id) < 0));
            library.report(qsTr("Saved \u201c%1\u201d.").arg(name), false);
        });
    }
    function rename(presetID, name) {
        if (PresetList.setMetaData(presetID, { name: name }))
            report(qsTr("Renamed to \u201c%1\u201d.").arg(name), false);
        else
            report(qsTr("Factory presets cannot be renamed."), true);
        refresh(presetID);
    }
    function remove(presetID) {
        if (PresetList.remove(presetID))
            report(qsTr("The preset was deleted."), false);
        else
            report(qsTr("Factory presets cannot be deleted."), true);
        refresh();
    }
    function exportTo(presetID, fileUrl) {
        PresetList.exportFile(presetID, fileUrl, function (error, done) {
            if (error || !done)
                library.report(qsTr("The preset file could not be written."), true);
            else
                library.report(qsTr("Exported to %1.").arg(library.fileName(fileUrl)), false);
        });
    }
    function importFrom(fileUrl) {
        const before = PresetList.getPresetIDs(PresetCategories.allCategories);
        PresetList.importFile(fileUrl, function (error, done) {
            if (error || !done) {
                library.report(qsTr("This file is not a KZ16 preset."), true);
                return;
            }
            const added = PresetList.getPresetIDs(PresetCategories.allCategories).find(id => before.indexOf(id) < 0);
            // A preset of another category is shown in its own category when the page offers it.
            for (let i = 0; i < library.categories.length; ++i) {
                if (PresetList.getPresetIDs(PresetCategories.mask(library.categories[i])).indexOf(added) >= 0)
                    library.category = library.categories[i];
            }
            library.refresh(added);
            library.report(qsTr("Imported %1.").arg(library.fileName(fileUrl)), false);
        });
    }
    function fileName(fileUrl) {
        const text = decodeURIComponent(fileUrl.toString());
        return text.substring(text.lastIndexOf("/") + 1);
    }

    anchors.fill: parent
    visible: false
    z: 5
    Keys.onEscapePressed: close()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: function (wheel) { wheel.accepted = true; }
        onClicked: library.close()
    }

    Rectangle {
        id: panel
        objectName: "presetLibraryPanel"
        readonly property int padding: 20
        anchors.centerIn: parent
        width: Math.min(720, library.width - 40)
        height: Math.min(560, library.height - 40)
        color: Theme.panel
        border.color: Theme.stripEdge
        radius: 6
        enabled: !ask.opened
        Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: 3
            radius: 2
            color: Theme.select
        }
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: panel.padding
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ThemedText {
                    Layout.fillWidth: true
                    text: library.categories.length === 1
                          ? qsTr("Presets: %1").arg(PresetCategories.titles[library.category])
                          : qsTr("Presets")
                    font.pixelSize: Theme.headingSize
                    font.bold: true
                    elide: Text.ElideRight
                }
                PushButton {
                    objectName: "presetLibraryClose"
                    text: qsTr("Close")
                    onClicked: library.close()
                }
            }
            TabStrip {
                objectName: "presetCategories"
                Layout.fillWidth: true
                visible: library.categories.length > 1
                titles: library.categories.map(c => PresetCategories.titles[c])
                currentIndex: library.categories.indexOf(library.category)
                onPicked: index => library.showCategory(library.categories[index])
            }

            FileListWell {
                id: list
                listName: "presetList"
                rows: library.entries.map(entry => ({ title: entry.name, name: "preset_" + entry.name,
                                                      tag: entry.factory ? qsTr("FACTORY") : "" }))
                accessibleName: qsTr("Presets")
                emptyText: qsTr("No presets yet.")
                onActivated: index => library.recall(library.entries[index].id)
                onRemoveAsked: index => { if (!library.entries[index].factory) deleteButton.clicked(); }
            }

            ThemedText {
                objectName: "presetMessage"
                Layout.fillWidth: true
                text: library.message !== "" ? library.message
                      : library.selected && library.selected.factory
                        ? qsTr("Factory presets cannot be renamed or deleted.") : " "
                color: library.failed && library.message !== "" ? Theme.refused : Theme.textDim
                font.pixelSize: Theme.labelSize
                elide: Text.ElideRight
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                DialogButton {
                    objectName: "presetRecall"
                    highlighted: enabled
                    enabled: library.selected !== null
                    text: qsTr("Recall")
                    onClicked: library.recall(library.selected.id)
                }
                DialogButton {
                    objectName: "presetSave"
                    text: qsTr("Save\u2026")
                    onClicked: ask.ask({ title: qsTr("Save a preset"),
                                         text: qsTr("Keeps the unit's settings of %1 as a new preset.").arg(PresetCategories.titles[library.category]),
                                         acceptText: qsTr("Save"), name: "" },
                                       name => library.save(name))
                }
                DialogButton {
                    objectName: "presetRename"
                    enabled: library.selected !== null && !library.selected.factory
                    text: qsTr("Rename\u2026")
                    onClicked: {
                        const id = library.selected.id;
                        ask.ask({ title: qsTr("Rename the preset"), acceptText: qsTr("Rename"),
                                  name: library.selected.name },
                                name => library.rename(id, name));
                    }
                }
                DialogButton {
                    id: deleteButton
                    objectName: "presetDelete"
                    enabled: library.selected !== null && !library.selected.factory
                    text: qsTr("Delete\u2026")
                    onClicked: {
                        const id = library.selected.id;
                        ask.ask({ title: qsTr("Delete the preset?"),
                                  text: qsTr("\u201c%1\u201d is deleted for good.").arg(library.selected.name),
                                  acceptText: qsTr("Delete") },
                                () => library.remove(id));
                    }
                }
                DialogButton {
                    objectName: "presetExport"
                    enabled: library.selected !== null
                    text: qsTr("Export\u2026")
                    onClicked: {
                        exportDialog.presetID = library.selected.id;
                        exportDialog.open();
                    }
                }
                DialogButton {
                    objectName: "presetImport"
                    text: qsTr("Import\u2026")
                    onClicked: importDialog.open()
                }
            }
        }
    }

    FileDialog {
        id: exportDialog
        property string presetID: ""
        title: qsTr("Export the preset")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "kz16preset"
        nameFilters: [qsTr("KZ16 presets (*.kz16preset)")]
        onAccepted: library.exportTo(presetID, selectedFile)
    }
    FileDialog {
        id: importDialog
        title: qsTr("Import a preset")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("KZ16 presets (*.kz16preset)")]
        onAccepted: library.importFrom(selectedFile)
    }

    AskDialog {
        id: ask
        objectName: "presetAsk"
    }
}
