#pragma once
#include <string>

// The text without its leading and trailing spaces; other white space stays.
std::string TrimBlanks(const std::string& text);
