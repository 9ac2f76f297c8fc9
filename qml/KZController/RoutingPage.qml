pragma ComponentBehavior: Bound
import QtQuick
import KZController.controls

// Routing, three tabs: the outputs with the output delay, the two mix-minus feeds, and the two
// monitor mixes. Each tab is made the first time it is shown and kept.
Rectangle {
    id: page

    property int tab: 0
    readonly property var titles: [qsTr("OUTPUTS"), qsTr("MIX-MINUS"), qsTr("MONITORS")]
    readonly property var sources: ["RoutingOutputs.qml", "RoutingMixMinus.qml", "RoutingMonitors.qml"]

    objectName: "routing"
    color: Theme.window

    TabStrip {
        id: tabs
        objectName: "routingTabs"
        x: Theme.spacing * 2
        y: Theme.spacing
        titles: page.titles
        currentIndex: page.tab
        accent: Theme.masterAccent
        onPicked: function (index) { page.tab = index; }
    }

    Item {
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.spacing
        anchors.bottom: parent.bottom
        width: parent.width

        Repeater {
            model: page.sources.length
            delegate: Loader {
                required property int index
                readonly property bool shown: page.tab === index
                objectName: "routingTab" + index
                anchors.fill: parent
                visible: shown
                active: false
                onShownChanged: if (shown) active = true
                Component.onCompleted: if (shown) active = true
                source: page.sources[index]
            }
        }
    }
}
