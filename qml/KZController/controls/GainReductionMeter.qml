pragma ComponentBehavior: Bound
import QtQuick
import KZController.controls // for MeterScale: this folder's implicit import has only QML types

// A gain-reduction meter: an amber bar that grows down from the top as the dynamics reduce
// the gain, with a legend of the reduction in dB beside it (legend false hides it). Reads a
// gain-reduction VQMeterDataAccessor, whose normalised readings already run downwards, on the
// shared meter clock while it is shown.
Item {
    id: meter

    property var accessor: null
    property bool legend: true
    property int barWidth: 8
    // Reductions marked on the legend, in dB.
    property var marks: [0, 3, 6, 10, 20, 40]

    readonly property alias available: bar.available
    readonly property alias level: bar.level

    implicitWidth: barWidth + (legend ? 22 : 0)
    implicitHeight: 160

    LevelMeter {
        id: bar
        width: meter.barWidth
        height: parent.height
        gainReduction: true
        accessor: meter.accessor
    }

    Repeater {
        model: meter.legend ? meter.marks : []
        delegate: ThemedText {
            required property real modelData
            x: bar.width + 4
            // A reduction of d dB reads as -d dB on the scale, counted down from the top.
            y: 1 + (bar.height - 2) * (1 - MeterScale.position(-modelData)) - height / 2
            text: String(modelData)
            color: Theme.textDim
            font.pixelSize: Theme.legendSize - 1
        }
    }
}
