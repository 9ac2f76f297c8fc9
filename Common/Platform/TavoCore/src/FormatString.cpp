/*
 * Implements formatString in one pass over the format. Plain characters are copied through, and
 * each '%' is parsed into a Spec of flags and width. Numbers go to putNumber, which renders digits
 * right to left into a 10-byte array, and putPadded then places the sign, padding and digits. All
 * output goes through Output, which stores at most size - 1 characters so that finish always has
 * room for the NUL. The main loop stops as soon as the output is full, so any remaining arguments
 * are never read.
 */
#include "VLIB/StringFunctions.h"

#include <cstring>

namespace VLIB {

namespace {

// Bounded output: keeps room for the terminating NUL.
class Output {
public:
    // formatStringV rejects a size of 0 before building this object, so size - 1 cannot wrap. A
    // size of 1 gives a capacity of 0, so only the NUL is written.
    Output(char* out, std::uint32_t size)
        : m_Out(out)
        , m_Capacity(size - 1) {}

    bool full() const { return m_Count >= m_Capacity; }
    void put(char c) {
        if (!full())
            m_Out[m_Count++] = c;
    }
    void repeat(char c, std::uint32_t n) {
        for (; n > 0 && !full(); --n)
            put(c);
    }
    void text(const char* s, std::uint32_t n) {
        for (std::uint32_t i = 0; i < n && !full(); ++i)
            put(s[i]);
    }
    std::uint32_t finish() {
        // m_Count never exceeds m_Capacity, which is size - 1, so the NUL always lands inside the
        // buffer.
        m_Out[m_Count] = '\0';
        return m_Count;
    }

private:
    char* m_Out;
    std::uint32_t m_Capacity;
    std::uint32_t m_Count = 0;
};

struct Spec {
    bool plus = false;
    bool left = false;
    bool zero = false;
    std::uint32_t width = 0;
};

// Widths beyond any buffer this is used with are clamped to stay in range.
constexpr std::uint32_t MaxWidth = 0xFFFF;

void putPadded(Output& out, const Spec& spec, char sign, const char* digits, std::uint32_t n,
               bool zeroAllowed) {
    const std::uint32_t used = n + (sign ? 1 : 0);
    // Example: width 5, sign '-' and digits "42" give used 3 and pad 2. This prints "  -42"
    // right-aligned, "-0042" with zero padding, or "-42  " with left alignment.
    const std::uint32_t pad = spec.width > used ? spec.width - used : 0;
    if (spec.left) {
        if (sign)
            out.put(sign);
        out.text(digits, n);
        out.repeat(' ', pad);
    } else if (spec.zero && zeroAllowed) {
        if (sign)
            out.put(sign);
        out.repeat('0', pad);
        out.text(digits, n);
    } else {
        out.repeat(' ', pad);
        if (sign)
            out.put(sign);
        out.text(digits, n);
    }
}

void putNumber(Output& out, const Spec& spec, char sign, std::uint32_t value, std::uint32_t base,
               bool upper) {
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Ten characters hold the largest uint32 in decimal (4294967295). Hexadecimal needs at most 8.
    char digits[10];
    std::uint32_t n = 0;
    // The do-while emits at least one digit, so a value of 0 prints "0".
    do {
        digits[sizeof digits - 1 - n++] = alphabet[value % base];
        value /= base;
    } while (value != 0);
    putPadded(out, spec, sign, digits + sizeof digits - n, n, true);
}

} // namespace

Tavo::Status formatString(char* out, std::uint32_t size, int* written, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const Tavo::Status status = formatStringV(out, size, written, format, args);
    va_end(args);
    return status;
}

Tavo::Status formatStringV(char* out, std::uint32_t size, int* written, const char* format,
                           va_list args) {
    if (!out || !format || size == 0)
        return Tavo::StatusCode::Failure;

    Output output(out, size);
    const char* p = format;
    while (*p != '\0' && !output.full()) {
        if (*p != '%') {
            output.put(*p++);
            continue;
        }
        ++p;
        Spec spec;
        for (;; ++p) {
            if (*p == '+')
                spec.plus = true;
            else if (*p == '-')
                spec.left = true;
            else if (*p == '0')
                spec.zero = true;
            else
                break;
        }
        for (; *p >= '0' && *p <= '9'; ++p)
            spec.width = spec.width >= MaxWidth ? MaxWidth : spec.width * 10 + (*p - '0');

        const char conversion = *p;
        if (conversion == '\0')
            break; // a conversion cut off by the end of the format prints nothing
        ++p;
        switch (conversion) {
        case 'd': {
            const int value = va_arg(args, int);
            // Subtracting in unsigned arithmetic gives the magnitude even for INT_MIN without
            // signed overflow: -2147483648 becomes 2147483648.
            const std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value)
                                                      : static_cast<std::uint32_t>(value);
            // The '+' flag adds a sign only to positive values, so zero prints with no sign.
            const char sign = value < 0 ? '-' : (spec.plus && value > 0 ? '+' : '\0');
            putNumber(output, spec, sign, magnitude, 10, false);
            break;
        }
        case 'u':
            putNumber(output, spec, '\0', va_arg(args, unsigned int), 10, false);
            break;
        case 'x':
        case 'X':
            putNumber(output, spec, '\0', va_arg(args, unsigned int), 16, conversion == 'X');
            break;
        case 's': {
            const char* text = va_arg(args, const char*);
            const std::uint32_t n = text ? static_cast<std::uint32_t>(std::strlen(text)) : 0;
            putPadded(output, spec, '\0', text ? text : "", n, false);
            break;
        }
        case 'c':
            // %c ignores width and flags. The char argument arrives promoted to int, so it is read
            // as int.
            output.put(static_cast<char>(va_arg(args, int)));
            break;
        default: // "%%" and unknown conversions print the character itself
            output.put(conversion);
            break;
        }
    }
    // The count is the number of characters actually stored, which may be fewer than the full
    // formatted text when the output was cut short.
    const std::uint32_t count = output.finish();
    if (written)
        *written = static_cast<int>(count);
    return Tavo::StatusCode::Ok;
}

} // namespace VLIB
