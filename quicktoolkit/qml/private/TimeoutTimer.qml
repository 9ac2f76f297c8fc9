import QtQml

Timer {
    repeat: false
}
