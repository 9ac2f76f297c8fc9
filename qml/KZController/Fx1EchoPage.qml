import QtQuick

// The echo unit FX1, fed by Mic 1.
EchoPage {
    unit: 1
}
