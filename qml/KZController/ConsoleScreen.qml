pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import KZController.controls

// The console, the Detail view's main page: the Mic 1 preset bank, a strip for each of the input
// channels (the two microphones and the three stereo pairs), the effects returns and the main
// output. Every control follows the current device (CurrentDevice), the virtual device while no
// KZ16 is connected. When the strips do not fit, the row scrolls, and moving the focus by keys
// into a strip out of view brings it into view.
Rectangle {
    id: screen

    readonly property string deviceID: CurrentDevice.deviceID
    readonly property var device: CurrentDevice.device
    // "pre" shows the input meters, "post" the post-fader ones.
    readonly property string meterPoint: UserSettings.meterPoint

    objectName: "console"
    color: Theme.window

    Loader { id: scrollBar }

    Flickable {
        id: console_
        objectName: "stripView"
        anchors.fill: parent
        contentWidth: strips.implicitWidth + 2 * Theme.spacing
        // Below this height the faders would be too short to use: the strips scroll instead.
        contentHeight: Math.max(height, 600)
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width || contentHeight > height
        clip: true
        // The scroll bar is created the first time the strips do not fit the laid out console.
        function showScrollBar() {
            if (contentWidth > width && width > 0 && scrollBar.status === Loader.Null)
                scrollBar.setSource("ConsoleScrollBar.qml", { flickable: console_ });
        }
        onInteractiveChanged: showScrollBar()
        onWidthChanged: showScrollBar()

        FocusReveal {
            flickable: console_
            parts: strips
            margin: Theme.spacing
        }

        RowLayout {
            id: strips
            x: Math.max(Theme.spacing, (console_.width - implicitWidth) / 2)
            y: Theme.spacing
            height: console_.contentHeight - 2 * Theme.spacing - (console_.contentWidth > console_.width ? 10 : 0)
            spacing: Theme.spacing

            PresetBank {
                Layout.fillHeight: true
            }

            // By number, so that a change of language keeps the strips.
            Repeater {
                model: InputChannels.channels.length
                delegate: ChannelStrip {
                    required property int index
                    channel: InputChannels.channels[index]
                    Layout.fillHeight: true
                    meterPoint: screen.meterPoint
                }
            }

            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                color: Theme.separator
            }

            EffectsSection {
                Layout.fillHeight: true
            }

            MasterSection {
                objectName: "master"
                Layout.fillHeight: true
            }
        }
    }
}
