#pragma once

#include <QObject>

namespace SceneManagement {

// What a SceneList::scenesChanged reports. Registered for QML as the uncreatable
// "SceneListOperation" of module SceneManagement.
class SceneListOperation {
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

} // namespace SceneManagement
