import QtQuick
import QtQuick.Layouts
import QtMultimedia
import AudioKit 1.0
import QuickToolkit 1.0
import com.quorin.vqframework 1.0
import KZController.controls

// The first-use wizard's sound check: Mic 1's input, phantom power and level with its input
// meter, to set up the microphone on the unit; then five seconds recorded from the system's audio input (the
// KZ16 when it is the input) into a file in the program's cache, then played back. Without an
// audio input it says so, and the wizard goes on without it. The player is made for the first
// playback only, so that a system without an audio input never starts a media back end.
ColumnLayout {
    id: check

    // Milliseconds one recording lasts.
    readonly property int length: 5000
    readonly property bool hasInput: devices.audioInputs.length > 0
    readonly property bool recording: recorder.recorderState === AudioRecorder.RecordingState
    // A recording has been made and can be played.
    property bool recorded: false
    property real recordedMs: 0

    spacing: 10

    // Mic 1 on the unit the screens drive.
    RowLayout {
        objectName: "soundCheckMic"
        Layout.fillWidth: true
        spacing: 2 * Theme.spacing
        Column {
            Layout.alignment: Qt.AlignTop
            spacing: 4
            Legend { text: qsTr("MIC 1 INPUT") }
            Selector {
                objectName: "soundCheckInput"
                home: false
                label: qsTr("Mic 1 input")
                accent: Theme.micAccent
                accessor: VQParameterAccessor { deviceID: CurrentDevice.deviceID; paramID: VQParamID.MIC1_INPUT_SELECT }
            }
            Toggle {
                objectName: "soundCheckPhantom"
                home: false
                width: 80
                caption: "+48V"
                label: qsTr("Mic 1 phantom power")
                litColor: Theme.phantom
                accessor: VQParameterAccessor { deviceID: CurrentDevice.deviceID; paramID: VQParamID.MIC1_P48V }
            }
        }
        LabelledKnob {
            Layout.alignment: Qt.AlignTop
            knobName: "soundCheckLevel"
            knob.home: false
            legend: qsTr("LEVEL")
            label: qsTr("Mic 1 level")
            accent: Theme.micAccent
            accessor: VQParameterAccessor { deviceID: CurrentDevice.deviceID; paramID: VQParamID.MIC1_LEVEL }
        }
        LevelMeter {
            objectName: "soundCheckMeter"
            Layout.preferredWidth: 10
            Layout.preferredHeight: 84
            accessor: VQMeterDataAccessor { deviceID: CurrentDevice.deviceID; meterID: VQMeterID.Input_Ch1 }
        }
        Item { Layout.fillWidth: true }
    }

    MediaDevices {
        id: devices
    }
    AudioRecorder {
        id: recorder
        outputLocation: QuickApplication.cacheFile("sound-check.wav")
        audioFormat.sampleRate: 44100
        audioFormat.channelCount: 1
        // The tools see AudioFormat as a value type only, not as the enum holder it is at run time.
        // qmllint disable unqualified
        audioFormat.sampleFormat: AudioFormat.Int16
        // qmllint enable unqualified
    }
    // The recorder's duration has no change signal: it is read every 20 ms while recording.
    Timer {
        interval: 20
        repeat: true
        running: check.recording
        onTriggered: {
            // qint64, which the tools of Qt 6.4 do not describe.
            // qmllint disable type
            check.recordedMs = recorder.duration;
            // qmllint enable type
            if (check.recordedMs >= check.length) {
                recorder.stop();
                check.recorded = true;
            }
        }
    }
    // Made at the first playback. A sound effect plays the recorded WAV on the audio output
    // itself, with no media back end to load.
    property SoundEffect player: null
    readonly property bool playing: player !== null && player.playing
    Component {
        id: playerComponent
        SoundEffect {}
    }

    ThemedText {
        objectName: "soundCheckState"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.pixelSize: Theme.titleSize
        color: check.hasInput ? Theme.text : Theme.offline
        text: {
            if (!check.hasInput)
                return qsTr("No audio input was found, so the sound check cannot record. Connect a microphone or the KZ16 and come back here, or skip this step.");
            if (check.recording)
                return qsTr("Recording... speak now.");
            if (check.playing)
                return qsTr("Playing back your recording.");
            return check.recorded ? qsTr("Listen to your recording, or record again.")
                                  : qsTr("Press Record and speak for five seconds.");
        }
    }

    // How far the recording has come.
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 10
        visible: check.hasInput
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.wellEdge
        Rectangle {
            x: 2
            y: 2
            height: parent.height - 4
            width: Math.max(0, (parent.width - 4) * Math.min(1, check.recordedMs / check.length))
            radius: 2
            color: check.recording ? Theme.mute : Theme.online
        }
    }

    RowLayout {
        visible: check.hasInput
        spacing: Theme.spacing
        DialogButton {
            objectName: "soundCheckRecord"
            text: check.recording ? qsTr("Stop") : qsTr("Record")
            onClicked: {
                if (check.recording) {
                    recorder.stop();
                    check.recorded = true;
                    return;
                }
                if (check.player)
                    check.player.stop();
                check.recordedMs = 0;
                check.recorded = false;
                recorder.record();
            }
        }
        DialogButton {
            objectName: "soundCheckPlay"
            enabled: check.recorded && !check.recording
            text: check.playing ? qsTr("Stop") : qsTr("Play")
            onClicked: {
                if (check.playing) {
                    check.player.stop();
                    return;
                }
                if (!check.player)
                    check.player = playerComponent.createObject(check) as SoundEffect;
                // The same file again: the effect reads it anew.
                check.player.source = "";
                check.player.source = recorder.outputLocation;
                check.player.play();
            }
        }
    }
}
