import QtQuick

// The Dynamics page of Mic 1.
DynamicsPage {
    mic: 1
}
