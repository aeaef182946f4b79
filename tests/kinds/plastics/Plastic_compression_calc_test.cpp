/*
 * Checks the plastic compression calculation on a 10 × 10 mm block. Each curve goes through the
 * live order of Init, one AddPoint per point, Calculate and GetResult. The tests check the two
 * modulus points, the modulus, the strength and the relative deformation at the maximum force. A
 * table of cases shows which results lose validity when force or deformation falls between the
 * modulus points, when strain is not measured, when there is no shape, or when the height is 0.
 * The last test writes one run to a data file and compares the stored record with the live one.
 */
#include "kinds/plastics/Plastic_compression_calc.h"

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"

namespace {

// A 10 × 10 mm rectangle (A0 = 100 mm²) of height h0.
void CompressionBlockSpecimen(AllSpecimenParams& s, const char* h0, int shape = 0)
{
    PlasticCompressionSpecimenStrParams& p = s.PlasticCompressionParams;
    // Reset runs before any text is set, and Parse runs only after all texts are in place, so the
    // parsed sizes come from these texts alone.
    p.Reset();
    // Shape 0 takes its area from RectShape. The table's shape -1 leaves no area, so every value
    // divided by the area goes invalid.
    p.SpecimenShape = shape;
    p.H0.Text = h0;
    p.RectShape.Thickness.Text = "10";
    p.RectShape.Width.Text = "10";
    p.Parse();
}

// Each pair is a force and a deformation in mm. The third field gets twice the deformation and the
// fourth the deformation itself.
TestData CompressionPoints(std::initializer_list<std::pair<float, float>> forceAndStrain)
{
    TestData d;
    // Ticks count from 0, so a point's tick is the index of its pair: in the first test the first
    // 3000 N point (0.09 mm) is tick 4.
    uint32_t tick = 0;
    for (const auto& [f, x] : forceAndStrain)
        d.AddPoint(TestPoint_2{tick++, f, 2 * x, x});
    return d;
}

// StrainMeasMode defaults to 1. The table's mode 0 case loses the modulus points and the
// deformation at maximum but keeps the strength.
PlasticCompressionResult CompressionLive(const AllSpecimenParams& specimen, const TestData& curve, int strainMode = 1)
{
    StartTestConfig config;
    config.TestTypeId = 1;
    config.StrainMeasMode = strainMode;
    PlasticCompressionCalc calc;
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : curve.GetPoints())
        calc.AddPoint(p);
    // Calculate runs once, after every point has been fed, as at the end of a live test.
    calc.Calculate();
    PlasticCompressionResult r;
    calc.GetResult(r);
    return r;
}

// h0 = 20 mm: 0,015 mm is 0,075 %, 0,025 mm 0,125 % [1], 0,05 mm 0,25 %, 0,07 mm 0,35 % [3].
// E = (2800 − 1000) × 20 / 100 / (0,07 − 0,025) = 8000 МПа; σmax = 3000 / 100 = 30 МПа;
// εм = 0,09 / 20 × 100 = 0,45 %.
TEST(PlasticCompressionCalc, ModulusPointsStrengthAndDeformation)
{
    AllSpecimenParams specimen;
    CompressionBlockSpecimen(specimen, "20");
    const PlasticCompressionResult r =
        CompressionLive(specimen, CompressionPoints({{500, 0.015f}, {1000, 0.025f}, {2000, 0.05f}, {2800, 0.07f}, {3000, 0.09f}, {3000, 0.1f}}));
    EXPECT_EQ(r.MaxForcePoint.Point.Tick, 4u);  // the first of equal maxima
    EXPECT_EQ(r.ModulusPoint1.Point.Tick, 1u);
    EXPECT_EQ(r.ModulusPoint2.Point.Tick, 3u);
    ASSERT_TRUE(r.Modulus.Valid);
    EXPECT_NEAR(r.Modulus.Value, 8000, 0.05);
    EXPECT_FLOAT_EQ(r.StrengthAtMax.Value, 30);
    EXPECT_FLOAT_EQ(r.RelDeformAtMax.Value, 0.45f);
}

