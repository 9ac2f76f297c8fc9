import QtQuick
import "MeterScale.js" as MeterScale

// dB legend beside meter bars; barTop and barHeight match the bars' own.
Item {
    id: legend

    property real barTop: 0
    property real barHeight: height
    property var marks: MeterScale.legend
    property int horizontalAlignment: Text.AlignHCenter

    implicitWidth: 20

    Repeater {
        model: legend.marks
        delegate: Text {
            required property real modelData
            width: legend.width
            y: legend.barTop + 1 + (legend.barHeight - 2) * (1 - MeterScale.position(modelData)) - height / 2
            horizontalAlignment: legend.horizontalAlignment
            text: modelData === 0 ? "0" : String(-modelData)
            color: modelData >= Theme.meterHighDecibel ? "#d9827d" : Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.legendSize - 1
        }
    }
}
