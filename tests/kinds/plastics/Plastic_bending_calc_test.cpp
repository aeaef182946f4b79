#include "kinds/plastics/Plastic_bending_calc.h"

#include <vector>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"

namespace {

// b = 10, h = 4 (sC = 6 mm), L = 64: σ(F) = 3 F 64 / (2 × 10 × 16) = 0,6 F and
// σH = σ (1 + 4 s² / 4096).
void BendingBar(AllSpecimenParams& s, int scheme, const char* b = "10")
{
    PlasticBendingSpecimenStrParams& p = s.PlasticBendingParams;
    p.Reset();
    p.TestScheme = scheme;
    p.Width.Text = b;
    p.Thickness.Text = "4";
    p.Distance.Text = "64";
    p.Parse();
}

TestData Points(std::vector<std::pair<float, float>> forceAndDeflection)
{
    TestData d;
    uint32_t tick = 0;
    for (const auto& [f, s] : forceAndDeflection)
        d.AddPoint(TestPoint_2{tick++, f, 2 * s, s});
    return d;
}

// The start of every curve: scheme 0 strain ε = 6 s 4 / 4096 × 100 = 0,5859 s %, so 0,2 mm
// (0,117 %) [1] and 0,6 mm (0,352 %) [3] are the modulus points:
// E = 64³ × 400 / (4 × 10 × 4³ × 0,4) = 102400 МПа.
std::vector<std::pair<float, float>> Start()
{
    return {{100, 0.1f}, {200, 0.2f}, {400, 0.4f}, {600, 0.6f}};
}

PlasticBendingResult BendingLive(const AllSpecimenParams& specimen, const TestData& curve, int strainMode = 1)
{
    StartTestConfig config;
    config.TestTypeId = 2;
    config.StrainMeasMode = strainMode;
    PlasticBendingCalc calc;
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : curve.GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    PlasticBendingResult r;
    calc.GetResult(r);
    return r;
}

TEST(PlasticBendingCalc, ModulusOfEachScheme)
{
    AllSpecimenParams specimen;
    BendingBar(specimen, 0);
    PlasticBendingResult r = BendingLive(specimen, Points(Start()));
    EXPECT_EQ(r.ModulusPoint1.Point.Tick, 1u);
    EXPECT_EQ(r.ModulusPoint2.Point.Tick, 3u);
    ASSERT_TRUE(r.Modulus3Point.Valid);
    EXPECT_NEAR(r.Modulus3Point.Value, 102400, 0.5);
    EXPECT_FALSE(r.Modulus4Point.Valid);
    // Scheme 1: ε = s × 4 × 5,4054 / 4096 × 100 = 0,5279 s %: the same points;
    // E = 0,185 × 64³ × 400 / (10 × 4³ × 0,4) = 75776 МПа.
    BendingBar(specimen, 1);
    r = BendingLive(specimen, Points(Start()));
    EXPECT_FALSE(r.Modulus3Point.Valid);
    ASSERT_TRUE(r.Modulus4Point.Valid);
    EXPECT_NEAR(r.Modulus4Point.Value, 75776, 0.5);
    // Scheme -1: no modulus points.
    BendingBar(specimen, -1);
    r = BendingLive(specimen, Points(Start()));
    EXPECT_FALSE(r.ModulusPoint1.Valid);
}

TEST(PlasticBendingCalc, TheFourCasesAroundTheSetDeflection)
{
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> rest;
        bool breakBefore, atSet, maxBefore, maxAfter;
        float stress, stressH;  // of the case named last
    } cases[] = {
        // Ends at 5 mm: the maximum 1000 N at 4 mm breaks before sC: 600 and 600 × 1,015625.
        {"break before the set deflection", {{1000, 4}, {900, 5}}, true, false, false, false, 600, 609.375f},
        // 1000 N at 4 mm, 800 N exactly at 6 mm: σ at sC 480 and 480 × 1,03515625 = 496,875; the
        // maximum before passed (1000 > 800); 800 after is not above 800 at sC (strict).
        {"a maximum before the set deflection", {{1000, 4}, {800, 6}, {700, 7}}, false, true, true, false, 480, 496.875f},
        // Then 1200 N at 8 mm, above both: 720 and 720 × 1,0625 = 765.
        {"a maximum after the set deflection", {{1000, 4}, {800, 6}, {1200, 8}}, false, true, true, true, 720, 765},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams specimen;
        BendingBar(specimen, 0);
        std::vector<std::pair<float, float>> points = Start();
        points.insert(points.end(), c.rest.begin(), c.rest.end());
        const PlasticBendingResult r = BendingLive(specimen, Points(points));
        EXPECT_FLOAT_EQ(r.SetDeflection.Value, 6);
        EXPECT_EQ(r.BreakStressBeforeSet.Valid, c.breakBefore);
        EXPECT_EQ(r.BreakDeflectionBeforeSet.Valid, c.breakBefore);
        EXPECT_EQ(r.SetDeflectionStress.Valid, c.atSet);
        EXPECT_EQ(r.MaxStressBeforeSet.Valid, c.maxBefore);
        EXPECT_EQ(r.MaxStressAfterSet.Valid, c.maxAfter);
        EXPECT_EQ(r.MaxDeflectionAfterSet.Valid, c.maxAfter);
        const PlasticBendingResult::StressPair& last = c.maxAfter      ? r.MaxStressAfterSet
                                                       : c.breakBefore ? r.BreakStressBeforeSet
                                                                       : r.SetDeflectionStress;
        EXPECT_FLOAT_EQ(last.Stress, c.stress);
        EXPECT_FLOAT_EQ(last.StressH, c.stressH);
        if (c.atSet) {
            // The point exactly at sC is the set-deflection point and the first after it.
            EXPECT_EQ(r.SetDeflectionPoint.Point.Tick, 5u);
            EXPECT_FLOAT_EQ(r.MaxBeforeSetPoint.Point.Force, 1000);
        }
    }
}

