import QtQuick

// A meter accessor stand-in: reading is the Normalized value, peaking the peak flag.
QtObject {
    property bool available: true
    property real reading: 0
    property bool peaking: false
    property int polls: 0

    function current(type) {
        ++polls;
        return available && type === 0 ? reading : null;
    }
    function peak() { return available && peaking; }
}
