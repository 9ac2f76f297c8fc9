import QtQuick

// Turns wheel deltas into whole steps: one per 120 units (a notch), summing the smaller deltas
// of touchpads. Ctrl makes the steps coarse.
QtObject {
    property real pending: 0

    signal stepped(int count, bool fine)

    function add(wheel) {
        var delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x;
        pending += delta;
        var count = pending > 0 ? Math.floor(pending / 120) : Math.ceil(pending / 120);
        if (count !== 0) {
            pending -= count * 120;
            stepped(count, (wheel.modifiers & Qt.ControlModifier) === 0);
        }
        wheel.accepted = true;
    }
}
