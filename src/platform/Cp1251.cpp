/*
 * Converts between UTF-8 and Windows-1251 one character at a time: UTF-8 input goes through
 * DecodeUtf8Char then EncodeChar, 1251 input through the high-half table then AppendUtf8Char.
 * IsValidUtf8 reuses the same decoder, so both apply one rule set for malformed sequences.
 */
#include "platform/Cp1251.h"

namespace {

// Code points of the bytes 0x80..0xFF of the Windows-1251 code page.
const unsigned short kHighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// A malformed sequence arrives as -1, matches no branch or table entry, and becomes '?'.
char EncodeChar(long codePoint)
{
    if (codePoint >= 0 && codePoint < 0x80)
        return static_cast<char>(codePoint);
    // Fast path for the contiguous Cyrillic letters: U+0410 gives 0xC0, U+044F gives 0xFF.
    if (codePoint >= 0x0410 && codePoint <= 0x044F)
        return static_cast<char>(0xC0 + (codePoint - 0x0410));
    // Any other code point is a linear search of the 128 table entries.
    for (int i = 0; i < 128; ++i)
        if (kHighHalf[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

long DecodeUtf8Char(const std::string& text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller keeps pos below text.size().
    const unsigned char lead = byte(pos);
    int extra;
    long cp;
    long minimum;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1; cp = lead & 0x1F; minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2; cp = lead & 0x0F; minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3; cp = lead & 0x07; minimum = 0x10000;
    } else {
        ++pos;
        return -1;
    }
    // The last continuation byte sits at pos + extra and must exist; e.g. three bytes with extra 2
    // at pos 0 pass, two bytes fail.
    if (pos + extra >= text.size()) {
        ++pos;
        return -1;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char c = byte(pos + i);
        // On any fault pos moves one byte only, so the next call restarts at the following byte
        // and each bad byte yields its own -1.
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        // Example: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += extra + 1;
    return cp;
}

void AppendUtf8Char(std::string& out, long cp)
{
    // Cp1251ToUtf8 passes only table values below 0x10000, so it uses at most three bytes; e.g.
    // U+0410 gives D0 90.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8ToCp1251(const std::string& utf8)
{
    std::string out;
    // Each decoded character yields one output byte, so the output never exceeds the input size.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
        out += EncodeChar(DecodeUtf8Char(utf8, pos));
    return out;
}

std::string Cp1251ToUtf8(const std::string& cp1251)
{
    std::string out;
    // Covers Cyrillic letters at two bytes each; signs such as U+2116 take three and let the
    // string grow.
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) {
        const unsigned char b = static_cast<unsigned char>(c);
        AppendUtf8Char(out, b < 0x80 ? b : kHighHalf[b - 0x80]);
    }
    return out;
}

bool IsValidUtf8(const std::string& bytes)
{
    std::size_t pos = 0;
    // Stops at the first malformed sequence.
    while (pos < bytes.size())
        if (DecodeUtf8Char(bytes, pos) < 0)
            return false;
    return true;
}
