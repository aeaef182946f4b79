/*
 * Tests the release force per width of test type 34: the force of the first of equal maxima
 * divided by the strip width. It is valid only with a width above zero and only under type 34.
 * Recalculation searches the curve again up to the break, or takes the stored maximum when there
 * is no curve. The last test checks this through a file written and reread by KindMainRoad. Peel
 * runs Init, AddPoint for each point, Calculate and GetResult in that order.
 */
#include "kinds/materials/Finat10_calc.h"

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

void Strip(AllSpecimenParams& s, const char* width)
{
    s.WidthParams.Width.Text = width;
    s.WidthParams.Width.Parse();
}

// Only TestTypeId is set, so every other field of the config keeps its default.
Finat10Result Peel(const AllSpecimenParams& s, int testType, std::initializer_list<TestPoint_2> points)
{
    StartTestConfig config;
    config.TestTypeId = testType;
    Finat10Calc calc;
    calc.Init(&s, &config);
    for (const TestPoint_2& p : points)
        calc.AddPoint(p);
    calc.Calculate();
    Finat10Result r;
    calc.GetResult(r);
    return r;
}

TEST(Finat10Calc, ReleaseForcePerWidthOnlyWithAUsableStripWidth)
{
    struct Case {
        const char* name;
        int testType;
        const char* width;
        bool valid;
    };
    const Case cases[] = {
        {"2,5 N on 50 mm", 34, "50", true},  // 2.5 / 50 = 0.05 N/mm
        {"width blank", 34, "", false},
        {"width 0", 34, "0", false},
        {"a type of another kind with the same specimen", 25, "50", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        Strip(s, c.width);
        const Finat10Result r = Peel(s, c.testType, {{1, 2.5f, 0, 0}, {2, 2.5f, 1, 0}, {3, 1, 2, 0}});
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 1u);  // the first of equal maxima
        EXPECT_EQ(r.ReleaseForcePerWidth.Valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(r.ReleaseForcePerWidth.Value, 0.05f);
        }
    }
}

TEST(Finat10Calc, RecalculationSearchesTheMaximumAgainUpToTheBreak)
{
    // (0, 0) .. (1, 4) [10], .. (2, 3) [20], then a spike of 9 N [21]; the stored maximum (tick 5,
    // 7 N) is not used with a curve. Width 25 mm: 4 / 25 up to the break at 20, 9 / 25 without one.
    TensionCurveBuilder curve;
    curve.To(1, 4, 10).To(2, 3, 10).To(2.1, 9, 1);
    AllSpecimenParams s;
    Strip(s, "25");
    StartTestConfig config;
    config.TestTypeId = 34;
    Finat10Result stored;
    stored.MaxForcePoint.Set({5, 7, 0, 0});
    const TestPoint_2 brk = curve.Point(20);
    struct Case {
        const TestPoint_2* brk;
        uint32_t tick;
        float perWidth;
    };
    // Up to the break, the maximum is 4 N at tick 10 and 4 / 25 = 0.16. Without a break the 9 N
    // spike at tick 21 wins and 9 / 25 = 0.36.
    const Case cases[] = {{&brk, 10, 0.16f}, {nullptr, 21, 0.36f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        Finat10Calc calc;
        calc.Init(&s, &config);
        calc.SetData(nullptr, &curve.Data());
        calc.SetBreakPoint(c.brk);
        calc.LoadResult(stored);
        EXPECT_EQ(calc.GetWorkingResult().MaxForcePoint.Point.Tick, c.tick);
        EXPECT_EQ(calc.GetWorkingResult().ReleaseForcePerWidth.Value, c.perWidth);
    }
}

TEST(Finat10MainRoad, RecalculatedFromItsFileUpToTheBreak)
{
    // (0, 0) .. (1, 4) [10], .. (2, 3) [20] the break, then a spike of 9 N [21].
    TensionCurveBuilder curve;
    curve.To(1, 4, 10).To(2, 3, 10).To(2.1, 9, 1);
    AllSpecimenParams s;
    Strip(s, "25");
    StartTestConfig config;
    config.TestTypeId = 34;
    config.Version = 21;
    TempDir dir;
    KindMainRoad road;
    road.Run(dir.File("finat.dat"), s, config, curve.Data(), 20, nullptr);
    EXPECT_EQ(road.live.Finat10.ReleaseForcePerWidth.Value, 0.16f);  // 4 / 25
    EXPECT_EQ(road.recalc.Finat10.MaxForcePoint.Point.Tick, 10u);
    EXPECT_EQ(road.recalc.Finat10.ReleaseForcePerWidth, road.live.Finat10.ReleaseForcePerWidth);

    // The stored maximum without a curve, with the width now 40 mm: 4 / 40.
    Strip(s, "40");
    Finat10Calc calc;
    calc.Init(&s, &config);
    calc.LoadResult(road.stored.Finat10);
    EXPECT_EQ(calc.GetWorkingResult().ReleaseForcePerWidth.Value, 0.1f);
}

}  // namespace
