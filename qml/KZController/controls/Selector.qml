pragma ComponentBehavior: Bound
import QtQuick
import KZController.controls // for ParameterTexts: this folder's implicit import has only QML types

// A choice among a parameter's settings, all in view as one row (or grid) of segments, the
// current one lit: the segments carry the parameter's own texts by index (labels replaces
// them by index, never by text). A click picks a segment, the keys of every control step
// through them, Space moves to the next one, wrapping round.
ParameterControl {
    id: selector

    // Texts by index from minimumIndex on; empty takes the parameter's own.
    property var labels: []
    property color accent: Theme.select
    // Segments per row; 0 puts them all in one row.
    property int columns: 0
    property int segmentHeight: 24
    property int spacing: 2

    readonly property var options: {
        if (labels.length > 0)
            return labels;
        var all = accessor !== null && typeof accessor.paramID === "number" ? ParameterTexts.options(accessor.paramID) : [];
        return all.slice(minimumIndex, maximumIndex + 1);
    }
    readonly property int count: available ? Math.max(0, maximumIndex - minimumIndex + 1) : 0
    readonly property int perRow: columns > 0 ? columns : Math.max(1, count)

    function advance() {
        setIndex(index >= maximumIndex ? minimumIndex : index + 1);
    }

    // The room of the widest text, in the segments' font.
    readonly property real widestOption: {
        let widest = 0;
        for (let i = 0; i < options.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(options[i]));
        return widest;
    }

    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelSize
        font.bold: true
    }

    implicitWidth: perRow * Math.max(56, Math.ceil(widestOption) + 8) + (perRow - 1) * spacing
    implicitHeight: Math.max(1, Math.ceil(count / perRow)) * (segmentHeight + spacing) - spacing
    Accessible.role: Accessible.ComboBox

    Keys.onSpacePressed: function (event) {
        if (!event.isAutoRepeat)
            advance();
    }

    Grid {
        id: grid
        anchors.fill: parent
        columns: selector.perRow
        spacing: selector.spacing

        Repeater {
            model: selector.count
            delegate: Rectangle {
                id: segment
                required property int index
                readonly property int choice: selector.minimumIndex + index
                readonly property bool lit: choice === selector.index
                width: (grid.width - (selector.perRow - 1) * selector.spacing) / selector.perRow
                height: selector.segmentHeight
                radius: Theme.radius
                border.color: lit ? Qt.darker(selector.accent, 1.5) : Theme.hardwareEdge
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: segment.lit ? Qt.lighter(selector.accent, 1.1)
                                           : press.containsMouse ? Theme.faceTopHover : Theme.faceTop
                    }
                    GradientStop {
                        position: 1
                        color: segment.lit ? Qt.darker(selector.accent, 1.2) : Theme.faceBottom
                    }
                }
                ThemedText {
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    anchors.rightMargin: 2
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    // A segment too narrow for its text shrinks it a little before cutting it.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.legendSize
                    elide: Text.ElideRight
                    text: segment.index < selector.options.length ? selector.options[segment.index] : ""
                    color: segment.lit ? Theme.textOnLit : Theme.legend
                    font.bold: true
                    font.pixelSize: Theme.labelSize
                }
                MouseArea {
                    id: press
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: selector.forceActiveFocus(Qt.MouseFocusReason)
                    onClicked: selector.setIndex(segment.choice)
                }
            }
        }
    }

    // Focus ring round the whole choice; a derived choice is framed in the derived colour.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        visible: selector.activeFocus || selector.derived
        color: "transparent"
        radius: Theme.radius + 2
        border.width: 2
        border.color: selector.activeFocus ? Theme.focus : Theme.derived
    }
}
