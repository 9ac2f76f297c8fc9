#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

namespace FILECACHE {

// "#END" zero-padded over the whole identifier area, no parts.
class MBDFEndBlock : public MBDFAbstractBlock {
public:
    static constexpr const char* kTag = "#END";

    Tavo::Status setup();

    bool isValid() const override;
    std::uint32_t tagLength() const override { return kIdentifierSize; }
};

} // namespace FILECACHE
