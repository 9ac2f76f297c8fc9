pragma ComponentBehavior: Bound

import QtQuick
import QuickGadget 1.0

// A time scale: a tick every timeStep, where one pixel spans timePerPixel (both in the same
// unit, microseconds as clips measure time), every majorMarkSteps-th tick labelled with its
// time. No ticks while timePerPixel is not above 0.
Ruler {
    id: root

    property real timeStep: 100000
    property real timePerPixel: 1000
    property bool labelsVisible: true
    property color labelColor: primaryColor
    property real labelPixelSize: 9
    // Labels stop here, however small the interval gets.
    readonly property int maxLabels: 500

    // The text of the label at time (unit as timeStep): minutes, seconds and, while a major
    // step is under a second, tenths.
    function labelText(time) {
        const seconds = time / 1000000
        const minutes = Math.floor(seconds / 60)
        const rest = seconds - minutes * 60
        const fine = timeStep * majorMarkSteps < 1000000
        const secondsText = fine ? rest.toFixed(1) : Math.floor(rest).toString()
        return minutes + ":" + (rest < 10 ? "0" : "") + secondsText
    }

    primaryColor: "#585858"
    secondaryColor: "#333333"
    markInterval: timePerPixel > 0 ? timeStep / timePerPixel : 0

    Repeater {
        readonly property real spacing: root.markInterval * root.majorMarkSteps
        model: root.labelsVisible && spacing > 0 && root.width > 0
               ? Math.min(Math.ceil(root.width / spacing), root.maxLabels) : 0

        Text {
            required property int index
            x: index * root.markInterval * root.majorMarkSteps + 2
            y: 12
            color: root.labelColor
            font.pixelSize: root.labelPixelSize
            text: root.labelText(index * root.majorMarkSteps * root.timeStep)
        }
    }
}
