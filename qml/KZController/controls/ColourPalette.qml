pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import KZController.controls // for ParameterTexts: this folder's implicit import has only QML types

// The palette a ColourChoice opens below itself: a swatch for every colour the parameter
// offers, named beside it. A click or Return picks one, the arrows move along them, Escape
// closes and leaves the colour as it was.
Popup {
    id: popup

    property ColourChoice choice: null
    readonly property var names: choice !== null && typeof choice.accessor.paramID === "number"
                                 ? ParameterTexts.options(choice.accessor.paramID) : []

    parent: choice
    y: choice !== null ? choice.height + 4 : 0
    padding: 8
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: swatches.itemAt(Math.max(0, choice.index - choice.minimumIndex)).forceActiveFocus()
    onClosed: choice.forceActiveFocus()

    background: Rectangle {
        color: Theme.panel
        border.color: Theme.stripEdge
        radius: 4
    }

    Column {
        spacing: 4
        Repeater {
            id: swatches
            model: popup.choice !== null ? popup.choice.maximumIndex - popup.choice.minimumIndex + 1 : 0
            delegate: FocusScope {
                id: swatch
                required property int index
                readonly property int setting: popup.choice.minimumIndex + index
                readonly property string name: index < popup.names.length ? popup.names[index] : ""
                width: 132
                height: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: name
                Accessible.checked: setting === popup.choice.index
                Keys.onUpPressed: if (index > 0) swatches.itemAt(index - 1).forceActiveFocus()
                Keys.onDownPressed: if (index < swatches.count - 1) swatches.itemAt(index + 1).forceActiveFocus()
                Keys.onReturnPressed: pick()
                Keys.onEnterPressed: pick()
                Keys.onSpacePressed: pick()
                function pick() {
                    popup.choice.setIndex(setting);
                    popup.close();
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: swatch.activeFocus ? Theme.buttonHover : "transparent"
                    border.color: swatch.activeFocus ? Theme.focus : "transparent"
                }
                Rectangle {
                    id: chip
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 2
                    color: Theme.swatch(swatch.name)
                    border.color: swatch.setting === popup.choice.index ? Theme.text : Theme.hardwareEdge
                    border.width: swatch.setting === popup.choice.index ? 2 : 1
                }
                ThemedText {
                    anchors.left: chip.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: swatch.name
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: swatch.pick()
                }
            }
        }
    }
}
