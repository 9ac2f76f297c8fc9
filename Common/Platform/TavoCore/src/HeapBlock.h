#pragma once

#include <cstdint>

namespace VLIB::HeapBlock {

// A payload block with an 8-byte header in front: byte 0 the registry slot that allocated
// it, bytes 1-3 the payload size (24-bit big-endian), bytes 4-7 zero.
constexpr std::uint32_t HeaderSize = 8;
constexpr std::uint32_t MaxPayloadSize = 0xFFFFFF;

// The zeroed payload of a new block from registry slot 0, or null when the slot is empty,
// memory is short or payloadSize exceeds MaxPayloadSize.
std::uint8_t* allocate(std::uint32_t payloadSize, const char* tag);

// Gives the block of a payload back to the manager of the slot named in its header.
void release(void* payload);

// The payload size recorded in the header.
std::uint32_t payloadSize(const void* payload);

} // namespace VLIB::HeapBlock
