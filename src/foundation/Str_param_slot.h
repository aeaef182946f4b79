#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

class IniFile;

// One value of a typed-text parameter record: the text exactly as typed, the number parsed
// from it and whether it parsed. The number means something only while Valid is true.
// T is long double (dimensions), float or int32_t (some settings).
template <class T>
struct StrParamSlot {
    static_assert(std::is_same_v<T, long double> || std::is_same_v<T, float> || std::is_same_v<T, int32_t>);

    bool Valid = false;
    std::string Text;
    T Value = 0;

    // Out of line: a field table reaches every kind of slot through member pointers, and the
    // whole-slot store inlined into a record smaller than an extended slot draws a bounds warning.
    void Reset();
    // long double: a decimal comma, or failing that a point; float: the same narrowed to 32 bits;
    // int32_t: a plain decimal integer. Sets and returns Valid.
    bool Parse();
    // Rewrites the text from the value: empty when invalid. Long doubles use the record's
    // precision and exponent digits; floats 4 significant digits with at most 4 decimals;
    // integers their decimal text.
    void Format(int precision = 0, int digits = 0);
    // Rewrites the text from a value that a file kept as 32 bits: the shortest text that reads back
    // as the same stored value (integers their decimal text); empty when invalid.
    void FormatStored();
    // The text of the key (empty when missing), not parsed.
    void Load(const IniFile& ini, const std::string& section, const std::string& key);
    void Save(IniFile& ini, const std::string& section, const std::string& key) const;

    // Validation: the slot fails when invalid or below the limit (a value equal to it passes).
    // Where the owner allows empty fields, an empty text passes without a value.
    bool FailsBelow(T limit, bool emptyAllowed = false) const
    {
        return !(emptyAllowed && Text.empty()) && (!Valid || Value < limit);
    }
    // Ranges are inclusive; a value that is not a number fails.
    bool FailsOutside(T low, T high) const { return !Valid || !(Value >= low && Value <= high); }
};

using ExtendedParam = StrParamSlot<long double>;
using FloatParam = StrParamSlot<float>;
using IntParam = StrParamSlot<int32_t>;

// Lower limits of dimensions: the double values of the decimals, widened; 1 exactly.
inline constexpr long double kLimit0001 = static_cast<long double>(0.001);
inline constexpr long double kLimit001 = static_cast<long double>(0.01);
inline constexpr long double kLimit01 = static_cast<long double>(0.1);
inline constexpr long double kLimit1 = 1.0L;
