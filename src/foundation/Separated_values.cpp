/*
 * Splits the text at each separator and hands each trimmed piece to the callback in order. It
 * stops at the first empty piece or the first refusal.
 */
#include "foundation/Separated_values.h"

#include "foundation/Trim_blanks.h"

bool ParseSeparatedValues(const std::string& text, char separator,
                          const std::function<bool(const std::string&)>& addPiece)
{
    if (text.empty())
        return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        // Emptiness is checked before trimming. "1,,2" hands "1" over and then fails, while a
        // piece of blanks only is passed on as an empty text.
        if (stop == start)
            return false;
        if (!addPiece(TrimBlanks(text.substr(start, stop - start))))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}
