#include "kinds/materials/Iso1924_1_calc.h"
#include "kinds/materials/Iso1924_2_calc.h"
#include "kinds/materials/Iso1924_3_calc.h"

#include <limits>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// The paper curve, ticks in brackets:
//   toe        (0, 0) .. (0.1, 5)       [0..10]   50 N/mm
//   steep      .. (0.5, 85)             [11..30]  200 N/mm: the line F = 200 (x - 0.075)
//   flattening .. (1.5, 100)            [31..50]  15 N/mm; the maximum at 50
//   tearing    .. (1.6, 60)             [51..54]  the break at 54, then a spike of 120 N at 55
TensionCurveBuilder PaperCurve()
{
    TensionCurveBuilder b;
    b.To(0.1, 5, 10).To(0.5, 85, 20).To(1.5, 100, 20).To(1.6, 60, 4).To(1.65, 120, 1);
    return b;
}
constexpr uint32_t kMaxTick = 50;
constexpr uint32_t kBreakTick = 54;

// b = 15 mm, d = 0.1 mm, L = 100 mm, g = 80 g/m², as typed (blank: not given).
void Paper(AllSpecimenParams& s, const char* width = "15", const char* thickness = "0,1", const char* wlen = "100",
           const char* grammage = "80")
{
    Iso1924SpecimenStrParams& p = s.Iso1924Params;
    p.Width.Text = width;
    p.Thickness.Text = thickness;
    p.WLen.Text = wlen;
    p.MassPerArea.Text = grammage;
    p.Width.Parse();
    p.Thickness.Parse();
    p.WLen.Parse();
    p.MassPerArea.Parse();
}

StartTestConfig Iso1924Config(int testType, int strainMode = 1)
{
    StartTestConfig c;
    c.TestTypeId = testType;
    c.StrainMeasMode = strainMode;
    c.Version = 21;
    return c;
}

void ExpectRel(const OptionalValue& v, double expected)
{
    ASSERT_TRUE(v.Valid);
    EXPECT_NEAR(v.Value, expected, std::abs(expected) * 2e-6);
}

// Feeds the curve up to the break the way a test does, then Calculate.
template <class Calc, class Result>
Result Iso1924Live(Calc& calc, const AllSpecimenParams& s, const StartTestConfig& c, const TestData* curve,
            const CalcParams* params = nullptr, const TestPoint_2* stop = nullptr)
{
    calc.Init(&s, &c);
    calc.SetData(params, curve);
    if (curve != nullptr)
        for (const TestPoint_2& p : curve->GetPoints())
            if (p.Tick <= kBreakTick)
                calc.AddPoint(p);
    calc.SetStrainStopPoint(stop);
    calc.Calculate();
    Result r;
    calc.GetResult(r);
    return r;
}

TEST(Iso1924_1Calc, ValuesOfTheMaximumWithTheirOwnSizes)
{
    // F = 75 N alone: S = 75 / 15 = 5; I = 75000 / 15 / 80 = 62.5; Lв = 62.5 / 9.8 = 6.377551 km.
    StartTestConfig config = Iso1924Config(35);
    struct Case {
        const char* name;
        const char* thickness;
        const char* grammage;
        bool stress;  // 75 / 15 / 0.1 = 50 MPa
        bool index;
    };
    const Case cases[] = {
        {"thickness blank", "", "80", false, true},
        {"thickness 0,1", "0,1", "80", true, true},
        {"grammage blank", "0,1", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        Paper(s, "15", c.thickness, "100", c.grammage);
        Iso1924_1Calc calc;
        calc.Init(&s, &config);
        calc.AddPoint({3, 75, 0.4f, 0.2f});
        calc.AddPoint({4, 75, 0.5f, 0.3f});  // an equal maximum: the first stays
        calc.Calculate();
        Iso1924_1Result r;
        calc.GetResult(r);
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 3u);
        ExpectRel(r.TensileStrength, 5);
        EXPECT_EQ(r.TensileStress.Valid, c.stress);
        if (c.stress)
            ExpectRel(r.TensileStress, 50);
        EXPECT_EQ(r.TensileIndex.Valid, c.index);
        EXPECT_EQ(r.BreakingLength.Valid, c.index);
        if (c.index) {
            EXPECT_EQ(r.TensileIndex.Value, 62.5f);
            EXPECT_EQ(r.BreakingLength.Value, 6.377551f);
        }
        ExpectRel(r.Stretch, 0.2);  // 0.2 / 100 x 100
    }
}

