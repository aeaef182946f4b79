#include "foundation/Extended_val_list.h"

#include "foundation/Num_converter.h"
#include "foundation/Separated_values.h"

bool ExtendedValList::Parse(const std::string& text, char separator)
{
    Clear();
    return ParseSeparatedValues(text, separator, [this](const std::string& piece) { return AddText(piece); });
}

std::string ExtendedValList::ToText(char separator) const
{
    const CNumConverter conv(6, 2);
    std::string out;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (i > 0)
            out += separator;
        out += conv.FloatToText(values_[i]);
    }
    return out;
}

bool ExtendedValList::AddText(const std::string& text)
{
    long double value = 0;
    return !text.empty() && CNumConverter(6, 2).TextToFloat(text, value) && Add(value);
}

bool ExtendedValList::Add(long double value)
{
    values_.push_back(value);
    return true;
}

long double ExtendedValList::Get(int index, long double def) const
{
    return index >= 0 && index < Count() ? values_[static_cast<std::size_t>(index)] : def;
}
