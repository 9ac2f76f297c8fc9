import QtQuick

// The Dynamics page of Mic 2.
DynamicsPage {
    mic: 2
}
