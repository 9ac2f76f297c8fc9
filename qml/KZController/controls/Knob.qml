import QtQuick
import QtQuick.Shapes

// A rotary control with its value arc and the parameter's text below. Vertical drag turns it
// (Shift for fine moves), wheel and the keys of every control step it (Return types a value
// over the text), double-click returns to the initial value. A bipolar knob (pan) draws its
// arc from the top centre.
ParameterControl {
    id: knob

    property bool bipolar: false
    property color accent: Theme.micAccent
    property int diameter: 40
    // Drag distance in pixels for the whole range.
    property int dragSpan: 180

    readonly property real angle: -135 + 270 * position

    implicitWidth: Math.max(diameter + 16, valueText.implicitWidth)
    implicitHeight: diameter + 8 + valueText.implicitHeight
    entry: typedEntry
    Accessible.role: Accessible.Dial

    Item {
        id: dial
        anchors.horizontalCenter: parent.horizontalCenter
        width: knob.diameter + 12
        height: knob.diameter + 8

        Shape {
            anchors.fill: parent
            // The layer smooths the arcs on the GPU. The software renderer antialiases them itself
            // and would draw a layer's image again in every frame of anything else on screen.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            // As the layer does: the arcs' top row lies just outside the dial.
            clip: true
            layer.samples: 4
            ShapePath {
                fillColor: "transparent"
                strokeColor: Theme.well
                strokeWidth: 4
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: dial.width / 2
                    centerY: dial.width / 2 - 2
                    radiusX: dial.width / 2 - 3
                    radiusY: dial.width / 2 - 3
                    startAngle: 135
                    sweepAngle: 270
                }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: knob.accent
                strokeWidth: 4
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    centerX: dial.width / 2
                    centerY: dial.width / 2 - 2
                    radiusX: dial.width / 2 - 3
                    radiusY: dial.width / 2 - 3
                    startAngle: knob.bipolar ? 270 : 135
                    sweepAngle: knob.bipolar ? 270 * (knob.position - 0.5) : 270 * knob.position
                }
            }
        }

        Rectangle {
            id: body
            x: (dial.width - width) / 2
            y: dial.width / 2 - 2 - height / 2
            width: knob.diameter - 8
            height: width
            radius: width / 2
            border.width: knob.activeFocus ? 2 : 1
            border.color: knob.activeFocus ? Theme.focus : knob.derived ? Theme.derived : Theme.hardwareEdge
            gradient: Gradient {
                GradientStop { position: 0; color: pointer.containsMouse || pointer.pressed ? Theme.knobTopHover : Theme.knobTop }
                GradientStop { position: 1; color: Theme.knobBottom }
            }
            Rectangle {
                width: 2
                height: body.height / 2 - 4
                radius: 1
                x: body.width / 2 - 1
                y: 3
                color: Theme.text
                transform: Rotation {
                    origin.x: 1
                    origin.y: body.height / 2 - 3
                    angle: knob.angle
                }
            }
        }
    }

    ThemedText {
        id: valueText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: dial.bottom
        text: knob.available ? knob.text : "\u2014"
        color: pointer.pressed ? knob.accent : knob.derived ? Theme.derived : Theme.text
        font.pixelSize: Theme.valueSize
    }

    TypedEntry {
        id: typedEntry
        anchors.horizontalCenter: parent.horizontalCenter
        y: valueText.y - 2
        width: Math.max(64, knob.width)
        height: valueText.implicitHeight + 4
        control: knob
    }

    DragArea {
        id: pointer
        anchors.fill: parent
        control: knob
        span: knob.dragSpan
    }
}
