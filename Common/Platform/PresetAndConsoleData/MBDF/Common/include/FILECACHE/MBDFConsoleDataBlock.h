#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

#include <string>

namespace FILECACHE {

// "#CONSOLEDATA", one scene. Part 1 (T + C + 60 bytes): u32 T, title, u32 C, comment, date
// "yyyyMMdd" (8), time "hhmmss" (6 and 2 zero bytes), uuid text without braces (36). Part 2:
// the chunk image of the "Scene" area.
class MBDFConsoleDataBlock : public MBDFAbstractBlock {
public:
    static constexpr const char* kTag = "#CONSOLEDATA";

    // Failure unless date, time and uuid text have exactly 8, 6 and 36 characters; then
    // NotStored when any step failed.
    Tavo::Status setConsoleData(const std::string& title, const std::string& comment,
                                const std::string& date, const std::string& time,
                                const std::string& uuidText, const std::uint8_t* sceneBytes,
                                std::uint32_t size);
    // Failure for a date or time over 8 characters or a uuid text over 36.
    Tavo::Status setHeader(const std::string& title, const std::string& comment,
                           const std::string& date, const std::string& time,
                           const std::string& uuidText);
    Tavo::Status setTitle(const std::string& title);
    Tavo::Status setComment(const std::string& comment);

    // Failure when there is no part 1 or its lengths do not add up to its size.
    Tavo::Status parseHeader(std::string& title, std::string& comment, std::string& date,
                             std::string& time, std::string& uuid) const;
    // Empty when the header does not parse.
    std::string title() const;
    std::string comment() const;
    std::string date() const;
    std::string time() const;
    std::string uuid() const;

    bool isValid() const override;
    std::uint32_t tagLength() const override { return 12; }

    // Lets the reader create console data blocks by their tag; once per process.
    static void registerFactory();
};

} // namespace FILECACHE
