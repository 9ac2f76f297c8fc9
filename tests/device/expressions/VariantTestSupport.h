/*
 * Gives table-driven expression tests one-letter builders for each VVariant kind and a gtest
 * predicate that compares an actual result with an expected one. sameVariant compares the kinds
 * first and then the value as that kind reads it. When they differ, describe turns both sides into
 * text for the failure message.
 */
#pragma once

#include "Tavo/VVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

// Short builders and a comparison for VVariant values in table-driven tests.
namespace ExpressionTests {

inline VVariant I(std::int32_t value) {
    return VVariant(value);
}
inline VVariant U(std::uint32_t value) {
    return VVariant(value);
}
inline VVariant F(float value) {
    return VVariant(value);
}
inline VVariant S(const char* text) {
    // The builder gives VVariant a length cap of MaxStringBytes - 1 rather than the text's own
    // length.
    return VVariant(text, VVariant::MaxStringBytes - 1);
}
inline VVariant Invalid() {
    return VVariant();
}

inline std::string describe(const VVariant& value) {
    switch (value.type()) {
    case VVariant::Int:
        return "Int " + std::to_string(value.toInt());
    case VVariant::UInt:
        // The value is read back through toInt and cast, so an int bit pattern of -1 prints as
        // 4294967295.
        return "UInt " + std::to_string(static_cast<std::uint32_t>(value.toInt()));
    case VVariant::Float:
        return "Float " + std::to_string(value.toFloat());
    case VVariant::String:
        // A null C string prints as an empty string instead of being handed to std::string.
        return "String \"" + std::string(value.toCString() ? value.toCString() : "") + "\"";
    case VVariant::Binary:
        return "Binary";
    default:
        return "Invalid";
    }
}

// Same kind and same value; floats may differ in the last few bits, NaN matches NaN.
inline ::testing::AssertionResult sameVariant(const VVariant& actual, const VVariant& expected) {
    bool same = actual.type() == expected.type();
    if (same) {
        switch (actual.type()) {
        case VVariant::Int:
        case VVariant::UInt:
            // Int and UInt both compare through toInt, so the two kinds meet here on their raw
            // 32-bit value.
            same = actual.toInt() == expected.toInt();
            break;
        case VVariant::Float: {
            const float a = actual.toFloat();
            const float b = expected.toFloat();
            // Exact equality and NaN against NaN pass first. Otherwise both values must be finite
            // and within 4e-7 of the larger magnitude: 1000.0f and 1000.0001f differ by far less
            // than 4e-4 and match. An infinity matches only an equal infinity.
            same = a == b || (std::isnan(a) && std::isnan(b)) ||
                   (std::isfinite(a) && std::isfinite(b) &&
                    std::fabs(a - b) <= 4e-7f * std::fmax(std::fabs(a), std::fabs(b)));
            break;
        }
        case VVariant::String:
            same = std::string(actual.toCString()) == std::string(expected.toCString());
            break;
        // For Binary and Invalid, the matching kinds alone decide; no contents are compared.
        default:
            break;
        }
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << describe(actual) << ", expected " << describe(expected);
}

} // namespace ExpressionTests