// A point exactly at sC = 1,5 × 4 = 6 mm counts as the highest before it, the set-deflection point
// and the highest after it. The cases compare strictly, so equal forces give no maximum stress.
TEST(PlasticBendingCalc, APointAtTheSetDeflectionCountsInAllThreeAndTheCasesCompareStrictly)
{
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> rest;
        uint32_t before, after;  // ticks of the two maxima
        bool maxBefore, maxAfter;
    } cases[] = {
        // 1000 N exactly at 6 mm [4] is all three points: F1 = F2 = F3, neither maximum stress.
        {"the maximum at the set deflection", {{1000, 6}, {900, 7}}, 4, 4, false, false},
        // 1000 N at 4 mm [4], 800 N at 6 mm [5], 1000 N at 8 mm [6]: F1 > F2 gives the stress
        // before; F3 = F1 is not above it, so no stress after.
        {"the maximum after equals the one before", {{1000, 4}, {800, 6}, {1000, 8}}, 4, 6, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams specimen;
        BendingBar(specimen, 0);
        std::vector<std::pair<float, float>> points = Start();
        points.insert(points.end(), c.rest.begin(), c.rest.end());
        const PlasticBendingResult r = BendingLive(specimen, Points(points));
        EXPECT_EQ(r.MaxBeforeSetPoint.Point.Tick, c.before);
        EXPECT_EQ(r.MaxAfterSetPoint.Point.Tick, c.after);
        EXPECT_TRUE(r.SetDeflectionStress.Valid);
        EXPECT_FALSE(r.BreakStressBeforeSet.Valid);
        EXPECT_EQ(r.MaxStressBeforeSet.Valid, c.maxBefore);
        EXPECT_EQ(r.MaxStressAfterSet.Valid, c.maxAfter);
        EXPECT_EQ(r.MaxDeflectionAfterSet.Valid, c.maxAfter);
    }
}

TEST(PlasticBendingCalc, WhatLeavesTheStressesInvalid)
{
    const std::vector<std::pair<float, float>> tail = {{1000, 4}, {900, 5}};
    std::vector<std::pair<float, float>> points = Start();
    points.insert(points.end(), tail.begin(), tail.end());
    // Scheme 1 has no three-point stresses; its deflection and modulus stay.
    AllSpecimenParams specimen;
    BendingBar(specimen, 1);
    PlasticBendingResult r = BendingLive(specimen, Points(points));
    EXPECT_FALSE(r.BreakStressBeforeSet.Valid);
    EXPECT_TRUE(r.BreakDeflectionBeforeSet.Valid);
    EXPECT_TRUE(r.Modulus4Point.Valid);
    // A width of 0 read from a file: no stress and no modulus, the points are still taken.
    BendingBar(specimen, 0, "0");
    r = BendingLive(specimen, Points(points));
    EXPECT_FALSE(r.BreakStressBeforeSet.Valid);
    EXPECT_FALSE(r.Modulus3Point.Valid);
    EXPECT_TRUE(r.ModulusPoint2.Valid);
    EXPECT_TRUE(r.BreakDeflectionBeforeSet.Valid);
    // Without a deformation channel only the set deflection.
    BendingBar(specimen, 0);
    r = BendingLive(specimen, Points(points), 0);
    EXPECT_TRUE(r.SetDeflection.Valid);
    EXPECT_FALSE(r.MaxBeforeSetPoint.Valid);
    EXPECT_FALSE(r.ModulusPoint1.Valid);
    EXPECT_FALSE(r.BreakStressBeforeSet.Valid);
}

TEST(PlasticBendingMainRoad, TheFileShowsTheLiveRecord)
{
    TempDir dir;
    AllSpecimenParams specimen;
    BendingBar(specimen, 0);
    StartTestConfig config;
    config.TestTypeId = 2;
    config.StrainMeasMode = 1;
    config.Version = 21;
    std::vector<std::pair<float, float>> points = Start();
    points.insert(points.end(), {{1000, 4}, {800, 6}, {1200, 8}});
    KindMainRoad road;
    road.Run(dir.File("bending.dat"), specimen, config, Points(points), 6, nullptr);
    const PlasticBendingResult& live = road.live.PlasticBending;
    const PlasticBendingResult& stored = road.stored.PlasticBending;
    ASSERT_TRUE(live.MaxStressAfterSet.Valid);
    EXPECT_EQ(stored.MaxStressAfterSet.StressH, live.MaxStressAfterSet.StressH);
    EXPECT_EQ(stored.SetDeflectionStress.Stress, live.SetDeflectionStress.Stress);
    EXPECT_EQ(stored.Modulus3Point, live.Modulus3Point);
    EXPECT_EQ(stored.SetDeflection, live.SetDeflection);
    EXPECT_EQ(stored.MaxAfterSetPoint.Point.Tick, live.MaxAfterSetPoint.Point.Tick);
}

}  // namespace
