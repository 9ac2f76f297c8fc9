/*
 * Provides a single shared block whose loads, sets, clears and file reads and writes all do
 * nothing and report Ok.
 */
#include "FILECACHE/MBDFNullBlock.h"

#include "FILECACHE/MBDFStatus.h"

namespace FILECACHE {

MBDFNullBlock& MBDFNullBlock::instance() {
    static MBDFNullBlock* const block = new MBDFNullBlock; // never freed
    return *block;
}

Tavo::Status MBDFNullBlock::readFromMemory(const std::uint8_t*, std::uint32_t,
                                           std::uint32_t& consumed) {
    // Reports zero bytes consumed, so a caller reading from memory does not advance past anything.
    consumed = 0;
    return MBDFStatus::Ok;
}

Tavo::Status MBDFNullBlock::copyFrom(const MBDFAbstractBlock&, bool) {
    return MBDFStatus::Ok;
}

Tavo::Status MBDFNullBlock::setPart1(const void*, std::uint32_t) {
    return MBDFStatus::Ok;
}

Tavo::Status MBDFNullBlock::setPart2(const void*, std::uint32_t) {
    return MBDFStatus::Ok;
}

Tavo::Status MBDFNullBlock::clear() {
    return MBDFStatus::Ok;
}

Tavo::Status MBDFNullBlock::releasePart2() {
    return MBDFStatus::Ok;
}

Tavo::Status MBDFNullBlock::readFromFile(FileAccessor&, bool) {
    return MBDFStatus::Ok;
}

Tavo::Status MBDFNullBlock::writeToFile(FileAccessor&) {
    return MBDFStatus::Ok;
}

} // namespace FILECACHE
