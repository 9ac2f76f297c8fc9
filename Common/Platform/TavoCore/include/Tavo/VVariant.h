#pragma once

#include "Tavo/Status.h"

#include <cstdint>

// A tagged value exchanged by the parameter layer: Int, UInt, Float, a String of at most
// 1023 characters, or a Binary payload with a 32-bit big-endian length. String and Binary
// payloads live in heap-slot-0 blocks with an 8-byte header and are deep-copied.
// Setters never throw; a failed one leaves the value Invalid (but see setString). Each builds the
// new payload before freeing the old one, so a value may be set from its own text or bytes. Not
// thread-safe: the owner's lock guards it.
class VVariant {
public:
    enum Type : std::int32_t { Int = 0, UInt = 1, String = 2, Float = 3, Binary = 4, Invalid = 5 };

    // Setter results.
    static constexpr Tavo::Status SetOk = 0x10000;
    static constexpr Tavo::Status BadArgument = static_cast<Tavo::Status>(0x80010001u);
    static constexpr Tavo::Status NoMemory = static_cast<Tavo::Status>(0x80010002u);

    static constexpr std::uint32_t MaxStringBytes = 1024; // including the terminating NUL

    VVariant() = default;
    VVariant(const VVariant& other);
    explicit VVariant(std::int32_t value);
    explicit VVariant(std::uint32_t value);
    explicit VVariant(float value);
    VVariant(const char* text, std::uint32_t maxChars);
    virtual ~VVariant();

    // Typed assignments; long and unsigned long keep their low 32 bits.
    virtual VVariant& operator=(float value);
    virtual VVariant& operator=(std::uint8_t value);
    virtual VVariant& operator=(std::uint16_t value);
    virtual VVariant& operator=(unsigned int value);
    virtual VVariant& operator=(unsigned long value);
    virtual VVariant& operator=(std::int8_t value);
    virtual VVariant& operator=(std::int16_t value);
    virtual VVariant& operator=(int value);
    virtual VVariant& operator=(long value);
    virtual VVariant& operator=(const VVariant& other);
    virtual bool operator==(const VVariant& other) const;
    virtual bool operator!=(const VVariant& other) const;

    Tavo::Status setInt(std::int32_t value);
    Tavo::Status setUInt(std::uint32_t value);
    Tavo::Status setFloat(float value);
    // Reads at most maxChars bytes of text (null: the empty text) and keeps the first
    // maxChars characters. A text beyond 1023 characters stores "ERROR:" and gives
    // BadArgument; NoMemory when no block can be had.
    Tavo::Status setString(const char* text, std::uint32_t maxChars);
    // BadArgument for null data or a length of 0 or above 0xFFFFFFFB; NoMemory when the
    // payload does not fit 24 bits or no block can be had.
    Tavo::Status setBinary(const void* data, std::uint32_t length);

    void clear();
    bool isValid() const { return m_Type != Invalid; }
    Type type() const { return static_cast<Type>(m_Type); }
    std::uint32_t dataSize() const;

    std::int32_t toInt(bool* ok = nullptr) const;
    float toFloat(bool* ok = nullptr) const;
    const char* toCString(bool* ok = nullptr) const;
    std::uint32_t stringSize(bool* ok = nullptr) const;
    const std::uint8_t* toBinary(bool* ok = nullptr) const;
    std::uint32_t binarySize(bool* ok = nullptr) const;

    // Not symmetric across number kinds: Float 1.0 equals Int 1, Int 1 does not equal Float 1.0.
    bool equals(const VVariant& other) const;

private:
    // Frees a String or Binary payload; the type is left for the caller to set.
    void releasePayload();

    union Value {
        std::int32_t i;
        std::uint32_t u;
        float f;
        char* m_pString;
        std::uint8_t* m_pBinary;
        std::uint64_t raw;
    };

    Value m_Value{};
    std::int32_t m_Type = Invalid;
};
