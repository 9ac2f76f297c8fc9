import QtQuick

// The echo unit FX2, fed by Mic 2.
EchoPage {
    unit: 2
}
