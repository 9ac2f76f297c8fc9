#pragma once

namespace AudioKit {

// Registers the module "AudioKit" 1.0, in this order: the value type AudioFormat, the
// creatable types AudioDecoder and AudioRecorder, and the singletons NewSampleView,
// PeakExtractor, WaveLoader, WaveWriter and Trimmer, each a new object without parent made on
// first use and owned by its engine. Call once, on the GUI thread, before any QML loads.
void registerTypes();

} // namespace AudioKit
