pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import KZController.controls

// The main menu, under its button in the status bar: an entry for each page of Pages.menuPages,
// disabled while its page is not built yet. Up and Down move along the entries, Return, Space or
// a click opens one, Escape closes the menu. Its parent is the menu button.
Popup {
    id: menu

    signal chosen(string name)

    function entry(index) {
        return entries.itemAt(index);
    }
    // The enabled entry next to index in direction (1 or -1), or index itself.
    function neighbour(index, direction) {
        for (let i = index + direction; i >= 0 && i < entries.count; i += direction) {
            if (entry(i).enabled)
                return i;
        }
        return index;
    }

    y: parent ? parent.height + 6 : 0
    padding: 6
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: entry(neighbour(-1, 1)).forceActiveFocus()
    onClosed: if (parent) parent.forceActiveFocus()

    background: Rectangle {
        color: Theme.panel
        border.color: Theme.stripEdge
        radius: 4
    }

    Column {
        spacing: 1
        // By number, so that a change of language keeps the entries.
        Repeater {
            id: entries
            model: Pages.menuPages.length
            delegate: FocusScope {
                id: item
                required property int index
                readonly property var page: Pages.menuPages[index]
                function choose() {
                    if (!enabled)
                        return;
                    menu.close();
                    menu.chosen(page.name);
                }
                objectName: "menu_" + page.name
                width: 240
                height: 30
                enabled: page.source !== ""
                activeFocusOnTab: enabled
                Accessible.role: Accessible.MenuItem
                Accessible.name: page.title
                Keys.onUpPressed: menu.entry(menu.neighbour(index, -1)).forceActiveFocus()
                Keys.onDownPressed: menu.entry(menu.neighbour(index, 1)).forceActiveFocus()
                Keys.onReturnPressed: choose()
                Keys.onEnterPressed: choose()
                Keys.onSpacePressed: choose()

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: item.activeFocus || pointer.containsMouse && item.enabled ? Theme.buttonHover : "transparent"
                    border.width: item.activeFocus ? 2 : 0
                    border.color: Theme.focus
                }
                ThemedText {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.page.title
                    color: item.enabled ? Theme.text : Theme.textFaint
                    font.pixelSize: Theme.titleSize
                }
                ThemedText {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !item.enabled
                    text: qsTr("coming later")
                    color: Theme.textFaint
                    font.pixelSize: Theme.legendSize
                }
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: item.choose()
                }
            }
        }
    }
}
