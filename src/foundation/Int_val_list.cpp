/*
 * Reads and writes a list of ints as one separator-delimited text; Parse feeds each piece to
 * AddText, and ToText joins std::to_string of each value.
 */
#include "foundation/Int_val_list.h"

#include "foundation/Num_converter.h"
#include "foundation/Separated_values.h"

bool IntValList::Parse(const std::string& text, char separator)
{
    Clear();
    return ParseSeparatedValues(text, separator, [this](const std::string& piece) { return AddText(piece); });
}

std::string IntValList::ToText(char separator) const
{
    return JoinSeparatedValues(values_, std::string_view(&separator, 1),
                               [](int value) { return std::to_string(value); });
}

bool IntValList::AddText(const std::string& text)
{
    int value = 0;
    return !text.empty() && TextToInt(text, value) && Add(value);
}

bool IntValList::Add(int value)
{
    values_.push_back(value);
    return true;
}

int IntValList::Get(int index, int def) const
{
    // Any index below 0 or from Count on returns def, so an empty list always gives def.
    return index >= 0 && index < Count() ? values_[static_cast<std::size_t>(index)] : def;
}
