import QtQuick

// A parameter accessor stand-in: an index from minimumIndex to maximumIndex whose text is
// prefix + index; it records every write.
QtObject {
    property bool available: true
    property int value: 64
    property int minimumIndex: 0
    property int maximumIndex: 127
    property int initialIndex: 64
    property string prefix: "#"
    property int coarseStep: 8

    property int writes: 0
    property var lastWrite: null

    signal currentChanged()

    function reading(index, type) {
        if (!available)
            return null;
        return type === 0 ? index : prefix + index;
    }
    function current(type) { return reading(value, type); }
    function initial(type) { return reading(initialIndex, type); }
    function minimum(type) { return reading(minimumIndex, type); }
    function maximum(type) { return reading(maximumIndex, type); }

    function store(index) {
        var clamped = Math.max(minimumIndex, Math.min(maximumIndex, index));
        if (clamped !== value) {
            value = clamped;
            currentChanged();
        }
    }
    function setCurrent(newValue, type, fineMode) {
        ++writes;
        lastWrite = { call: "setCurrent", value: newValue, type: type, fine: fineMode };
        store(type === 0 ? newValue : parseInt(String(newValue).replace(prefix, "")));
    }
    function incDec(count, fineMode) {
        ++writes;
        lastWrite = { call: "incDec", value: count, fine: fineMode };
        store(value + count * (fineMode ? 1 : coarseStep));
    }

    // A change made on the device.
    function changeOnDevice(index) {
        value = index;
        currentChanged();
    }
    function reset(range) {
        available = true;
        minimumIndex = 0;
        maximumIndex = range === undefined ? 127 : range;
        initialIndex = Math.round(maximumIndex / 2);
        value = initialIndex;
        writes = 0;
        lastWrite = null;
        currentChanged();
    }
}
