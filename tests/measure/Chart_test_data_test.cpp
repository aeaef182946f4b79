/*
 * Tests how ChartTestData turns a recorded test point into chart values, pixels and canvas shapes
 * for each view number, and how the axis helpers set titles, scales, formats and time labels per
 * view. Most tests walk a table of views with expected results. A view that cannot be shown must
 * report failure instead of writing a value. AppendXY is checked against PointToXY point by point.
 * ChartKqParams is checked by computing the cracked-beam quantities from height, width, lever,
 * extra moment and crack length. The drawing tests read back the shapes put on the chart canvas.
 */
#include "measure/Chart_test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "link/Test_point_round.h"
#include "foundation/Num_converter.h"
#include "foundation/Scale_params.h"
#include "foundation/Units_config.h"
#include "measure/Chart.h"

namespace {

// Builds a parameter marked valid that carries the given value; the Kq tests pass these to Compute
// as height, width and lever.
ExtendedParam Slot(long double value)
{
    ExtendedParam slot;
    slot.Valid = true;
    slot.Value = value;
    return slot;
}

// With Y factor 2, the y of 20 in views 0, 1, 2, 7, 8 and 10 is the point's second field 10
// doubled. Views 4/13 plot the third field 2 and views 5/14 the fourth field 0.5, each against x
// 2.5. With default calculation and Kq parameters, views 9, 11 and 12 give nothing, and neither do
// 3, 15 or -1.
TEST(ChartTestData, PointToXYByView)
{
    struct Case {
        int view;
        bool ok;
        float x;
        float y;
    };
    const Case cases[] = {
        {0, true, 2, 20},    {10, true, 2, 20},   {1, true, 0.5f, 20}, {2, true, 2.5f, 20},
        {4, true, 2.5f, 2},  {13, true, 2.5f, 2}, {5, true, 2.5f, 0.5f}, {14, true, 2.5f, 0.5f},
        {6, true, 2, 0.5f},  {7, true, 2, 20},    {8, true, 2, 20},    {3, false, 0, 0},
        {9, false, 0, 0},    {11, false, 0, 0},   {12, false, 0, 0},   {15, false, 0, 0},
        {-1, false, 0, 0},
    };
    ChartTestData c;
    c.YFactor = 2;
    c.XFactor = 4;
    const TestPoint_4 p{25, 10, 2, 0.5f};
    for (const Case& k : cases) {
        // Both start at -7, so a view that reports success without writing a coordinate fails the
        // check.
        float x = -7;
        float y = -7;
        EXPECT_EQ(c.PointToXY(p, k.view, x, y), k.ok) << k.view;
        if (k.ok) {
            EXPECT_FLOAT_EQ(x, k.x) << k.view;
            EXPECT_FLOAT_EQ(y, k.y) << k.view;
        }
    }
}

// The points of a list turned a block at a time give, bit for bit, what PointToXY gives a point
// at a time, and end where it first fails or gives a value that is not finite: in every view,
// with valid and invalid factors.
TEST(ChartTestData, AppendXYIsPointToXYOverAList)
{
    std::vector<TestPoint_2> points;
    for (uint32_t i = 0; i < 300; ++i)
        points.push_back({i * 7 + 3, 1000.0f * std::sin(0.01f * static_cast<float>(i)), 0.013f * static_cast<float>(i),
                          0.002f * static_cast<float>(i) - 0.1f});
    // The spoiled copy has an infinite strain at index 100 and a NaN force at index 200, so views
    // that read those fields must stop there.
    std::vector<TestPoint_2> spoiled = points;
    spoiled[200].Force = NAN;
    spoiled[100].Strain = INFINITY;
    for (const std::vector<TestPoint_2>* list : {&points, &spoiled})
        for (const bool valid : {true, false})
            for (int view = -1; view <= 15; ++view) {
                SCOPED_TRACE(testing::Message() << "view " << view << (valid ? "" : ", factors invalid")
                                                << (list == &spoiled ? ", spoiled" : ""));
                ChartTestData one;
                one.Period = 20;
                one.XFactor = 0.37f;
                one.YFactor = 1.9f;
                one.XFactorValid = one.YFactorValid = valid;
                // Height 10, width 5, lever 100 and crack 4 give views 11 and 12 values to show.
                one.KqParams.Compute(Slot(10), Slot(5), Slot(100), ExtendedParam(), true, 4);
                // The copy is taken before any call, so the point-by-point and block-by-block
                // paths start from the same settings.
                ChartTestData block = one;
                std::vector<ChartSeries::Point> expected;
                // The reference list stops at the first point PointToXY rejects or turns into a
                // non-finite value; whole records whether the list got through.
                bool whole = true;
                for (const TestPoint_2& p : *list) {
                    TestPoint_4 wide;
                    wide.Assign(p);
                    float x = 0, y = 0;
                    if (!one.PointToXY(wide, view, x, y) || !std::isfinite(x) || !std::isfinite(y)) {
                        whole = false;
                        break;
                    }
                    expected.push_back({x, y});
                }
                std::vector<ChartSeries::Point> got;
                bool taken = true;
                // 300 points go in as four blocks of 64 and one of 44, and feeding stops once
                // AppendXY returns false. In a view that reads strain on the spoiled list, the
                // stop at index 100 falls inside the second block (64 to 127), so got must end
                // exactly at 100 points.
                for (std::size_t from = 0; from < list->size() && taken; from += 64)
                    taken = block.AppendXY(list->data() + from, std::min<std::size_t>(64, list->size() - from), view, got);
                EXPECT_EQ(taken, whole);
                EXPECT_EQ(got, expected);
            }
}

// An invalid Y factor hides the views that scale the force by it (0, 1, 2, 7, 8, 10), while views
// 4, 5, 6, 13 and 14 still work. An invalid X factor hides only views 7 and 8.
TEST(ChartTestData, InvalidFactorsHideTheirViews)
{
    ChartTestData c;
    const TestPoint_4 p{1, 10, 2, 0.5f};
    float x = 0;
    float y = 0;
    c.YFactorValid = false;
    for (int view : {0, 1, 2, 7, 8, 10})
        EXPECT_FALSE(c.PointToXY(p, view, x, y)) << view;
    for (int view : {4, 5, 6, 13, 14})
        EXPECT_TRUE(c.PointToXY(p, view, x, y)) << view;
    c.YFactorValid = true;
    c.XFactorValid = false;
    EXPECT_FALSE(c.PointToXY(p, 7, x, y));
    EXPECT_FALSE(c.PointToXY(p, 8, x, y));
    EXPECT_TRUE(c.PointToXY(p, 1, x, y));

    ChartTestData fresh;
    fresh.XFactor = 3;
    fresh.CalcValParams.AValid = true;
    // SetConversion takes the factors and calculation parameters of another object and marks the X
    // factor valid again. ResetConversion returns the X factor to 1 and drops AValid.
    c.SetConversion(fresh);
    EXPECT_TRUE(c.XFactorValid);
    EXPECT_EQ(c.XFactor, 3);
    EXPECT_TRUE(c.CalcValParams.AValid);
    c.ResetConversion();
    EXPECT_EQ(c.XFactor, 1);
    EXPECT_FALSE(c.CalcValParams.AValid);
}

// In view 9, point {3, 10, 1, 0.5} gives y = force 10 / A 10 = 1. It gives x = √(0.5 / L0 50) =
// √0.01 = 0.1. The stress computed on the way is kept as valid in CalcVal.
TEST(ChartTestData, StressOverTheRootOfTheRelativeElongation)
{
    ChartTestData c;
    c.CalcValParams.AValid = true;
    c.CalcValParams.A = 10;
    c.CalcValParams.L0Valid = true;
    c.CalcValParams.L0 = 50;
    c.CalcValParams.ElongationWanted = true;
    c.CalcValParams.ElongationMode = 0;
    float x = 0;
    float y = 0;
    ASSERT_TRUE(c.PointToXY(TestPoint_4{3, 10, 1, 0.5f}, 9, x, y));
    EXPECT_FLOAT_EQ(x, 0.1f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_TRUE(c.CalcVal.StressValid);

    // Without a valid area, view 9 has no stress and fails.
    c.CalcValParams.AValid = false;
    EXPECT_FALSE(c.PointToXY(TestPoint_4{3, 10, 1, 0.5f}, 9, x, y));
}

// The net stress is (force × lever + moment) / W with W = (H − a)² × B / 6, for H 20 and B 10. A
// crack of 5 gives W 375 and 1000 × 100 / 375 = 266.67. A crack of 0 gives W 666.67 and 150. The
// moment of 50000 lifts the first case to 150000 / 375 = 400. A crack of −5 gives W 1041.67 and
// 96, but no Kq.
TEST(ChartKqParams, CrackedBeamQuantities)
{
    struct Case {
        const char* name;
        bool leverValid;
        bool endCrackEntered;
        long double crack;
        bool withMoment;
        bool netValid;
        float net;
        bool kqValid;
        float kq;
    };
    const Case cases[] = {
        {"crack of 5 mm", true, true, 5, false, true, 266.6667f, true, 19.8934f},
        {"crack of 0", true, true, 0, false, true, 150, true, 0},
        {"extra moment", true, true, 5, true, true, 400, true, 29.8401f},
        {"crack at the height", true, true, 20, false, false, 0, false, 0},
        {"crack beyond the height", true, true, 25, false, false, 0, false, 0},
        {"end crack not entered", true, false, 5, false, false, 0, false, 0},
        {"no lever", false, true, 5, false, false, 0, false, 0},
        {"negative crack", true, true, -5, false, true, 96, false, 0},
    };
    for (const Case& c : cases) {
        ChartKqParams kq;
        ExtendedParam lever = Slot(100);
        lever.Valid = c.leverValid;
        ExtendedParam moment = Slot(50000);
        moment.Valid = c.withMoment;
        kq.Compute(Slot(20), Slot(10), lever, moment, c.endCrackEntered, c.crack);
        // Force 1000 drives both quantities; the third field 0.3 becomes x in view 11.
        const TestPoint_4 p{0, 1000, 0.3f, 0};
        float value = -1;
        EXPECT_EQ(kq.GetNetStress(p, value), c.netValid) << c.name;
        if (c.netValid) {
            EXPECT_NEAR(value, c.net, 1e-3) << c.name;
        }
        EXPECT_EQ(kq.GetKq(p, value), c.kqValid) << c.name;
        if (c.kqValid) {
            EXPECT_NEAR(value, c.kq, 1e-3) << c.name;
        }

        // Views 11 and 12 succeed exactly when the net stress and Kq they plot are valid.
        ChartTestData chart;
        chart.KqParams = kq;
        float x = 0;
        float y = 0;
        EXPECT_EQ(chart.PointToXY(p, 11, x, y), c.netValid) << c.name;
        if (c.netValid) {
            EXPECT_FLOAT_EQ(x, 0.3f) << c.name;
        }
        EXPECT_EQ(chart.PointToXY(p, 12, x, y), c.kqValid) << c.name;
    }
}

TEST(ChartKqParams, ASectionModulusThatNarrowsToNothingLeavesTheStressInvalid)
{
    struct Case {
        long double height;
        long double width;
        bool netValid;
    };
    // (H − 0)² × B / 6 with H = B = 1e-20 mm is far below the smallest float.
    const Case cases[] = {{1e-20L, 1e-20L, false}, {1e-15L, 1e-15L, false}, {1e-10L, 1e-10L, true}};
    // W works out to H³ / 6 here: about 1.7e-61 and 1.7e-46 fall below the smallest float, while
    // 1.7e-31 stays positive, so only the last case keeps the stress valid.
    for (const Case& c : cases) {
        ChartKqParams kq;
        kq.Compute(Slot(c.height), Slot(c.width), Slot(100), ExtendedParam(), true, 0);
        EXPECT_EQ(kq.NetStressValid, c.netValid) << static_cast<double>(c.height);
        if (c.netValid) {
            EXPECT_GT(kq.W, 0.0f);
        }
    }
}

TEST(ChartKqParams, TheCrackIsComparedWithTheHeightAsTheFormulasTakeIt)
{
    struct Case {
        long double height;
        long double crack;
        bool valid;
    };
    // 10.000000001 mm narrows to 10 mm: a crack of 10.0000000005 mm then reaches beyond it.
    const Case cases[] = {{10.000000001L, 10.0000000005L, false}, {10.000000001L, 9.99999L, true}};
    // The net stress and Kq become valid or invalid together, since both depend on the crack
    // staying below the narrowed height.
    for (const Case& c : cases) {
        ChartKqParams kq;
        kq.Compute(Slot(c.height), Slot(4), Slot(100), ExtendedParam(), true, c.crack);
        EXPECT_EQ(kq.NetStressValid, c.valid) << static_cast<double>(c.crack);
        EXPECT_EQ(kq.KqValid, c.valid) << static_cast<double>(c.crack);
    }
}

TEST(ChartKqParams, KeptBySetKqParamsAndCleared)
{
    ChartTestData source;
    source.KqParams.Compute(Slot(20), Slot(10), Slot(100), ExtendedParam(), true, 5);
    source.XFactor = 9;
    ChartTestData target;
    // SetKqParams takes only the Kq parameters: the target's X factor stays at 1 though the source
    // holds 9.
    target.SetKqParams(source);
    EXPECT_TRUE(target.KqParams.KqValid);
    EXPECT_EQ(target.XFactor, 1);
    // Clear leaves the parameters invalid, so the net stress is no longer given.
    target.KqParams.Clear();
    float value = 0;
    EXPECT_FALSE(target.KqParams.GetNetStress(TestPoint_4{0, 1, 0, 0}, value));
}

// The plot runs from x 10 to 110 for 0..10 and from y 220 up to 20 for 0..100. Position 5 maps to
// 60 and force 50 maps to 120. Position 12 and force −50 land outside the plot at 130 and 320, and
// still count as pixels.
TEST(ChartTestData, PointToPixelsOnTheSeriesAxes)
{
    Chart chart;
    chart.SetPlotRect({10, 20, 110, 220});
    chart.BottomAxis.SetMinMax(0, 10);
    chart.LeftAxis.SetMinMax(0, 100);
    const ChartSeries& series = chart.AddSeries();
    ChartTestData c;
    int px = 0;
    int py = 0;
    ASSERT_TRUE(c.PointToPixels(TestPoint_4{0, 50, 5, 1}, 0, series, px, py));
    EXPECT_EQ(px, 60);
    EXPECT_EQ(py, 120);
    ASSERT_TRUE(c.PointToPixels(TestPoint_4{0, -50, 12, 1}, 0, series, px, py));
    EXPECT_EQ(px, 130);
    EXPECT_EQ(py, 320);
    // View 3, a NaN position and a force of 3e38 give no pixel.
    EXPECT_FALSE(c.PointToPixels(TestPoint_4{0, 50, 5, 1}, 3, series, px, py));
    EXPECT_FALSE(c.PointToPixels(TestPoint_4{0, 50, std::nanf(""), 1}, 0, series, px, py));
    EXPECT_FALSE(c.PointToPixels(TestPoint_4{0, 3e38f, 5, 1}, 0, series, px, py));
    // With a zero-width range on the left axis, force 50 lands at 120, the middle of the 20..220
    // span.
    chart.LeftAxis.SetMinMax(5, 5);
    ASSERT_TRUE(c.PointToPixels(TestPoint_4{0, 50, 5, 1}, 0, series, px, py));
    EXPECT_EQ(py, 120);
}

TEST(TestChartAxes, TitlesByView)
{
    struct Case {
        int view;
        const char* left;
        const char* bottom;
    };
    const Case cases[] = {
        {0, "Усилие, кН", "Перемещение, мм"},
        {2, "Усилие, кН", "Время, час:мин"},
        {3, "Усилие, кН", "Перемещение (кр.), Деформация (син.), мм"},
        {6, "Деформация, мм", "Перемещение, мм"},
        {8, "Напряжение, Па", "Отн. деформация, %"},
        {9, "Напряжение, Па", "√(Отн. удлинение)"},
        {10, "Усилие, кН", "Прогиб, мм"},
        {11, "Напряжение, Па", "Прогиб, мм"},
        {12, "Коэф. интенсивности напряжений, МПа·√м", "Прогиб, мм"},
        {14, "Раскрытие трещины, мм", "Время, час:мин"},
        {15, "", ""},
    };
    UnitsConfig units;
    units.ForceUnit = 3;
    units.StrengthUnit = 0;
    // Titles start as "old", so each case shows the call overwrote them; view 15 clears both.
    for (const Case& c : cases) {
        Chart chart;
        chart.LeftAxis.Title = "old";
        chart.BottomAxis.Title = "old";
        SetTestChartAxisTitles(chart, c.view, units, false);
        EXPECT_EQ(chart.LeftAxis.Title, c.left) << c.view;
        EXPECT_EQ(chart.BottomAxis.Title, c.bottom) << c.view;
    }
    Chart chart;
    // The last flag switches view 4's time title to minutes and seconds.
    SetTestChartAxisTitles(chart, 4, units, true);
    EXPECT_EQ(chart.BottomAxis.Title, "Время, мин:сек");
}

// Every automatic flag is off and each quantity has its own range, so the range an axis gets names
// the quantity the view plots.
ScaleParams FixedScale()
{
    ScaleParams s;
    s.PowerAuto = 0;
    s.PowerMin.Value = 0;
    s.PowerMax.Value = 1000;
    s.ElongAuto = 0;
    s.ElongMin.Value = -2;
    s.ElongMax.Value = 40;
    s.StrainAuto = 0;
    s.StrainMin.Value = -1;
    s.StrainMax.Value = 50;
    s.TimeAuto = 0;
    s.TimeMin.Value = 0;
    s.TimeMax.Value = 7200;
    return s;
}

TEST(TestChartAxes, ScalesByView)
{
    struct Range {
        bool automatic;
        double min;
        double max;
    };
    struct Case {
        int view;
        Range left;
        Range bottom;
    };
    const Range force{false, 0, 1000};
    const Range displacement{false, -2, 40};
    const Range deformation{false, -1, 50};
    const Range time{false, 0, 7200};
    const Range automatic{true, 0, 0};
    // View 3 plots elongation and strain on one axis, so its bottom range spans both: −2 from
    // elongation and 50 from strain.
    const Case cases[] = {
        {0, force, displacement},        {10, force, displacement},      {1, force, deformation},
        {2, force, time},                {3, force, {false, -2, 50}},    {4, displacement, time},
        {13, displacement, time},        {5, deformation, time},         {14, deformation, time},
        {6, deformation, displacement},  {7, force, automatic},          {8, automatic, automatic},
        {9, automatic, automatic},       {11, automatic, displacement},  {12, automatic, displacement},
    };
    const ScaleParams scale = FixedScale();
    for (const Case& c : cases) {
        Chart chart;
        // Each axis starts with the opposite of the expected flag, so a case passes only if the
        // call sets it.
        chart.LeftAxis.Automatic = !c.left.automatic;
        chart.BottomAxis.Automatic = !c.bottom.automatic;
        SetTestChartAxisScales(chart, c.view, scale);
        EXPECT_EQ(chart.LeftAxis.Automatic, c.left.automatic) << c.view;
        EXPECT_EQ(chart.BottomAxis.Automatic, c.bottom.automatic) << c.view;
        if (!c.left.automatic) {
            EXPECT_EQ(chart.LeftAxis.Minimum, c.left.min) << c.view;
            EXPECT_EQ(chart.LeftAxis.Maximum, c.left.max) << c.view;
        }
        if (!c.bottom.automatic) {
            EXPECT_EQ(chart.BottomAxis.Minimum, c.bottom.min) << c.view;
            EXPECT_EQ(chart.BottomAxis.Maximum, c.bottom.max) << c.view;
        }
    }

    ScaleParams mixed = scale;
    // With strain automatic, view 3's shared bottom axis becomes automatic too.
    mixed.StrainAuto = 1;
    Chart chart;
    chart.BottomAxis.SetMinMax(1, 2);
    SetTestChartAxisScales(chart, 3, mixed);
    EXPECT_TRUE(chart.BottomAxis.Automatic);
    // A default-built ScaleParams leaves both axes of view 0 automatic.
    SetTestChartAxisScales(chart, 0, ScaleParams());
    EXPECT_TRUE(chart.LeftAxis.Automatic);
    EXPECT_TRUE(chart.BottomAxis.Automatic);

    // View 15 leaves the axis as it was, with its fixed range and its maximum of 2.
    Chart untouched;
    untouched.LeftAxis.SetMinMax(1, 2);
    SetTestChartAxisScales(untouched, 15, ScaleParams());
    EXPECT_FALSE(untouched.LeftAxis.Automatic);
    EXPECT_EQ(untouched.LeftAxis.Maximum, 2);
}

TEST(TestChartAxes, FormatsByView)
{
    struct Case {
        int view;
        const char* leftFormat;
        double leftStep;
        const char* bottomFormat;
        double bottomStep;
    };
    // Force range 1000 N shown in кН: 1 + 3 decimals; stress in ГПа: 4 + 3 decimals.
    const Case cases[] = {
        {0, "#,##0.####", 0.0001, "#,##0.###", 0.001},
        {1, "#,##0.####", 0.0001, "#,##0.###", 0.001},
        {3, "#,##0.####", 0.0001, "#,##0.###", 0.001},
        {6, "#,##0.###", 0.001, "#,##0.###", 0.001},
        {7, "#,##0.####", 0.0001, "#,##0.###", 0.001},
        {8, "#,##0.###", 0, "#,##0.###", 0.001},
        {9, "#,##0.####", 0.0001, "#,##0.###", 0.001},
        {11, "#,##0.####", 0.0001, "#,##0.###", 0.001},
        {12, "#,##0.###", 0.001, "#,##0.###", 0.001},
        {2, "#,##0.####", 0.0001, "0", 60},
        {4, "#,##0.###", 0.001, "0", 60},
        {14, "#,##0.###", 0.001, "0", 60},
    };
    TestPointRound range;
    range.SetForceRange(1000);
    UnitsConfig units;
    units.ForceUnit = 3;
    units.StrengthUnit = 3;
    for (const Case& c : cases) {
        Chart chart;
        // The increments start at 99, so each expected step is one the call wrote.
        chart.LeftAxis.Increment = 99;
        chart.BottomAxis.Increment = 99;
        SetTestChartAxisFormats(chart, c.view, FixedScale(), range, units, true);
        EXPECT_EQ(chart.LeftAxis.ValueFormat, c.leftFormat) << c.view;
        EXPECT_DOUBLE_EQ(chart.LeftAxis.Increment, c.leftStep) << c.view;
        EXPECT_EQ(chart.BottomAxis.ValueFormat, c.bottomFormat) << c.view;
        EXPECT_DOUBLE_EQ(chart.BottomAxis.Increment, c.bottomStep) << c.view;
    }

    // With other units, view 0's left step becomes 0.1 and view 8's becomes 100.
    units.ForceUnit = 0;
    units.StrengthUnit = 0;
    Chart chart;
    SetTestChartAxisFormats(chart, 0, FixedScale(), range, units, false);
    EXPECT_EQ(chart.LeftAxis.ValueFormat, "#,##0.###");
    EXPECT_DOUBLE_EQ(chart.LeftAxis.Increment, 0.1);
    SetTestChartAxisFormats(chart, 8, FixedScale(), range, units, false);
    EXPECT_DOUBLE_EQ(chart.LeftAxis.Increment, 100);

    Chart untouched;
    // View 15 writes nothing, so a fresh axis keeps its increment of 0.
    SetTestChartAxisFormats(untouched, 15, FixedScale(), range, units, false);
    EXPECT_EQ(untouched.LeftAxis.Increment, 0);
}

TEST(TestChartAxes, TimeAxisRangeAndSteps)
{
    struct Case {
        const char* name;
        int timeAuto;
        long double timeMax;
        bool minutesSeconds;
        double step;
    };
    // An automatic time axis takes its step from the flag: 1 for minutes and seconds, 60 for hours
    // and minutes. A fixed one takes it from the maximum: 60 from 3600 up and 1 below, whatever
    // the flag.
    const Case cases[] = {
        {"automatic in minutes and seconds", 1, 0, true, 1},
        {"automatic in hours and minutes", 1, 0, false, 60},
        {"fixed up to an hour", 0, 3600, true, 60},
        {"fixed below an hour", 0, 3599, false, 1},
    };
    TestPointRound range;
    for (const Case& c : cases) {
        ScaleParams scale = FixedScale();
        scale.TimeAuto = c.timeAuto;
        scale.TimeMin.Value = 10;
        scale.TimeMax.Value = c.timeMax;
        Chart chart;
        SetTestChartAxisFormats(chart, 5, scale, range, UnitsConfig(), c.minutesSeconds);
        EXPECT_EQ(chart.BottomAxis.ValueFormat, "0") << c.name;
        EXPECT_EQ(chart.BottomAxis.Increment, c.step) << c.name;
        EXPECT_EQ(chart.BottomAxis.Automatic, c.timeAuto != 0) << c.name;
        if (c.timeAuto == 0) {
            EXPECT_EQ(chart.BottomAxis.Minimum, 10) << c.name;
            EXPECT_EQ(chart.BottomAxis.Maximum, static_cast<double>(c.timeMax)) << c.name;
        }
    }
}

TEST(TestChartAxes, TimeLabels)
{
    struct Case {
        const char* label;
        const char* minutesSeconds;
        const char* hoursMinutes;
    };
    // 125 s reads as 02:05 in minutes and seconds and as 00:02 in hours and minutes. Minutes wrap
    // at 60 (3600 gives 00:00), but hours do not (90000 gives 25:00). "59,9" is read with a comma
    // and shown as 59 whole seconds. Text that is not a number, or an empty label, is left as it
    // is.
    const Case cases[] = {
        {"125", "02:05", "00:02"},   {"-3725", "-02:05", "-01:02"}, {"3600", "00:00", "01:00"},
        {"0", "00:00", "00:00"},     {"59,9", "00:59", "00:00"},    {"90000", "00:00", "25:00"},
        {"abc", "abc", "abc"},       {"", "", ""},                  {"1E30", "46:40", "277777777777:46"},
    };
    const CNumConverter converter;
    for (const Case& c : cases) {
        std::string label = c.label;
        FormatTimeAxisLabel(label, converter, true);
        EXPECT_EQ(label, c.minutesSeconds) << c.label;
        label = c.label;
        FormatTimeAxisLabel(label, converter, false);
        EXPECT_EQ(label, c.hoursMinutes) << c.label;
    }
}

}  // namespace

namespace {

// The plot spans 0..100 pixels both ways over 0..10 across and 0..100 up, so a value maps to x =
// 10 × value and y = 100 − value.
class ChartTestDataDrawing : public ::testing::Test {
protected:
    ChartTestDataDrawing()
    {
        chart.SetPlotRect({0, 0, 100, 100});
        chart.BottomAxis.SetMinMax(0, 10);
        chart.LeftAxis.SetMinMax(0, 100);
    }
    // Turns each canvas shape into its kind and two corner points, so a drawing compares as a
    // plain list.
    std::vector<std::vector<int>> Drawn() const
    {
        std::vector<std::vector<int>> out;
        for (const ChartCanvas::Shape& s : chart.Canvas.Shapes)
            out.push_back({static_cast<int>(s.Kind), s.X1, s.Y1, s.X2, s.Y2});
        return out;
    }

