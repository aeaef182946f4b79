#include "measure/Test_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

static TestPoint_2 P(uint32_t tick, float force, float position = 0, float strain = 0)
{
    TestPoint_2 p;
    p.Tick = tick;
    p.Force = force;
    p.Position = position;
    p.Strain = strain;
    return p;
}

static TestData Curve(std::initializer_list<TestPoint_2> points, uint32_t record = 100, int32_t measure = 100)
{
    TestData d;
    d.RecordPeriod = record;
    d.MeasurePeriod = measure;
    for (const TestPoint_2& p : points)
        d.AddPoint(p);
    return d;
}

TEST(TestData, NewRecordDefaults)
{
    TestData d;
    EXPECT_EQ(d.RunState, 0u);
    EXPECT_EQ(d.RecordPeriod, 100u);
    EXPECT_EQ(d.MeasurePeriod, 100);
    EXPECT_EQ(d.GetPointCount(), 0);
    EXPECT_EQ(d.StrainOffset, 0);
    EXPECT_FALSE(d.ClampLengthSet);
    EXPECT_EQ(d.GetLastPoint(), nullptr);
    EXPECT_FALSE(d.Readings.ForceValid);
    EXPECT_EQ(d.Readings.StrainCode, 0);
}

TEST(TestData, EmptyListLookups)
{
    TestData d;
    TestPoint_2 p;
    TestPoint_4 q;
    EXPECT_EQ(d.GetDecimatedCount(100), 0);
    EXPECT_EQ(d.IndexByTick(5, 100), 0);
    EXPECT_EQ(d.IndexByTime(1, 100), 0);
    EXPECT_EQ(d.IndexByPosition(1, 100), -1);
    EXPECT_EQ(d.IndexByStrain(1, 100), -1);
    EXPECT_FALSE(d.FindPointByPosition(1, p, 100));
    EXPECT_FALSE(d.InterpolateAtStrain(1, q, 100));
    EXPECT_FALSE(d.FindMaxForceInRange(p, 100, nullptr, nullptr));
    EXPECT_FALSE(d.GetFirstPoint(p));
    EXPECT_EQ(d.GetMaxPosition(100), 0);
    int index = 7;
    EXPECT_EQ(d.FindMaxForcePointIndex(index), TestPoint_2());
    EXPECT_EQ(index, -1);
    EXPECT_EQ(d.GetDecimatedPoint(0, 100), TestPoint_2());
}

TEST(TestData, DecimatingWalkStep)
{
    struct Case { uint32_t record; int32_t measure; uint32_t view; uint32_t tickStep; int points; int walked; };
    const Case cases[] = {
        {40, 20, 100, 1, 10, 10},     // periods below 100 count as 100: step 1 tick
        {100, 100, 1000, 5, 10, 5},   // step 10 ticks: every second point
        {100, 100, 50, 1, 10, 10},    // a view below the record period is the record period
        {100, 0, 1000, 1, 10, 1},     // a damaged measure period of 0 counts as 100: step 10
        {100, -5, 100, 1, 3, 3},
        {1000, 100, 100, 3, 10, 3},   // the record period widens the view: step 10 over ticks 0, 3, .. 27
    };
    for (const Case& c : cases) {
        TestData d = Curve({}, c.record, c.measure);
        for (int i = 0; i < c.points; ++i)
            d.AddPoint(P(i * c.tickStep, static_cast<float>(i)));
        EXPECT_EQ(d.GetDecimatedCount(c.view), c.walked) << c.record << "/" << c.measure << "/" << c.view;
        int delivered = 0;
        TestDataPointIterator walk(d.GetPoints(), c.record, c.view, c.measure);
        for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next())
            ++delivered;
        EXPECT_EQ(delivered, c.walked);
    }
    TestData d = Curve({P(0, 0), P(5, 1), P(10, 2), P(15, 3), P(20, 4)});
    EXPECT_EQ(d.GetDecimatedPoint(1, 1000).Tick, 10u);
    EXPECT_EQ(d.GetDecimatedPoint(2, 1000).Tick, 20u);
    EXPECT_EQ(d.GetDecimatedPoint(3, 1000), TestPoint_2());
    EXPECT_EQ(d.GetDecimatedPoint(-1, 1000), TestPoint_2());
}

