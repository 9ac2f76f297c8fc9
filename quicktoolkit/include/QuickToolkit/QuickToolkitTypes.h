#pragma once

namespace QuickToolkit {

// Initialises the module's resources (qrc:/QuickToolkit: promisify.js, timeout.js) and
// registers the QML module "QuickToolkit" 1.0. Called once on the GUI thread, before a QML
// engine loads anything; each engine gets singletons of its own, which it owns.
void registerTypes();

} // namespace QuickToolkit
