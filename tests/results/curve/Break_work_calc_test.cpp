/*
 * Checks BreakWorkCalc, which measures the area under force over deflection: work up to the
 * maximum, from the maximum to the break, and their sum. A flag chooses whether the third or the
 * fourth point coordinate is the deflection. The mode sets where the area starts: 0 means tick 0,
 * 1 means a start tick or tangent line, and 2 means plastic work with an elastic triangle under
 * the line subtracted. The selection picks the maximum work or the total as Result. Missing
 * points, a missing curve, lines with no slope and overflowing areas all leave values invalid.
 */
#include "results/curve/Break_work_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Test_curves.h"

namespace {

// Ticks 0..16, x = tick / 8: the force rises linearly to 100 N at 1 mm (tick 8), then falls
// linearly to 50 N at 2 mm (tick 16). Areas: 0..8 = 50, 4..8 = 37.5, 8..16 = 75 N·mm.
TestData RiseAndFall()
{
    std::vector<CurvePoint> points;
    for (int i = 0; i <= 16; ++i)
        points.push_back({i / 8.0f, i <= 8 ? 12.5f * i : 100 - 6.25f * (i - 8)});
    return MakeCurve(points);
}

// The default value is invalid; V wraps a valid number.
constexpr OptionalValue None{};
constexpr OptionalValue V(float v)
{
    return OptionalValue{true, v};
}

}  // namespace

TEST(BreakWorkCalc, WorkByModeAndSelection)
{
    const TestData curve = RiseAndFall();
    // Points are given as {tick, force, third coordinate, fourth coordinate}. The maximum is at
    // tick 8, 100 N, 1 mm; the break is at tick 16, 50 N.
    const TestPoint_2 max{8, 100, 1, 1};
    const TestPoint_2 brk{16, 50, 2, 2};
    const TestPoint_2 early{4, 50, 0.5f, 0.5f};
    // TangentLine(k, b). The flat line has k = 0, so it has no elastic triangle.
    const TangentLine k100(100, 0), k50(50, 0), flat(0, 10);
    const double zero = 0, four = 4.9, nan = std::nan("");
    struct Case {
        const char* what;
        int mode, select;
        const TestPoint_2 *maxPoint, *breakPoint;
        const double* start;
        const TangentLine* line;
        OptionalValue toMax, maxToBreak, total, result;
    } cases[] = {
        {"from the start, to the maximum", 0, 0, &max, &brk, nullptr, nullptr, V(50), V(75), V(125), V(50)},
        {"from the start, to the break", 0, 1, &max, &brk, nullptr, nullptr, V(50), V(75), V(125), V(125)},
        {"unknown selection", 0, 2, &max, &brk, nullptr, nullptr, V(50), V(75), V(125), None},
        {"no maximum point", 0, 0, nullptr, &brk, nullptr, nullptr, None, None, None, None},
        {"break before the maximum", 0, 1, &max, &early, nullptr, nullptr, V(50), None, None, None},
        {"zero point at tick 4.9 counts from tick 4", 1, 1, &max, &brk, &four, nullptr, V(37.5f), V(75), V(112.5f),
         V(112.5f)},
        {"zero point mode without a start tick or line", 1, 0, &max, &brk, nullptr, nullptr, None, None, None, None},
        {"a line without a start tick starts at tick 0", 1, 0, &max, &brk, nullptr, &k100, V(50), V(75), V(125),
         V(50)},
        {"start tick that is no number", 1, 0, &max, &brk, &nan, nullptr, None, None, None, None},
        // Plastic work: 50 - 100 x 1 / 2 = 0; 75 + 50 - 50 x 0.5 / 2 = 112.5.
        {"plastic, k 100", 2, 0, &max, &brk, &zero, &k100, V(0), V(112.5f), V(112.5f), V(0)},
        // 50 - 100 x 2 / 2 = -50 is kept but never a result; 75 + 100 - 50 x 1 / 2 = 150.
        {"plastic, k 50, to the maximum", 2, 0, &max, &brk, &zero, &k50, V(-50), V(150), V(100), None},
        {"plastic, k 50, to the break", 2, 1, &max, &brk, &zero, &k50, V(-50), V(150), V(100), V(100)},
        {"plastic without a line", 2, 0, &max, &brk, &zero, nullptr, None, None, None, None},
        {"plastic with a flat line: no elastic part", 2, 1, &max, &brk, &zero, &flat, None, None, None, None},
        {"plastic, break on the maximum's tick", 2, 1, &max, &max, &zero, &k100, V(0), V(0), V(0), V(0)},
        {"plastic, flat line, break on the maximum", 2, 1, &max, &max, &zero, &flat, None, V(0), None, None},
        {"unknown mode", 3, 0, &max, &brk, &zero, &k100, None, None, None, None},
    };
    for (const Case& c : cases) {
        BreakWorkCalc work;
        // Result is preset to 999, so a case that expects None proves Calculate clears it.
        work.Result.Set(999);
        work.Calculate(&curve, c.mode, c.select, true, c.maxPoint, c.breakPoint, c.start, c.line);
        EXPECT_EQ(work.WorkToMax, c.toMax) << c.what << ": " << work.WorkToMax.Value;
        EXPECT_EQ(work.WorkMaxToBreak, c.maxToBreak) << c.what << ": " << work.WorkMaxToBreak.Value;
        EXPECT_EQ(work.Total, c.total) << c.what << ": " << work.Total.Value;
        EXPECT_EQ(work.Result, c.result) << c.what << ": " << work.Result.Value;
    }
}

