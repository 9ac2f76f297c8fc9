.pragma library

// One-shot timers for scripts, one engine-wide set of ids counting up from 1.
let nextId = 1
const timers = new Map()
let timerComponent = null

function createTimer(interval) {
    if (!timerComponent)
        timerComponent = Qt.createComponent(Qt.resolvedUrl("private/TimeoutTimer.qml"))
    return timerComponent.createObject(null, { interval: interval })
}

function forget(id) {
    const timer = timers.get(id)
    if (!timer)
        return
    timers.delete(id)
    timer.stop()
    timer.destroy()
}

// Calls callback once after timeout milliseconds; returns the id that clearTimeout takes.
function setTimeout(callback, timeout) {
    const id = nextId++
    const timer = createTimer(timeout)
    timer.triggered.connect(() => {
        try {
            callback()
        } catch (error) {
            console.warn("setTimeout callback failed:", error)
        }
        forget(id)
    })
    timers.set(id, timer)
    timer.start()
    return id
}

// Cancels a pending timeout; any other id is ignored.
function clearTimeout(id) {
    forget(id)
}

// A promise that resolves after ms milliseconds.
function wait(ms) {
    return new Promise(resolve => setTimeout(resolve, ms))
}
