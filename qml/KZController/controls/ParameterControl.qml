import QtQuick
import com.quorin.vqframework 1.0
import KZController.controls // for ParameterTexts: this folder's implicit import has only QML types

// Base of every control bound to one device parameter. The accessor is a VQParameterAccessor
// (or anything with its invokables and currentChanged signal). The control reads the parameter
// through bindings refreshed by currentChanged and writes only from a user gesture, so a change
// arriving from the device moves the control without ever being written back.
//
// Keys, the same on every control: arrows step through the fine table, Page Up/Down through
// the coarse one, Home and End go to the ends, Delete returns to the initial value, Return or
// Enter opens typed entry where the control has one (entry). A read-only control takes the
// focus and answers no gesture; a derived control is one a rule of the unit drives for now: it
// is drawn marked and left alone.
FocusScope {
    id: control

    property var accessor: null
    // Shown beside the control and given to assistive technology.
    property string label: ""
    // Whether this control is its parameter's home, the one place it is edited; the same
    // parameter shown again elsewhere (a shortcut on another screen) sets false.
    property bool home: true
    // Shown and focusable, never written (the unit sets the parameter by its own rules).
    property bool readOnly: false
    // Driven by a rule of the unit while true (linked, following another parameter).
    property bool derived: false
    // The typed entry this control opens on Return, if it has one: a TypedEntry, held untyped
    // because the entry names this type.
    property var entry: null

    readonly property bool available: accessor !== null && accessor.available === true
    readonly property bool writable: available && enabled && !readOnly && !derived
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

    // Gesture helpers; each does nothing on a control that is not writable.
    function setIndex(newIndex) {
        if (!writable)
            return;
        var clamped = Math.max(minimumIndex, Math.min(maximumIndex, Math.round(newIndex)));
        if (clamped === index)
            return;
        accessor.setCurrent(clamped, VQParameterAccessor.Index, true);
        edited();
    }
    function step(count, fine) {
        if (!writable || count === 0)
            return;
        accessor.incDec(count, fine);
        edited();
    }
    function reset() {
        setIndex(initialIndex);
    }
    // Writes a typed text in the parameter's terms; true when the parameter took it (it
    // changed, or the text reads as the setting it already has).
    function setText(newText) {
        if (!writable)
            return false;
        var before = revision;
        accessor.setCurrent(newText, VQParameterAccessor.Text, true);
        edited();
        return revision !== before || reads(newText);
    }
    // Whether a typed text stands for a setting of the parameter: by its scale where the
    // accessor names its parameter, else when it is the text shown now, spaces and case aside.
    function reads(typed) {
        if (typeof accessor.paramID === "number")
            return ParameterTexts.reads(accessor.paramID, typed);
        var plain = function (s) { return String(s).replace(/\s+/g, "").toLowerCase(); };
        return plain(typed) === plain(text);
    }
    function openEntry() {
        if (entry !== null && writable)
            entry.open();
    }

    Connections {
        target: control.accessor
        ignoreUnknownSignals: true
        function onCurrentChanged() { control.revision++; }
        function onAvailableChanged() { control.revision++; }
    }

    activeFocusOnTab: true
    opacity: !available ? 0.45 : enabled ? 1 : 0.4
    Accessible.name: label
    Accessible.description: text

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
        case Qt.Key_Home:
            setIndex(minimumIndex);
            break;
        case Qt.Key_End:
            setIndex(maximumIndex);
            break;
        case Qt.Key_Delete:
            reset();
            break;
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (entry === null)
                return;
            openEntry();
            break;
        default:
            return;
        }
        event.accepted = true;
    }
}
