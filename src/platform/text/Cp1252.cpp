/*
 * Converts between UTF-8 and Windows-1252 one character at a time, and checks text for valid
 * UTF-8. nextChar is the single decoder: toCp1252 passes its characters on to byteOf, while isUtf8
 * stops at its first refusal. In the other direction fromCp1252 looks up the bytes 0x80 to 0x9F in
 * the table that byteOf searches, and appendUtf8 encodes the result.
 */
#include "platform/text/Cp1252.h"

#include <cstdint>

namespace plat {

namespace {

// The characters of the bytes 0x80 to 0x9F; the others equal their byte.
constexpr char32_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are the longest form needed, since the largest value in the table is 0x2122; 0x20AC
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char byteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The index is the byte's offset from 0x80: 0x20AC at index 0 gives 0x80, 0x0178 at index 31
    // gives 0x9F.
    for (int i = 0; i < 32; ++i)
        if (high[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// The next character of a UTF-8 text, or nothing (and one byte skipped) for an
// invalid sequence.
bool nextChar(std::string_view s, size_t& i, char32_t& c)
{
    const auto b = static_cast<std::uint8_t>(s[i]);
    int length = 0;
    if (b < 0x80) {
        c = b;
        length = 1;
    } else if ((b & 0xE0) == 0xC0) {
        c = b & 0x1F;
        length = 2;
    } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F;
        length = 3;
    } else if ((b & 0xF8) == 0xF0) {
        c = b & 0x07;
        length = 4;
    } else {
        ++i;
        return false;
    }
    if (i + length > s.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k < length; ++k) {
        const auto cont = static_cast<std::uint8_t>(s[i + k]);
        if ((cont & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            return false;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    // Indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is
    // refused as overlong.
    constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += length;
    return true;
}

}  // namespace

std::string toCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        out += nextChar(utf8, i, c) ? byteOf(c) : '?';
    }
    return out;
}

std::string fromCp1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char32_t(b));
    }
    return out;
}

bool isUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        char32_t c = 0;
        if (!nextChar(bytes, i, c))
            return false;
    }
    return true;
}

}  // namespace plat
