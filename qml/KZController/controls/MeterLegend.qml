pragma ComponentBehavior: Bound
import QtQuick
import KZController.controls // for MeterScale: this folder's implicit import has only QML types

// dB legend beside meter bars; barTop and barHeight match the bars' own.
Item {
    id: legend

    property real barTop: 0
    property real barHeight: height
    // Marks in dB, top to bottom: by default the legend of a channel meter.
    property var marks: [0, -3, -6, -10, -18, -30, -42, -60]
    property int horizontalAlignment: Text.AlignHCenter

    implicitWidth: 20

    Repeater {
        model: legend.marks
        delegate: ThemedText {
            required property real modelData
            width: legend.width
            y: legend.barTop + 1 + (legend.barHeight - 2) * (1 - MeterScale.position(modelData)) - height / 2
            horizontalAlignment: legend.horizontalAlignment
            text: modelData === 0 ? "0" : String(-modelData)
            color: modelData >= Theme.meterHighDecibel ? Theme.legendHigh : Theme.textDim
            font.pixelSize: Theme.legendSize - 1
        }
    }
}
