#pragma once
#include <string>
#include <string_view>

// The text without the blanks (spaces unless told) at its start and end; other white space stays.
std::string TrimBlanks(const std::string& text, std::string_view blanks = " ");
// The text without blanks and control characters (every byte up to the space) at its ends, as
// the pages store what the operator typed.
std::string TrimText(const std::string& text);
