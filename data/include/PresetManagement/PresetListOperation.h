#pragma once

#include <QObject>

namespace PresetManagement {

// What a PresetList::presetsChanged reports. Registered for QML as the uncreatable
// "PresetListOperation" of module PresetManagement.
class PresetListOperation {
    Q_GADGET

public:
    enum Operation : int {
        Add = 0,
        Remove = 1,
        Modify = 2,
        Refresh = 3,
    };
    Q_ENUM(Operation)
};

} // namespace PresetManagement
