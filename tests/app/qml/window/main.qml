import QtQuick

// Stands in for the interface: a window through which a test reaches the engine.
Window {
}
