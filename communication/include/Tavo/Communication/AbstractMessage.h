#pragma once

#include <cstdint>

namespace Tavo::Communication {

// A message travelling through a session. The kind number is fixed by the derived class:
// host requests use 0 to 20, device messages 4096 and up.
class AbstractMessage {
public:
    virtual ~AbstractMessage() = default;

    std::int32_t kind() const { return m_kind; }

protected:
    explicit AbstractMessage(std::int32_t kind)
        : m_kind(kind) {}

private:
    std::int32_t m_kind;
};

} // namespace Tavo::Communication
