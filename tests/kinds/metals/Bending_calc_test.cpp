/*
 * Tests the bending strength calculation. The fixture fills width, thickness and span from texts
 * and builds a curve with two equal 1000 N peaks. Live calls Init, feeds every point, calls
 * Calculate and copies the result. The tests cover which peak wins a tie, the positive inputs the
 * strength needs, an empty run, and recalculation through SetData and LoadResult that stops at a
 * break point.
 */
#include "kinds/metals/Bending_calc.h"

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Tension_curves.h"

namespace {

void FillBending(BendingSpecimenStrParams& p, const char* b, const char* h, const char* l)
{
    // Reset first, so a text left blank in one case cannot keep a value parsed in an earlier case.
    p.Reset();
    p.Width.Text = b;
    p.Thickness.Text = h;
    p.Distance.Text = l;
    p.Parse();
}

// Up to 1000 N at 1 mm [0..10], a second 1000 N peak at 3 mm [20] after a dip to 800 N [15],
// then down to 0 [30]; b = 10, h = 5, L = 100: σ = 3 × 1000 × 100 / (2 × 10 × 25) = 600 МПа.
class BendingCalcTest : public ::testing::Test {
protected:
    BendingCalcTest()
    {
        config.TestTypeId = 16;
        config.StrainMeasMode = 1;
        FillBending(specimen.BendingParams, "10", "5", "100");
        // Ticks 1–10 rise to 1000 N, 11–15 dip to 800 N, 16–20 climb back to 1000 N and 21–30 fall
        // to 0.
        curve.To(1, 1000, 10).To(2, 800, 5).To(3, 1000, 5).To(4, 0, 10);
    }

    BendingResult Live()
    {
        // Init is called again on each call, so the cases in one test can reuse the same calc
        // after the specimen changes.
        calc.Init(&specimen, &config);
        for (const TestPoint_2& p : curve.Data().GetPoints())
            calc.AddPoint(p);
        calc.Calculate();
        BendingResult r;
        calc.GetResult(r);
        return r;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    BendingCalc calc;
    TensionCurveBuilder curve;
};

TEST_F(BendingCalcTest, TheEarlierOfTwoEqualPeaksGivesTheStrength)
{
    const BendingResult r = Live();
    // Tick 10 and not 20 shows that a later equal force does not replace the maximum.
    EXPECT_EQ(r.MaxPoint.Tick, 10u);
    EXPECT_TRUE(r.BendingStrength.Valid);
    EXPECT_FLOAT_EQ(r.BendingStrength.Value, 600);
}

TEST_F(BendingCalcTest, TheStrengthNeedsAPositiveWidthAndThickness)
{
    struct Case {
        const char* b;
        const char* h;
        const char* l;
        bool valid;
    };
    // A zero, negative or blank width or thickness invalidates the strength, and so does a blank
    // span.
    const Case cases[] = {
        {"10", "5", "100", true}, {"0", "5", "100", false}, {"10", "0", "100", false},
        {"-10", "5", "100", false}, {"10", "", "100", false}, {"10", "5", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.b) + " " + c.h + " " + c.l);
        FillBending(specimen.BendingParams, c.b, c.h, c.l);
        EXPECT_EQ(Live().BendingStrength.Valid, c.valid);
    }
}

TEST_F(BendingCalcTest, NoPointsNoStrength)
{
    calc.Init(&specimen, &config);
    calc.Calculate();
    // With no points there is no maximum, so the strength has no force to use.
    EXPECT_FALSE(calc.GetWorkingResult().MaxPointValid);
    EXPECT_FALSE(calc.GetWorkingResult().BendingStrength.Valid);
}

// The break at tick 8 (800 N): σ = 3 × 800 × 100 / 500 = 480 МПа.
TEST_F(BendingCalcTest, RecalculationStopsAtTheBreakPoint)
{
    BendingResult stored;
    // The rise is 100 N a tick, so tick 8 holds 800 N and is the highest point up to the break.
    const TestPoint_2 brk = curve.Point(8);
    calc.Init(&specimen, &config);
    calc.SetBreakPoint(&brk);
    calc.SetData(nullptr, &curve.Data());
    calc.LoadResult(stored);
    EXPECT_EQ(calc.GetWorkingResult().MaxPoint.Tick, 8u);
    EXPECT_FLOAT_EQ(calc.GetWorkingResult().BendingStrength.Value, 480);
}

}  // namespace
