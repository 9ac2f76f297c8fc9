import QtQuick
import com.quorin.vqframework 1.0

// A parameter shown and never written: its own text in a recessed readout, for values the unit
// keeps to itself (states, checksums, addresses). It takes the focus, so that keyboard and
// assistive technology users can read it, and has no gesture that writes.
FocusScope {
    id: readout

    property var accessor: null
    property string label: ""
    property color accent: Theme.textDim
    // Names for a raw state number, by its low byte; empty: the parameter's own text.
    property var stateNames: []

    readonly property bool available: accessor !== null && accessor.available === true
    readonly property string text: {
        void revision;
        if (!available)
            return "";
        if (stateNames.length > 0) {
            var state = accessor.current(VQParameterAccessor.Index) & 0xFF;
            if (state >= 0 && state < stateNames.length)
                return stateNames[state];
        }
        var value = accessor.current(VQParameterAccessor.Text);
        return value === undefined || value === null ? "" : String(value);
    }
    property int revision: 0

    Connections {
        target: readout.accessor
        ignoreUnknownSignals: true
        function onCurrentChanged() { readout.revision++; }
        function onAvailableChanged() { readout.revision++; }
    }

    implicitWidth: 64
    implicitHeight: 20
    activeFocusOnTab: true
    opacity: available ? 1 : 0.45
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.color: readout.activeFocus ? Theme.focus : Theme.wellEdge
        ThemedText {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: readout.available ? readout.text : "\u2014"
            color: readout.accent
            font.pixelSize: Theme.legendSize
        }
    }
}
