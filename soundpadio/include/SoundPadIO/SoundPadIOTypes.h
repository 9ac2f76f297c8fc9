#pragma once

namespace SoundPadIO {

// Registers the module "SoundPadIO" 1.0: the creatable type SoundData, then the singleton
// Utils (a new Utils without parent made on first use, owned by its engine). Call once, on
// the GUI thread, before any QML loads. The application's SoundDataList is registered by the
// application itself, as PadSoundDataList of com.quorin.kz16.
void registerTypes();

} // namespace SoundPadIO
