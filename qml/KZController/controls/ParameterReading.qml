import QtQuick
import com.quorin.vqframework 1.0

// A parameter read for a binding, without a control: its index and text, refreshed by
// currentChanged, for what depends on another parameter (a control enabled only while an input
// is chosen, a mark shown while a link is on). It writes nothing.
QtObject {
    id: reading

    property var accessor: null

    readonly property bool available: accessor !== null && accessor.available === true
    readonly property int index: read(VQParameterAccessor.Index, -1)
    readonly property string text: read(VQParameterAccessor.Text, "")

    // Bumped on every change the accessor reports; the readings above depend on it.
    property int revision: 0

    function read(type, fallback) {
        void revision;
        if (!available)
            return fallback;
        var value = accessor.current(type);
        return value === undefined || value === null ? fallback : value;
    }

    readonly property Connections watcher: Connections {
        target: reading.accessor
        ignoreUnknownSignals: true
        function onCurrentChanged() { reading.revision++; }
        function onAvailableChanged() { reading.revision++; }
    }
}
