#pragma once

#include "Tavo/Communication/AbstractMessage.h"

#include <cstdint>

namespace KZ16 {

// Base of every KZ16 message; adds nothing to AbstractMessage. Each derived class names its
// kind in a static Kind and sets it on construction: host requests use 0 to 20, device
// messages 0x1000 and up, and KZ16WriteParamMessage (1) and KZ16SampleDataMessage (6) travel
// both ways under their host kinds. Receivers test kind() and then downcast to the class of
// that kind. Fields are public: senders fill them before posting. A message owns its buffers.
class KZ16Message : public Tavo::Communication::AbstractMessage {
protected:
    explicit KZ16Message(std::int32_t kind)
        : AbstractMessage(kind) {}
};

} // namespace KZ16