TEST(Iso1924_1Calc, StretchOnlyWithStrainUpToTheStrainStop)
{
    const TensionCurveBuilder curve = PaperCurve();
    AllSpecimenParams s;
    Paper(s);
    struct Case {
        const char* name;
        int strainMode;
        int stopTick;  // -1: none
        bool stretch;
    };
    const Case cases[] = {
        {"measured", 1, -1, true},
        {"strain stop at the maximum", 1, 50, true},
        {"strain stop before the maximum", 1, 40, false},
        {"not measured", 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartTestConfig config = Iso1924Config(35, c.strainMode);
        const TestPoint_2 stop = curve.Point(c.stopTick < 0 ? 0 : static_cast<uint32_t>(c.stopTick));
        Iso1924_1Calc calc;
        const Iso1924_1Result r =
            Iso1924Live<Iso1924_1Calc, Iso1924_1Result>(calc, s, config, &curve.Data(), nullptr, c.stopTick < 0 ? nullptr : &stop);
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, kMaxTick);
        EXPECT_EQ(r.Stretch.Valid, c.stretch);
        if (c.stretch)
            ExpectRel(r.Stretch, 1.5);  // 1.5 mm of 100 mm
        // S = 100 / 15; Lв = 100000 / 15 / 80 / 9.8 = 8.503401 km; σ = 100 / 15 / 0.1.
        ExpectRel(r.TensileStrength, 6.6666667);
        ExpectRel(r.BreakingLength, 8.503401);
        ExpectRel(r.TensileStress, 66.666667);
    }
}

