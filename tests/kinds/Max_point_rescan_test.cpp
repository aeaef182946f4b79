#include "kinds/Max_point_rescan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The rule point by point: the first point, then each one above the kept one (or not below it).
const TestPoint_2* HighestOneByOne(const TestData& curve, const TestEndPoints& ends, bool lastOfEqual)
{
    const TestPoint_2* best = nullptr;
    for (const TestPoint_2& p : curve.GetPoints()) {
        if (ends.BreakPointSet && p.Tick > ends.BreakPoint.Tick)
            break;
        if (best == nullptr || (lastOfEqual ? p.Force >= best->Force : p.Force > best->Force))
            best = &p;
    }
    return best;
}

}  // namespace

// Forces drawn from a few values, so that equal maxima fall inside and across the list's stored
// runs, with zeros of both signs and forces that are no number; ticks rising or not, with and
// without a break point.
TEST(MaxPointRescan, HighestForcePointFollowsTheRulePointByPoint)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<float>> values = {
        {1, 2, 3, 3, 2},  {0.0f, -0.0f, -1},   {-0.0f, 0.0f, -2}, {nan, 1, 2},
        {1, nan, 5, 5},   {-inf, -inf, -inf}, {7},
    };
    std::mt19937 rng(61);
    int cases = 0;
    for (const auto& pool : values)
        for (int count : {1, 31, 32, 33, 100, 1000, 4095, 4096, 4097, 9000})
            for (bool rising : {true, false}) {
                TestData curve;
                uint32_t tick = 0;
                for (int i = 0; i < count; ++i) {
                    const float force = i == 0 && pool[0] != pool[0] ? pool[0] : pool[rng() % pool.size()];
                    curve.AddPoint(TestPoint_2{tick, force, 0, 0});
                    tick = rising || i % 7 != 3 ? tick + 1 + rng() % 3 : tick - 1;
                }
                for (int end = -1; end < 4; ++end) {
                    TestEndPoints ends;
                    if (end >= 0)
                        ends.SetBreakPoint(&curve.GetPoints()[static_cast<std::size_t>(count * end / 4)]);
                    for (bool lastOfEqual : {false, true}) {
                        const std::string what = std::to_string(cases) + " " + std::to_string(count) + " " +
                                                 std::to_string(end) + " " + std::to_string(lastOfEqual);
                        EXPECT_EQ(HighestForcePoint(curve, ends, lastOfEqual), HighestOneByOne(curve, ends, lastOfEqual))
                            << what;
                        ++cases;
                    }
                }
            }
    TestEndPoints before;
    TestData late;
    late.AddPoint(TestPoint_2{10, 1, 0, 0});
    before.SetBreakPoint(&late.GetPoints()[0]);
    before.BreakPoint.Tick = 5;
    EXPECT_EQ(HighestForcePoint(late, before, false), nullptr);
    EXPECT_EQ(HighestForcePoint(TestData(), TestEndPoints(), true), nullptr);
}
