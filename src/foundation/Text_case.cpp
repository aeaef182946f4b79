/*
 * Folds the letter case of UTF-8 text one code point at a time, and SameText compares two texts by
 * their folded forms. Bytes that do not decode as UTF-8 pass through unchanged.
 */
#include "foundation/Text_case.h"

#include "platform/Cp1251.h"

namespace {

// Maps an upper-case code point to lower case by fixed offsets. For example, Ё 0x0401 + 0x50 gives
// ё 0x0451.
long LowerChar(long cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 0x20;
    if (cp >= 0x0410 && cp <= 0x042F)  // А..Я
        return cp + 0x20;
    if (cp >= 0x0400 && cp <= 0x040F)  // Ѐ..Џ (Ё, Ђ, Є, І, Ї, Ў ...)
        return cp + 0x50;
    if (cp == 0x0490)  // Ґ
        return 0x0491;
    return cp;
}

}  // namespace

std::string FoldCase(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const long cp = DecodeUtf8Char(text, pos);
        // The bytes consumed by a failed decode are copied as they are.
        if (cp < 0)
            out.append(text, start, pos - start);
        else
            AppendUtf8Char(out, LowerChar(cp));
    }
    return out;
}

bool SameText(const std::string& a, const std::string& b)
{
    return FoldCase(a) == FoldCase(b);
}
