import QtQuick

// The EQ page of Mic 2.
EqPage {
    mic: 2
}
