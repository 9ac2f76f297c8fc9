// The legacy update path's reply decoders fed arbitrary bytes as one whole message: the short
// replies (when the message is shaped as one) and the long ones.
#include "BulkDump_FirmUpdate.h"
#include "ParameterChange_FirmUpdate.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> message(data, size);
    if (ParameterChange_FirmUpdate::isShortReply(message)) {
        std::vector<std::pair<std::string, std::string>> versions;
        const auto reply = ParameterChange_FirmUpdate::decode(message, versions);
        if (reply && reply->modelName.size() > 16) {
            __builtin_trap(); // a model name has at most 16 characters
        }
    }
    (void)BulkDump_FirmUpdate::decode(message);
    return 0;
}
