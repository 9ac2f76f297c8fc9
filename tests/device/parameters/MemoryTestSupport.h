/*
 * Test helpers that reach ParameterMemory by parameter index, resolving each index through
 * findDescriptor. They read a value while failing the test on a non-Ok status, write element 0 of
 * a channel, and test and clear changed flags.
 */
#pragma once

#include "KZ16/ParameterMemory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace KZ16::test {

// Returns 0 when the query fails, after the EXPECT has already recorded the failure with the index
// and channel.
inline std::int32_t valueOf(const ParameterMemory& memory, std::uint16_t index,
                            std::uint16_t channel = 0, std::uint16_t element = 0) {
    std::int32_t value = 0;
    const Tavo::Status status =
        memory.query(ParameterMemory::Query::Value, element, findDescriptor(index), channel, value);
    EXPECT_EQ(status, Tavo::StatusCode::Ok) << index << " channel " << channel;
    return value;
}

inline Tavo::Status writeValue(ParameterMemory& memory, std::uint16_t index, std::int32_t value,
                               std::uint16_t channel = 0) {
    return memory.write(0, value, findDescriptor(index), channel);
}

// True only when testAndClearFlag returns exactly 1. Since the read also clears the flag, a second
// call returns false unless something sets the flag again.
inline bool takeFlag(ParameterMemory& memory, std::uint16_t index, std::uint16_t channel = 0) {
    return memory.testAndClearFlag(ParameterMemory::kChangedFlag, channel, findDescriptor(index)) ==
           1;
}

// Clears every changed flag.
inline void clearFlags(ParameterMemory& memory) {
    for (const ParameterDescriptor& d : parameterDescriptors()) {
        // Covers channels 0 to 5 of every descriptor, whatever its actual channel count.
        for (std::uint16_t c = 0; c < 6; ++c) {
            memory.testAndClearFlag(ParameterMemory::kChangedFlag, c, &d);
        }
    }
}

} // namespace KZ16::test
