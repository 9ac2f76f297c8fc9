#include "QuickToolkit/QuickToolkitTypes.h"

// Made by qt_add_qml_module from the QML declarations in the types' headers: registers them in
// "QuickToolkit" 1.0.
void qml_register_types_QuickToolkit();

namespace QuickToolkit {

void registerTypes() {
    qml_register_types_QuickToolkit();
}

} // namespace QuickToolkit
