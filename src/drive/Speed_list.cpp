/*
 * Keeps the operator's speeds sorted ascending with no duplicates, and places each new value by
 * binary search. Texts are parsed through the converter's displayed rounding, so typed text
 * matches a listed value as it is shown. Output goes through the same converter. FromText and
 * ToText handle the ';'-separated form, and Load and Save handle numbered "S" keys in an INI
 * section. SetMinSpeed sets a lower limit that is checked only when a value is added.
 */
#include "drive/Speed_list.h"

#include "foundation/Ini_file.h"
#include "foundation/Ini_items.h"
#include "foundation/Separated_values.h"
#include "foundation/String_list.h"

#include <algorithm>
#include <cmath>

namespace {
// The bound handed to ReadIniItems when loading speeds.
constexpr int MaxStoredSpeeds = 100;
}

SpeedList::SpeedList() : converter(6, 2) {}

void SpeedList::SetMinSpeed(long double value)
{
    // The limit applies only to later additions; values already listed stay.
    minSpeedOn = true;
    minSpeed = value;
}

int SpeedList::AddValue(long double value)
{
    if (!std::isfinite(value))
        return -1;
    if (minSpeedOn && value < minSpeed)
        return -2;
    // lower_bound finds the first value not less than the new one. An equal value there means a
    // duplicate; otherwise inserting at that position keeps the order. For example, adding 15 to
    // {10, 20} inserts it at index 1.
    auto it = std::lower_bound(values.begin(), values.end(), value);
    if (it != values.end() && *it == value)
        return 0;
    values.insert(it, value);
    return 1;
}

bool SpeedList::ParseShown(const std::string& text, long double& value) const
{
    return converter.TextToFloatAsShown(text, value);
}

int SpeedList::AddText(const std::string& text)
{
    long double value = 0;
    return ParseShown(text, value) ? AddValue(value) : -1;
}

int SpeedList::RemoveValue(long double value)
{
    // An exact comparison, so only a value equal to a stored one is removed. Texts reach this
    // through the displayed rounding in RemoveText.
    auto it = std::find(values.begin(), values.end(), value);
    if (it == values.end())
        return 0;
    values.erase(it);
    return 1;
}

int SpeedList::RemoveText(const std::string& text)
{
    long double value = 0;
    // -1 for unreadable text, 0 when the value is not listed, 1 when it was removed.
    return ParseShown(text, value) ? RemoveValue(value) : -1;
}

int SpeedList::IndexOfValue(long double value) const
{
    auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

int SpeedList::IndexOfText(const std::string& text) const
{
    long double value = 0;
    return ParseShown(text, value) ? IndexOfValue(value) : -1;
}

int SpeedList::IndexAbove(long double x) const
{
    // The first value strictly greater than x. For {10, 20, 30}, IndexAbove(20) is 2 and
    // IndexAbove(30) is -1.
    auto it = std::upper_bound(values.begin(), values.end(), x);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

int SpeedList::IndexBelow(long double x) const
{
    // The last value strictly smaller than x. For {10, 20, 30}, IndexBelow(20) is 0 and
    // IndexBelow(10) is -1.
    auto it = std::lower_bound(values.begin(), values.end(), x);
    return it == values.begin() ? -1 : static_cast<int>(it - values.begin()) - 1;
}

long double SpeedList::ValueAt(int index) const
{
    // A bad index gives 0.
    return index >= 0 && index < Count() ? values[index] : 0;
}

std::string SpeedList::TextAt(int index) const
{
    return index >= 0 && index < Count() ? converter.FloatToText(values[index]) : std::string();
}

void SpeedList::ToStrings(StringList& list) const
{
    list.Clear();
    for (long double v : values)
        list.Add(converter.FloatToText(v));
}

void SpeedList::ToStringsScaled(StringList& list, long double factor) const
{
    // Only the shown texts are scaled; the stored values stay unchanged.
    list.Clear();
    for (long double v : values)
        list.Add(converter.FloatToText(v * factor));
}

void SpeedList::FromText(const std::string& text)
{
    Clear();
    // Each piece is taken as AddText takes it, rounded as the list shows it, so two speeds never
    // look alike. An empty or unreadable piece ends the list; the numbers before it still count.
    ParseSeparatedValues(text, ';', [this](const std::string& piece) {
        long double value = 0;
        if (!ParseShown(piece, value))
            return false;
        // AddValue's result is ignored, so a duplicate or a value below the limit is skipped
        // without ending the list.
        AddValue(value);
        return true;
    });
}

std::string SpeedList::ToText() const
{
    // Each value is formatted with explicit arguments 6 and 2, the same ones the converter was
    // built with, and the values are joined with ';'.
    return JoinSeparatedValues(values, ";",
                               [this](long double value) { return converter.FloatToTextWith(value, 6, 2); });
}

bool SpeedList::Load(IniFile& ini, const std::string& section)
{
    Clear();
    // Only a fresh insertion counts as read. A duplicate, a value below the limit or unreadable
    // text returns false to ReadIniItems.
    return ReadIniItems(ini, section, MaxStoredSpeeds,
                        [&](const std::string& index) { return AddText(ini.ReadString(section, "S" + index, "")) >= 1; });
}

void SpeedList::Save(IniFile& ini, const std::string& section) const
{
    WriteIniItems(ini, section, Count(), [&](const std::string& index, int i) {
        // FloatToText writes the value as shown, so Load reads it back through the same rounding.
        ini.WriteString(section, "S" + index, converter.FloatToText(values[i]));
    });
}
