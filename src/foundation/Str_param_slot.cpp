/*
 * Parses, formats and stores the three kinds of typed-text slot. Each operation picks its
 * conversion by the slot's type at compile time. The members are defined only here, so the three
 * explicit instantiations at the end are the slot types the program can link against.
 */
#include "foundation/Str_param_slot.h"

#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"
#include "foundation/Shortest_text.h"

template <class T>
void StrParamSlot<T>::Reset()
{
    *this = StrParamSlot();
}

template <class T>
bool StrParamSlot<T>::Parse()
{
    if constexpr (std::is_same_v<T, long double>)
        Valid = CNumConverter().TextToFloat(Text, Value);
    else if constexpr (std::is_same_v<T, float>)
        Valid = CNumConverter().TextToFloat32(Text, Value);
    else
        Valid = TextToInt(Text, Value);
    return Valid;
}

template <class T>
void StrParamSlot<T>::Format(int precision, int digits)
{
    // An invalid slot's text is emptied whatever Value holds, so formatting after a failed parse
    // drops what was typed.
    if (!Valid)
        Text.clear();
    else if constexpr (std::is_same_v<T, long double>)
        Text = CNumConverter().FloatToTextWith(Value, precision, digits);
    else if constexpr (std::is_same_v<T, float>)
        Text = CNumConverter().SignificantToText(Value, 4, 4);
    else
        Text = std::to_string(Value);
}

template <class T>
void StrParamSlot<T>::FormatStored()
{
    if (!Valid)
        Text.clear();
    else if constexpr (std::is_same_v<T, int32_t>)
        Text = std::to_string(Value);
    else
        Text = ShortestFloat32Text(Value);
}

template <class T>
void StrParamSlot<T>::Load(const IniFile& ini, const std::string& section, const std::string& key)
{
    Text = ini.ReadString(section, key, "");
}

template <class T>
void StrParamSlot<T>::Save(IniFile& ini, const std::string& section, const std::string& key) const
{
    ini.WriteString(section, key, Text);
}

template struct StrParamSlot<long double>;
template struct StrParamSlot<float>;
template struct StrParamSlot<int32_t>;
