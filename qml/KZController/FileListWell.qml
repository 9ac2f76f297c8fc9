pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import KZController.controls

// The well of a page's list of files, scenes or presets: one row per entry of rows, each
// { title, tag, date, note, name } with all but the title optional: the title (after the row's
// number when numbered), a tag or the date after it, the note under it (when notes is set), and
// name as the row's object name. A click selects a row and gives the list the keyboard; Return,
// Enter and a double click activate the selected row, Delete and F2 ask to remove or rename it,
// Home and End select the first and the last. A date is written in the locale's short format,
// whether it comes as a date or in Qt's text form ("Wed Dec 16 09:10:11 2026").
FocusScope {
    id: well

    property alias rows: list.model
    property alias currentIndex: list.currentIndex
    readonly property int count: list.count
    // The list's object name and its name for assistive technology.
    property alias listName: list.objectName
    property string accessibleName: ""
    // Shown in place of the rows while there are none.
    property string emptyText: ""
    property bool numbered: false
    property bool notes: false

    signal activated(int index)
    signal removeAsked(int index)
    signal renameAsked(int index)

    function isRow(index) {
        return index >= 0 && index < count;
    }
    function shownDate(value) {
        const date = typeof value === "string"
                     ? Date.fromLocaleString(Qt.locale("C"), value, "ddd MMM d HH:mm:ss yyyy") : value;
        return date instanceof Date && !isNaN(date.getTime())
               ? date.toLocaleString(Qt.locale(), Locale.ShortFormat) : String(value);
    }

    Layout.fillWidth: true
    Layout.fillHeight: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.width: list.activeFocus ? 2 : 1
        border.color: list.activeFocus ? Theme.focus : Theme.wellEdge
    }

    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: 4
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        Accessible.role: Accessible.List
        Accessible.name: well.accessibleName

        Keys.onReturnPressed: if (well.isRow(currentIndex)) well.activated(currentIndex)
        Keys.onEnterPressed: if (well.isRow(currentIndex)) well.activated(currentIndex)
        Keys.onDeletePressed: if (well.isRow(currentIndex)) well.removeAsked(currentIndex)
        Keys.onPressed: function (event) {
            if (event.key === Qt.Key_F2 && well.isRow(currentIndex))
                well.renameAsked(currentIndex);
            else if (event.key === Qt.Key_Home && well.count > 0)
                currentIndex = 0;
            else if (event.key === Qt.Key_End && well.count > 0)
                currentIndex = well.count - 1;
            else
                return;
            event.accepted = true;
        }

        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            readonly property bool current: ListView.isCurrentItem
            readonly property string tag: modelData.tag ?? ""
            readonly property string date: modelData.date !== undefined ? well.shownDate(modelData.date) : ""

            objectName: modelData.name ?? ""
            width: ListView.view.width
            height: well.notes ? 48 : 34
            radius: 2
            color: current ? Theme.select : pointer.containsMouse ? Theme.buttonHover : "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: title.text
            Accessible.description: date
            Accessible.selected: current

            GridLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                columns: 3
                rowSpacing: 2
                columnSpacing: 8
                ThemedText {
                    visible: well.numbered
                    Layout.preferredWidth: 22
                    text: row.index + 1
                    color: row.current ? Theme.textOnSelect : Theme.textFaint
                    font.pixelSize: Theme.titleSize
                }
                ThemedText {
                    id: title
                    Layout.fillWidth: true
                    Layout.columnSpan: well.numbered ? 1 : 2
                    text: row.modelData.title
                    color: row.current ? Theme.textOnSelect : Theme.text
                    font.pixelSize: Theme.titleSize
                    font.bold: well.notes
                    elide: Text.ElideRight
                }
                ThemedText {
                    objectName: "rowDetail"
                    text: row.tag !== "" ? row.tag : row.date
                    color: row.current ? Theme.textOnSelect : row.tag !== "" ? Theme.textFaint : Theme.textDim
                    font.pixelSize: row.tag !== "" ? Theme.legendSize : Theme.labelSize
                    font.bold: row.tag !== ""
                }
                ThemedText {
                    visible: well.notes
                    Layout.columnSpan: 3
                    Layout.fillWidth: true
                    text: row.modelData.note ?? ""
                    color: row.current ? Theme.textOnSelect : Theme.textDim
                    font.pixelSize: Theme.labelSize
                    elide: Text.ElideRight
                }
            }
            MouseArea {
                id: pointer
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    list.currentIndex = row.index;
                    list.forceActiveFocus(Qt.MouseFocusReason);
                }
                onDoubleClicked: well.activated(row.index)
            }
        }
    }

    ThemedText {
        anchors.centerIn: parent
        width: parent.width - 40
        visible: well.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: well.emptyText
        color: Theme.textFaint
        font.pixelSize: Theme.titleSize
    }
}
