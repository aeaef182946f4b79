#pragma once
#include <functional>
#include <string>

// Walks a separator-delimited text: every piece must be non-empty; each is trimmed of blanks and
// handed to addPiece. False for an empty text, an empty piece (also after a trailing separator),
// or the first piece addPiece refuses; pieces before a failure stay handed over.
bool ParseSeparatedValues(const std::string& text, char separator,
                          const std::function<bool(const std::string&)>& addPiece);
