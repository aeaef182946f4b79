#pragma once
#include <functional>
#include <string>
#include <string_view>

// Walks a separator-delimited text: every piece must be non-empty; each is trimmed of blanks and
// handed to addPiece. False for an empty text, an empty piece (also after a trailing separator),
// or the first piece addPiece refuses; pieces before a failure stay handed over.
bool ParseSeparatedValues(const std::string& text, char separator,
                          const std::function<bool(const std::string&)>& addPiece);

// The texts of the values joined by the separator; "" for no values.
template <class Values, class ToText>
std::string JoinSeparatedValues(const Values& values, std::string_view separator, ToText toText)
{
    std::string out;
    bool first = true;
    for (const auto& value : values) {
        if (!first)
            out += separator;
        out += toText(value);
        first = false;
    }
    return out;
}
