import QtQuick
import QtQuick.Controls

// The console's horizontal scroll bar, shown while the strips do not fit the window.
ScrollBar {
    required property Flickable flickable

    policy: flickable.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    Component.onCompleted: {
        parent = flickable;
        flickable.ScrollBar.horizontal = this;
    }
}