    Chart chart;
    // Members start in order of declaration, so chart exists before this reference binds to its
    // new series.
    const ChartSeries& series = chart.AddSeries();
    ChartTestData data;
};

const int kLine = static_cast<int>(ChartCanvas::ShapeKind::Line);
const int kEllipse = static_cast<int>(ChartCanvas::ShapeKind::Ellipse);

TEST_F(ChartTestDataDrawing, ViewThreeDrawsOnBothCurves)
{
    TestPoint_2 recorded;
    recorded.Force = 50;
    recorded.Position = 4;
    recorded.Strain = 2;
    // In view 3, force 50 meets position 4 at (40, 50) and strain 2 at (20, 50). Each curve gets a
    // line down to the bottom edge 100 and one across to the left edge 0.
    data.DrawPointDropLines(recorded, 3, chart, series, 0, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::vector<int>>{{kLine, 40, 100, 40, 50},
                                                       {kLine, 0, 50, 40, 50},
                                                       {kLine, 20, 100, 20, 50},
                                                       {kLine, 0, 50, 20, 50}}));
    chart.Canvas.Clear();
    // One marker is placed on each curve, centred near the two points above.
    data.DrawPointMarker(recorded, 3, chart, series, 2, 0, true);
    EXPECT_EQ(Drawn(), (std::vector<std::vector<int>>{{kEllipse, 39, 49, 42, 52}, {kEllipse, 19, 49, 22, 52}}));
    chart.Canvas.Clear();
    TestPoint_2 second = recorded;
    second.Force = 70;
    second.Position = 6;
    second.Strain = 3;
    // The second point, force 70 at position 6 and strain 3, gives y 30. One segment is drawn per
    // curve.
    data.DrawPointSegment(recorded, second, 3, chart, series, 0, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::vector<int>>{{kLine, 40, 50, 60, 30}, {kLine, 20, 50, 30, 30}}));
}

