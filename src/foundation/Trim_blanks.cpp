/*
 * Cuts a set of blank characters from both ends of a text. TrimText builds its set once: every
 * byte from 1 to 32, plus NUL.
 */
#include "foundation/Trim_blanks.h"

std::string TrimBlanks(const std::string& text, std::string_view blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    // For example, "  ab " gives first 2 and last 3, so substr(2, 2) returns "ab".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string TrimText(const std::string& text)
{
    static const std::string blanks = [] {
        std::string s;
        for (int c = 1; c <= ' '; ++c)
            s += static_cast<char>(c);
        s += '\0';
        return s;
    }();
    return TrimBlanks(text, blanks);
}
