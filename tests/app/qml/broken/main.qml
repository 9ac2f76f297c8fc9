import QtQuick

// Not a valid document: the application must leave with -1.
Window {
    width: 
}
