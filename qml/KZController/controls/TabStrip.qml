pragma ComponentBehavior: Bound
import QtQuick

// A row of tabs that picks one of several pages: Tab reaches the strip as one stop, Left and
// Right (or Home and End) move to the neighbouring tab and show it at once, a click shows its
// tab. It holds no state: bind currentIndex and change it in onPicked.
FocusScope {
    id: strip

    // Tab titles.
    property var titles: []
    property int currentIndex: 0
    property color accent: Theme.select

    signal picked(int index)

    function pick(index) {
        if (index >= 0 && index < titles.length && index !== currentIndex)
            picked(index);
    }

    implicitWidth: tabs.implicitWidth
    implicitHeight: 30
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList

    Keys.onLeftPressed: pick(currentIndex - 1)
    Keys.onRightPressed: pick(currentIndex + 1)
    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Home)
            pick(0);
        else if (event.key === Qt.Key_End)
            pick(titles.length - 1);
        else
            return;
        event.accepted = true;
    }

    Row {
        id: tabs
        height: parent.height
        spacing: 2
        Repeater {
            model: strip.titles
            delegate: Rectangle {
                id: tab
                required property string modelData
                required property int index
                readonly property bool current: index === strip.currentIndex
                width: Math.max(96, title.implicitWidth + 28)
                height: tabs.height
                radius: Theme.radius
                color: current ? Theme.strip : pointer.containsMouse ? Theme.buttonHover : Theme.button
                border.width: strip.activeFocus && current ? 2 : 1
                border.color: strip.activeFocus && current ? Theme.focus : Theme.stripEdge
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selected: current
                Rectangle {
                    visible: tab.current
                    x: 2
                    y: 2
                    width: parent.width - 4
                    height: 3
                    radius: 1
                    color: strip.accent
                }
                ThemedText {
                    id: title
                    anchors.centerIn: parent
                    text: tab.modelData
                    color: tab.current ? Theme.text : Theme.legend
                    font.bold: true
                    font.pixelSize: Theme.labelSize
                    font.letterSpacing: 0.5
                }
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: strip.forceActiveFocus(Qt.MouseFocusReason)
                    onClicked: strip.pick(tab.index)
                }
            }
        }
    }
}