TEST(TestData, IndexByTimeAndTick)
{
    TestData d = Curve({P(0, 0), P(10, 1), P(20, 2), P(30, 3)});
    struct Case { long double seconds; int index; };
    const Case cases[] = {{0, 0}, {0.5L, 1}, {1, 1}, {1.1L, 2}, {99, 3}, {-3, 0}, {429496729.5L, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(d.IndexByTime(c.seconds, 100), c.index) << static_cast<double>(c.seconds);
    EXPECT_EQ(d.IndexByTick(25, 100), 3);
    EXPECT_EQ(d.IndexByTick(31, 100), 3);
    d.MeasurePeriod = 0;  // a damaged period: no time scale, no division
    EXPECT_EQ(d.IndexByTime(1, 100), -1);
    d.MeasurePeriod = 2000;  // fewer than one tick per second
    EXPECT_EQ(d.IndexByTime(50, 100), 0);
}

TEST(TestData, FirstCrossingTakesTheNearerPoint)
{
    TestData d = Curve({P(0, 0, 0), P(1, 10, 2), P(2, 20, 4), P(3, 30, 2), P(4, 40, 6)});
    struct Case { float position; int index; };
    const Case cases[] = {{0, 0}, {1, 0}, {1.1f, 1}, {2, 1}, {3, 1}, {3.5f, 2}, {4, 2}, {5, 4}, {7, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(d.IndexByPosition(c.position, 100), c.index) << c.position;
    TestPoint_2 p;
    ASSERT_TRUE(d.FindPointByPosition(3.5f, p, 100));
    EXPECT_EQ(p.Tick, 2u);
    EXPECT_FALSE(d.FindPointByPosition(9, p, 100));
}

TEST(TestData, InterpolationAndExactPoints)
{
    TestData d = Curve({P(0, 0, 0, 0), P(10, 100, 1, 0.5f), P(20, 300, 2, 1)});
    TestPoint_4 q;
    ASSERT_TRUE(d.InterpolateAtStrain(0.75f, q, 100));
    EXPECT_DOUBLE_EQ(q.Tick, 15);
    EXPECT_FLOAT_EQ(q.Force, 200);
    EXPECT_FLOAT_EQ(q.Position, 1.5f);
    EXPECT_EQ(q.Strain, 0.75f);
    ASSERT_TRUE(d.InterpolateAtPosition(1, q, 100));
    EXPECT_EQ(q.Tick, 10);
    EXPECT_EQ(q.Force, 100);
    ASSERT_TRUE(d.InterpolateAtForceInRange(50, q, 100, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(q.Tick, 5);
    EXPECT_EQ(q.Force, 50);

    const TestPoint_2 from = P(10, 0);
    const uint32_t to = 15;
    EXPECT_FALSE(d.InterpolateAtForceInRange(50, q, 100, &from, nullptr));
    EXPECT_FALSE(d.InterpolateAtStrainInRange(0.75f, q, 100, nullptr, &to));
    EXPECT_TRUE(d.InterpolateAtStrainInRange(0.75f, q, 100, &from, nullptr));
    TestPoint_2 p;
    EXPECT_TRUE(d.FindPointByForceInRange(250, p, 100, &from, nullptr));
    EXPECT_EQ(p.Tick, 20u);
}

TEST(TestData, IntersectLineTakesTheLastCrossing)
{
    // Force over strain rises above the line force = 100 * strain and falls back below it.
    TestData d = Curve({P(0, 0, 0, 0), P(1, 150, 0, 1), P(2, 150, 0, 2), P(3, 200, 4, 3)});
    TestPoint_4 q;
    EXPECT_FALSE(d.IntersectLine(TangentLine(), q, 100));
    ASSERT_TRUE(d.IntersectLine(TangentLine(100, 0), q, 100));
    EXPECT_FLOAT_EQ(q.Strain, 1.5f);
    EXPECT_FLOAT_EQ(q.Force, 150);
    EXPECT_DOUBLE_EQ(q.Tick, 1.5);
    ASSERT_TRUE(d.IntersectLine(TangentLine(50, 50), q, 100));  // the exact last point
    EXPECT_EQ(q.Tick, 3);
    EXPECT_EQ(q.Position, 4);
    EXPECT_FALSE(d.IntersectLine(TangentLine(0, 1000), q, 100));
}

TEST(TestData, IntersectLineInRangeTakesTheFirstCrossingInsideTheRange)
{
    // force = 100 * strain - 10 against the curve: below it between ticks 1 and 2, above it between
    // 2 and 3, below it again between 3 and 4.
    TestData d = Curve({P(0, 0, 0, 0), P(1, 150, 0, 1), P(2, 160, 0, 2), P(3, 400, 0, 3), P(4, 300, 0, 4)});
    const TangentLine line(100, -10);
    TestPoint_4 q;
    // 150 + 10 u = 90 + 100 u gives u = 2/3.
    ASSERT_TRUE(d.IntersectLineInRange(line, q, 100, nullptr, nullptr));
    EXPECT_NEAR(q.Strain, 1 + 2.0 / 3, 1e-5);
    // From tick 3 on: 400 - 100 u = 290 + 100 u gives u = 0.55.
    const TestPoint_2 from = P(3, 0);
    ASSERT_TRUE(d.IntersectLineInRange(line, q, 100, &from, nullptr));
    EXPECT_NEAR(q.Strain, 3.55, 1e-5);
    EXPECT_NEAR(q.Tick, 3.55, 1e-9);
    EXPECT_NEAR(q.Force, 345, 1e-3);
    // Ending at tick 3, the walk from tick 3 holds one point and crosses nothing.
    const uint32_t to = 3;
    EXPECT_FALSE(d.IntersectLineInRange(line, q, 100, &from, &to));
    EXPECT_FALSE(d.IntersectLineInRange(TangentLine(), q, 100, nullptr, nullptr));
    // The whole-curve search keeps the last crossing.
    ASSERT_TRUE(d.IntersectLine(line, q, 100));
    EXPECT_NEAR(q.Strain, 3.55, 1e-5);
}

TEST(TestData, FindPointByTickWithinARange)
{
    TestData d = Curve({P(0, 1), P(10, 2), P(20, 3), P(30, 4)});
    struct Case { uint32_t tick; bool preceding, following; bool found; uint32_t result; };
    const Case cases[] = {
        {20, false, false, true, 20}, {15, true, false, true, 10}, {15, false, true, true, 20},
        {15, true, true, true, 10}, {15, false, false, false, 0}, {35, true, true, false, 0},
    };
    for (const Case& c : cases) {
        TestPoint_2 p;
        EXPECT_EQ(d.FindPointByTick(c.tick, c.preceding, c.following, p, 100, nullptr, nullptr), c.found) << c.tick;
        if (c.found) {
            EXPECT_EQ(p.Tick, c.result) << c.tick;
        }
    }
    const TestPoint_2 from = P(20, 0);
    const uint32_t before = 10;
    TestPoint_2 p;
    EXPECT_FALSE(d.FindPointByTick(15, true, false, p, 100, &from, nullptr));
    EXPECT_FALSE(d.FindPointByTick(20, false, false, p, 100, &from, &before));
}

TEST(TestData, ForceExtremesKeepTheFirstOnTies)
{
    TestData d = Curve({P(0, 5, 1), P(1, 9, 3), P(2, 9, 2), P(3, -2, 7), P(4, -2, 0)});
    int index = -1;
    EXPECT_EQ(d.FindMaxForcePointIndex(index).Tick, 1u);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(d.FindMaxForcePoint().Tick, 1u);
    EXPECT_EQ(d.FindMinForcePoint().Tick, 3u);
    EXPECT_EQ(d.FindMaxForceDecimated(100).Tick, 1u);
    TestPoint_2 p;
    const TestPoint_2 from = P(2, 0);
    ASSERT_TRUE(d.FindMaxForceInRange(p, 100, &from, nullptr));
    EXPECT_EQ(p.Tick, 2u);
    EXPECT_EQ(d.GetMaxPosition(100), 7);
    EXPECT_EQ(Curve({P(0, 0, 5)}).GetMaxPosition(100), 0);  // the first point is not compared
}

// The highest force over the first points of a list, the first of equal ones or the last, is the
// rule point by point whatever changed the list: forces drawn from a few values so that equal
// maxima fall in several blocks of the list, with forces that are no number and infinities.
TEST(TestData, HighestForceIndexFollowsTheRulePointByPointThroughEveryChange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto oneByOne = [](const TestData& d, std::size_t end, bool lastOfEqual) {
        int best = -1;
        for (std::size_t i = 0; i < end && i < d.GetPoints().size(); ++i) {
            const float f = d.GetPoints()[i].Force;
            if (best < 0 || (lastOfEqual ? f >= d.GetPoints()[best].Force : f > d.GetPoints()[best].Force))
                best = static_cast<int>(i);
        }
        return best;
    };
    const auto check = [&](const TestData& d, const std::string& what) {
        const std::size_t n = d.GetPoints().size();
        for (std::size_t end : {std::size_t{0}, std::size_t{1}, n / 3, std::size_t{4095}, std::size_t{4096},
                                std::size_t{4097}, n - n / 5, n, n + 7})
            for (bool lastOfEqual : {false, true})
                ASSERT_EQ(d.HighestForceIndex(end, lastOfEqual), oneByOne(d, end, lastOfEqual))
                    << what << " end " << end << " last " << lastOfEqual;
    };
    // The highest forces are rare, so that most blocks of the list hold none of them.
    struct Pool {
        std::vector<float> rare, common;
        float first;
    };
    const Pool pools[] = {
        {{7}, {1, 2, 3}, 1},          {{5}, {-1, nan, 2}, -1},        {{-inf}, {nan}, -inf},
        {{0.0f, -0.0f}, {-3, -1}, -3}, {{inf}, {2, nan}, 2},           {{9}, {1, 2}, nan},
    };
    std::mt19937 rng(4096);
    const auto draw = [&rng](const Pool& pool, std::size_t count) {
        std::vector<TestPoint_2> points(count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& from = rng() % 2500 == 0 ? pool.rare : pool.common;
            points[i] = P(static_cast<uint32_t>(i), i == 0 ? pool.first : from[rng() % from.size()]);
        }
        return points;
    };
    for (std::size_t k = 0; k < std::size(pools); ++k) {
        const std::vector<TestPoint_2> points = draw(pools[k], 10000), others = draw(pools[k], 10000);
        const std::string what = "pool " + std::to_string(k);
        TestData one;  // point by point
        for (const TestPoint_2& p : points)
            one.AddPoint(p);
        check(one, what + " added one by one");
        TestData parts;  // as a file is read, in parts that do not end where the blocks do
        for (std::size_t at = 0; at < points.size(); at += 3000)
            parts.AddPoints(points.data() + at, std::min<std::size_t>(3000, points.size() - at));
        check(parts, what + " added in parts");
        TestData copy = parts;
        check(copy, what + " copied");
        for (uint32_t cut : {9998u, 8192u, 8191u, 4100u, 4095u, 0u}) {
            copy.RemovePointsAfterTick(cut);
            check(copy, what + " cut after " + std::to_string(cut));
            copy.AddPoints(others.data() + cut + 1, points.size() - cut - 1);
            check(copy, what + " cut and others added after " + std::to_string(cut));
        }
        TestData swapped;
        swapped.SwapPoints(copy);
        check(swapped, what + " swapped");
        check(copy, what + " swapped away");
        swapped.RemoveDuplicatePoints();
        check(swapped, what + " without duplicates");
        swapped.ChangeValues([](float& force, float&, float&) { force = 2 * force; });
        check(swapped, what + " doubled");
        swapped.ClearPoints();
        check(swapped, what + " cleared");
    }
    // Points removed before the highest force move it into an earlier block.
    TestData moved;
    for (uint32_t i = 0; i < 10000; ++i)
        moved.AddPoint(P(i, i == 5000 ? 9.0f : static_cast<float>(i / 2 % 3)));
    moved.RemoveDuplicatePoints();
    check(moved, "duplicates removed before the highest force");
}

// A record whose points were moved to another is empty, and points added to it again, one by one
// or as a block, are summed up from the first, also after a list that ended inside a block.
TEST(TestData, ARecordMovedFromTakesPointsAgainFromTheFirst)
{
    for (const uint32_t count : {5u, 4096u, 5000u})
        for (const bool assign : {false, true}) {
            const std::string what = std::to_string(count) + (assign ? " assigned" : " constructed");
            TestData from;
            for (uint32_t i = 0; i < count; ++i)
                from.AddPoint(P(i, i == count / 2 ? 50.0f : 1.0f));
            std::optional<TestData> to;
            if (assign)
                to.emplace() = std::move(from);
            else
                to.emplace(std::move(from));
            EXPECT_EQ(to->HighestForceIndex(count, false), static_cast<int>(count / 2)) << what;
            ASSERT_EQ(from.GetPointCount(), 0) << what;
            from.AddPoint(P(0, 3));
            const TestPoint_2 block[] = {P(1, 7), P(2, 7), P(3, 2)};
            from.AddPoints(block, 3);
            EXPECT_EQ(from.HighestForceIndex(4, false), 1) << what;
            EXPECT_EQ(from.HighestForceIndex(4, true), 2) << what;
            EXPECT_EQ(from.FindMaxForcePoint().Tick, 1u) << what;
        }
}

TEST(TestData, RemovingPoints)
{
    TestData d = Curve({P(0, 1, 1, 1), P(1, 1, 1, 1), P(2, 1, 1, 1), P(3, 2, 1, 1), P(4, 1, 1, 1)});
    d.RemoveDuplicatePoints();
    ASSERT_EQ(d.GetPointCount(), 3);  // A A A B A -> A B A
    EXPECT_EQ(d.GetLastPoint()->Tick, 4u);

    d.RemovePointsAfterTick(4);
    EXPECT_EQ(d.GetPointCount(), 3);
    d.RemovePointsAfterTick(3);
    EXPECT_EQ(d.GetPointCount(), 2);
    d.RemovePointsAfterTick(2);
    EXPECT_EQ(d.GetPointCount(), 1);
    TestData late = Curve({P(10, 0), P(11, 0)});
    late.RemovePointsAfterTick(5);  // every point lies after the tick
    EXPECT_EQ(late.GetPointCount(), 0);
}

TEST(TestData, AppendPointsKeepsOrderEvenIntoItself)
{
    TestData d = Curve({P(0, 1), P(1, 2)});
    TestData more = Curve({P(2, 3)});
    d.AppendPoints(more);
    d.AppendPoints(d);
    ASSERT_EQ(d.GetPointCount(), 6);
    TestPoint_2 p;
    ASSERT_TRUE(d.GetPoint(5, p));
    EXPECT_EQ(p.Tick, 2u);
    EXPECT_FALSE(d.GetPoint(6, p));
    EXPECT_FALSE(d.GetPoint(-1, p));
    EXPECT_EQ(more.GetPointCount(), 1);
}

TEST(TestData, LineRmsDeviationAndArea)
{
    TestData d = Curve({P(0, 0, 0, 0), P(1, 12, 1, 1), P(2, 16, 2, 2), P(3, 30, 3, 3)});
    const TangentLine line(10, 0);
    EXPECT_FLOAT_EQ(d.LineRmsDeviation(1, 2, true, line), std::sqrt(10.0f));   // deviations -2 and 4
    EXPECT_FLOAT_EQ(d.LineRmsDeviation(-5, 100, false, line), std::sqrt(5.0f)); // 0, -2, 4, 0
    EXPECT_EQ(d.LineRmsDeviation(1, 2, true, TangentLine()), 0);
    EXPECT_EQ(d.LineRmsDeviation(4, 2, true, line), 0);

    float area = -1;
    ASSERT_TRUE(d.AreaBetweenTicks(1, 3, true, area));
    EXPECT_FLOAT_EQ(area, 14 + 23);
    ASSERT_TRUE(d.AreaBetweenTicks(2, 2, false, area));
    EXPECT_EQ(area, 0);
    EXPECT_FALSE(d.AreaBetweenTicks(3, 1, true, area));
    ASSERT_TRUE(d.AreaBetweenTicks(0, 99, false, area));
    EXPECT_FLOAT_EQ(area, 6 + 14 + 23);
}

TEST(TestData, CountsAgainstTheReferenceSamples)
{
    TestData d;
    TestPoint sample;
    sample.SetCounter(1, 1000);
    d.TestZero.SetCounter(1, 100);
    d.DisplacementZero.SetCounter(1, 300);
    d.StrainZero.SetCounter(1, 600);
    d.ClampLengthZero.SetCounter(1, 900);
    d.StartSample.SetCounter(1, 950);
    struct Case { uint32_t runState; int mode; int32_t displacement; int32_t strain; };
    const Case cases[] = {
        {0, 2, 700, 400}, {9, 2, -900, -900}, {10, 1, -900, -900}, {5, 0, 700, 400}, {11, 2, -900, -900},
    };
    for (const Case& c : cases) {
        d.RunState = c.runState;
        EXPECT_EQ(d.DisplacementCount(sample, 1, 2, c.mode), c.displacement) << c.runState;
        EXPECT_EQ(d.StrainCount(sample, 1, 2), c.strain) << c.runState;
    }
    EXPECT_EQ(d.ClampLengthCount(sample, 1, 1), 100);
    EXPECT_EQ(d.ReturnCount(sample, 1, true), 50);
    EXPECT_EQ(d.ReturnCount(sample, 1, false), 700);
    EXPECT_EQ(d.ResolveZeroMode(1), 1);
}

TEST(TestData, SetStrainCounterInvertsStrainCount)
{
    TestData d;
    d.StrainZero.SetCounter(0, 0xFFFFFFF0u);
    d.TestZero.SetCounter(0, 7);
    struct Case { uint32_t runState; int direction; int32_t delta; int32_t count; };
    const Case cases[] = {{0, 2, 25, 25}, {9, 1, -40, -40}, {9, 2, 123, 123}, {10, 3, 50, 0}};
    for (const Case& c : cases) {
        d.RunState = c.runState;
        TestPoint sample;
        d.SetStrainCounter(sample, 0, c.direction, c.delta);
        EXPECT_EQ(d.StrainCount(sample, 0, c.direction), c.count) << c.runState << "/" << c.direction;
    }
}

TEST(TestData, IndexByDerivedValueCrossesTheRootOfTheRelativeElongation)
{
    // L0 = 1 mm: the signed root of strain / L0 runs 0, 1, 2, 3 over the four points.
    TestData d = Curve({P(0, 0, 0, 0), P(1, 10, 0, 1), P(2, 20, 0, 4), P(3, 30, 0, 9)});
    TestPointCalcValParams params;
    params.L0Valid = true;
    params.L0 = 1;
    params.ElongationWanted = true;
    params.ElongationMode = 0;
    struct Case { double target; int index; };
    const Case cases[] = {{0, 0}, {2, 2}, {2.4, 2}, {2.5, 2}, {2.6, 3}, {3, 3}, {5, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(d.IndexByDerivedValue(c.target, params, 100), c.index) << c.target;

    TestPointCalcValParams noGauge = params;
    noGauge.L0Valid = false;
    EXPECT_EQ(d.IndexByDerivedValue(2, noGauge, 100), -1);
    TestPointCalcValParams notMeasured = params;
    notMeasured.ElongationWanted = false;
    EXPECT_EQ(d.IndexByDerivedValue(2, notMeasured, 100), -1);
    TestPointCalcValParams noTangent = params;
    noTangent.ElongationMode = 1;  // needs the tangent's zero, which is not set: no point has the value
    EXPECT_EQ(d.IndexByDerivedValue(0, noTangent, 100), -1);
    EXPECT_EQ(TestData().IndexByDerivedValue(0, params, 100), -1);
}

TEST(TestData, ABlockOfPointsKnowsTheStepsThatPointsAddedOneByOneKnow)
{
    // Ticks, and how many go in one by one before the rest come as one block.
    struct Case {
        std::vector<uint32_t> ticks;
        std::size_t single;
    };
    std::vector<uint32_t> many(100);  // a block over several of the list's nodes, begun inside one
    for (uint32_t i = 0; i < many.size(); ++i)
        many[i] = 3 * i;
    // The same over the side-by-side steps: a tick that falls, one repeated, and a rise of more
    // than half the tick range (a step of every size compares unsigned).
    std::vector<uint32_t> falls = many, repeats = many, leaps = many;
    falls[50] = falls[49] - 1;
    repeats[37] = repeats[36];
    for (std::size_t i = 60; i < leaps.size(); ++i)
        leaps[i] += 3'000'000'000u;
    const Case cases[] = {
        {many, 7},
        {falls, 0},
        {repeats, 3},
        {leaps, 1},
        {{0, 1, 2, 3}, 0},  // a block into an empty list
        {{0, 2, 4, 7}, 2},  // the first step of the block is from the list's last point
        {{0, 3, 3, 6}, 1},  // a repeated tick
        {{5, 9, 4, 8}, 2},  // a tick falls where the block starts
        {{0, 5}, 2},        // an empty block
    };
    for (const Case& c : cases) {
        TestData one;
        TestData block;
        for (TestData* d : {&one, &block})
            d->MeasurePeriod = d->RecordPeriod = 10;
        std::vector<TestPoint_2> rest;
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            one.AddPoint(P(c.ticks[i], 1.0f * i));
            if (i < c.single)
                block.AddPoint(P(c.ticks[i], 1.0f * i));
            else
                rest.push_back(P(c.ticks[i], 1.0f * i));
        }
        block.AddPoints(rest.data(), rest.size());
        ASSERT_EQ(block.GetPointCount(), one.GetPointCount());
        for (int i = 0; i < one.GetPointCount(); ++i)
            EXPECT_TRUE(block.GetPoints()[i] == one.GetPoints()[i]) << i;
        EXPECT_EQ(block.TicksRise(), one.TicksRise()) << c.single;
        for (uint32_t view : {10u, 20u, 30u, 40u, 50u})
            EXPECT_EQ(block.WalkVisitsEveryPoint(view), one.WalkVisitsEveryPoint(view)) << c.single << " " << view;
    }
}

// A block of points steps four at a time: one odd step (a tick that falls, one repeated, a step
// smaller than the others) at each place of a block of each length, after a list of a few points
// or none, is known as if the points had come one by one.
TEST(TestData, AnOddStepAnywhereInABlockIsKnown)
{
    enum class Odd { Falls, Repeats, Shorter };
    for (const Odd odd : {Odd::Falls, Odd::Repeats, Odd::Shorter})
        for (const std::size_t single : {0u, 1u, 6u})
            for (std::size_t length = 1; length <= 14; ++length)
                for (std::size_t at = 0; at < single + length; ++at) {
                    std::vector<uint32_t> ticks(single + length);
                    for (std::size_t i = 0; i < ticks.size(); ++i)
                        ticks[i] = 100 + 3 * static_cast<uint32_t>(i);
                    const uint32_t step = odd == Odd::Falls ? UINT32_MAX : odd == Odd::Repeats ? 0 : 1;
                    if (at > 0)
                        ticks[at] = ticks[at - 1] + step;
                    TestData one, block;
                    for (TestData* d : {&one, &block})
                        d->MeasurePeriod = d->RecordPeriod = 10;
                    std::vector<TestPoint_2> rest;
                    for (std::size_t i = 0; i < ticks.size(); ++i) {
                        one.AddPoint(P(ticks[i], 1));
                        if (i < single)
                            block.AddPoint(P(ticks[i], 1));
                        else
                            rest.push_back(P(ticks[i], 1));
                    }
                    block.AddPoints(rest.data(), rest.size());
                    const std::string where = std::to_string(static_cast<int>(odd)) + " after " + std::to_string(single) +
                                              " length " + std::to_string(length) + " at " + std::to_string(at);
                    ASSERT_EQ(block.TicksRise(), one.TicksRise()) << where;
                    for (uint32_t view : {10u, 20u, 30u, 40u})
                        ASSERT_EQ(block.WalkVisitsEveryPoint(view), one.WalkVisitsEveryPoint(view))
                            << where << " view " << view;
                }
}
