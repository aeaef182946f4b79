/*
 * Names the display units of result quantities and converts values to them from the base units, by
 * looking up a unit index in arrays ordered like the name lists. At returns the fallback for an
 * index outside its array, so a bad index gives "", a factor of 0 (and so a converted value of 0),
 * or a shift of 0. Force and length convert both ways through newtons and millimetres; the other
 * quantities only convert from their base unit.
 */
#include "foundation/Units_of_measurement.h"

#include <cstddef>

namespace {

// Used for every kilogram-force unit; for example, 9.8 Н is 1 кгс.
constexpr long double G = 9.8L;

template <typename T, std::size_t N>
T At(const T (&values)[N], int index, T none)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? values[index] : none;
}

template <std::size_t N>
const char* NameAt(const char* const (&names)[N], int index)
{
    return At(names, index, static_cast<const char*>(""));
}

template <std::size_t N>
long double FactorAt(const long double (&factors)[N], int index)
{
    return At(factors, index, 0.0L);
}

// Index order matches ForceUnitName, and each pair of factors multiplies to 1. For example, 2.5 Н
// × 100 gives 250 сН, and 250 сН × 0.01 gives 2.5 Н.
constexpr long double NewtonsToForceFactors[] = {1, 100, 1000, 0.001L, 1 / G, 1 / G};
constexpr long double ForceToNewtonsFactors[] = {1, 0.01L, 0.001L, 1000, G, G};
// Index order matches LengthUnitName; for example, 3 см × 10 gives 30 мм.
constexpr long double LengthToMmFactors[] = {1, 10, 1000, 1000000};
constexpr long double MmToLengthFactors[] = {1, 0.1L, 0.001L, 0.000001L};

} // namespace

const char* ForceUnitName(int unit)
{
    static constexpr const char* names[] = {"Н", "сН", "мН", "кН", "кгс", "кг"};
    return NameAt(names, unit);
}

const char* StrengthUnitName(int unit)
{
    static constexpr const char* names[] = {"Па", "кПа", "МПа", "ГПа", "кгс/мм²", "кгс/см²", "Н/мм²"};
    return NameAt(names, unit);
}

const char* LengthUnitName(int unit)
{
    static constexpr const char* names[] = {"мм", "см", "м", "км"};
    return NameAt(names, unit);
}

const char* LinearForceUnitName(int unit)
{
    static constexpr const char* names[] = {"Н/мм", "Н/см", "Н/м", "кН/м", "сН/см", "гс/см"};
    return NameAt(names, unit);
}

const char* EnergyUnitName(int unit)
{
    static constexpr const char* names[] = {"Н·мм", "Н·см", "Н·м", "кН·м", "Дж", "мДж"};
    return NameAt(names, unit);
}

const char* MomentUnitName(int unit)
{
    static constexpr const char* names[] = {"Н·мм", "Н·см", "Н·м", "кН·м"};
    return NameAt(names, unit);
}

const char* LinearDensityUnitName(int unit)
{
    static constexpr const char* names[] = {"Н/текс", "сН/текс", "мН/текс"};
    return NameAt(names, unit);
}

bool ForceUnitInRange(int unit) { return unit >= 0 && unit <= 5; }

bool IsForceUnitValid(int unit) { return ForceUnitInRange(unit); }

bool IsStrengthUnitValid(int unit) { return unit >= 0 && unit <= 6; }

bool IsLinearDensityUnitValid(int unit) { return unit >= 0 && unit <= 2; }

long double GravityAcceleration() { return G; }

long double NewtonsToForceUnit(long double newtons, int unit)
{
    return newtons * FactorAt(NewtonsToForceFactors, unit);
}

float NewtonsToForceUnitF(float newtons, int unit)
{
    return static_cast<float>(newtons * FactorAt(NewtonsToForceFactors, unit));
}

float ForceToNewtons(float value, int unit) { return static_cast<float>(value * FactorAt(ForceToNewtonsFactors, unit)); }

// Both legs go through float, so the result has float precision even though the return type is
// long double.
long double ConvertForce(float value, int fromUnit, int toUnit)
{
    if (fromUnit == toUnit)
        return value;
    return NewtonsToForceUnitF(ForceToNewtons(value, fromUnit), toUnit);
}

long double StrengthFromMPa(long double mpa, int unit)
{
    // Index order matches StrengthUnitName: 1 МПа is 1000000 Па, 1/9.8 кгс/мм² and 1 Н/мм².
    static constexpr long double factors[] = {1000000, 1000, 1, 0.001L, 1 / G, 100 / G, 1};
    return mpa * FactorAt(factors, unit);
}

long double LengthToMm(long double value, int unit) { return value * FactorAt(LengthToMmFactors, unit); }

long double MmToLengthUnit(long double mm, int unit) { return mm * FactorAt(MmToLengthFactors, unit); }

long double ConvertLength(long double value, int fromUnit, int toUnit)
{
    if (fromUnit == toUnit)
        return value;
    return MmToLengthUnit(LengthToMm(value, fromUnit), toUnit);
}

long double LinearForceFromNPerMm(long double nPerMm, int unit)
{
    // 1 Н/мм is 1000 Н/м, 1 кН/м, 1000 сН/см and 10000/9.8 гс/см.
    static constexpr long double factors[] = {1, 10, 1000, 1, 1000, 10000 / G};
    return nPerMm * FactorAt(factors, unit);
}

long double EnergyFromNmm(long double nmm, int unit)
{
    // Both the Дж and мДж factors follow from 1 Н·мм = 1 мДж = 0.001 Дж.
    static constexpr long double factors[] = {1, 0.1L, 0.001L, 0.000001L, 0.001L, 1};
    return nmm * FactorAt(factors, unit);
}

long double MomentFromNmm(long double nmm, int unit)
{
    static constexpr long double factors[] = {1, 0.1L, 0.001L, 0.000001L};
    return nmm * FactorAt(factors, unit);
}

long double LinearDensityFromNPerTex(long double nPerTex, int unit)
{
    static constexpr long double factors[] = {1, 100, 1000};
    return nPerTex * FactorAt(factors, unit);
}

int ForceUnitDecimalShift(int unit)
{
    // For example, a force resolved to 0.01 Н needs two decimals; in сН (shift -2) it needs none,
    // and in кН (shift 3) it needs five.
    static constexpr int shifts[] = {0, -2, -3, 3, 1, 1};
    return At(shifts, unit, 0);
}

int StrengthUnitDecimalShift(int unit)
{
    static constexpr int shifts[] = {-6, -3, 0, 3, 1, -1, 0};
    return At(shifts, unit, 0);
}