TEST(Iso1924_1Calc, DamagedSizesLeaveOnlyTheirOwnValuesInvalid)
{
    const StartTestConfig config = Iso1924Config(35);
    struct Case {
        const char* name;
        ExtendedParam Iso1924SpecimenStrParams::*size;
        long double value;
        bool strength, stress, index, stretch;
    };
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const Case cases[] = {
        {"width 0", &Iso1924SpecimenStrParams::Width, 0, false, false, false, true},
        {"width NaN", &Iso1924SpecimenStrParams::Width, nan, false, false, false, true},
        {"thickness -1", &Iso1924SpecimenStrParams::Thickness, -1, true, false, true, true},
        {"grammage 0", &Iso1924SpecimenStrParams::MassPerArea, 0, true, true, false, true},
        {"length infinite", &Iso1924SpecimenStrParams::WLen, inf, true, true, true, false},
        // A width so small that F / b leaves the float range: no infinity is stored.
        {"width 1e-40", &Iso1924SpecimenStrParams::Width, 1e-40L, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        Paper(s);
        (s.Iso1924Params.*c.size).Valid = true;  // as a damaged data file may carry it
        (s.Iso1924Params.*c.size).Value = c.value;
        Iso1924_1Calc calc;
        calc.Init(&s, &config);
        calc.AddPoint({1, 100, 1, 1});
        calc.Calculate();
        Iso1924_1Result r;
        calc.GetResult(r);
        EXPECT_EQ(r.TensileStrength.Valid, c.strength);
        EXPECT_EQ(r.TensileStress.Valid, c.stress);
        EXPECT_EQ(r.TensileIndex.Valid, c.index);
        EXPECT_EQ(r.BreakingLength.Valid, c.index);
        EXPECT_EQ(r.Stretch.Valid, c.stretch);
    }
}

TEST(Iso1924_1Calc, RecalculationRescansUpToTheBreakOrTakesTheStoredMaximum)
{
    const TensionCurveBuilder curve = PaperCurve();
    const StartTestConfig config = Iso1924Config(35);
    AllSpecimenParams s;
    Paper(s);
    Iso1924_1Result stored;
    stored.MaxForcePoint.Set({7, 30, 0, 0.5f});
    stored.TensileStrength.Set(1);
    Iso1924_1Calc calc;
    const TestPoint_2 brk = curve.Point(kBreakTick);
    calc.Init(&s, &config);
    calc.SetData(nullptr, &curve.Data());
    calc.SetBreakPoint(&brk);
    calc.LoadResult(stored);
    EXPECT_EQ(calc.GetWorkingResult().MaxForcePoint.Point.Tick, kMaxTick);  // the spike after the break is left out
    calc.Init(&s, &config);
    calc.SetBreakPoint(nullptr);
    calc.LoadResult(stored);
    EXPECT_EQ(calc.GetWorkingResult().MaxForcePoint.Point.Tick, 55u);  // no break point: every point
    // Without a curve the stored maximum with a width changed to 30 mm: 30 / 30.
    Paper(s, "30");
    calc.Init(&s, &config);
    calc.SetData(nullptr, nullptr);
    calc.LoadResult(stored);
    EXPECT_EQ(calc.GetWorkingResult().MaxForcePoint.Point.Tick, 7u);
    ExpectRel(calc.GetWorkingResult().TensileStrength, 1);
}

// The slope window of 5 points over the paper curve: k = 200, x0 = 0.075, the zero point between
// ticks 7 (0.07 mm) and 8 (0.08 mm), truncated to 7.
CalcParams SlopeWindow(int points)
{
    CalcParams p;
    p.Iso1924CalcParams.ModulusCalcNumOfPoints.Valid = true;
    p.Iso1924CalcParams.ModulusCalcNumOfPoints.Value = points;
    return p;
}

// Work of the paper curve from the point at tick 7 (0.07 mm, 3.5 N) up to the maximum:
// (3.5 + 5) / 2 x 0.03 + (5 + 85) / 2 x 0.4 + (85 + 100) / 2 x 1 = 0.1275 + 18 + 92.5.
constexpr double kWorkFromZero = 110.6275;
// From the first point: (0 + 5) / 2 x 0.1 + 18 + 92.5.
constexpr double kWorkFromStart = 110.75;

TEST(Iso1924_2Calc, TheSlopeWindowGivesTheZeroPointTheElongationAndTheWork)
{
    const TensionCurveBuilder curve = PaperCurve();
    const StartTestConfig config = Iso1924Config(36);
    AllSpecimenParams s;
    Paper(s);
    const CalcParams params = SlopeWindow(5);
    Iso1924_2Calc calc;
    const Iso1924_2Result r = Iso1924Live<Iso1924_2Calc, Iso1924_2Result>(calc, s, config, &curve.Data(), &params);
    ExpectRel(r.TensileStrength, 100.0 / 15);
    EXPECT_EQ(r.TensileIndex.Value, 83.333336f);  // 100000 / 15 / 80 from the force
    ASSERT_TRUE(r.MaxSlope.Valid);
    EXPECT_NEAR(r.MaxSlope.Value, 200, 1e-2);
    EXPECT_TRUE(r.SlopeLine.Valid);
    EXPECT_NEAR(r.Modulus.Value, 13333.333, 1);  // 100 x 200 / 15 / 0.1
    ASSERT_TRUE(r.ZeroPoint.Valid);
    EXPECT_EQ(r.ZeroPoint.Point.Tick, 7u);
    EXPECT_NEAR(r.ZeroPoint.Point.Strain, 0.075, 1e-5);
    EXPECT_NEAR(r.ZeroPoint.Point.Force, 3.75, 1e-3);
    EXPECT_NEAR(r.Elongation.Value, 1.425, 1e-4);  // 1.5 - 0.075
    EXPECT_NEAR(r.Stretch.Value, 1.425, 1e-4);     // of 100 mm
    EXPECT_NEAR(r.Work.Value, kWorkFromZero, 1e-3);
    // Z = W x 0.001 x 10⁶ / 15 / 100; Iz = Z x 1000 / 80.
    EXPECT_NEAR(r.TensileEnergyAbsorption.Value, kWorkFromZero / 1.5, 1e-3);
    EXPECT_NEAR(r.TensileEnergyAbsorptionIndex.Value, kWorkFromZero / 1.5 * 12.5, 1e-2);
}

TEST(Iso1924_2Calc, AModulusOutOfRangeLeavesTheLaterStepsAlone)
{
    // A thickness of 1e-40 mm, as a damaged file may hold it: 100 x 200 / 15 / 1e-40 leaves the
    // float range. Only the modulus is missing; the zero point, elongation and work still follow.
    const TensionCurveBuilder curve = PaperCurve();
    const StartTestConfig config = Iso1924Config(36);
    AllSpecimenParams s;
    Paper(s);
    s.Iso1924Params.Thickness.Value = 1e-40L;
    const CalcParams params = SlopeWindow(5);
    Iso1924_2Calc calc;
    const Iso1924_2Result r = Iso1924Live<Iso1924_2Calc, Iso1924_2Result>(calc, s, config, &curve.Data(), &params);
    EXPECT_TRUE(r.MaxSlope.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
    EXPECT_TRUE(r.ZeroPoint.Valid);
    EXPECT_NEAR(r.Elongation.Value, 1.425, 1e-4);
    EXPECT_NEAR(r.Work.Value, kWorkFromZero, 1e-3);
    EXPECT_TRUE(r.TensileEnergyAbsorptionIndex.Valid);
}

TEST(Iso1924_2Calc, WithoutAUsableWindowTheWorkCountsFromTheFirstPoint)
{
    const TensionCurveBuilder curve = PaperCurve();
    const StartTestConfig config = Iso1924Config(36);
    AllSpecimenParams s;
    Paper(s);
    CalcParams unset;
    CalcParams tooWide = SlopeWindow(52);  // more points than up to the maximum
    CalcParams tooSmall = SlopeWindow(1);
    const CalcParams* cases[] = {nullptr, &unset, &tooWide, &tooSmall};
    for (const CalcParams* params : cases) {
        Iso1924_2Calc calc;
        const Iso1924_2Result r = Iso1924Live<Iso1924_2Calc, Iso1924_2Result>(calc, s, config, &curve.Data(), params);
        EXPECT_FALSE(r.MaxSlope.Valid);
        EXPECT_FALSE(r.Modulus.Valid);
        EXPECT_FALSE(r.SlopeLine.Valid);
        EXPECT_FALSE(r.ZeroPoint.Valid);
        EXPECT_NEAR(r.Elongation.Value, 1.5, 1e-6);
        EXPECT_NEAR(r.Work.Value, kWorkFromStart, 1e-3);
        // W = 0.11075 J: 0.11075 x 10⁶ / 15 / 100.
        EXPECT_NEAR(r.TensileEnergyAbsorption.Value, 73.833333, 1e-3);
    }
}

TEST(Iso1924_2Calc, ALineThatReachesZeroForceBeforeZeroDeformationIsNoZeroPoint)
{
    // A jump to 20 N at 0 mm [1], then 200 N/mm to (0.1, 40) [2..11] and on to the maximum
    // (1, 60) [12..21]. The steepest window of 5 points takes the jump: its line reaches zero
    // force at a negative deformation, so x0 is not used and the work counts from the first point:
    // (20 + 40) / 2 x 0.1 + (40 + 60) / 2 x 0.9 = 3 + 45.
    TensionCurveBuilder b;
    b.To(0, 20, 1).To(0.1, 40, 10).To(1, 60, 10);
    AllSpecimenParams s;
    Paper(s);
    const StartTestConfig config = Iso1924Config(36);
    const CalcParams params = SlopeWindow(5);
    Iso1924_2Calc calc;
    calc.Init(&s, &config);
    calc.SetData(&params, &b.Data());
    for (const TestPoint_2& p : b.Data().GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    const Iso1924_2Result& r = calc.GetWorkingResult();
    ASSERT_TRUE(r.SlopeLine.Valid);
    float x0 = 0;
    ASSERT_TRUE(r.SlopeLine.GetX(x0, 0));
    EXPECT_LT(x0, 0);
    EXPECT_FALSE(r.ZeroPoint.Valid);
    EXPECT_EQ(r.Elongation.Value, 1.0f);
    EXPECT_NEAR(r.Work.Value, 48, 1e-4);
}

TEST(Iso1924_2Calc, EnergyOfTheSpecExampleAndMissingInputs)
{
    // (0, 0) .. (2, 150): W = 150 N·mm; b = 15, L = 180, g = 80:
    // Z = 0.15 x 10⁶ / 15 / 180 = 55.555557, Iz = 694.44446.
    TensionCurveBuilder b;
    b.To(2, 150, 4);
    AllSpecimenParams s;
    Paper(s, "15", "", "180", "80");
    const StartTestConfig config = Iso1924Config(36);
    Iso1924_2Calc calc;
    calc.Init(&s, &config);
    calc.SetData(nullptr, &b.Data());
    for (const TestPoint_2& p : b.Data().GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    Iso1924_2Result r;
    calc.GetResult(r);
    EXPECT_EQ(r.Work.Value, 150.0f);
    EXPECT_EQ(r.TensileEnergyAbsorption.Value, 55.555557f);
    EXPECT_EQ(r.TensileEnergyAbsorptionIndex.Value, 694.44446f);
    EXPECT_FALSE(r.Modulus.Valid);

    // One point only, or no strain: no work and no energy values; the strength stays.
    const StartTestConfig noStrain = Iso1924Config(36, 0);
    Iso1924_2Calc other;
    other.Init(&s, &noStrain);
    other.SetData(nullptr, &b.Data());
    for (const TestPoint_2& p : b.Data().GetPoints())
        other.AddPoint(p);
    other.Calculate();
    other.GetResult(r);
    EXPECT_FALSE(r.Work.Valid);
    EXPECT_FALSE(r.TensileEnergyAbsorption.Valid);
    EXPECT_FALSE(r.Elongation.Valid);
    EXPECT_TRUE(r.TensileStrength.Valid);
}

TEST(Iso1924_2Calc, AWorkWalkStepsBackSigned)
{
    // (0, 0) .. (1, 100), back to (0.5, 100), then on to (1, 200): 50 - 50 + 75 = 75 N·mm; every
    // trapezoid taken as positive would give 175.
    TensionCurveBuilder b;
    b.To(1, 100, 1).To(0.5, 100, 1).To(1, 200, 1);
    AllSpecimenParams s;
    Paper(s);
    const StartTestConfig config = Iso1924Config(36);
    Iso1924_2Calc calc;
    calc.Init(&s, &config);
    calc.SetData(nullptr, &b.Data());
    for (const TestPoint_2& p : b.Data().GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    EXPECT_EQ(calc.GetWorkingResult().Work.Value, 75.0f);
    // ISO 1924-3 walks the same way.
    const StartTestConfig config3 = Iso1924Config(37);
    Iso1924_3Calc calc3;
    calc3.Init(&s, &config3);
    calc3.SetData(nullptr, &b.Data());
    for (const TestPoint_2& p : b.Data().GetPoints())
        calc3.AddPoint(p);
    calc3.Calculate();
    EXPECT_EQ(calc3.GetWorkingResult().Work.Value, 75.0f);
}

TEST(Iso1924_2And3Calc, ElongationOnlyUpToTheStrainStop)
{
    // The paper curve without a slope window: Δl = 1.5 mm at the maximum (tick 50), 1.5 % of
    // 100 mm. A strain stop before the maximum freezes the deformation: no elongation, no stretch;
    // the strength and the work stay.
    const TensionCurveBuilder curve = PaperCurve();
    AllSpecimenParams s;
    Paper(s);
    struct Case {
        const char* name;
        int stopTick;  // -1: none
        bool elongation;
    };
    const Case cases[] = {{"no strain stop", -1, true}, {"strain stop at the maximum", 50, true},
                          {"strain stop before the maximum", 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestPoint_2 stop = curve.Point(c.stopTick < 0 ? 0 : static_cast<uint32_t>(c.stopTick));
        const TestPoint_2* stopPoint = c.stopTick < 0 ? nullptr : &stop;
        Iso1924_2Calc calc2;
        const Iso1924_2Result r2 =
            Iso1924Live<Iso1924_2Calc, Iso1924_2Result>(calc2, s, Iso1924Config(36), &curve.Data(), nullptr, stopPoint);
        Iso1924_3Calc calc3;
        const Iso1924_3Result r3 =
            Iso1924Live<Iso1924_3Calc, Iso1924_3Result>(calc3, s, Iso1924Config(37), &curve.Data(), nullptr, stopPoint);
        EXPECT_EQ(r2.Elongation.Valid, c.elongation);
        EXPECT_EQ(r2.Stretch.Valid, c.elongation);
        EXPECT_EQ(r3.Elongation.Valid, c.elongation);
        EXPECT_EQ(r3.Stretch.Valid, c.elongation);
        if (c.elongation) {
            EXPECT_EQ(r2.Elongation.Value, 1.5f);
            EXPECT_EQ(r3.Stretch.Value, 1.5f);
        }
        EXPECT_TRUE(r2.TensileStrength.Valid);
        EXPECT_TRUE(r2.Work.Valid);
        EXPECT_TRUE(r3.Work.Valid);
    }
}

TEST(Iso1924SlopeWindow, TheSlopeValuesNeedMeasuredStrainAndTheirOwnSizes)
{
    // The paper curve with a window of 5: k = 200 when a line results. Kind 23: E* = L k / b / d;
    // kind 24: Eb = L k / b, Ew = Eb / g, E = Eb / d.
    const TensionCurveBuilder curve = PaperCurve();
    const CalcParams params = SlopeWindow(5);
    struct Case {
        const char* name;
        int strainMode;
        const char* thickness;
        const char* wlen;
        const char* grammage;
        bool line, modulus2, stiffness, stiffnessIndex, modulus3;
    };
    const Case cases[] = {
        {"all sizes", 1, "0,1", "100", "80", true, true, true, true, true},
        {"no strain measured", 0, "0,1", "100", "80", false, false, false, false, false},
        {"length blank", 1, "0,1", "", "80", true, false, false, false, false},
        {"thickness blank", 1, "", "100", "80", true, false, true, true, false},
        {"grammage blank", 1, "0,1", "100", "", true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        Paper(s, "15", c.thickness, c.wlen, c.grammage);
        Iso1924_2Calc calc2;
        const Iso1924_2Result r2 =
            Iso1924Live<Iso1924_2Calc, Iso1924_2Result>(calc2, s, Iso1924Config(36, c.strainMode), &curve.Data(), &params);
        Iso1924_3Calc calc3;
        const Iso1924_3Result r3 =
            Iso1924Live<Iso1924_3Calc, Iso1924_3Result>(calc3, s, Iso1924Config(37, c.strainMode), &curve.Data(), &params);
        EXPECT_EQ(r2.MaxSlope.Valid, c.line);
        EXPECT_EQ(r2.SlopeLine.Valid, c.line);
        EXPECT_EQ(r2.ZeroPoint.Valid, c.line);
        EXPECT_EQ(r3.MaxSlope.Valid, c.line);
        EXPECT_EQ(r3.ZeroPoint.Valid, c.line);
        EXPECT_EQ(r2.Modulus.Valid, c.modulus2);
        EXPECT_EQ(r3.TensileStiffness.Valid, c.stiffness);
        EXPECT_EQ(r3.TensileStiffnessIndex.Valid, c.stiffnessIndex);
        EXPECT_EQ(r3.Modulus.Valid, c.modulus3);
        if (c.modulus2) {
            EXPECT_NEAR(r2.Modulus.Value, 13333.333, 1);  // 100 x 200 / 15 / 0.1
        }
        if (c.stiffness) {
            EXPECT_NEAR(r3.TensileStiffness.Value, 1333.3333, 0.1);  // 100 x 200 / 15
        }
    }
}

TEST(Iso1924SlopeWindow, AZeroOffsetCountsOnlyAboveZeroAndNotBeyondTheMaximum)
{
    // b = 15, d = 0.1, L = 100, g = 80; a window of 5 points.
    AllSpecimenParams s;
    Paper(s);
    const CalcParams params = SlopeWindow(5);
    // Through the origin: (0, 0), (0.5, 100) .. (2, 400) [0..4], then (3, 450), (4, 480) [5, 6],
    // the maximum. The steepest window is the first, F = 200 x: x0 = 0 is not used, so there is
    // no zero point, the elongation is the deformation at the maximum, 4 mm, and the work counts
    // from the first point: 400 x 2 / 2 + (400 + 450) / 2 + (450 + 480) / 2 = 400 + 425 + 465.
    TestData origin;
    origin.RecordPeriod = 100;
    origin.MeasurePeriod = 100;
    const float x1[] = {0, 0.5f, 1, 1.5f, 2, 3, 4};
    const float f1[] = {0, 100, 200, 300, 400, 450, 480};
    for (uint32_t i = 0; i < 7; ++i)
        origin.AddPoint({i, f1[i], 2 * x1[i], x1[i]});
    // The deformation runs back at the maximum: (1, 10) .. (1.4, 50) [0..4] at 100 N/mm, then
    // (0.5, 60) [5], the maximum. The line reaches 0 N at x0 = 0.9 mm, beyond 0.5 mm: Δl < 0, so
    // no elongation and no stretch, while the strength, the slope and the work stay.
    TestData back;
    back.RecordPeriod = 100;
    back.MeasurePeriod = 100;
    const float x2[] = {1, 1.1f, 1.2f, 1.3f, 1.4f, 0.5f};
    const float f2[] = {10, 20, 30, 40, 50, 60};
    for (uint32_t i = 0; i < 6; ++i)
        back.AddPoint({i, f2[i], 2 * x2[i], x2[i]});
    struct Case {
        const char* name;
        const TestData* curve;
        bool zeroPoint, elongation;
    };
    const Case cases[] = {{"x0 = 0", &origin, false, true}, {"x0 beyond the maximum", &back, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Iso1924_2Calc calc2;
        const Iso1924_2Result r2 = Iso1924Live<Iso1924_2Calc, Iso1924_2Result>(calc2, s, Iso1924Config(36), c.curve, &params);
        Iso1924_3Calc calc3;
        const Iso1924_3Result r3 = Iso1924Live<Iso1924_3Calc, Iso1924_3Result>(calc3, s, Iso1924Config(37), c.curve, &params);
        EXPECT_TRUE(r2.MaxSlope.Valid);
        EXPECT_TRUE(r3.MaxSlope.Valid);
        EXPECT_EQ(r2.ZeroPoint.Valid, c.zeroPoint);
        EXPECT_EQ(r3.ZeroPoint.Valid, c.zeroPoint);
        EXPECT_EQ(r2.Elongation.Valid, c.elongation);
        EXPECT_EQ(r2.Stretch.Valid, c.elongation);
        EXPECT_EQ(r3.Elongation.Valid, c.elongation);
        EXPECT_EQ(r3.Stretch.Valid, c.elongation);
        EXPECT_TRUE(r2.TensileStrength.Valid);
        EXPECT_TRUE(r2.Work.Valid);
        EXPECT_TRUE(r3.Work.Valid);
        if (c.curve == &origin) {
            EXPECT_EQ(r2.Elongation.Value, 4.0f);
            EXPECT_EQ(r2.Stretch.Value, 4.0f);  // 4 mm of 100 mm
            EXPECT_EQ(r2.Work.Value, 1290.0f);
            EXPECT_EQ(r3.Work.Value, 1290.0f);
        }
    }
}

TEST(Iso1924_3Calc, StiffnessAndTheIndexFromTheStoredStrength)
{
    const TensionCurveBuilder curve = PaperCurve();
    const StartTestConfig config = Iso1924Config(37);
    AllSpecimenParams s;
    Paper(s);
    const CalcParams params = SlopeWindow(5);
    Iso1924_3Calc calc;
    const Iso1924_3Result r = Iso1924Live<Iso1924_3Calc, Iso1924_3Result>(calc, s, config, &curve.Data(), &params);
    EXPECT_EQ(r.TensileStrength.Value, 6.6666665f);
    EXPECT_EQ(r.TensileIndex.Value, 83.33333f);  // 6.6666665 x 1000 / 80, not 83.333336
    EXPECT_NEAR(r.MaxSlope.Value, 200, 1e-2);
    EXPECT_NEAR(r.TensileStiffness.Value, 1333.3333, 0.1);   // 100 x 200 / 15
    EXPECT_NEAR(r.TensileStiffnessIndex.Value, 16.66667, 1e-3);  // / 80
    EXPECT_NEAR(r.Modulus.Value, 13333.333, 1);              // / 0.1
    EXPECT_EQ(r.ZeroPoint.Point.Tick, 7u);
    EXPECT_NEAR(r.Work.Value, kWorkFromZero, 1e-3);
    // Wb = W x 1000 / 15 / 100, Ww = Wb x 1000 / 80.
    EXPECT_NEAR(r.TensileEnergyAbsorption.Value, kWorkFromZero / 1.5, 1e-3);
    EXPECT_NEAR(r.TensileEnergyAbsorptionIndex.Value, kWorkFromZero / 1.5 * 12.5, 1e-2);
}

TEST(Iso1924_3Calc, RecalculationKeepsTheStoredMaximumAndFollowsTheSizes)
{
    const TensionCurveBuilder curve = PaperCurve();
    const StartTestConfig config = Iso1924Config(37);
    AllSpecimenParams s;
    Paper(s, "30");
    Iso1924_3Result stored;
    stored.MaxForcePoint.Set(curve.Point(30));  // (0.5 mm, 85 N), though the curve rises further
    Iso1924_3Calc calc;
    calc.Init(&s, &config);
    calc.SetData(nullptr, &curve.Data());
    calc.LoadResult(stored);
    const Iso1924_3Result& r = calc.GetWorkingResult();
    EXPECT_EQ(r.MaxForcePoint.Point.Tick, 30u);
    ExpectRel(r.TensileStrength, 85.0 / 30);
    // Work up to tick 30: 0.25 + 18.
    EXPECT_NEAR(r.Work.Value, 18.25, 1e-4);
}

TEST(Iso1924MainRoad, EachKindRecalculatedFromItsFileGivesItsLiveValues)
{
    TempDir dir;
    const TensionCurveBuilder curve = PaperCurve();
    AllSpecimenParams s;
    Paper(s);
    for (int testType : {35, 80, 36, 37}) {
        SCOPED_TRACE(testType);
        KindMainRoad road;
        road.Run(dir.File("paper.dat"), s, Iso1924Config(testType), curve.Data(), kBreakTick, nullptr);
        if (testType == 35 || testType == 80) {
            const Iso1924_1Result& live = road.live.Iso1924_1;
            const Iso1924_1Result& again = road.recalc.Iso1924_1;
            EXPECT_EQ(live.MaxForcePoint.Point.Tick, kMaxTick);
            ExpectRel(live.BreakingLength, 8.503401);
            ExpectRel(live.Stretch, 1.5);
            EXPECT_EQ(again.MaxForcePoint.Point, live.MaxForcePoint.Point);
            EXPECT_EQ(again.TensileStrength, live.TensileStrength);
            EXPECT_EQ(again.TensileStress, live.TensileStress);
            EXPECT_EQ(again.BreakingLength, live.BreakingLength);
            EXPECT_EQ(again.TensileIndex, live.TensileIndex);
            EXPECT_EQ(again.Stretch, live.Stretch);
        } else if (testType == 36) {
            const Iso1924_2Result& live = road.live.Iso1924_2;
            const Iso1924_2Result& again = road.recalc.Iso1924_2;
            EXPECT_NEAR(live.Work.Value, kWorkFromStart, 1e-3);
            for (auto member : {&Iso1924_2Result::Elongation, &Iso1924_2Result::Stretch,
                                &Iso1924_2Result::TensileStrength, &Iso1924_2Result::TensileIndex,
                                &Iso1924_2Result::Work, &Iso1924_2Result::TensileEnergyAbsorption,
                                &Iso1924_2Result::TensileEnergyAbsorptionIndex}) {
                EXPECT_TRUE((live.*member).Valid);
                EXPECT_EQ(again.*member, live.*member);
            }
        } else {
            const Iso1924_3Result& live = road.live.Iso1924_3;
            const Iso1924_3Result& again = road.recalc.Iso1924_3;
            EXPECT_NEAR(live.TensileEnergyAbsorption.Value, kWorkFromStart / 1.5, 1e-3);
            for (auto member : {&Iso1924_3Result::Elongation, &Iso1924_3Result::Stretch,
                                &Iso1924_3Result::TensileStrength, &Iso1924_3Result::TensileIndex,
                                &Iso1924_3Result::Work, &Iso1924_3Result::TensileEnergyAbsorption,
                                &Iso1924_3Result::TensileEnergyAbsorptionIndex}) {
                EXPECT_TRUE((live.*member).Valid);
                EXPECT_EQ(again.*member, live.*member);
            }
        }
    }
}

}  // namespace
