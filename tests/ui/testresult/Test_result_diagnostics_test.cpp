#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/testresult/Test_result_form.h"

namespace {

// 200 points up to the maximum, force = 2 * strain +/- d (plus on even indices), d = 0.5 up to
// index 99 and 0.25 after it.
void AddTwoHalves(TestData& data)
{
    for (uint32_t i = 0; i < 200; ++i) {
        const float d = i < 100 ? 0.5f : 0.25f;
        data.AddPoint(TestPoint_2{i, 2.0f * static_cast<float>(i) + (i % 2 == 0 ? d : -d), 0,
                                  static_cast<float>(i)});
    }
}

}  // namespace

TEST(TestResultDiagnostics, WindowCentresOverThePointsUpToTheMaximum)
{
    struct Case {
        int n;
        float percent;
        int size;
        int first;
        int last;
        std::size_t count;
    };
    const Case cases[] = {
        {1000, 10, 100, 50, 950, 91},
        {150, 1, 2, 1, 149, 75},
        {1, 10, 0, 0, 0, 0},
        {10, 1e30f, 10, 5, 5, 1},  // clamped to the points there are
        {10, -5, 2, 1, 9, 5},
    };
    for (const Case& c : cases) {
        int size = -1;
        const std::vector<int> centres = TFTestResult::DiagnosticWindowCentres(c.n, c.percent, size);
        EXPECT_EQ(size, c.size) << c.n << " " << c.percent;
        ASSERT_EQ(centres.size(), c.count) << c.n << " " << c.percent;
        if (c.count > 0) {
            EXPECT_EQ(centres.front(), c.first);
            EXPECT_EQ(centres.back(), c.last);
        }
    }
    int size = 0;
    EXPECT_TRUE(TFTestResult::DiagnosticWindowCentres(100, std::nanf(""), size).empty());
}

TEST(TestResultDiagnostics, CollinearWindowsLeaveTheRmsCurve)
{
    TestData data;
    for (uint32_t i = 0; i < 200; ++i)
        data.AddPoint(TestPoint_2{i, 2.0f * i, 0.1f * i, 0.5f * i});
    TFTestResult form;
    form.shownData = &data;
    TestPointList slope;
    TestPointList rms;
    form.BuildSlopeDiagram(slope);
    form.BuildRmsDiagram(rms);
    ASSERT_FALSE(slope.empty());
    // Every slope alike: each scaled to the maximum force.
    for (const TestPoint_2& p : slope)
        EXPECT_FLOAT_EQ(p.Force, 398);
    EXPECT_TRUE(rms.empty());
}

TEST(TestResultDiagnostics, IdenticalPointsRemovedOnlyFromALoadedTest)
{
    const std::vector<TestPoint_2> recorded = {{1, 5, 1, 1}, {2, 5, 1, 1}, {3, 5, 1, 1}, {4, 6, 1, 1}, {5, 5, 1, 1},
                                               {6, 5, 1, 1}, {7, 5, 1, 1}, {8, 5, 1, 1}};
    for (bool inMemory : {false, true}) {
        TestData data;
        for (const TestPoint_2& p : recorded)
            data.AddPoint(p);
        TFTestResult form;
        form.shownData = &data;
        form.inMemoryTest = inMemory;
        form.miDelIdenticalTpClick();
        std::vector<uint32_t> ticks;
        for (const TestPoint_2& p : data.GetPoints())
            ticks.push_back(p.Tick);
        EXPECT_EQ(ticks, inMemory ? (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}) : (std::vector<uint32_t>{1, 4, 5}));
    }
}

TEST(TestResultDiagnostics, RmsCurveRewardsTheCloserFitAndZeroesWindowsBeyondTheAllowedDeviation)
{
    // Windows of 10 % = 20 points start on even indices, so every window that lies within one half
    // sees the same pattern: its least-squares residuals have the RMS d * sqrt(132 / 133). The
    // maximum force is 2 * 199 - 0.25 = 397.75. RMS% is held as a 32-bit float, hence the tolerance.
    TestData data;
    AddTwoHalves(data);
    const double maxForce = 397.75;
    const double rmsPercentFirst = 0.5 * std::sqrt(132.0 / 133.0) / maxForce * 100;  // 0.1252 %
    const struct {
        float allowed;
        double firstHalf;  // value of a window within the first half, the second half's being maxForce
    } cases[] = {
        {5, maxForce / 2},  // both halves within the allowed deviation: values as 1 / RMS
        {0.1f, 0},          // the first half's windows exceed it
    };
    ASSERT_GT(rmsPercentFirst, 0.1);
    for (const auto& c : cases) {
        TFTestResult form;
        form.shownData = &data;
        form.rmsAllowedPercent = c.allowed;
        TestPointList rms;
        form.BuildRmsDiagram(rms);
        ASSERT_EQ(rms.size(), 91u) << c.allowed;  // centres 10, 12, ... 190
        for (std::size_t k = 0; k < rms.size(); ++k) {
            const TestPoint_2& p = rms[k];
            EXPECT_EQ(p.Tick, 10 + 2 * k);
            EXPECT_EQ(p.Strain, static_cast<float>(p.Tick));
            if (p.Tick <= 90) {
                EXPECT_NEAR(p.Force, c.firstHalf, 0.02) << c.allowed << " " << p.Tick;
            }
            if (p.Tick >= 110) {
                EXPECT_NEAR(p.Force, maxForce, 0.02) << c.allowed << " " << p.Tick;
            }
        }
    }
}

TEST(TestResultDiagnostics, SlopeCurveFollowsTheFittedSlopesWithItsPeakAtTheMaximumForce)
{
    // The curve of the test above: a window within the first half fits the slope 2 - 5 / 665,
    // one within the second half 2 - 2.5 / 665 (the alternating +/- d tilts the line by -10 d / 665).
    TestData data;
    AddTwoHalves(data);
    TFTestResult form;
    form.shownData = &data;
    TestPointList slope;
    form.BuildSlopeDiagram(slope);
    ASSERT_EQ(slope.size(), 91u);
    float peak = 0;
    for (const TestPoint_2& p : slope)
        peak = std::max(peak, p.Force);
    EXPECT_FLOAT_EQ(peak, 397.75f);
    const TestPoint_2& first = slope[0];    // centre 10
    const TestPoint_2& second = slope[90];  // centre 190
    ASSERT_EQ(first.Tick, 10u);
    ASSERT_EQ(second.Tick, 190u);
    EXPECT_NEAR(first.Force / second.Force, (2 - 5.0 / 665) / (2 - 2.5 / 665), 1e-6);
}
