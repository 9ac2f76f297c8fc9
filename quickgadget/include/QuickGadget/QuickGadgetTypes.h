#pragma once

namespace QuickGadget {

// Registers the creatable types WaveformGeometry, WaveformPainted and Ruler in the QML module
// "QuickGadget" 1.0. The resource folder qrc:/QuickGadget comes with linking the module:
// ThumbnailWaveform and TimeRuler, and the shapes Triangle, TrimHandle and PlayHead, which QML
// imports by path ("qrc:/QuickGadget"). ThumbnailWaveform also needs the modules AudioKit and
// QuickToolkit. Called once on the GUI thread, before a QML engine loads anything.
void registerTypes();

} // namespace QuickGadget
