/*
 * Implements a tagged value holding a 32-bit signed or unsigned integer, a float, or a heap-owned
 * string or binary block, with m_Type choosing the live member of m_Value. Every setter drops the
 * previous value through clear, and the constructors, scalar assignments and copying all route
 * through the setters. A Binary block starts with a 4-byte big-endian length that dataSize reads
 * back. The to* getters return a neutral value and report false through an optional ok pointer
 * when the type does not match.
 */
#include "Tavo/VVariant.h"

#include "HeapBlock.h"
#include "VLIB/StringFunctions.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* StringTag = "VVariant::m_Value.m_pString";
constexpr const char* BinaryTag = "VVariant::m_Value.m_pBinary";
// Size of the big-endian length prefix at the front of each Binary block.
constexpr std::uint32_t BinaryLengthSize = 4;
// Stored lengths from here up are not a valid Binary size.
constexpr std::uint32_t MaxBinaryLength = 0xFFFFFFFBu;

std::uint32_t readBigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Stores the value with its most significant byte first, so 300 becomes 00 00 01 2C;
// readBigEndian32 reverses it.
void writeBigEndian32(std::uint8_t* p, std::uint32_t value) {
    p[0] = static_cast<std::uint8_t>(value >> 24);
    p[1] = static_cast<std::uint8_t>(value >> 16);
    p[2] = static_cast<std::uint8_t>(value >> 8);
    p[3] = static_cast<std::uint8_t>(value);
}

// Lets every getter accept a null ok pointer.
void setOk(bool* ok, bool value) {
    if (ok)
        *ok = value;
}

} // namespace

VVariant::VVariant(const VVariant& other) {
    VVariant::operator=(other);
}

VVariant::VVariant(std::int32_t value) {
    setInt(value);
}

VVariant::VVariant(std::uint32_t value) {
    setUInt(value);
}

VVariant::VVariant(float value) {
    setFloat(value);
}

VVariant::VVariant(const char* text, std::uint32_t maxChars) {
    setString(text, maxChars);
}

VVariant::~VVariant() {
    releasePayload();
}

VVariant& VVariant::operator=(float value) {
    setFloat(value);
    return *this;
}

VVariant& VVariant::operator=(std::uint8_t value) {
    setUInt(value);
    return *this;
}

VVariant& VVariant::operator=(std::uint16_t value) {
    setUInt(value);
    return *this;
}

VVariant& VVariant::operator=(unsigned int value) {
    setUInt(value);
    return *this;
}

// Keeps only the low 32 bits of a wider value; the long overload does the same for signed values.
VVariant& VVariant::operator=(unsigned long value) {
    setUInt(static_cast<std::uint32_t>(value));
    return *this;
}

VVariant& VVariant::operator=(std::int8_t value) {
    setInt(value);
    return *this;
}

VVariant& VVariant::operator=(std::int16_t value) {
    setInt(value);
    return *this;
}

VVariant& VVariant::operator=(int value) {
    setInt(value);
    return *this;
}

VVariant& VVariant::operator=(long value) {
    setInt(static_cast<std::int32_t>(value));
    return *this;
}

VVariant& VVariant::operator=(const VVariant& other) {
    // The setters build the new payload before freeing the old one, so other may be *this.
    switch (other.m_Type) {
    case Int:
        setInt(other.m_Value.i);
        break;
    case UInt:
        setUInt(other.m_Value.u);
        break;
    case Float:
        setFloat(other.m_Value.f);
        break;
    case String:
        // dataSize is the length plus one, so setString finds the NUL inside its limit and copies
        // the same characters.
        setString(other.m_Value.m_pString, other.dataSize());
        break;
    case Binary:
        setBinary(other.toBinary(), other.binarySize());
        break;
    default:
        clear();
        break;
    }
    return *this;
}

bool VVariant::operator==(const VVariant& other) const {
    return equals(other);
}

bool VVariant::operator!=(const VVariant& other) const {
    return !equals(other);
}

Tavo::Status VVariant::setInt(std::int32_t value) {
    clear();
    m_Value.i = value;
    m_Type = Int;
    return SetOk;
}

Tavo::Status VVariant::setUInt(std::uint32_t value) {
    clear();
    m_Value.u = value;
    m_Type = UInt;
    return SetOk;
}

Tavo::Status VVariant::setFloat(float value) {
    clear();
    m_Value.f = value;
    m_Type = Float;
    return SetOk;
}

// Stores a heap copy of text up to its NUL; a null text stores an empty string. When the limit is
// below MaxStringBytes and no NUL comes first, the first maxChars characters are kept with SetOk;
// when the scan runs to MaxStringBytes bytes without a NUL, "ERROR:" is stored and BadArgument
// returned.
Tavo::Status VVariant::setString(const char* text, std::uint32_t maxChars) {
    Tavo::Status result = SetOk;
    std::uint32_t length = 0;
    if (text) {
        // Never look beyond the caller's limit, nor beyond what could be stored: a text that
        // fills the limit has no NUL within it.
        VLIB::stringLengthInBuffer(text, std::min(maxChars, MaxStringBytes), &length);
        if (length + 1 > MaxStringBytes) {
            text = "ERROR:";
            length = 6;
            result = BadArgument;
        }
    }
    std::uint8_t* payload = VLIB::HeapBlock::allocate(length + 1, StringTag);
    if (payload && length > 0)
        std::memcpy(payload, text, length);
    // If allocation failed the old value is still dropped, leaving the variant Invalid with
    // NoMemory.
    clear();
    if (!payload)
        return NoMemory;
    m_Value.m_pString = reinterpret_cast<char*>(payload);
    m_Type = String;
    return result;
}

