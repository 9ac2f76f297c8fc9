pragma ComponentBehavior: Bound

import QtQuick
import QuickGadget 1.0

// A time scale: a tick every timeStep, where one pixel spans timePerPixel (both in the same
// unit, microseconds as clips measure time), every majorMarkSteps-th tick labelled with its
// time. No ticks while timePerPixel is not above 0. With a minimumMarkSpacing above 0 the
// ruler picks timeStep itself: the smallest 1, 2 or 5 times a power of ten that leaves at least
// that many pixels between ticks.
Ruler {
    id: root

    property real minimumMarkSpacing: 0
    property real timeStep: minimumMarkSpacing > 0 ? stepFor(timePerPixel * minimumMarkSpacing) : 100000
    property real timePerPixel: 1000
    property bool labelsVisible: true
    property color labelColor: primaryColor
    property font labelFont: Qt.font({ pixelSize: 9 })
    // Labels stop here, however small the interval gets.
    readonly property int maxLabels: 500

    // The smallest step of 1, 2 or 5 times a power of ten of at least least (0 when least is
    // not above 0).
    function stepFor(least) {
        if (!(least > 0) || !isFinite(least))
            return 0
        const base = Math.pow(10, Math.floor(Math.log10(least)))
        const factors = [1, 2, 5]
        for (let i = 0; i < factors.length; ++i) {
            if (base * factors[i] >= least)
                return base * factors[i]
        }
        return base * 10
    }

    // The text of the label at time (unit as timeStep): minutes and seconds, with as many
    // decimals (up to milliseconds) as a major step needs to tell its labels apart.
    function labelText(time) {
        const seconds = time / 1000000
        const minutes = Math.floor(seconds / 60)
        const rest = seconds - minutes * 60
        const major = timeStep * majorMarkSteps / 1000000
        let decimals = 0
        while (decimals < 3 && Math.abs(major * Math.pow(10, decimals) - Math.round(major * Math.pow(10, decimals))) > 1e-6)
            ++decimals
        const secondsText = decimals > 0 ? rest.toFixed(decimals) : Math.floor(rest).toString()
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
            font: root.labelFont
            text: root.labelText(index * root.majorMarkSteps * root.timeStep)
        }
    }
}
