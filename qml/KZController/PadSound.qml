import QtQuick
import com.quorin.vqframework 1.0
import SoundPadIO 1.0 as SoundPadIO
import KZController.controls

// A pad's sound as the screens show it: this computer's copy in the pad store, but none while a
// connected unit reports the pad empty (SoundpadStatus 0), as the unit's pads win once it is
// there. Read again when the store reports a new file for the pad or the unit's record of the
// pad changes.
QtObject {
    id: sound

    // The pad, 0 to 5.
    required property int pad
    property string deviceID: CurrentDevice.deviceID
    // The virtual device's pads are this computer's copies.
    property bool virtualDevice: CurrentDevice.virtualDevice

    readonly property bool unitEmpty: !virtualDevice && status.available && status.index === 0
    // The sound (an AudioClip of at least one frame, held here), or null.
    readonly property var clip: read(PadSounds.revisions[pad], unitEmpty)

    function read(revision, empty) {
        void revision;
        if (empty)
            return null;
        const data = PadSounds.fetch(pad);
        const padClip = data ? SoundPadIO.Utils.toClip(data) : null;
        return padClip && padClip.frameCount > 0 ? padClip : null;
    }

    readonly property ParameterReading status: ParameterReading {
        accessor: VQParameterAccessor {
            deviceID: sound.deviceID
            paramID: SoundPads.pads[sound.pad].status
        }
    }
}
