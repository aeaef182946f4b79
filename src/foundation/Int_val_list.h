#pragma once
#include <string>
#include <vector>

// An ordered list of integers kept as one separator-delimited text (INI values such as speed lists).
class IntValList {
public:
    // Clears the list and reads the values; false for an empty text, an empty piece or a piece that is
    // not an integer (values read before the failure stay in the list).
    bool Parse(const std::string& text, char separator);
    // The values in plain decimal joined by the separator; "" for an empty list.
    std::string ToText(char separator) const;
    // Appends the integer a text holds; false for an empty text or one that is not an integer.
    bool AddText(const std::string& text);
    bool Add(int value);
    void Clear() { values_.clear(); }
    int Count() const { return static_cast<int>(values_.size()); }
    // The value at a 0-based index, or def when the index is outside the list.
    int Get(int index, int def) const;

private:
    std::vector<int> values_;
};