TEST(BreakWorkCalc, MaximumAndBreakOnOneTick)
{
    const TestData curve = RiseAndFall();
    const TestPoint_2 max{8, 100, 1, 1};
    BreakWorkCalc work;
    work.Calculate(&curve, 0, 1, true, &max, &max, nullptr, nullptr);
    // With the break on the maximum's tick, the second part is 0, and the total equals the 50 up
    // to the maximum.
    EXPECT_EQ(work.WorkMaxToBreak, V(0));
    EXPECT_EQ(work.Total, V(50));
    EXPECT_EQ(work.Result, V(50));
}

TEST(BreakWorkCalc, UsesPositionOrStrainAndNoCurveLeavesEverythingInvalid)
{
    TestData curve;
    for (uint32_t i = 0; i <= 4; ++i)
        curve.AddPoint({i, 10.0f * i, 2.0f * i, 0.5f * i});  // up to 40 N at 8 mm or 2 mm
    const TestPoint_2 max{4, 40, 8, 2};
    BreakWorkCalc work;
    work.Calculate(&curve, 0, 0, false, &max, nullptr, nullptr, nullptr);
    EXPECT_EQ(work.Result, V(160));
    // The true flag uses the fourth coordinate: 40 × 2 / 2 = 40. The false flag above used the
    // third: 40 × 8 / 2 = 160.
    work.Calculate(&curve, 0, 0, true, &max, nullptr, nullptr, nullptr);
    EXPECT_EQ(work.Result, V(40));
    work.Calculate(nullptr, 0, 0, true, &max, nullptr, nullptr, nullptr);
    EXPECT_EQ(work.WorkToMax, None);
    EXPECT_EQ(work.Result, None);
}

TEST(BreakWorkCalc, OverflowingAreaIsNotAValue)
{
    // Two points at 3e38 N, 1e10 apart, give an area near 3e48, which does not fit in a float.
    const TestData curve = MakeCurve({{0, 3e38f}, {1e10f, 3e38f}});
    const TestPoint_2 max{1, 3e38f, 1e10f, 1e10f};
    BreakWorkCalc work;
    work.Calculate(&curve, 0, 0, true, &max, nullptr, nullptr, nullptr);
    EXPECT_FALSE(work.WorkToMax.Valid);
    EXPECT_FALSE(work.Result.Valid);
}
