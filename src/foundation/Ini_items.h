#pragma once
#include <functional>
#include <string>

class IniFile;

// A list kept in one INI section as the key "Count" and numbered keys per item ("Code0", "Speed0", ...).
// Reads the count, held to 0..maxCount, and hands readItem each item's number as text; false when
// readItem refused any item (the others are still read).
bool ReadIniItems(const IniFile& ini, const std::string& section, int maxCount,
                  const std::function<bool(const std::string& index)>& readItem);
// Writes the count and hands writeItem each item's number as text and as position.
void WriteIniItems(IniFile& ini, const std::string& section, int count,
                   const std::function<void(const std::string& index, int i)>& writeItem);
