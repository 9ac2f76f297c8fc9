import QtQuick

// The EQ page of Mic 1.
EqPage {
    mic: 1
}
