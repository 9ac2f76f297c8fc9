#pragma once

namespace QuickToolkit {

// Registers the QML module "QuickToolkit" 1.0: the singletons QuickConcurrent,
// NewPackedRealArray, NewPath and QuickApplication and the creatable types PackedRealArray,
// QuickProcess and QuickWindowProperties. Its resources (qrc:/QuickToolkit: promisify.js,
// timeout.js) come with linking it. Called once on the GUI thread, before a QML engine loads
// anything; each engine gets singletons of its own, which it owns.
void registerTypes();

} // namespace QuickToolkit
