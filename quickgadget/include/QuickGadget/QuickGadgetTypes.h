#pragma once

namespace QuickGadget {

// Registers the creatable types WaveformGeometry, WaveformPainted and Ruler in the QML module
// "QuickGadget" 1.0. The module's components come with linking it, on the engine's default
// import path: ThumbnailWaveform and TimeRuler, and the shapes Triangle, TrimHandle and
// PlayHead. ThumbnailWaveform also needs the modules AudioKit and QuickToolkit. Called once on
// the GUI thread, before a QML engine loads anything.
void registerTypes();

} // namespace QuickGadget
