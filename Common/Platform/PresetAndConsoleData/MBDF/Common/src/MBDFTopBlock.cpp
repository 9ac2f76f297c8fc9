/*
 * Writes and reads the top block. The block name holds the file type. Part 1 is 36 bytes: a
 * 16-byte model name at offset 0, a 4-byte version at 16 and a UUID field at 20. setup clears the
 * block first and builds part 1 in a local array. The getters answer only when isValid sees the
 * tag and at least 36 bytes of part 1, and otherwise return an empty string, 0 or null.
 */
#include "FILECACHE/MBDFTopBlock.h"

#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include <array>

namespace FILECACHE {

namespace {
constexpr std::uint32_t Part1Size = 36;
constexpr std::uint32_t ModelOffset = 0;
constexpr std::uint32_t ModelSize = 16;
constexpr std::uint32_t VersionOffset = 16;
constexpr std::uint32_t UuidOffset = 20;
} // namespace

Tavo::Status MBDFTopBlock::setup(const char* fileType, const char* modelName, std::uint32_t version,
                                 const std::uint8_t* uuidBytes, std::uint32_t uuidLength) {
    clear();
    std::array<std::uint8_t, Part1Size> part1{};
    Tavo::Status result = setTag(kTag) | setName(fileType);
    result |= BinaryAccessor::writeString(part1.data() + ModelOffset, ModelSize, modelName);
    result |= BinaryAccessor::writeUInt(part1.data() + VersionOffset, 4, version, true);
    // The field is uuidLength() bytes long and is filled from the caller's uuidLength bytes. The
    // member is named with its class because the parameter of the same name hides it.
    result |= BinaryAccessor::copyPadded(part1.data() + UuidOffset, MBDFTopBlock::uuidLength(),
                                         uuidBytes, uuidLength);
    if (Tavo::succeeded(result))
        result |= setPart1(part1.data(), Part1Size);
    // part 1 is stored only when every earlier step succeeded. Any failure is reported as
    // NotStored, whatever its own code was.
    return Tavo::failed(result) ? MBDFStatus::NotStored : MBDFStatus::Ok;
}

std::string MBDFTopBlock::modelName() const {
    return isValid() ? BinaryAccessor::fieldText(part1Data() + ModelOffset, ModelSize)
                     : std::string();
}

std::uint32_t MBDFTopBlock::version() const {
    return isValid() ? BinaryAccessor::readUInt(part1Data() + VersionOffset, 4, true) : 0;
}

const std::uint8_t* MBDFTopBlock::uuid() const {
    return isValid() ? part1Data() + UuidOffset : nullptr;
}

bool MBDFTopBlock::isValid() const {
    return tag() == kTag && part1Size() >= Part1Size && part1Data();
}

} // namespace FILECACHE
