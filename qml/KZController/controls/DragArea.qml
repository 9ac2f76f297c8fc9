import QtQuick

// Pointer handling shared by faders and knobs: a vertical drag moves the control from where it
// stands by span pixels for its whole range (Shift for a fifth of the speed), the wheel steps
// it, a double-click returns it to the initial value. It never jumps to the pointer.
MouseArea {
    id: area

    // The ParameterControl this area moves.
    property var control: null
    property real span: 100

    property real anchorY: 0
    property real anchorIndex: 0
    property bool fineDrag: false

    function rebase(mouseY, fine) {
        anchorY = mouseY;
        anchorIndex = control.index;
        fineDrag = fine;
    }

    hoverEnabled: true
    preventStealing: true
    cursorShape: Qt.SizeVerCursor
    onPressed: function (mouse) {
        control.forceActiveFocus(Qt.MouseFocusReason);
        rebase(mouse.y, (mouse.modifiers & Qt.ShiftModifier) !== 0);
    }
    onPositionChanged: function (mouse) {
        if (!pressed)
            return;
        var fine = (mouse.modifiers & Qt.ShiftModifier) !== 0;
        if (fine !== fineDrag)
            rebase(mouse.y, fine);
        var perPixel = (control.maximumIndex - control.minimumIndex) / Math.max(1, span);
        control.setIndex(anchorIndex + (anchorY - mouse.y) * perPixel * (fine ? 0.2 : 1));
    }
    onDoubleClicked: control.reset()
    onWheel: function (wheel) { wheelSteps.add(wheel); }

    WheelSteps {
        id: wheelSteps
        onStepped: function (count, fine) { area.control.step(count, fine); }
    }
}
