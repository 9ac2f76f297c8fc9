import QtQuick
import KZController.controls

// Opens the preset library of a page's categories (PresetCategoryID numbers, the first shown).
PushButton {
    property var categories: []

    objectName: "openPresets"
    text: qsTr("Presets")
    Accessible.name: qsTr("Presets of this page")
    onClicked: Navigation.openPresets(categories)
}
