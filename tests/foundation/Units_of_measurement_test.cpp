/*
 * Pins down the unit tables: display names for each family of units, the valid index ranges, the
 * factor that turns a value in each family's base unit (newtons, megapascals, millimetres, N/mm,
 * N·mm, N/tex) into each display unit, and conversions between two units that pass through the
 * base unit. Each table answers an index outside its range with an empty name, a zero result or a
 * zero shift, never an error. The constant 9.8 links the kilogram-force units to newtons.
 */
#include "foundation/Units_of_measurement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using NameFn = const char* (*)(int);
using ConvertFn = long double (*)(long double, int);

// Same value that GravityAcceleration returns; the expected factors divide by it for the
// kilogram-force units, e.g. force index 4 is 1/9.8 per newton.
constexpr long double g = 9.8L;

} // namespace

TEST(UnitsOfMeasurement, UnitNames)
{
    struct Case {
        const char* Function;
        NameFn Fn;
        std::vector<std::string> Names;
    };
    const Case cases[] = {
        {"ForceUnitName", ForceUnitName, {"Н", "сН", "мН", "кН", "кгс", "кг"}},
        {"StrengthUnitName", StrengthUnitName, {"Па", "кПа", "МПа", "ГПа", "кгс/мм²", "кгс/см²", "Н/мм²"}},
        {"LengthUnitName", LengthUnitName, {"мм", "см", "м", "км"}},
        {"LinearForceUnitName", LinearForceUnitName, {"Н/мм", "Н/см", "Н/м", "кН/м", "сН/см", "гс/см"}},
        {"EnergyUnitName", EnergyUnitName, {"Н·мм", "Н·см", "Н·м", "кН·м", "Дж", "мДж"}},
        {"MomentUnitName", MomentUnitName, {"Н·мм", "Н·см", "Н·м", "кН·м"}},
        {"LinearDensityUnitName", LinearDensityUnitName, {"Н/текс", "сН/текс", "мН/текс"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Function);
        for (std::size_t i = 0; i < c.Names.size(); ++i)
            EXPECT_EQ(c.Fn(static_cast<int>(i)), c.Names[i]) << i;
        // -1, one past the end and INT_MIN must all give an empty name, so both bounds are
        // checked, not just the upper one.
        EXPECT_STREQ(c.Fn(-1), "");
        EXPECT_STREQ(c.Fn(static_cast<int>(c.Names.size())), "");
        EXPECT_STREQ(c.Fn(INT_MIN), "");
    }
}

TEST(UnitsOfMeasurement, ValidUnitRanges)
{
    // Force indices 0..5, strength 0..6 and linear density 0..2 are valid; running from -2 to 8
    // crosses both edges of each range.
    for (int unit = -2; unit <= 8; ++unit) {
        EXPECT_EQ(ForceUnitInRange(unit), unit >= 0 && unit <= 5) << unit;
        EXPECT_EQ(IsForceUnitValid(unit), unit >= 0 && unit <= 5) << unit;
        EXPECT_EQ(IsStrengthUnitValid(unit), unit >= 0 && unit <= 6) << unit;
        EXPECT_EQ(IsLinearDensityUnitValid(unit), unit >= 0 && unit <= 2) << unit;
    }
}

TEST(UnitsOfMeasurement, GravityIsNinePointEight)
{
    EXPECT_EQ(GravityAcceleration(), 9.8L);
}

TEST(UnitsOfMeasurement, ConversionFactorsFromTheBaseUnits)
{
    struct Case {
        const char* Function;
        ConvertFn Fn;
        std::vector<long double> Factors;
    };
    const Case cases[] = {
        {"NewtonsToForceUnit", NewtonsToForceUnit, {1, 100, 1000, 0.001L, 1 / g, 1 / g}},
        {"StrengthFromMPa", StrengthFromMPa, {1000000, 1000, 1, 0.001L, 1 / g, 100 / g, 1}},
        {"LengthToMm", LengthToMm, {1, 10, 1000, 1000000}},
        {"MmToLengthUnit", MmToLengthUnit, {1, 0.1L, 0.001L, 0.000001L}},
        {"LinearForceFromNPerMm", LinearForceFromNPerMm, {1, 10, 1000, 1, 1000, 10000 / g}},
        {"EnergyFromNmm", EnergyFromNmm, {1, 0.1L, 0.001L, 0.000001L, 0.001L, 1}},
        {"MomentFromNmm", MomentFromNmm, {1, 0.1L, 0.001L, 0.000001L}},
        {"LinearDensityFromNPerTex", LinearDensityFromNPerTex, {1, 100, 1000}},
    };
    // The expected result is value * factor, compared with a relative tolerance of 1e-15, which
    // allows last-bit rounding when the code gets a factor in another order.
    const long double value = 123.25L;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Function);
        for (std::size_t i = 0; i < c.Factors.size(); ++i) {
            const long double expected = value * c.Factors[i];
            EXPECT_NEAR(static_cast<double>(c.Fn(value, static_cast<int>(i))), static_cast<double>(expected),
                        static_cast<double>(std::fabs(expected) * 1e-15L))
                << i;
        }
        // An index outside the table converts to 0, not to the unchanged value.
        EXPECT_EQ(c.Fn(value, -1), 0);
        EXPECT_EQ(c.Fn(value, static_cast<int>(c.Factors.size())), 0);
    }
}

