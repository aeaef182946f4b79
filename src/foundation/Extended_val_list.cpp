/*
 * Reads and writes a list of long double values as one separator-delimited text, splitting and
 * joining through the shared separated-values helpers and converting each piece with
 * CNumConverter.
 */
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
    return JoinSeparatedValues(values_, std::string_view(&separator, 1),
                               [&](long double value) { return conv.FloatToText(value); });
}

bool ExtendedValList::AddText(const std::string& text)
{
    long double value = 0;
    // Add runs only after a piece converts and always returns true to close the && chain, so a
    // failed piece adds nothing.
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
