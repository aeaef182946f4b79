/*
 * Holds an ordered list of texts with a current index. Add can reject empty and duplicate texts,
 * and the list can be copied into a TStrings. It persists to an INI section as a count, the
 * current index and one key per position. SectionName gives the section name for list numbers 1 to
 * 11.
 */
#include "foundation/Str_param_list.h"

#include <algorithm>

#include "foundation/Ini_file.h"

int StrParamList::Append(const std::string& text)
{
    entries_.push_back(text);
    return Count() - 1;
}

int StrParamList::Add(const std::string& text, bool allowEmpty, bool allowDuplicates)
{
    // Add returns -1 for a rejected text, otherwise the new index.
    if ((text.empty() && !allowEmpty) || (!allowDuplicates && Contains(text)))
        return -1;
    return Append(text);
}

void StrParamList::AddAll(const StrParamList& other, bool allowEmpty, bool allowDuplicates)
{
    // Adding a list to itself works on a copy, because appending to entries_ while walking it
    // could invalidate the loop's iterators.
    if (&other == this) {
        const StrParamList copy = other;
        AddAll(copy, allowEmpty, allowDuplicates);
        return;
    }
    for (const std::string& text : other.entries_)
        Add(text, allowEmpty, allowDuplicates);
}

bool StrParamList::SetAt(int index, const std::string& text)
{
    if (index < 0 || index >= Count())
        return false;
    entries_[static_cast<std::size_t>(index)] = text;
    return true;
}

bool StrParamList::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return false;
    entries_.erase(entries_.begin() + index);
    return true;
}

int StrParamList::IndexOf(const std::string& text) const
{
    const auto it = std::find(entries_.begin(), entries_.end(), text);
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

void StrParamList::CopyToStrings(TStrings* target, bool clearFirst) const
{
    AppendTexts(target, clearFirst, entries_, [](const std::string& text) { return text; });
}

void StrParamList::FillStrings(TStrings* target, bool clearFirst, bool noEmptyLine) const
{
    CopyToStrings(target, clearFirst);
    // An empty line is added only when the target ends up empty, for example with nothing copied
    // and clearFirst set, and only unless noEmptyLine is set.
    if (target && !noEmptyLine && target->IsEmpty())
        target->Add("");
}

void StrParamList::Load(const IniFile& ini, const std::string& section)
{
    entries_.clear();
    int count = ini.ReadInteger(section, "Количество", 0);
    // With no stored entries, CurrIndex is left as it was.
    if (count < 1)
        return;
    count = std::min(count, MaxLoadCount);
    CurrIndex = ini.ReadInteger(section, "Текущий индекс", -1);
    // A missing key reads as an empty entry, so Load keeps empty texts even where Add would reject
    // them.
    for (int i = 0; i < count; ++i)
        Append(ini.ReadString(section, std::to_string(i), ""));
    // A stored index beyond the loaded entries, including one past the cut to MaxLoadCount, resets
    // to -1.
    if (CurrIndex < 0 || CurrIndex >= count)
        CurrIndex = -1;
}

void StrParamList::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteInteger(section, "Количество", Count());
    ini.WriteInteger(section, "Текущий индекс", CurrIndex);
    for (int i = 0; i < Count(); ++i)
        ini.WriteString(section, std::to_string(i), entries_[static_cast<std::size_t>(i)]);
}

std::string StrParamList::SectionName(int number)
{
    static const char* const names[11] = {
        "Параметры образца. Наименование продукции",
        "Параметры образца. Материал",
        "Описание. Оператор",
        "Описание. Примечание",
        "Параметры образца. Марка материала",
        "Описание. Описание среды",
        "Описание. Заказчик",
        "Параметры образца. Тип образца",
        "Описание. Название испытания",
        "Описание. Нормативный документ",
        "Описание. Заключение",
    };
    // Numbers outside 1..11 give an empty name.
    return number >= 1 && number <= 11 ? names[number - 1] : "";
}