TEST(UnitsOfMeasurement, KnownValuesInDisplayUnits)
{
    // Worked values: 1 MPa is 1 000 000 in unit 0; 98 N / 9.8 = 10 in force unit 4; 98 MPa * 100 /
    // 9.8 = 1000 in strength unit 5; 0.0098 N/mm * 10000 / 9.8 = 10 in unit 5.
    EXPECT_EQ(StrengthFromMPa(1, 0), 1000000);
    EXPECT_EQ(EnergyFromNmm(1000000, 3), 1);
    EXPECT_EQ(MomentFromNmm(1000000, 3), 1);
    EXPECT_NEAR(static_cast<double>(NewtonsToForceUnit(98, 4)), 10, 1e-15);
    EXPECT_NEAR(static_cast<double>(StrengthFromMPa(98, 5)), 1000, 1e-12);
    EXPECT_NEAR(static_cast<double>(LinearForceFromNPerMm(0.0098L, 5)), 10, 1e-15);
}

TEST(UnitsOfMeasurement, ForceBetweenUnitsGoesThroughNewtons)
{
    struct Case {
        float Value;
        int From;
        int To;
        long double Expected;
    };
    // E.g. 9.8 in unit 4 is 9.8 * 9.8 = 96.04 N; 250 in unit 1 is 250 / 100 = 2.5 N, then * 1000 =
    // 2500 in unit 2; units 4 and 5 share the factor 1/9.8, so 10 stays 10; an invalid index on
    // either side gives 0. Float inputs explain the looser 1e-6 relative tolerance.
    const Case cases[] = {
        {9.8f, 4, 0, 96.04L},  {96.04f, 0, 4, 9.8L}, {1.5f, 3, 0, 1500}, {250, 1, 2, 2500},
        {10, 5, 4, 10},        {1, 0, 6, 0},         {1, -1, 0, 0},      {2000, 0, 3, 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(ConvertForce(c.Value, c.From, c.To)), static_cast<double>(c.Expected),
                    static_cast<double>(std::fabs(c.Expected) * 1e-6L))
            << c.Value << " " << c.From << "->" << c.To;

    // The float versions split the same route: 2 in unit 4 is 19.6 N, and 19.6 N in unit 5 is 2
    // again.
    EXPECT_NEAR(ForceToNewtons(2, 4), 19.6f, 1e-5f);
    EXPECT_NEAR(NewtonsToForceUnitF(19.6f, 5), 2.0f, 1e-6f);
    EXPECT_EQ(ForceToNewtons(2, 6), 0);
}

TEST(UnitsOfMeasurement, EqualUnitsReturnTheValueBitForBit)
{
    const float value = 0.1f;
    // Equal units return the input untouched, even for 99, which would otherwise give 0 because it
    // is outside the table.
    for (int unit : {0, 3, 4, 99}) {
        const long double force = ConvertForce(value, unit, unit);
        EXPECT_EQ(force, static_cast<long double>(value)) << unit;
    }
    const long double length = 0.1L;
    for (int unit : {1, 2, 99})
        EXPECT_EQ(ConvertLength(length, unit, unit), length) << unit;
}

TEST(UnitsOfMeasurement, LengthBetweenUnitsGoesThroughMillimetres)
{
    // 2.5 m is 2500 mm; 2.5 km is 2 500 000 mm, which is 250 000 cm; index 4 is outside the length
    // table, so the result is 0.
    EXPECT_EQ(ConvertLength(2.5L, 2, 0), 2500);
    EXPECT_NEAR(static_cast<double>(ConvertLength(2.5L, 3, 1)), 250000, 1e-9);
    EXPECT_NEAR(static_cast<double>(ConvertLength(15, 1, 2)), 0.15, 1e-17);
    EXPECT_EQ(ConvertLength(5, 4, 0), 0);
}

TEST(UnitsOfMeasurement, DecimalShifts)
{
    // Expected shift for each index; any index outside a table, including -1 and 7, must give 0.
    const std::vector<int> force = {0, -2, -3, 3, 1, 1};
    const std::vector<int> strength = {-6, -3, 0, 3, 1, -1, 0};
    for (int unit = -1; unit <= 7; ++unit) {
        const bool inForce = unit >= 0 && unit < static_cast<int>(force.size());
        const bool inStrength = unit >= 0 && unit < static_cast<int>(strength.size());
        EXPECT_EQ(ForceUnitDecimalShift(unit), inForce ? force[unit] : 0) << unit;
        EXPECT_EQ(StrengthUnitDecimalShift(unit), inStrength ? strength[unit] : 0) << unit;
    }
}
