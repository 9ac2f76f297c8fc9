#pragma once

namespace QuickGadget {

// Registers the creatable types WaveformGeometry, WaveformPainted and Ruler, in this order, in
// the QML module "QuickGadget" 1.0. Called once on the GUI thread, before a QML engine loads
// anything.
void registerTypes();

} // namespace QuickGadget
