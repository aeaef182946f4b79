#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/testresult/Test_result_form.h"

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