TEST(PlasticCompressionCalc, WhatTheModulusAndTheValuesNeed)
{
    // The five flags give the expected Valid state of point 1, point 2, the modulus, the strength
    // and the deformation at maximum, in that order.
    struct Case {
        const char* name;
        const char* h0;
        int shape;
        int strainMode;
        TestData curve;
        bool p1, p2, modulus, strength, deform;
    } cases[] = {
        {"a first point beyond 0,3 % takes the first place only", "20", 0, 1,
         CompressionPoints({{1000, 0.1f}, {2000, 0.12f}}), true, true, true, true, true},
        {"the force fell between the points", "20", 0, 1,
         CompressionPoints({{1000, 0.025f}, {900, 0.07f}}), true, true, false, true, true},
        // 0,1 mm is 0,5 % and 0,08 mm 0,4 %: both points are taken, but the deformation fell.
        {"the deformation fell between the points", "20", 0, 1,
         CompressionPoints({{1000, 0.1f}, {2000, 0.08f}}), true, true, false, true, true},
        // h0 = 1000 mm: 1 mm is exactly 0,1 % and 3 mm exactly 0,3 % (as floats); both count.
        {"points exactly at 0,1 % and 0,3 %", "1000", 0, 1,
         CompressionPoints({{1000, 1}, {2000, 3}}), true, true, true, true, true},
        {"no deformation channel", "20", 0, 0, CompressionPoints({{1000, 0.025f}, {2000, 0.07f}}), false, false, false, true,
         false},
        {"no shape: no area", "20", -1, 1, CompressionPoints({{1000, 0.025f}, {2000, 0.07f}}), true, true, false, false, false},
        {"a height of 0 read from a file", "0", 0, 1, CompressionPoints({{1000, 0.025f}, {2000, 0.07f}}), false, false, false,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh specimen, so no size carries over from the case before it.
        AllSpecimenParams specimen;
        CompressionBlockSpecimen(specimen, c.h0, c.shape);
        const PlasticCompressionResult r = CompressionLive(specimen, c.curve, c.strainMode);
        // The maximum force needs neither the area nor the height, so it stays valid in every
        // case.
        EXPECT_TRUE(r.MaxForcePoint.Valid);
        EXPECT_EQ(r.ModulusPoint1.Valid, c.p1);
        EXPECT_EQ(r.ModulusPoint2.Valid, c.p2);
        EXPECT_EQ(r.Modulus.Valid, c.modulus);
        EXPECT_EQ(r.StrengthAtMax.Valid, c.strength);
        EXPECT_EQ(r.RelDeformAtMax.Valid, c.deform);
    }
}

TEST(PlasticCompressionMainRoad, TheFileShowsTheLiveRecord)
{
    TempDir dir;
    AllSpecimenParams specimen;
    CompressionBlockSpecimen(specimen, "20");
    StartTestConfig config;
    config.TestTypeId = 1;
    config.StrainMeasMode = 1;
    config.Version = 21;
    const TestData curve = CompressionPoints({{500, 0.015f}, {1000, 0.025f}, {2000, 0.05f}, {2800, 0.07f}, {3000, 0.09f}});
    KindMainRoad road;
    // The run breaks at tick 4, the 3000 N point, with no strain stop point.
    road.Run(dir.File("compression.dat"), specimen, config, curve, 4, nullptr);
    const PlasticCompressionResult& live = road.live.PlasticCompression;
    const PlasticCompressionResult& stored = road.stored.PlasticCompression;
    ASSERT_TRUE(live.Modulus.Valid);
    // Whole results are compared here, value and validity together, so a stored value must match
    // the live one exactly.
    EXPECT_EQ(stored.Modulus, live.Modulus);
    EXPECT_EQ(stored.StrengthAtMax, live.StrengthAtMax);
    EXPECT_EQ(stored.RelDeformAtMax, live.RelDeformAtMax);
    EXPECT_EQ(stored.ModulusPoint2.Point.Tick, live.ModulusPoint2.Point.Tick);
    EXPECT_EQ(stored.MaxForcePoint.Point.Force, live.MaxForcePoint.Point.Force);
}

}  // namespace
