#include "QuickGadget/QuickGadgetTypes.h"

// Made by qt_add_qml_module from the QML declarations in the items' headers: registers them in
// "QuickGadget" 1.0.
void qml_register_types_QuickGadget();

namespace QuickGadget {

void registerTypes() {
    qml_register_types_QuickGadget();
}

} // namespace QuickGadget
