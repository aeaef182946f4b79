#include "kinds/metals/Wire_tension_gost3241_series_result.h"

#include <gtest/gtest.h>

#include "foundation/Test_result_units.h"
#include "results/statistics/Test_result_list.h"

namespace {

// A wire of GOST 3241 (test type 92): its maximum force (none when 0) and diameter text.
TestResult_2 Wire(const std::string& name, float fmax, const char* diameter, bool excluded = false)
{
    TestResult_2 t;
    t.FileName = name;
    t.Excluded = excluded;
    t.StartConfig.TestTypeId = 92;
    if (fmax > 0)
        t.Result.PlasticTension.MaxForcePoint.Set({10, fmax, 1, 1});
    t.SpecimenParams.DiameterParams.Diameter.Text = diameter;
    t.SpecimenParams.DiameterParams.Parse();
    return t;
}

// Three wires of 1.6 mm: each π x 1.6² / 4 = 2.0106193 mm², together 6.0318579 mm²; forces
// 1000 + 1100 + 900 = 3000 N; strength 3000 / 6.0318579 = 497.359 N/mm².
TEST(WireTensionGost3241SeriesResult, SumsAndStrengthOverTheIncludedWires)
{
    TestResultList list;
    list.Add(Wire("1.dat", 1000, "1,6"));
    list.Add(Wire("2.dat", 1100, "1,6"));
    list.Add(Wire("3.dat", 900, "1,6"));
    list.Add(Wire("4.dat", 5000, "3", true));  // excluded: adds neither force nor area
    WireTensionGost3241SeriesResult r;
    r.Calculate(&list);
    EXPECT_TRUE(r.TotalForceValid);
    EXPECT_FLOAT_EQ(r.TotalForce, 3000);
    EXPECT_TRUE(r.TotalAreaValid);
    EXPECT_NEAR(static_cast<double>(r.TotalArea), 6.0318579, 1e-6);
    EXPECT_TRUE(r.TotalStrengthValid);
    EXPECT_NEAR(r.TotalStrength, 497.359, 1e-3);

    const TestResultUnits units;
    r.Format(92, 5000, units, true);
    // Test type 92 shows areas with 4 + 2 significant digits and at most 4 decimals, strengths in
    // Н/мм² with 3 significant digits; a force range up to 6000 N gives the force one decimal.
    EXPECT_EQ(r.TotalAreaText, "6,0319 мм²");
    EXPECT_EQ(r.TotalForceText, "3000,0 Н");
    EXPECT_EQ(r.TotalStrengthText, "497 Н/мм²");
    r.Format(92, 5000, units, false);
    EXPECT_EQ(r.TotalStrengthText, "497");
}

// A wire with a maximum but no valid diameter (or the reverse) adds to its own total, but
// the strength takes both sums over the same wires: 3000 / 6.0318579, not 4000 / 6.0318579.
TEST(WireTensionGost3241SeriesResult, TheStrengthPairsForcesAndAreasOfTheSameWires)
{
    TestResultList list;
    list.Add(Wire("1.dat", 1000, "1,6"));
    list.Add(Wire("2.dat", 1100, "1,6"));
    list.Add(Wire("3.dat", 900, "1,6"));
    list.Add(Wire("4.dat", 1000, ""));    // no diameter
    list.Add(Wire("5.dat", 0, "1,6"));    // no maximum
    WireTensionGost3241SeriesResult r;
    r.Calculate(&list);
    EXPECT_FLOAT_EQ(r.TotalForce, 4000);
    EXPECT_NEAR(static_cast<double>(r.TotalArea), 4 * 2.0106193, 1e-6);
    EXPECT_NEAR(r.TotalStrength, 497.359, 1e-3);
}

TEST(WireTensionGost3241SeriesResult, WithoutDiametersOrTestsNothingIsFormed)
{
    TestResultList list;
    list.Add(Wire("1.dat", 1000, ""));
    WireTensionGost3241SeriesResult r;
    r.Calculate(&list);
    EXPECT_TRUE(r.TotalForceValid);
    EXPECT_FALSE(r.TotalAreaValid);
    EXPECT_FALSE(r.TotalStrengthValid);
    const TestResultUnits units;
    r.Format(92, 5000, units, false);
    EXPECT_EQ(r.TotalForceText, "1000,0");
    EXPECT_EQ(r.TotalAreaText, "");
    EXPECT_EQ(r.TotalStrengthText, "");

    TestResultList empty;
    r.Calculate(&empty);
    r.Format(92, 5000, units, true);
    EXPECT_FALSE(r.TotalForceValid);
    EXPECT_EQ(r.TotalForceText, "");
    EXPECT_EQ(r.TotalAreaText, "");
    EXPECT_EQ(r.TotalStrengthText, "");
    r.Calculate(nullptr);
    EXPECT_FALSE(r.TotalForceValid);
}

}  // namespace
