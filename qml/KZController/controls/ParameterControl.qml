import QtQuick
import com.quorin.vqframework 1.0

// Base of every control bound to one device parameter. The accessor is a VQParameterAccessor
// (or anything with its invokables and currentChanged signal). The control reads the parameter
// through bindings refreshed by currentChanged and writes only from a user gesture, so a change
// arriving from the device moves the control without ever being written back.
FocusScope {
    id: control

    property var accessor: null
    // Shown beside the control and given to assistive technology.
    property string label: ""

    readonly property bool available: accessor !== null && accessor.available === true
    readonly property int minimumIndex: read("minimum", VQParameterAccessor.Index, 0)
    readonly property int maximumIndex: read("maximum", VQParameterAccessor.Index, 0)
    readonly property int initialIndex: read("initial", VQParameterAccessor.Index, 0)
    readonly property int index: read("current", VQParameterAccessor.Index, 0)
    readonly property string text: read("current", VQParameterAccessor.Text, "")
    // The current index as a share of the parameter's range, 0 to 1.
    readonly property real position: maximumIndex > minimumIndex
                                     ? Math.max(0, Math.min(1, (index - minimumIndex) / (maximumIndex - minimumIndex)))
                                     : 0

    // Emitted after a gesture wrote the parameter.
    signal edited()

    // Bumped on every change the accessor reports; every reading above depends on it.
    property int revision: 0

    function read(reader, type, fallback) {
        void revision;
        if (!available)
            return fallback;
        var value = accessor[reader](type);
        return value === undefined || value === null ? fallback : value;
    }

    // Gesture helpers.
    function setIndex(newIndex) {
        if (!available)
            return;
        var clamped = Math.max(minimumIndex, Math.min(maximumIndex, Math.round(newIndex)));
        if (clamped === index)
            return;
        accessor.setCurrent(clamped, VQParameterAccessor.Index, true);
        edited();
    }
    function step(count, fine) {
        if (!available || count === 0)
            return;
        accessor.incDec(count, fine);
        edited();
    }
    function reset() {
        setIndex(initialIndex);
    }
    function setText(newText) {
        if (!available)
            return;
        accessor.setCurrent(newText, VQParameterAccessor.Text, true);
        edited();
    }

    Connections {
        target: control.accessor
        ignoreUnknownSignals: true
        function onCurrentChanged() { control.revision++; }
        function onAvailableChanged() { control.revision++; }
    }

    activeFocusOnTab: true
    opacity: available ? 1 : 0.45
    Accessible.name: label
    Accessible.description: text

    // Arrows step through the fine table, Page Up/Down through the coarse one, Delete returns
    // to the initial value.
    Keys.onPressed: function (event) {
        switch (event.key) {
        case Qt.Key_Up:
        case Qt.Key_Right:
            step(1, true);
            break;
        case Qt.Key_Down:
        case Qt.Key_Left:
            step(-1, true);
            break;
        case Qt.Key_PageUp:
            step(1, false);
            break;
        case Qt.Key_PageDown:
            step(-1, false);
            break;
        case Qt.Key_Delete:
            reset();
            break;
        default:
            return;
        }
        event.accepted = true;
    }
}
