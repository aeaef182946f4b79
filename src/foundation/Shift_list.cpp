/*
 * Keeps the shifts in a vector sorted by time-of-day begin, with unparsed begins after all parsed
 * ones. Insert is the only way in, from callers and from Load, so the order always holds; Delete
 * keeps it. The Fill helpers copy one column per shift into a string list. FindShift maps a clock
 * time to a shift through that order. Save writes entries by position, and a reload sorts them
 * again.
 */
#include "foundation/Shift_list.h"

#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"

void ShiftList::Clear()
{
    GroupByShift = false;
    shifts_.clear();
}

int ShiftList::Insert(const Shift& shift)
{
    if (Count() >= MaxCount)
        return -1;
    // An unparsed begin skips the search and goes straight to the end.
    if (shift.BeginValid) {
        const long long begin = TimeOfDayMs(shift.Begin);
        for (int i = 0; i < Count(); ++i) {
            const Shift& s = shifts_[static_cast<std::size_t>(i)];
            // Stops at the first shift that begins later or is unparsed, so equal begins keep
            // their insertion order: with 06:00 and 14:00 listed, a new 14:00 lands at index 2.
            if (!s.BeginValid || TimeOfDayMs(s.Begin) > begin) {
                shifts_.insert(shifts_.begin() + i, shift);
                return i;
            }
        }
    }
    shifts_.push_back(shift);
    return Count() - 1;
}

bool ShiftList::Delete(int index)
{
    if (index < 0 || index >= Count())
        return false;
    shifts_.erase(shifts_.begin() + index);
    return true;
}

const Shift* ShiftList::At(int index) const
{
    return index >= 0 && index < Count() ? &shifts_[static_cast<std::size_t>(index)] : nullptr;
}

// text projects a shift to its line; the four Fill wrappers differ only in the projection they
// pass.
template <typename Text>
void ShiftList::Fill(StringList* list, const std::optional<std::string>& firstLine, Text text) const
{
    if (!list)
        return;
    list->Clear();
    if (firstLine)
        list->Add(*firstLine);
    for (const Shift& s : shifts_)
        list->Add(text(s));
}

void ShiftList::FillNames(StringList* list, const std::optional<std::string>& firstLine) const
{
    Fill(list, firstLine, [](const Shift& s) { return s.Name; });
}

void ShiftList::FillBegins(StringList* list, const std::optional<std::string>& firstLine) const
{
    Fill(list, firstLine, [](const Shift& s) { return s.BeginText; });
}

void ShiftList::FillEnds(StringList* list, const std::optional<std::string>& firstLine) const
{
    Fill(list, firstLine, [](const Shift& s) { return s.EndText; });
}

void ShiftList::FillDurations(StringList* list, const std::optional<std::string>& firstLine) const
{
    Fill(list, firstLine, [](const Shift& s) { return s.DurationText(); });
}

bool ShiftList::FindShift(TDateTime dateTime, std::string& name, bool& previousDay) const
{
    const long long t = TimeOfDayMs(dateTime);
    const Shift* candidate = nullptr;
    const Shift* latest = nullptr;
    for (const Shift& s : shifts_) {
        if (!s.BeginValid)
            continue;
        const long long begin = TimeOfDayMs(s.Begin);
        // Because the list is sorted, each later match overwrites the earlier one, leaving the
        // shift begun most recently: with 06:00, 14:00 and 22:00, a time of 15:30 gives 14:00.
        if (begin <= t)
            candidate = &s;
        // The strict comparison keeps the first of several equal latest begins.
        if (!latest || begin > TimeOfDayMs(latest->Begin))
            latest = &s;
    }
    if (candidate) {
        name = candidate->Name;
        previousDay = false;
        return true;
    }
    // latest stays null only when no shift has a parsed begin.
    if (!latest)
        return false;
    // A time before every begin, such as 03:00 with the list above, belongs to the 22:00 shift
    // begun the day before.
    name = latest->Name;
    previousDay = true;
    return true;
}

void ShiftList::Load(const IniFile& ini, const std::string& section)
{
    Clear();
    GroupByShift = ini.ReadBool(section, "GroupByShift", false);
    const int count = ini.ReadInteger(section, "Count", 0);
    if (count < 1)
        return;
    // Cutting to MaxCount matches Insert's limit, so no Insert below is refused.
    const int n = count > MaxCount ? MaxCount : count;
    for (int i = 0; i < n; ++i) {
        const std::string index = std::to_string(i);
        Shift shift;
        shift.Name = ini.ReadString(section, "Name" + index, "");
        // The texts are normalised before Parse, so a later Save writes the normalised form.
        shift.BeginText = NormalizeHourMinuteText(ini.ReadString(section, "Begin" + index, ""));
        shift.EndText = NormalizeHourMinuteText(ini.ReadString(section, "End" + index, ""));
        shift.Parse();
        // Insert sorts again, so a shift's position after loading can differ from its number in
        // the file.
        Insert(shift);
    }
}

void ShiftList::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteBool(section, "GroupByShift", GroupByShift);
    // Keys are numbered by the current position, 0 to Count-1, so Load reads exactly these back.
    ini.WriteInteger(section, "Count", Count());
    for (int i = 0; i < Count(); ++i) {
        const Shift& s = shifts_[static_cast<std::size_t>(i)];
        const std::string index = std::to_string(i);
        ini.WriteString(section, "Name" + index, s.Name);
        ini.WriteString(section, "Begin" + index, s.BeginText);
        ini.WriteString(section, "End" + index, s.EndText);
    }
}
