#pragma once
#include <string>

// Letter case of UTF-8 texts for the list and combo-box lookups that ignore it:
// Latin letters and the Cyrillic letters of Windows-1251 fold to lower case;
// every other character is kept as it is.
std::string FoldCase(const std::string& text);

// True when the texts are equal without regard to letter case.
bool SameText(const std::string& a, const std::string& b);
