#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

#include <string>

namespace FILECACHE {

// "#FILE INFO". Part 1 (88 bytes): application name (64), u32 0, date "yyyyMMdd" (8), time
// "hhmmss" (8, zero-padded), flag byte (bit 1, bit 0), 3 reserved. Part 2: the comment as a
// counted text.
class MBDFFileInfoBlock : public MBDFAbstractBlock {
public:
    static constexpr const char* kTag = "#FILE INFO";
    static constexpr const char* kApplicationName = "Quorin KZ16 Controller";

    // Failure (nothing changed) for a date or time over 8 characters; else the OR of the
    // field results.
    Tavo::Status setInfo(const std::string& date, const std::string& time,
                         const std::string& comment, bool flagBit1, bool flagBit0);
    Tavo::Status setComment(const std::string& comment);

    std::string date() const;
    std::string time() const;
    bool flagBit1() const;
    bool flagBit0() const;
    std::string comment() const;

    bool isValid() const override;
    std::uint32_t tagLength() const override { return 12; }
};

} // namespace FILECACHE
