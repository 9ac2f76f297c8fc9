pragma Singleton
import QtQuick

// The one clock of every meter on screen: it ticks every interval milliseconds while at least
// one MeterTimer or meter bar (MeterBar) runs, and not at all otherwise, so all readings on screen
// are taken at the same moment and a page without meters shown costs nothing.
QtObject {
    id: tick

    property int interval: 50
    // The MeterTimers and meter bars running now; each counts itself in and out.
    property int timers: 0

    signal ticked()

    readonly property Timer clock: Timer {
        interval: tick.interval
        repeat: true
        running: tick.timers > 0
        onTriggered: tick.ticked()
    }
}
