import QtQuick
import KZController.controls // for FocusReveal: this folder's implicit import has only QML types

// The scrolling area of a page: its content scrolls when it does not fit (drag, wheel), thin
// bars show where the view stands, and moving the focus by keys into a part scrolled out of view
// brings the whole part into view. Put the page's layout inside and name it as parts; set
// contentWidth and contentHeight from it.
Flickable {
    id: view

    // The item whose children are the parts kept whole in view (panels, strips).
    property Item parts: null
    property int margin: Theme.spacing

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width || contentHeight > height

    FocusReveal {
        flickable: view
        parts: view.parts
        margin: view.margin
    }

    // Where the view stands, along each axis that scrolls.
    Rectangle {
        parent: view
        visible: view.contentHeight > view.height
        x: view.width - 5
        y: view.visibleArea.yPosition * view.height
        width: 3
        height: Math.max(16, view.visibleArea.heightRatio * view.height)
        radius: 1.5
        color: Theme.textFaint
        opacity: 0.8
        z: 2
    }
    Rectangle {
        parent: view
        visible: view.contentWidth > view.width
        y: view.height - 5
        x: view.visibleArea.xPosition * view.width
        height: 3
        width: Math.max(16, view.visibleArea.widthRatio * view.width)
        radius: 1.5
        color: Theme.textFaint
        opacity: 0.8
        z: 2
    }
}
