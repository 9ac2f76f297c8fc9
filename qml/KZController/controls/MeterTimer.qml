import QtQuick

// A timer on the shared meter clock (MeterTick), for meter readouts (a LevelMeter's bar follows
// the clock itself): while running it is triggered on every tick. Use it instead of a Timer of one's own, with running bound to
// "shown and has readings", so that hidden pages stop polling.
QtObject {
    id: timer

    property bool running: false
    // Whether the timer counts among MeterTick.timers; kept by the timer itself.
    property bool counted: false

    signal triggered()

    function follow() {
        if (running === counted)
            return;
        counted = running;
        MeterTick.timers += counted ? 1 : -1;
    }

    onRunningChanged: follow()
    Component.onCompleted: follow()
    Component.onDestruction: {
        if (counted)
            MeterTick.timers -= 1;
    }

    readonly property Connections clock: Connections {
        target: MeterTick
        enabled: timer.counted
        function onTicked() { timer.triggered(); }
    }
}
