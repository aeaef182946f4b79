/*
 * Keeps the palette in a std::list and reaches a position by walking from the front, so each
 * access costs time in proportion to the index. Every public edit checks the position with
 * IsValidIndex before calling At, because At does no check of its own. ReadIni and WriteIni store
 * a count plus one key per position.
 */
#include "foundation/Colors_list.h"

#include <algorithm>
#include <iterator>

#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"

namespace {

constexpr int kMaxStoredColors = 100;

}  // namespace

std::list<uint32_t>::iterator ColorsList::At(int i)
{
    return std::next(colors_.begin(), i);
}

uint32_t ColorsList::Get(int i) const
{
    return IsValidIndex(i) ? *std::next(colors_.begin(), i) : 0;
}

bool ColorsList::Set(int i, uint32_t color)
{
    if (!IsValidIndex(i))
        return false;
    *At(i) = color;
    return true;
}

bool ColorsList::Insert(int i, uint32_t color)
{
    // An empty list has no valid position, so the first colour is appended whatever i is.
    if (colors_.empty()) {
        colors_.push_back(color);
        return true;
    }
    if (!IsValidIndex(i))
        return false;
    // At(i + 1) is end() when i is the last position, so the colour is appended there; e.g. i = 1
    // in a list of 3 puts it at position 2.
    colors_.insert(At(i + 1), color);
    return true;
}

bool ColorsList::Delete(int i)
{
    if (!IsValidIndex(i))
        return false;
    colors_.erase(At(i));
    return true;
}

int ColorsList::MoveUp(int i)
{
    if (!IsValidIndex(i))
        return -1;
    if (i == 0)
        return 0;
    std::iter_swap(At(i), At(i - 1));
    return i - 1;
}

int ColorsList::MoveDown(int i)
{
    if (!IsValidIndex(i))
        return -1;
    if (i == GetCount() - 1)
        return i;
    std::iter_swap(At(i), At(i + 1));
    return i + 1;
}

void ColorsList::SetDefaults()
{
    colors_ = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000080,
               0x008000, 0x800000, 0x808000, 0x800080, 0x008080, 0x808080, 0x404040, 0xC0C0C0};
}

void ColorsList::ReadIni(const IniFile& ini, const std::string& section)
{
    colors_.clear();
    const int count = std::clamp(ini.ReadInteger(section, "Count", 0), 0, kMaxStoredColors);
    for (int k = 0; k < count; ++k) {
        int value = 0;
        // A skipped entry shifts the later ones down, so the positions read back can differ from
        // their keys.
        if (TextToInt(ini.ReadString(section, std::to_string(k), ""), value))
            colors_.push_back(static_cast<uint32_t>(value));
    }
}

void ColorsList::WriteIni(IniFile& ini, const std::string& section) const
{
    ini.WriteInteger(section, "Count", GetCount());
    int k = 0;
    for (uint32_t color : colors_)
        ini.WriteInteger(section, std::to_string(k++), static_cast<int>(color));
}
