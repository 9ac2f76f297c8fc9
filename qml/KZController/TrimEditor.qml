pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import QtMultimedia
import com.quorin.vqframework 1.0
import AudioKit 1.0
import QuickGadget 1.0
import QuickToolkit 1.0
import KZController.controls

// The trim editor: puts a sound on a pad. A sound comes from a file (WAV, FLAC or MP3, decoded
// to the pads' 48 kHz mono 16-bit format with a progress bar and Cancel), from a recording of
// up to 5 s, or from the pad itself; its waveform lies under a time ruler, with a start and an
// end handle (mouse or keys) that mark the part kept, a zoom, and Listen to hear that part.
// Apply trims the sound and sends it to the pad under edit authority, with the transfer's bar.
Rectangle {
    id: editor

    property string deviceID: CurrentDevice.deviceID
    // The pad edited, 0 to 5, and its entry of SoundPads.pads.
    readonly property int pad: Navigation.trimPad
    readonly property var padEntry: SoundPads.pads[pad]

    // The sound edited (an AudioClip the editor keeps), the view its peaks come from, and
    // where it came from.
    property var clip: null
    property var sampleView: null
    property string sourceName: ""
    // The name of the file being imported.
    property string importName: ""
    readonly property int frameCount: clip ? clip.frameCount : 0
    // The part kept, in frames: startFrame up to (not including) endFrame.
    property int startFrame: 0
    property int endFrame: 0
    readonly property int keptFrames: Math.max(0, endFrame - startFrame)
    // Horizontal zoom: the waveform is zoom times the width of its panel.
    property real zoom: 1
    readonly property real maxZoom: 64

    // What runs: "" (nothing), "importing" or "recording".
    property string activity: ""
    property real importProgress: 0
    // Milliseconds recorded so far, and the input's peak of the last 50 ms in dB.
    property real recordedMs: 0
    property real inputDecibel: -60

    // Files of this length or longer are refused before decoding (31 minutes).
    readonly property real longestFileMs: 1860000
    readonly property real longestRecordingMs: 5000
    // The longest sound a pad takes: 128 chunks of 7168 bytes of 16-bit mono.
    readonly property int longestPadFrames: 128 * 7168 / 2

    readonly property bool canApply: clip !== null && keptFrames > 0 && keptFrames <= longestPadFrames
                                     && activity === "" && PadSounds.editable
    readonly property bool busyPads: !PadSounds.editable && !PadSounds.applying

    // The error text a decoder gives when its decode was cancelled: no alert for that.
    readonly property string cancelledMessage: "operation cancelled"

    objectName: "trimEditor"
    color: Theme.window

    // Decodes the file at location (a local path or a file URL) into the editor: refused with the
    // invalid-format alert when it is not a sound the decoder reads, and with its own alert when
    // it lasts 31 minutes or longer, both before decoding. False when refused or busy.
    function importFile(location) {
        return decodeFile(location, "");
    }
    // importFile, with the name the sound is shown by ("": the file's own).
    function decodeFile(location, name) {
        if (activity !== "")
            return false;
        const text = String(location);
        const path = text.startsWith("file:") ? NewPath.fromUrl(location) : NewPath.fromPath(text);
        decoder.source = path.url;
        if (decoder.duration < 0) {
            showInvalidFormat(path.name);
            return false;
        }
        if (decoder.duration >= longestFileMs) {
            alert.tell(qsTr("This file is too long"),
                       qsTr("%1 lasts 31 minutes or longer. Choose a shorter file: a pad holds a few seconds.")
                       .arg(path.name));
            return false;
        }
        importName = name !== "" ? name : path.name;
        importProgress = 0;
        activity = "importing";
        decoder.start();
        return true;
    }

    // Ends the import at once: a result the decoder still delivers is dropped.
    function cancelImport() {
        if (activity !== "importing")
            return;
        activity = "";
        decoder.stop();
    }

    function showInvalidFormat(name) {
        alert.tell(qsTr("This file cannot be used"),
                   qsTr("%1 is not a WAV, FLAC or MP3 sound that the editor can read, or it is damaged.").arg(name));
    }

    // Makes newClip the sound edited, all of it kept as far as a pad holds it.
    function load(newClip, name) {
        stopListening();
        PadSounds.dismiss();
        clip = newClip;
        sourceName = name;
        sampleView = clip ? NewSampleView.fromClip(clip) : null;
        startFrame = 0;
        endFrame = Math.min(frameCount, longestPadFrames);
        zoom = 1;
        waveform.setSamples([]);
        peaks.update();
    }

    // The pad's own sound, or nothing when it has none.
    function loadPad() {
        load(padSound.clip, qsTr("Sound of pad %1").arg(pad + 1));
    }

    function setStart(frame) {
        startFrame = Math.max(0, Math.min(Math.round(frame), endFrame - 1));
    }
    function setEnd(frame) {
        endFrame = Math.min(frameCount, Math.max(Math.round(frame), startFrame + 1));
    }
    function setZoom(value) {
        const centre = (view.contentX + view.width / 2) / Math.max(1, view.contentWidth);
        zoom = Math.max(1, Math.min(maxZoom, value));
        view.contentX = Math.max(0, Math.min(view.contentWidth - view.width,
                                             centre * view.contentWidth - view.width / 2));
    }

    // The kept part as a new clip (the editor keeps it while it is used).
    function trimmed() {
        return Trimmer.trim(clip, startFrame, keptFrames);
    }

    // Plays the part kept from a WAV file in the cache folder; again stops it. Without an audio
    // output the user is told so.
    function listen() {
        if (listening) {
            stopListening();
            return;
        }
        if (mediaDevices.audioOutputs.length === 0) {
            alert.tell(qsTr("No audio output"),
                       qsTr("Nothing can be played: this computer has no working audio output. Connect speakers or headphones or choose an output in the system's sound settings, then try again."));
            return;
        }
        const part = trimmed();
        const target = NewPath.cacheFolder() + "/trim-preview.wav";
        if (!part || !WaveWriter.writeFile(target, part)) {
            alert.tell(qsTr("The sound cannot be played"),
                       qsTr("The part kept could not be written to this computer's cache folder."));
            return;
        }
        if (player === null)
            player = playerComponent.createObject(editor);
        player.source = "";
        player.source = target;
        player.play();
        listenedFrom = startFrame;
        listenStart = Date.now();
        listenClock.start();
    }
    function stopListening() {
        if (player !== null)
            player.stop();
        listenClock.stop();
        listening = false;
    }
    // The player of Listen, made when first needed.
    property SoundEffect player: null
    // While the part kept plays: where it started and when.
    property bool listening: false
    property int listenedFrom: 0
    property real listenStart: 0
    property real listenedMs: 0

    function apply() {
        if (!canApply)
            return;
        stopListening();
        const part = trimmed();
        applied = part;
        PadSounds.applySound(pad, part, function (error) {
            if (error !== null) {
                alert.tell(qsTr("The sound was not put on the pad"), error);
                return;
            }
            editor.load(editor.applied, qsTr("Sound of pad %1").arg(editor.pad + 1));
        });
    }
    // The clip being applied, kept until it is the sound edited.
    property var applied: null

    function record() {
        if (activity !== "")
            return;
        stopListening();
        recorder.outputLocation = NewPath.cacheFolder() + "/recording.wav";
        recorder.record();
        if (recorder.recorderState !== AudioRecorder.RecordingState) {
            showNoInput();
            return;
        }
        recordedMs = 0;
        recordClock.ticks = 0;
        activity = "recording";
        recordClock.start();
    }
    function stopRecording() {
        if (activity !== "recording")
            return;
        recordClock.stop();
        recorder.stop();
        activity = "";
        if (recordedMs <= 0) {
            showNoInput();
            return;
        }
        decodeFile(recorder.outputLocation, qsTr("Recording"));
    }
    function showNoInput() {
        alert.tell(qsTr("No audio input"),
                   qsTr("Nothing can be recorded: this computer has no working audio input. Connect a microphone or choose an input in the system's sound settings, then try again."));
    }

    // m:ss.mmm of a time in microseconds.
    function timeText(microseconds) {
        const ms = Math.max(0, Math.round(microseconds / 1000));
        const minutes = Math.floor(ms / 60000);
        const seconds = (ms % 60000) / 1000;
        return minutes + ":" + (seconds < 10 ? "0" : "") + seconds.toFixed(3);
    }
    function frameTime(frame) {
        return clip ? clip.durationForFrames(frame) : 0;
    }

    PadSound {
        id: padSound
        pad: editor.pad
        deviceID: editor.deviceID
    }
    // The pad's colour, which the editor wears.
    readonly property color padColour: padColourReading.available ? Theme.swatch(padColourReading.text)
                                                                  : Theme.padAccent
    readonly property ParameterReading padColourReading: ParameterReading {
        accessor: VQParameterAccessor { deviceID: editor.deviceID; paramID: editor.padEntry.colour }
    }

    onPadChanged: loadPad()
    onVisibleChanged: {
        if (!visible)
            stopListening();
    }
    Component.onCompleted: loadPad()

    AudioDecoder {
        id: decoder
        desiredFormat.sampleRate: 48000
        desiredFormat.channelCount: 1
        // qmllint disable unqualified
        desiredFormat.sampleFormat: AudioFormat.Int16 // the value type's enum, which the tools do not see
        // qmllint enable unqualified
        onProgressChanged: function (progress) { editor.importProgress = progress; }
        onFinished: function (decoded) {
            if (editor.activity !== "importing")
                return; // cancelled
            editor.activity = "";
            editor.load(decoded, editor.importName);
        }
        onError: function (message) {
            if (editor.activity !== "importing")
                return; // cancelled
            editor.activity = "";
            if (message !== editor.cancelledMessage)
                editor.showInvalidFormat(editor.importName);
        }
    }

    AudioRecorder {
        id: recorder
        audioFormat.sampleRate: 48000
        audioFormat.channelCount: 1
        // qmllint disable unqualified
        audioFormat.sampleFormat: AudioFormat.Int16
        // qmllint enable unqualified
    }
    // The recorder has no change signal for its duration: polled while it records, stopped
    // at 5 s, and given up when an input delivers nothing.
    Timer {
        id: recordClock
        property int ticks: 0
        interval: 20
        repeat: true
        onTriggered: {
            ticks++;
            // qmllint disable type
            editor.recordedMs = recorder.duration;
            editor.inputDecibel = recorder.level > 0.001 ? 20 * Math.log10(recorder.level) : -60;
            // qmllint enable type
            if (editor.recordedMs >= editor.longestRecordingMs || (ticks >= 75 && editor.recordedMs <= 0))
                editor.stopRecording();
        }
    }
    Component {
        id: playerComponent
        SoundEffect {}
    }
    MediaDevices {
        id: mediaDevices
    }
    // The play head: the effect reports no position, so it follows the clock from the start.
    Timer {
        id: listenClock
        interval: 30
        repeat: true
        onTriggered: {
            const effect = editor.player;
            editor.listenedMs = Date.now() - editor.listenStart;
            editor.listening = effect !== null && (effect.playing || editor.listenedMs < 200)
                               && editor.listenedMs * 1000 < editor.frameTime(editor.keptFrames);
            if (!editor.listening)
                stop();
        }
        onRunningChanged: editor.listening = running
    }

    // The peaks of the part of the sound in view, one a pixel, on a pool thread: asked for again
    // whenever the view scrolls, zooms or resizes, and a result for a view changed meanwhile is
    // dropped.
    QtObject {
        id: peaks
        property int generation: 0
        function extract() {
            const token = ++generation;
            const sampleView = editor.sampleView;
            const pixels = Math.floor(waveform.width);
            if (!sampleView || editor.frameCount <= 0 || pixels <= 0) {
                waveform.setSamples([]);
                return;
            }
            const channels = editor.clip.channelCount;
            const first = Math.max(0, Math.floor(view.frameAt(view.contentX)));
            const last = Math.min(editor.frameCount, Math.ceil(view.frameAt(view.contentX + view.width)));
            QuickConcurrent.run(PeakExtractor,
                                "extractFromSampleView(AudioKit::SampleView*,int,int,int,int)",
                                [sampleView, first * channels, (last - first) * channels, channels, pixels],
                                function (error, result) {
                                    if (token !== peaks.generation)
                                        return;
                                    if (error !== null || !result) {
                                        alert.tell(qsTr("The waveform cannot be drawn"), error);
                                        return;
                                    }
                                    waveform.setSamples(result.unpack());
                                });
        }
        function update() {
            extractLater.restart();
        }
    }

    // Collects the changes of one frame (a zoom moves both the width and the position).
    Timer {
        id: extractLater
        interval: 0
        onTriggered: peaks.extract()
    }

    FileDialog {
        id: fileDialog
        title: qsTr("Import a sound")
        nameFilters: [qsTr("Sound files (*.wav *.flac *.mp3)"), qsTr("WAV files (*.wav)"),
            qsTr("FLAC files (*.flac)"), qsTr("MP3 files (*.mp3)")]
        onAccepted: editor.importFile(selectedFile)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        // The title, the pad the sound goes to, and the sound's own name.
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            ThemedText {
                text: qsTr("Trim editor")
                font.pixelSize: Theme.headingSize
                font.bold: true
            }
            Legend {
                Layout.leftMargin: 12
                text: qsTr("PAD")
            }
            Row {
                spacing: 3
                Repeater {
                    model: SoundPads.pads
                    delegate: PushButton {
                        id: padButton
                        required property var modelData
                        required property int index
                        objectName: "trimPad" + modelData.number
                        text: String(modelData.number)
                        minimumWidth: 30
                        checkable: true
                        checked: editor.pad === index
                        accent: buttonColour.available ? Theme.swatch(buttonColour.text) : Theme.padAccent
                        Accessible.name: qsTr("Edit pad %1").arg(modelData.number)
                        onClicked: Navigation.editPad(index)
                        ParameterReading {
                            id: buttonColour
                            accessor: VQParameterAccessor { deviceID: editor.deviceID; paramID: padButton.modelData.colour }
                        }
                    }
                }
            }
            ThemedText {
                objectName: "padName"
                Layout.preferredWidth: 180
                elide: Text.ElideRight
                text: padName.available ? padName.text : ""
                color: Theme.textDim
                ParameterReading {
                    id: padName
                    accessor: VQParameterAccessor { deviceID: editor.deviceID; paramID: editor.padEntry.name }
                }
            }
            Item { Layout.fillWidth: true }
            ThemedText {
                objectName: "sourceName"
                Layout.maximumWidth: 360
                elide: Text.ElideMiddle
                color: Theme.textDim
                text: editor.clip ? editor.sourceName : ""
            }
        }

        // The tools.
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            PushButton {
                objectName: "importButton"
                text: qsTr("Import file…")
                enabled: editor.activity === ""
                onClicked: fileDialog.open()
            }
            PushButton {
                objectName: "recordButton"
                text: editor.activity === "recording" ? qsTr("Stop recording") : qsTr("Record 5 s")
                checked: editor.activity === "recording"
                accent: Theme.mute
                enabled: editor.activity === "" || editor.activity === "recording"
                onClicked: editor.activity === "recording" ? editor.stopRecording() : editor.record()
            }
            PushButton {
                objectName: "listenButton"
                text: editor.listening ? qsTr("Stop") : qsTr("Listen")
                enabled: editor.clip !== null && editor.keptFrames > 0 && editor.activity === ""
                onClicked: editor.listen()
            }
            Item { Layout.preferredWidth: 16 }
            Legend { text: qsTr("ZOOM") }
            PushButton {
                objectName: "zoomOut"
                text: "\u2212"
                minimumWidth: 30
                enabled: editor.zoom > 1
                Accessible.name: qsTr("Zoom out")
                onClicked: editor.setZoom(editor.zoom / 2)
            }
            ThemedText {
                objectName: "zoomText"
                Layout.preferredWidth: 36
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("×%1").arg(editor.zoom)
            }
            PushButton {
                objectName: "zoomIn"
                text: "+"
                minimumWidth: 30
                enabled: editor.clip !== null && editor.zoom < editor.maxZoom
                Accessible.name: qsTr("Zoom in")
                onClicked: editor.setZoom(editor.zoom * 2)
            }
            Item { Layout.fillWidth: true }
            ThemedText {
                objectName: "applyNote"
                Layout.maximumWidth: 420
                elide: Text.ElideRight
                color: Theme.refused
                visible: text !== ""
                text: {
                    if (editor.busyPads)
                        return qsTr("The pads are busy: a transfer runs or the unit is using them.");
                    if (editor.clip !== null && editor.keptFrames > editor.longestPadFrames)
                        return qsTr("A pad holds at most %1 s: move the handles closer.")
                            .arg((editor.longestPadFrames / 48000).toFixed(1));
                    return "";
                }
            }
            PushButton {
                objectName: "applyButton"
                text: qsTr("Apply to pad %1").arg(editor.pad + 1)
                highlighted: enabled
                enabled: editor.canApply
                onClicked: editor.apply()
            }
        }

        // The import under way.
        RowLayout {
            objectName: "importProgress"
            Layout.fillWidth: true
            visible: editor.activity === "importing" || editor.activity === "recording"
            spacing: 10
            ThemedText {
                text: editor.activity === "recording"
                      ? qsTr("Recording… %1 s").arg((editor.recordedMs / 1000).toFixed(1))
                      : qsTr("Importing %1…").arg(editor.importName)
                Layout.maximumWidth: 420
                elide: Text.ElideMiddle
            }
            TransferBar {
                objectName: "importBar"
                Layout.fillWidth: true
                value: editor.activity === "recording" ? editor.recordedMs / editor.longestRecordingMs
                                                       : editor.importProgress
                label: editor.activity === "recording" ? qsTr("Recording") : qsTr("Import")
                accent: editor.activity === "recording" ? Theme.mute : Theme.select
            }
            // The input's level while recording, from -60 dB to full scale.
            Rectangle {
                id: inputMeter
                objectName: "inputLevel"
                readonly property real fill: Math.max(0, Math.min(1, (editor.inputDecibel + 60) / 60))
                visible: editor.activity === "recording"
                Layout.preferredWidth: 160
                Layout.preferredHeight: 10
                color: Theme.meterOff
                Accessible.role: Accessible.Indicator
                Accessible.name: qsTr("Input level")
                Rectangle {
                    width: parent.width * inputMeter.fill
                    height: parent.height
                    color: editor.inputDecibel >= Theme.meterHighDecibel ? Theme.meterHigh
                         : editor.inputDecibel >= Theme.meterMidDecibel ? Theme.meterMid : Theme.meterLow
                }
            }
            PushButton {
                objectName: "cancelImport"
                visible: editor.activity === "importing"
                text: qsTr("Cancel")
                onClicked: editor.cancelImport()
            }
        }

        // The waveform under its time ruler, with the handles.
        Panel {
            id: wavePanel
            Layout.fillWidth: true
            Layout.fillHeight: true
            objectName: "wavePanel"
            title: qsTr("PAD %1").arg(editor.pad + 1)
            accent: editor.padColour

            Flickable {
                id: view
                objectName: "waveView"
                anchors.fill: parent
                anchors.topMargin: wavePanel.headerHeight + 4
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 10
                contentWidth: width * editor.zoom
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                clip: true

                readonly property real framesPerPixel: editor.frameCount / Math.max(1, contentWidth)
                function xOf(frame) { return frame / Math.max(1, editor.frameCount) * contentWidth; }
                function frameAt(x) { return x * framesPerPixel; }

                WheelHandler {
                    acceptedModifiers: Qt.ControlModifier
                    onWheel: function (event) {
                        editor.setZoom(event.angleDelta.y > 0 ? editor.zoom * 2 : editor.zoom / 2);
                    }
                }
                WheelHandler {
                    acceptedModifiers: Qt.NoModifier
                    onWheel: function (event) {
                        const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y;
                        view.contentX = Math.max(0, Math.min(view.contentWidth - view.width, view.contentX - delta));
                    }
                }

                TimeRuler {
                    id: ruler
                    objectName: "ruler"
                    width: view.contentWidth
                    height: 28
                    primaryColor: Theme.textDim
                    secondaryColor: Theme.textFaint
                    labelColor: Theme.textDim
                    labelFont: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.legendSize })
                    timePerPixel: editor.frameCount > 0 ? editor.clip.duration / Math.max(1, view.contentWidth) : 0
                    minimumMarkSpacing: 16
                    majorMarkSteps: 5
                }

                Rectangle {
                    id: well
                    y: ruler.height
                    width: view.contentWidth
                    height: view.height - ruler.height
                    color: Theme.well
                    border.color: Theme.wellEdge

                    // Drawn by a painter, which every renderer has, over the part in view only.
                    WaveformPainted {
                        id: waveform
                        objectName: "waveform"
                        x: view.contentX
                        y: 6
                        width: view.width
                        height: parent.height - 12
                        waveColor: editor.padColour
                        barWidth: 1
                        barStep: sampleCount > 0 ? width / sampleCount : 1
                        onWidthChanged: peaks.update()
                    }
                    Connections {
                        target: view
                        function onContentXChanged() { peaks.update(); }
                        function onContentWidthChanged() { peaks.update(); }
                    }

                    // The parts left out, dimmed.
                    Rectangle {
                        visible: editor.clip !== null
                        width: view.xOf(editor.startFrame)
                        height: parent.height
                        color: Theme.scrim
                    }
                    Rectangle {
                        visible: editor.clip !== null
                        x: view.xOf(editor.endFrame)
                        width: Math.max(0, parent.width - x)
                        height: parent.height
                        color: Theme.scrim
                    }
                    // Where the sound being heard is.
                    PlayHead {
                        objectName: "playHead"
                        visible: editor.listening
                        x: editor.clip ? view.xOf(editor.listenedFrom + editor.clip.framesForDuration(editor.listenedMs * 1000)) : 0
                        height: parent.height
                        color: Theme.text
                    }

                    ThemedText {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, view.width) - 40
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: editor.clip === null && editor.activity === ""
                        color: Theme.textDim
                        font.pixelSize: Theme.titleSize
                        text: qsTr("Pad %1 has no sound yet. Import a WAV, FLAC or MP3 file, or record up to 5 seconds.")
                              .arg(editor.pad + 1)
                    }

                    // The start and the end handle: a line with a grip at the top. Drag one, or
                    // focus it and step with the arrows (10 ms), Page Up/Down (100 ms) and
                    // Home/End; + and - zoom.
                    Repeater {
                        id: handles
                        model: 2
                        delegate: Item {
                            id: handle
                            required property int index
                            readonly property bool isEnd: index === 1
                            readonly property int frame: isEnd ? editor.endFrame : editor.startFrame
                            readonly property int fineStep: editor.clip
                                ? Math.max(1, editor.clip.framesForDuration(10000)) : 1

                            function moveTo(target) {
                                if (isEnd)
                                    editor.setEnd(target);
                                else
                                    editor.setStart(target);
                            }

                            objectName: isEnd ? "endHandle" : "startHandle"
                            x: view.xOf(frame)
                            width: 1
                            height: well.height
                            visible: editor.clip !== null
                            activeFocusOnTab: visible
                            Accessible.role: Accessible.Slider
                            Accessible.name: isEnd ? qsTr("End of the sound kept") : qsTr("Start of the sound kept")
                            Accessible.description: editor.timeText(editor.frameTime(frame))

                            Keys.onPressed: function (event) {
                                switch (event.key) {
                                case Qt.Key_Left:
                                case Qt.Key_Down:
                                    moveTo(frame - fineStep);
                                    break;
                                case Qt.Key_Right:
                                case Qt.Key_Up:
                                    moveTo(frame + fineStep);
                                    break;
                                case Qt.Key_PageDown:
                                    moveTo(frame - 10 * fineStep);
                                    break;
                                case Qt.Key_PageUp:
                                    moveTo(frame + 10 * fineStep);
                                    break;
                                case Qt.Key_Home:
                                    moveTo(0);
                                    break;
                                case Qt.Key_End:
                                    moveTo(editor.frameCount);
                                    break;
                                case Qt.Key_Plus:
                                case Qt.Key_Equal:
                                    editor.setZoom(editor.zoom * 2);
                                    break;
                                case Qt.Key_Minus:
                                    editor.setZoom(editor.zoom / 2);
                                    break;
                                default:
                                    return;
                                }
                                event.accepted = true;
                            }

                            TrimHandle {
                                isEnd: handle.isEnd
                                height: handle.height
                                gripSize: 14
                                color: handle.activeFocus ? Theme.focus : Theme.micAccent
                                gripOutline: handle.activeFocus ? Theme.text : "transparent"
                            }
                            MouseArea {
                                x: handle.isEnd ? -14 : -6
                                width: 20
                                height: handle.height
                                cursorShape: Qt.SizeHorCursor
                                preventStealing: true
                                onPressed: handle.forceActiveFocus()
                                onPositionChanged: function (mouse) {
                                    if (pressed)
                                        handle.moveTo(view.frameAt(mapToItem(well, mouse.x, 0).x));
                                }
                            }
                        }
                    }
                }
            }
            ConsoleScrollBar {
                flickable: view
            }
        }

        // The times of the part kept, and the transfer to the unit.
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Legend { text: qsTr("START") }
            ThemedText {
                objectName: "startTime"
                text: editor.timeText(editor.frameTime(editor.startFrame))
            }
            Legend { text: qsTr("END") }
            ThemedText {
                objectName: "endTime"
                text: editor.timeText(editor.frameTime(editor.endFrame))
            }
            Legend { text: qsTr("LENGTH") }
            ThemedText {
                objectName: "lengthTime"
                text: editor.timeText(editor.frameTime(editor.keptFrames))
            }
            Item { Layout.fillWidth: true }
            ThemedText {
                objectName: "sendStatus"
                visible: sendBar.visible
                text: PadSounds.phase === "sent"
                      ? (CurrentDevice.virtualDevice ? qsTr("Saved. The unit takes it when it connects.")
                                                     : qsTr("Sent to pad %1.").arg(PadSounds.applyingPad + 1))
                      : PadSounds.phase === "authority" ? qsTr("Asking the unit for its pads…")
                                                        : qsTr("Sending to pad %1…").arg(PadSounds.applyingPad + 1)
            }
            TransferBar {
                id: sendBar
                objectName: "sendBar"
                visible: PadSounds.phase !== ""
                Layout.preferredWidth: 220
                value: PadSounds.sendProgress
                label: qsTr("Transfer to the unit")
            }
            ThemedText {
                objectName: "sendPercent"
                visible: sendBar.visible
                Layout.preferredWidth: 40
                text: qsTr("%1 %").arg(Math.round(PadSounds.sendProgress * 100))
            }
        }
    }

    AskDialog {
        id: alert
        objectName: "soundAlert"
    }

    // A bar of value (0 to 1).
    component TransferBar: Rectangle {
        id: bar
        property real value: 0
        property string label: ""
        property color accent: Theme.select
        implicitHeight: 10
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.wellEdge
        Accessible.role: Accessible.ProgressBar
        Accessible.name: label
        Rectangle {
            x: 1
            y: 1
            height: parent.height - 2
            width: Math.max(0, (parent.width - 2) * Math.min(1, bar.value))
            radius: Theme.radius
            color: bar.accent
        }
    }
}
