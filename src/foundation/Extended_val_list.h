#pragma once
#include <string>
#include <vector>

// An ordered list of extended floats kept as one separator-delimited text.
class ExtendedValList {
public:
    // Clears the list and reads the values (decimal comma or point); false for an empty text, an empty
    // piece or a piece that is not a number (values read before the failure stay in the list).
    bool Parse(const std::string& text, char separator);
    // The values in general notation, 6 significant digits, joined by the separator ("1,5;2").
    std::string ToText(char separator) const;
    // Appends the number a text holds; false for an empty text or one that is not a number.
    bool AddText(const std::string& text);
    bool Add(long double value);
    void Clear() { values_.clear(); }
    int Count() const { return static_cast<int>(values_.size()); }
    // The value at a 0-based index, or def when the index is outside the list.
    long double Get(int index, long double def) const;

private:
    std::vector<long double> values_;
};
