/*
 * Stores numbered item lists in an INI section through a key named Count and per-index keys that
 * the caller's callbacks build.
 */
#include "foundation/Ini_items.h"

#include <algorithm>

#include "foundation/Ini_file.h"

bool ReadIniItems(const IniFile& ini, const std::string& section, int maxCount,
                  const std::function<bool(const std::string& index)>& readItem)
{
    // A missing or negative Count reads as 0; a Count of 50 with maxCount 20 reads 20 items.
    const int count = std::clamp(ini.ReadInteger(section, "Count", 0), 0, maxCount);
    bool ok = true;
    for (int i = 0; i < count; ++i)
        if (!readItem(std::to_string(i)))
            ok = false;
    return ok;
}

void WriteIniItems(IniFile& ini, const std::string& section, int count,
                   const std::function<void(const std::string& index, int i)>& writeItem)
{
    ini.WriteInteger(section, "Count", count);
    for (int i = 0; i < count; ++i)
        writeItem(std::to_string(i), i);
}
