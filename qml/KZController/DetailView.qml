pragma ComponentBehavior: Bound
import QtQuick
import KZController.controls

// The Detail view: its page bar (the tab pages, and the way back from a page a strip opened)
// over the page Navigation.page names. Every page is made the first time it is shown and kept,
// hidden, after; a page not built yet shows its placeholder.
Rectangle {
    id: detail

    readonly property var current: Pages.find(Navigation.page)
    readonly property bool onTab: current !== null && current.tab === true
    // The tab pages, in the bar's order.
    readonly property var tabs: Pages.detailPages.filter(page => page.tab)
    color: Theme.window

    // The page bar.
    Rectangle {
        id: pageBar
        width: parent.width
        height: 40
        color: Theme.panel

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.separator
        }

        TabStrip {
            id: tabStrip
            objectName: "pageTabs"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            titles: detail.tabs.map(page => page.title.toUpperCase())
            currentIndex: detail.tabs.findIndex(page => page.name === Navigation.page)
            onPicked: function (index) { Navigation.open(detail.tabs[index].name); }
        }

        // Where a strip's page leads back to.
        Row {
            visible: !detail.onTab
            anchors.left: tabStrip.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            PushButton {
                objectName: "back"
                text: qsTr("\u2039 BACK")
                Accessible.name: qsTr("Back to %1").arg(Pages.find(Navigation.origin).title)
                Accessible.description: qsTr("Alt+Left")
                onClicked: Navigation.back()
            }
            ThemedText {
                anchors.verticalCenter: parent.verticalCenter
                text: detail.current !== null ? detail.current.title : ""
                font.pixelSize: Theme.titleSize
                font.bold: true
            }
        }

        // The console's meter point.
        Row {
            visible: Navigation.page === "console"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Legend {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("METERS")
                rightPadding: 4
            }
            PushButton {
                objectName: "meterPre"
                checkable: true
                text: qsTr("PRE")
                Accessible.name: qsTr("Input meters, before the fader")
                checked: UserSettings.meterPoint === "pre"
                onClicked: UserSettings.meterPoint = "pre"
            }
            PushButton {
                objectName: "meterPost"
                checkable: true
                text: qsTr("POST")
                Accessible.name: qsTr("Meters after the fader")
                checked: UserSettings.meterPoint === "post"
                onClicked: UserSettings.meterPoint = "post"
            }
        }
    }

    // The pages, by number, so that a change of language keeps them.
    Item {
        anchors.top: pageBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Repeater {
            model: Pages.detailPages.length
            delegate: Loader {
                id: page
                required property int index
                readonly property var entry: Pages.detailPages[index]
                readonly property bool shown: Navigation.page === entry.name
                function load() {
                    if (status !== Loader.Null)
                        return;
                    if (entry.source !== "")
                        setSource(entry.source);
                    else
                        sourceComponent = placeholder;
                }
                objectName: "page_" + entry.name
                anchors.fill: parent
                visible: shown
                onShownChanged: if (shown) load()
                Component.onCompleted: if (shown) load()
                Component {
                    id: placeholder
                    PlaceholderPage {
                        title: page.entry.title
                        summary: page.entry.summary
                    }
                }
            }
        }
    }
}