TEST_F(ChartTestDataDrawing, OneCurveOrNothing)
{
    const TestPoint_4 p{0, 50, 4, 2};
    // View 0's vertical drop line uses position 4. View 1's horizontal one ends at x 20 from
    // strain 2, and view 6's triangle sits at position 4 with strain 2, giving (40, 98).
    data.DrawDropLineX(p, 0, chart, series, 0, 0);
    data.DrawDropLineY(p, 1, chart, series, 0, 0);
    data.DrawTriangleMarker(p, 6, chart, series, 4, 4, 2, 0, false);
    EXPECT_EQ(Drawn(), (std::vector<std::vector<int>>{{kLine, 40, 100, 40, 50},
                                                       {kLine, 0, 50, 20, 50},
                                                       {static_cast<int>(ChartCanvas::ShapeKind::Triangle), 40, 98, 38, 102}}));
    chart.Canvas.Clear();
    // With the Y factor invalid, drop lines in view 0, a marker in view 3 and a segment in view 12
    // all draw nothing.
    data.YFactorValid = false;
    data.DrawPointDropLines(TestPoint_2(), 0, chart, series, 0, 0);
    data.DrawMarker(p, 3, chart, series, 2, 0, true);
    data.DrawSegment(p, p, 12, chart, series, 0, 0);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
