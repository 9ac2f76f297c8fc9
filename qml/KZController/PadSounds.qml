pragma Singleton
import QtQuick
import com.quorin.vqframework 1.0
import com.quorin.kz16 1.0
import SoundPadIO 1.0 as SoundPadIO
import KZController.controls

// The six pads' sounds as the screens change them: the revision of each pad's sound (bumped when
// the pad store reports a new file, so thumbnails and the trim editor read it again), the
// transfer to and from the unit, and the edit-authority flow that puts a new sound on a pad.
// Sound editing is open only while nothing moves: no transfer runs, no sound is being applied
// and a connected unit's pads are idle.
QtObject {
    id: sounds

    // The pad store (PadSoundDataList) and the sample synchroniser's API; either may be
    // missing where the program does not register it.
    readonly property var store: typeof PadSoundDataList === "undefined" ? null : PadSoundDataList
    readonly property var synchronizer: typeof AudioSampleSynchronizerAPI === "undefined"
                                        ? null : AudioSampleSynchronizerAPI

    // revisions[i]: changes whenever pad i's sound changes.
    property var revisions: [0, 0, 0, 0, 0, 0]
    // Progress is polled while a unit is connected (the status bar shows every transfer) or a
    // sound is being sent.
    readonly property bool watching: CurrentDevice.deviceID !== "" && !CurrentDevice.virtualDevice
    // The running transfer's share done, 0 to 1 (0 while none runs).
    property real transferProgress: 0
    readonly property bool transferring: transferProgress > 0

    // The unit's sound-pad state (low byte of SNDPD_STATE), -1 when unknown. The virtual
    // device has no unit whose pads could be busy.
    readonly property int unitState: stateReading.available && !CurrentDevice.virtualDevice
                                     ? stateReading.index & 0xFF : -1
    readonly property int stateIdle: 1
    readonly property int stateUploading: 4
    readonly property int stateEditing: 12

    // What the apply flow is doing: "" (nothing), "authority" (asking for edit authority),
    // "sending" (given back; the unit takes the new sound), "sent" (done).
    property string phase: ""
    // The pad the flow works on, 0 to 5, or -1.
    property int applyingPad: -1
    // The share of the sent sound the unit has taken, 0 to 1, while phase is "sending" or "sent".
    property real sendProgress: 0

    readonly property bool applying: phase === "authority" || phase === "sending"
    readonly property bool editable: !applying && !transferring
                                     && (unitState < 0 || unitState === stateIdle)

    // Why the last release was answered false although the authority went back: the pads whose
    // sound is too long for the unit, which were not sent; "" when there were none.
    function tooLongNotice() {
        const pads = synchronizer ? synchronizer.tooLongPads() : [];
        if (pads.length === 0)
            return "";
        const numbers = pads.map(pad => pad + 1).join(", ");
        return qsTr("Too long for the unit, so not sent: pad %1. The sound stays on this computer.").arg(numbers);
    }

    // The pad's sound as the store holds it (a SoundData the caller keeps), or null.
    function fetch(index) {
        return store ? store.fetch(index) : null;
    }

    // Puts clip on pad index: asks for edit authority, writes the pad's file, gives the authority
    // back (which starts the upload) and follows the transfer. done(error) is called once the
    // file is written and the authority given back (error null), or with the reason it was not.
    function applySound(index, clip, done) {
        if (!editable || !clip) {
            done(qsTr("The pads are busy. Try again when the unit is idle."));
            return;
        }
        applyingPad = index;
        sendProgress = 0;
        phase = "authority";
        let answered = false;
        const finish = function (error) {
            if (error !== null) {
                phase = "";
                applyingPad = -1;
            }
            done(error);
        };
        const afterRelease = function (released) {
            if (!released) {
                const tooLong = tooLongNotice();
                finish(tooLong !== "" ? tooLong
                                      : qsTr("The unit did not take the pads back. Try again when it is idle."));
                return;
            }
            if (CurrentDevice.virtualDevice || !synchronizer) {
                sendProgress = 1;
                phase = "sent";
            } else {
                startSending();
            }
            finish(null);
        };
        const granted = function () {
            const data = SoundPadIO.Utils.toSoundData(clip);
            const stored = store !== null && data !== null && store.apply(index, data);
            const release = function (released) {
                if (!stored) {
                    phase = "";
                    applyingPad = -1;
                    done(qsTr("The sound could not be saved on this computer."));
                    return;
                }
                afterRelease(released);
            };
            if (!synchronizer) {
                release(true);
                return;
            }
            let releaseAnswered = false;
            synchronizer.releaseEditAuthorityRequest(function (error, released) {
                if (releaseAnswered)
                    return;
                releaseAnswered = true;
                release(error === null && released === true);
            });
        };
        if (!synchronizer) {
            granted();
            return;
        }
        synchronizer.getEditAuthorityRequest(function (error, success) {
            if (answered)
                return;
            answered = true;
            if (error === null && success === true)
                granted();
            else
                finish(qsTr("The unit did not hand its pads over for editing. Try again when it is idle."));
        });
    }

    // While a sound just given back is sent: whether its transfer was seen, and for how many
    // polls the unit has been idle without one.
    property bool sendSeen: false
    property int sendIdlePolls: 0

    function startSending() {
        sendSeen = false;
        sendIdlePolls = 0;
        phase = "sending";
    }
    // The bar shows what the unit has taken and reaches the end when the transfer is over and
    // the unit idle again. An upload the synchroniser did not need (the unit holds that sound
    // already) ends once the unit has been idle for 3 s without one.
    function followSending() {
        if (phase !== "sending")
            return;
        if (transferProgress > 0 || unitState === stateUploading)
            sendSeen = true;
        sendProgress = Math.max(sendProgress, transferProgress);
        const idle = unitState < 0 || unitState === stateIdle;
        if (transferProgress > 0 || !idle) {
            sendIdlePolls = 0;
            return;
        }
        sendIdlePolls++;
        if (sendSeen || sendIdlePolls >= 60) {
            sendProgress = 1;
            phase = "sent";
        }
    }

    // Forgets a finished flow, so that its bar goes.
    function dismiss() {
        if (phase === "sent") {
            phase = "";
            applyingPad = -1;
            sendProgress = 0;
        }
    }

    readonly property ParameterReading stateReading: ParameterReading {
        accessor: VQParameterAccessor {
            deviceID: CurrentDevice.deviceID
            paramID: VQParamID.SNDPD_STATE
        }
    }

    readonly property Connections storeWatcher: Connections {
        target: sounds.store
        ignoreUnknownSignals: true
        function onListChanged(index) {
            const next = sounds.revisions.slice();
            next[index] = next[index] + 1;
            sounds.revisions = next;
        }
    }

    readonly property Timer poll: Timer {
        interval: 50
        repeat: true
        running: sounds.synchronizer !== null && (sounds.watching || sounds.phase === "sending")
        onTriggered: {
            sounds.transferProgress = sounds.synchronizer.progress();
            sounds.followSending();
        }
        onRunningChanged: {
            if (!running)
                sounds.transferProgress = 0;
        }
    }
}