Tavo::Status VVariant::setBinary(const void* data, std::uint32_t length) {
    // Null data, an empty block or a length whose prefixed size would exceed 32 bits clears the
    // variant and returns BadArgument.
    if (!data || length == 0 || length > MaxBinaryLength) {
        clear();
        return BadArgument;
    }
    // Computed in 64 bits so the check against HeapBlock::MaxPayloadSize cannot wrap.
    const std::uint64_t payloadSize = std::uint64_t{length} + BinaryLengthSize;
    std::uint8_t* payload =
        payloadSize > VLIB::HeapBlock::MaxPayloadSize
            ? nullptr
            : VLIB::HeapBlock::allocate(static_cast<std::uint32_t>(payloadSize), BinaryTag);
    if (payload) {
        writeBigEndian32(payload, length);
        std::memcpy(payload + BinaryLengthSize, data, length);
    }
    clear();
    if (!payload)
        return NoMemory;
    m_Value.m_pBinary = payload;
    m_Type = Binary;
    return SetOk;
}

// Unlike releasePayload this also resets the type, so the variant reads as Invalid afterwards.
void VVariant::clear() {
    releasePayload();
    m_Value.raw = 0;
    m_Type = Invalid;
}

// Frees the heap block of a String or Binary but leaves m_Type as it is; the destructor needs
// nothing more, and clear sets the type after it.
void VVariant::releasePayload() {
    if (m_Type == String)
        VLIB::HeapBlock::release(m_Value.m_pString);
    else if (m_Type == Binary)
        VLIB::HeapBlock::release(m_Value.m_pBinary);
    m_Value.raw = 0;
}

// Scalars report 4 bytes; a String reports its strnlen length within MaxStringBytes plus one for
// the NUL; a Binary reports the length in its prefix, excluding the prefix. Each gives 0 when
// there is no payload or the prefix exceeds MaxBinaryLength.
std::uint32_t VVariant::dataSize() const {
    switch (m_Type) {
    case Int:
    case UInt:
    case Float:
        return 4;
    case String:
        return m_Value.m_pString
                   ? static_cast<std::uint32_t>(strnlen(m_Value.m_pString, MaxStringBytes)) + 1
                   : 0;
    case Binary: {
        if (!m_Value.m_pBinary)
            return 0;
        const std::uint32_t length = readBigEndian32(m_Value.m_pBinary);
        return length > MaxBinaryLength ? 0 : length;
    }
    default:
        return 0;
    }
}

std::int32_t VVariant::toInt(bool* ok) const {
    // Only the integer types succeed; a Float is not converted and gives 0 with ok false.
    const bool isInteger = m_Type == Int || m_Type == UInt;
    setOk(ok, isInteger);
    return isInteger ? m_Value.i : 0;
}

float VVariant::toFloat(bool* ok) const {
    setOk(ok, m_Type == Int || m_Type == UInt || m_Type == Float);
    switch (m_Type) {
    case Int:
        return static_cast<float>(m_Value.i);
    case UInt:
        return static_cast<float>(m_Value.u);
    case Float:
        return m_Value.f;
    default:
        return 0.0f;
    }
}

const char* VVariant::toCString(bool* ok) const {
    setOk(ok, m_Type == String);
    return m_Type == String ? m_Value.m_pString : nullptr;
}

std::uint32_t VVariant::stringSize(bool* ok) const {
    setOk(ok, m_Type == String);
    return m_Type == String ? dataSize() : 0;
}

// Points past the 4-byte length prefix, at the data itself.
const std::uint8_t* VVariant::toBinary(bool* ok) const {
    const bool hasPayload = m_Type == Binary && m_Value.m_pBinary;
    setOk(ok, hasPayload);
    return hasPayload ? m_Value.m_pBinary + BinaryLengthSize : nullptr;
}

std::uint32_t VVariant::binarySize(bool* ok) const {
    setOk(ok, m_Type == Binary);
    return m_Type == Binary ? dataSize() : 0;
}

bool VVariant::equals(const VVariant& other) const {
    switch (m_Type) {
    case Int:
    case UInt:
        // Int and UInt compare by bit pattern, so Int -1 equals UInt 0xFFFFFFFF.
        return (other.m_Type == Int || other.m_Type == UInt) && m_Value.u == other.m_Value.u;
    case Float: {
        bool ok = false;
        // The other value goes through toFloat, so Float 3.0 equals Int 3 or UInt 3.
        const float value = other.toFloat(&ok);
        return ok && m_Value.f == value;
    }
    case String: {
        const std::uint32_t size = dataSize();
        return other.m_Type == String && other.dataSize() == size &&
               std::memcmp(m_Value.m_pString, other.m_Value.m_pString, size) == 0;
    }
    case Binary: {
        const std::uint32_t size = binarySize();
        return other.m_Type == Binary && other.binarySize() == size &&
               (size == 0 || std::memcmp(toBinary(), other.toBinary(), size) == 0);
    }
    default:
        return false;
    }
}
