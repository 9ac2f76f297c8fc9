/*
 * Allocates and frees payloads that carry an 8-byte header recording the allocating slot and the
 * 24-bit payload size. allocate always takes memory from slot 0 and returns a pointer just past
 * the header. release and payloadSize step back HeaderSize bytes, so they must only be given
 * pointers returned by allocate.
 */
#include "HeapBlock.h"

#include "VLIB/HeapManagerRegistry.h"

#include <cstring>

namespace VLIB::HeapBlock {

std::uint8_t* allocate(std::uint32_t payloadSize, const char* tag) {
    // This limit keeps the size within the three header bytes and stops HeaderSize + payloadSize
    // from wrapping.
    if (payloadSize > MaxPayloadSize)
        return nullptr;
    IHeapManager* manager = heapManager(0);
    if (!manager)
        return nullptr;
    auto* block = static_cast<std::uint8_t*>(
        manager->allocate(HeaderSize + payloadSize, isHeapTraceEnabled(0), tag));
    if (!block)
        return nullptr;
    block[0] = 0;
    block[1] = static_cast<std::uint8_t>(payloadSize >> 16);
    block[2] = static_cast<std::uint8_t>(payloadSize >> 8);
    block[3] = static_cast<std::uint8_t>(payloadSize);
    // Bytes 4-7 and the payload are contiguous, so one memset zeroes both.
    std::memset(block + 4, 0, 4 + payloadSize);
    return block + HeaderSize;
}

void release(void* payload) {
    if (!payload)
        return;
    auto* block = static_cast<std::uint8_t*>(payload) - HeaderSize;
    // The slot is taken from byte 0 of the header, which allocate always sets to 0.
    if (IHeapManager* manager = heapManager(block[0]))
        manager->deallocate(block, isHeapTraceEnabled(block[0]));
}

std::uint32_t payloadSize(const void* payload) {
    const auto* block = static_cast<const std::uint8_t*>(payload) - HeaderSize;
    return (std::uint32_t{block[1]} << 16) | (std::uint32_t{block[2]} << 8) | block[3];
}

} // namespace VLIB::HeapBlock
