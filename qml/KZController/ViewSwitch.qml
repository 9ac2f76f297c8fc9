pragma ComponentBehavior: Bound
import QtQuick
import KZController.controls

// The four views as buttons, the shown one lit; Ctrl+1 to Ctrl+4 pick them from anywhere
// (the window's shortcuts), as the buttons' descriptions say.
Row {
    id: views

    spacing: 2

    // By number, so that a change of language keeps the buttons and the focus.
    Repeater {
        model: Pages.views.length
        delegate: PushButton {
            required property int index
            objectName: "viewButton_" + Pages.views[index].name
            text: Pages.views[index].title.toUpperCase()
            checkable: true
            checked: Navigation.view === index
            horizontalPadding: 10
            Accessible.description: qsTr("Ctrl+%1").arg(index + 1)
            onClicked: Navigation.showView(index)
        }
    }
}
