/*
 * Tests the series window's summary chart. It covers which views cbView offers for a test type and
 * the strain data of included tests, and how LoadTestCurve turns a stored test file into points
 * for each view: units, bending formulas, cuts at the break and strain stop, and ends at a value
 * that is no number. It also covers the time axis format, curve colours and list items, curve
 * titles, legend positions, the settings dialog and printing. Writing EMF pictures is covered too,
 * with the questions asked when names are taken. Test files are written through TestDataFile, and
 * ChartView records what the window asks of its view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/files/Test_data_file.h"
#include "results/files/Test_data_load.h"
#include "support/Recording_document_opener.h"
#include "ui/seriesresult/Series_result_chart_config_form.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

// Test type whose views, per the first test, are the f-based ones plus time views.
constexpr int kCrackedBeam = 38;

// The four parts of a test file, in the order WriteChartTest writes them.
struct ChartStoredTest {
    StartTestConfig start;
    AllSpecimenParams specimen;
    TestResult result;
    std::vector<TestPoint_2> points;
};

// Save and device periods are equal, and strain mode 0 means no strain data.
ChartStoredTest Compression(std::vector<TestPoint_2> points, uint32_t period = 100)
{
    ChartStoredTest t;
    t.start.TestTypeId = kCompression;
    t.start.Version = 21;
    t.start.DeviceCountPeriod = period;
    t.start.SavePeriod = period;
    t.start.StrainMeasMode = 0;
    t.points = std::move(points);
    return t;
}

// Create, header, points: each step is ASSERTed, so a failure ends this helper and fails the test.
void WriteChartTest(const std::string& path, const ChartStoredTest& t)
{
    TestData data;
    for (const TestPoint_2& p : t.points)
        data.AddPoint(p);
    TestDataFile file;
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(t.specimen, t.start, t.result));
    ASSERT_TRUE(file.WriteAllPoints(data));
}

// Point i gets tick firstTick + i; the formula test shows the third field is plotted as L and the
// fourth as l.
std::vector<TestPoint_2> Ramp(int count, uint32_t firstTick = 0)
{
    std::vector<TestPoint_2> points;
    for (int i = 0; i < count; ++i)
        points.push_back({firstTick + static_cast<uint32_t>(i), 100.0f * static_cast<float>(i),
                          0.5f * static_cast<float>(i), 0.1f * static_cast<float>(i)});
    return points;
}

// The series window whose view draws a small white picture and keeps what the logic asked of it.
class ChartView final : public SeriesViewStandIn {
public:
    // Keeps the chart title as it stood while printing, so the test can check that it is cleared
    // afterwards.
    bool PrintChart(bool) override
    {
        titleWhilePrinting = titleLines != nullptr ? *titleLines : std::vector<std::string>();
        return printWorks;
    }
    // Records each requested size and paints a 2x2 white picture so the window has something to
    // write.
    bool RenderChartPicture(RgbImage& image, int width, int height) override
    {
        sizes.emplace_back(width, height);
        image.Width = 2;
        image.Height = 2;
        image.Pixels.assign(4, 0xFFFFFF);
        return renderWorks;
    }
    // Acts as the settings dialog: only a true answer copies configResult into the form.
    bool ShowChartConfig(TSeriesResultChartConfigForm& form) override
    {
        if (configAnswer)
            form.Config = configResult;
        return configAnswer;
    }

    // Points at form.Chart1.TitleLines once the fixture sets it.
    const std::vector<std::string>* titleLines = nullptr;
    std::vector<std::string> titleWhilePrinting;
    bool printWorks = true;
    bool renderWorks = true;
    std::vector<std::pair<int, int>> sizes;
    bool configAnswer = false;
    SeriesResultChartConfig configResult;
};

struct SeriesChartTest : ::testing::Test {
    // Two palette colours, so the third shown curve shows the palette starting again.
    SeriesChartTest()
    {
        form.View = &view;
        view.titleLines = &form.Chart1.TitleLines;
        form.ProgramFolder = dir.Path().string() + "/";
        form.ChartConfig.Colors.Clear();
        form.ChartConfig.Colors.Insert(0, 0x0000FF);
        form.ChartConfig.Colors.Insert(0, 0x00FF00);
    }
    std::string PathOf(const std::string& name) const { return (dir.Path() / name).string(); }
    // A compression entry for a test file written here.
    void AddTest(const std::string& name, const ChartStoredTest& test, int specimenNum, bool excluded = false)
    {
        WriteChartTest(PathOf(name), test);
        // The start time is offset by the specimen number so entries differ.
        TestResult_2 e = Entry(PathOf(name), specimenNum, 45000.5 + specimenNum, 1000, excluded);
        // The offered views follow the entries' strain mode, so the entry must carry the file's
        // mode.
        e.StartConfig.StrainMeasMode = test.start.StrainMeasMode;
        form.WorkingList.AddAsStored(e);
    }
    int ShownCurves() { return form.Chart1.SeriesCount(); }

    TempDir dir;
    ChartView view;
    TSeriesResultForm form;
};

std::vector<std::string> ChartItems(const TSeriesResultForm& form, const char* control)
{
    return form.Controls.Get(control).Items.Items();
}

}  // namespace

TEST_F(SeriesChartTest, ViewsFollowTheTestTypeAndTheStrainDataOfIncludedTests)
{
    struct Case {
        int testType;
        int strainMode;
        bool excluded;
        std::vector<std::string> views;
    } cases[] = {
        {kCrackedBeam, 0, false, {"P(f)", "σ(f)", "KQ(f)", "P(t)", "f(t)"}},
        {kCrackedBeam, 1, false, {"P(f)", "σ(f)", "KQ(f)", "P(t)", "f(t)", "D(t)"}},
        {kCompression, 1, false, {"P(L)", "P(l)", "P(t)", "L(t)", "l(t)", "l(L)", "P(ε)", "σ(ε)"}},
        {kCompression, 0, false, {"P(L)", "P(t)", "L(t)"}},
        {kCompression, 1, true, {"P(L)", "P(t)", "L(t)"}},  // an excluded test has no say
    };
    for (const Case& c : cases) {
        form.WorkingList.Clear();
        form.WorkingParams.TestTypeId = c.testType;
        // The same entry with and without exclusion: only included tests add the strain views.
        TestResult_2 e = Entry("a.dat", 1, 45000.5, 1000, c.excluded);
        e.StartConfig.StrainMeasMode = c.strainMode;
        form.WorkingList.AddAsStored(e);
        form.RefreshChart(true);
        EXPECT_EQ(ChartItems(form, "cbView"), c.views) << c.testType << " " << c.strainMode;
        // Each refill selects the first view.
        EXPECT_EQ(form.Controls.ItemIndex("cbView"), 0);
    }
}

TEST_F(SeriesChartTest, TheChosenViewStaysUntilARefillNoLongerOffersIt)
{
    form.WorkingParams.TestTypeId = kCompression;
    TestResult_2 e = Entry("a.dat");
    e.StartConfig.StrainMeasMode = 1;
    form.WorkingList.AddAsStored(e);
    form.RefreshChart(true);
    // Item 5 is l(L), which the window keeps as view 6: ChartView holds a view number, not the
    // combo position.
    form.Controls.SetItemIndexFromView("cbView", 5, "l(L)");
    form.cbViewSelect();
    EXPECT_EQ(form.ChartView, 6);
    form.RefreshChart(true);
    EXPECT_EQ(form.ChartView, 6);
    EXPECT_EQ(form.Controls.ItemIndex("cbView"), 5);
    // Without strain data the list no longer has "l(L)": the first view takes its place.
    form.WorkingList.SetExcluded(0, true);
    // A refresh without refill keeps view 6; the refill then no longer offers it and falls back to
    // view 0.
    form.RefreshChart(false);
    EXPECT_EQ(form.ChartView, 6);
    form.RefreshChart(true);
    EXPECT_EQ(form.ChartView, 0);
}

TEST_F(SeriesChartTest, CurveFormulasOverSmallCases)
{
    const TestPoint_2 p1{4, 1000.0f, 2.0f, 1.0f};
    const TestPoint_2 p2{8, 2000.0f, 3.0f, 2.0f};
    // The bending factor for width 10, thickness 5 and crack 4, multiplied below by force times
    // lever (1000 × 100 = 100000).
    const double kqFactor = [] {
        const double w = 10, b = 5, a = 4;
        const double theta = M_PI * a / (2 * w);
        const double s = 1 - std::sin(theta);
        return std::sqrt(0.002 * w * std::tan(theta)) * (0.923 + 0.199 * s * s * s * s) / std::cos(theta)
               / (b * w * w / 6);
    }();
    struct Case {
        const char* name;
        int view;
        int forceUnit;
        int strainMode;
        bool gauge;
        bool area;
        bool lever;
        bool leverMoment;
        double crack;  // < 0: not entered
        std::vector<ChartSeries::Point> expected;
    } cases[] = {
        {"P(L) in kN", 0, 3, 0, false, false, false, false, -1, {{2, 1}, {3, 2}}},
        {"P(l) in N", 1, 0, 0, false, false, false, false, -1, {{1, 1000}, {2, 2000}}},
        {"P(t) at 50 ms", 2, 0, 0, false, false, false, false, -1, {{0.2, 1000}, {0.4, 2000}}},
        {"L(t)", 4, 0, 0, false, false, false, false, -1, {{0.2, 2}, {0.4, 3}}},
        {"l(L)", 6, 0, 0, false, false, false, false, -1, {{2, 1}, {3, 2}}},
        {"P(ε)", 7, 0, 1, true, false, false, false, -1, {{2, 1000}, {4, 2000}}},
        {"P(ε) strain not measured", 7, 0, 0, true, false, false, false, -1, {}},
        {"P(ε) without gauge length", 7, 0, 1, false, false, false, false, -1, {}},
        {"σ(ε)", 8, 0, 1, true, true, false, false, -1, {{2, 20}, {4, 40}}},
        {"σ(ε) without area", 8, 0, 1, true, false, false, false, -1, {}},
        {"P(f)", 10, 0, 0, false, false, false, false, -1, {{2, 1000}, {3, 2000}}},
        {"σ(f)", 11, 0, 0, false, false, true, false, 4, {{2, 100000.0 / 30}, {3, 200000.0 / 30}}},
        {"σ(f) with lever moment", 11, 0, 0, false, false, true, true, 4, {{2, 130000.0 / 30}, {3, 230000.0 / 30}}},
        {"KQ(f)", 12, 0, 0, false, false, true, false, 4, {{2, 100000 * kqFactor}, {3, 200000 * kqFactor}}},
        {"σ(f) without lever", 11, 0, 0, false, false, false, false, 4, {}},
        {"KQ(f) crack not entered", 12, 0, 0, false, false, true, false, -1, {}},
        {"KQ(f) crack of no length", 12, 0, 0, false, false, true, false, 0, {}},
        {"KQ(f) crack as high as the beam", 12, 0, 0, false, false, true, false, 10, {}},
        {"σ(f) crack beyond the beam", 11, 0, 0, false, false, true, false, 12, {}},
    };
    for (const Case& c : cases) {
        StartTestConfig start;
        start.TestTypeId = c.view >= 10 ? kCrackedBeam : 73;  // 73: plastics compression specimen
        start.DeviceCountPeriod = 50;
        start.StrainMeasMode = c.strainMode;
        AllSpecimenParams specimen;
        if (c.gauge)
            specimen.PlasticCompressionParams.H0 = {true, "50", 50};
        if (c.area) {
            specimen.PlasticCompressionParams.SpecimenShape = 4;
            specimen.PlasticCompressionParams.SectionShape.Area = {true, "50", 50};
        }
        NerithBendingSpecimenStrParams& beam = specimen.NerithBendingParams;
        beam.Height = {true, "10", 10};
        beam.Width = {true, "5", 5};
        if (c.lever)
            beam.Lever = {true, "100", 100};
        if (c.leverMoment)
            beam.LeverMoment = {true, "30000", 30000};
        TestResult result;
        if (c.crack >= 0)
            result.NerithBending.EndSpecimenParams.EndCrackLen = {true, "", static_cast<long double>(c.crack)};
        start.Version = 21;
        WriteChartTest(PathOf("t.dat"), {start, specimen, result, {p1, p2}});
        form.ChartView = c.view;
        form.UnitsChoice.ForceUnit = c.forceUnit;
        form.UnitsChoice.StrengthUnit = 2;
        Chart chart;
        ChartSeries& curve = chart.AddSeries();
        // A readable file counts as loaded even when the view yields no points.
        ASSERT_TRUE(form.LoadTestCurve(PathOf("t.dat"), curve)) << c.name;
        ASSERT_EQ(curve.Points.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Relative tolerance 1e-4, plus 1e-6 so zero values still compare.
            EXPECT_NEAR(curve.Points[i].X, c.expected[i].X, 1e-4 * std::fabs(c.expected[i].X) + 1e-6) << c.name;
            EXPECT_NEAR(curve.Points[i].Y, c.expected[i].Y, 1e-4 * std::fabs(c.expected[i].Y) + 1e-6) << c.name;
        }
    }
}

TEST_F(SeriesChartTest, ACurveEndsAtItsFirstValueThatIsNoNumber)
{
    // The second force is NaN, so only the first point stays.
    WriteChartTest(PathOf("t.dat"), Compression({{0, 10.0f, 1.0f, 0.0f}, {1, NAN, 2.0f, 0.0f}, {2, 30.0f, 3.0f, 0.0f}}));
    Chart chart;
    ChartSeries& curve = chart.AddSeries();
    form.ChartView = 0;
    ASSERT_TRUE(form.LoadTestCurve(PathOf("t.dat"), curve));
    ASSERT_EQ(curve.Points.size(), 1u);
    // A missing file fails, and the curve holding a point is emptied.
    EXPECT_FALSE(form.LoadTestCurve(PathOf("none.dat"), curve));
    EXPECT_EQ(curve.Count(), 0u);
}

TEST_F(SeriesChartTest, TheBreakCutsEveryViewAndTheStrainStopOnlyTheDeformationViews)
{
    ChartStoredTest test = Compression(Ramp(10));
    test.start.StrainMeasMode = 1;
    // Ramp(10) has ticks 0..9: the break at index 7 keeps 8 points and the strain stop at index 4
    // keeps 5.
    const TestPoint_2 breakPoint = test.points[7];
    test.result.SetBreakPoint(&breakPoint);
    const TestPoint_2 stop = test.points[4];
    test.result.SetStrainStopPoint(&stop);
    form.WorkingParams.TestTypeId = kCompression;
    AddTest("a.dat", test, 1);
    const struct {
        int view;
        std::size_t points;
    } cases[] = {{0, 8}, {2, 8}, {4, 8}, {1, 5}, {5, 5}, {6, 5}};
    for (const auto& c : cases) {
        form.ChartView = c.view;
        form.RefreshChart(false);
        ASSERT_EQ(ShownCurves(), 1);
        EXPECT_EQ(form.Chart1.Series(0).Count(), c.points) << c.view;
    }
    StartTestConfig start;
    AllSpecimenParams specimen;
    TestResult result;
    TestData data;
    // The file itself reads back only up to the break, at tick 7, so the cut happens in loading.
    ASSERT_TRUE(LoadTestDataFile(PathOf("a.dat"), start, specimen, result, data));
    ASSERT_EQ(data.GetPointCount(), 8);
    EXPECT_EQ(data.GetLastPoint()->Tick, 7u);
    EXPECT_FALSE(LoadTestDataFile(PathOf("none.dat"), start, specimen, result, data));
}

TEST_F(SeriesChartTest, TheStrainStopCutsEveryDeformationViewAndNoOther)
{
    TestResult result;
    const TestPoint_2 stop{4, 300.0f, 1.5f, 0.3f};
    result.SetStrainStopPoint(&stop);
    // Every input the views need is set, so no view drops to empty and only the cut decides the
    // counts.
    result.NerithBending.EndSpecimenParams.EndCrackLen = {true, "4", 4};
    AllSpecimenParams specimen;
    specimen.PlasticCompressionParams.H0 = {true, "50", 50};
    specimen.PlasticCompressionParams.SpecimenShape = 4;
    specimen.PlasticCompressionParams.SectionShape.Area = {true, "50", 50};
    specimen.NerithBendingParams.Height = {true, "10", 10};
    specimen.NerithBendingParams.Width = {true, "5", 5};
    specimen.NerithBendingParams.Lever = {true, "100", 100};
    // Ticks 1..10: the cut keeps the points up to tick 4, the others keep all ten.
    const struct {
        int view;
        std::size_t points;
    } cases[] = {{0, 10}, {1, 4}, {2, 10}, {4, 10}, {5, 4},  {6, 4},  {7, 4},
                 {8, 4},  {10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 4}};
    for (const auto& c : cases) {
        StartTestConfig start;
        start.TestTypeId = c.view >= 10 ? kCrackedBeam : 73;
        start.Version = 21;
        start.DeviceCountPeriod = 100;
        start.StrainMeasMode = 1;
        WriteChartTest(PathOf("t.dat"), {start, specimen, result, Ramp(10, 1)});
        form.ChartView = c.view;
        Chart chart;
        ChartSeries& curve = chart.AddSeries();
        ASSERT_TRUE(form.LoadTestCurve(PathOf("t.dat"), curve));
        EXPECT_EQ(curve.Points.size(), c.points) << "view " << c.view;
    }
}

TEST_F(SeriesChartTest, TheTimeAxisFollowsHowFarTheShownCurvesReach)
{
    // Two hours of recording whose strain stop falls after ten minutes.
    ChartStoredTest test = Compression({{0, 1, 1, 0}, {6000, 2, 2, 1}, {72000, 3, 3, 2}});
    test.start.StrainMeasMode = 1;
    const TestPoint_2 stop = test.points[1];
    test.result.SetStrainStopPoint(&stop);
    form.WorkingParams.TestTypeId = kCompression;
    AddTest("a.dat", test, 1);
    form.ChartView = 5;  // l(t) ends at the strain stop
    // At 100 ms a tick, tick 6000 is 600 s and tick 72000 is 7200 s; the axis switches formats at
    // one hour.
    form.RefreshChart(false);
    EXPECT_TRUE(form.TimeAxisMinSec);
    EXPECT_EQ(form.Chart1.BottomAxis.Title, "Время, мин:сек");
    form.ChartView = 2;  // P(t) shows the whole test
    form.RefreshChart(false);
    EXPECT_FALSE(form.TimeAxisMinSec);
    EXPECT_EQ(form.Chart1.BottomAxis.Title, "Время, час:мин");
}

TEST_F(SeriesChartTest, OrderingBySpecimenNumberRedrawsTheCurvesAndKeepsTheView)
{
    form.WorkingParams.TestTypeId = kCompression;
    AddTest("a.dat", Compression(Ramp(3)), 2);
    AddTest("b.dat", Compression(Ramp(5)), 1);
    // Specimen 2 is listed first before ordering.
    form.RefreshChart(true);
    // Without strain data P(t) is combo item 1 and view 2.
    form.Controls.SetItemIndexFromView("cbView", 1, "P(t)");
    form.cbViewSelect();
    ASSERT_EQ(form.ChartView, 2);
    form.miOrderBySpecimenNumClick();
    EXPECT_EQ(ChartItems(form, "lbTestList"),
              (std::vector<std::string>{"Исп. 1; Обр. 1; b.dat", "Исп. 2; Обр. 2; a.dat"}));
    ASSERT_EQ(ShownCurves(), 2);
    // b.dat comes first now; it is Ramp(5), so it has 5 points.
    EXPECT_EQ(form.Chart1.Series(0).Count(), 5u);
    EXPECT_EQ(form.ChartView, 2);
    EXPECT_EQ(form.Controls.ItemIndex("cbView"), 1);
}

TEST_F(SeriesChartTest, ColoursAndListItemsCountAroundAnExcludedTestAndAnUnreadableOne)
{
    form.WorkingParams.TestTypeId = kCompression;
    AddTest("a.dat", Compression(Ramp(3)), 1);
    AddTest("b.dat", Compression(Ramp(3)), 2, true);
    AddTest("c.dat", Compression(Ramp(3)), 0);
    form.WorkingList.AddAsStored(Entry(PathOf("lost.dat"), 4));
    AddTest("d.dat", Compression(Ramp(3)), 5);
    form.RefreshChart(true);
    // LineSeries holds a, b, c and d; the lost file has no curve.
    ASSERT_EQ(form.LineSeries.GetCount(), 4);  // the excluded test keeps its curve off the chart
    ASSERT_EQ(ShownCurves(), 3);
    // The palette counts shown curves only: a, c and d take the first, second and first colours,
    // skipping b.
    EXPECT_EQ(form.Chart1.Series(0).Color, 0x0000FFu);
    EXPECT_EQ(form.Chart1.Series(1).Color, 0x00FF00u);
    EXPECT_EQ(form.Chart1.Series(2).Color, 0x0000FFu);  // the palette starts again
    // Исп. is the entry's place in the working list (the lost entry took 4); c shows Обр. 0
    // because its number was left unset.
    EXPECT_EQ(ChartItems(form, "lbTestList"),
              (std::vector<std::string>{"Исп. 1; Обр. 1; a.dat", "Исп. 3; Обр. 0; c.dat", "Исп. 5; Обр. 5; d.dat"}));
    // Including the test shows its curve without reading a file again.
    std::filesystem::remove(PathOf("b.dat"));
    form.WorkingList.SetExcluded(1, false);
    form.RebuildTestCurves();
    ASSERT_EQ(ShownCurves(), 4);
    EXPECT_EQ(ChartItems(form, "lbTestList")[1], "Исп. 2; Обр. 2; b.dat");
    EXPECT_EQ(form.Chart1.Series(1).Color, 0x00FF00u);
    // All-black overrides the palette.
    form.ChartConfig.AllColorsBlack = true;
    form.RebuildTestCurves();
    EXPECT_EQ(form.Chart1.Series(2).Color, 0u);
    // The grouped series lists its tests by file name alone.
    form.WorkingParams.TestTypeId = 92;
    form.RebuildTestCurves();
    EXPECT_EQ(ChartItems(form, "lbTestList")[0], "a.dat");
}

TEST_F(SeriesChartTest, AListItemIsItsTextAboveABandOfItsCurvesColour)
{
    form.Controls.SetItems("lbTestList", StringList({"Исп. 1; Обр. 1; a.dat", "Исп. 2; Обр. 2; b.dat"}));
    RecordingCellCanvas canvas;
    // Item 1 in the rectangle from top 34 to bottom 68: its text sits at (Left + 2, Top + 2) = (2,
    // 36), and the band runs from 60 to 66, 8 and 2 above the bottom.
    form.lbTestListDrawItem(canvas, 1, {0, 34, 200, 68});
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].x, 2);
    EXPECT_EQ(canvas.texts[0].y, 36);
    ASSERT_EQ(canvas.fills.size(), 2u);
    EXPECT_EQ(canvas.fills[0].first.Left, 2);
    EXPECT_EQ(canvas.fills[0].first.Top, 60);
    EXPECT_EQ(canvas.fills[0].first.Right, 218);
    EXPECT_EQ(canvas.fills[0].first.Bottom, 66);
    // Item 1 takes the second palette colour.
    EXPECT_EQ(canvas.fills[1].second, 0x00FF00u);
    // Index 2 is past the two items, so no text is added.
    form.lbTestListDrawItem(canvas, 2, {0, 68, 200, 102});
    EXPECT_EQ(canvas.texts.size(), 1u);
}

TEST_F(SeriesChartTest, CurveTitlesPerSwitch)
{
    // The title takes the name after the last backslash, t1.dat.
    TestResult_2 e = Entry("C:\\Data\\t1.dat", 7);
    CommonSpecimenParams& c = e.SpecimenParams.Common;
    c.SeriesNum = {true, "3", 3};
    c.SpecimenMark = "M1";
    c.Material = "Сталь";
    c.MaterialMark = "Ст3";
    c.Title = "Лист";
    c.SpecimenDir = 2;
    c.MachineNum = "12";
    e.StartConfig.WorkSpeed = 2.5L;
    c.Temperature = {true, "20", 20};
    c.Environment = 1;
    c.EnvDescr = "NaCl";
    c.Comment = "без замечаний";
    struct Case {
        bool SeriesResultChartConfig::*flag;
        std::string item;
    } cases[] = {
        {&SeriesResultChartConfig::Name, "t1.dat"},
        {&SeriesResultChartConfig::SpecimenNum, "обр. 7"},
        {&SeriesResultChartConfig::SeriesNum, "сер. 3"},
        {&SeriesResultChartConfig::SpecimenMark, "маркир. M1"},
        {&SeriesResultChartConfig::Material, "Сталь"},
        {&SeriesResultChartConfig::MaterialMark, "марка Ст3"},
        {&SeriesResultChartConfig::SpecimenTitle, "Лист"},
        {&SeriesResultChartConfig::SpecimenDir, "Поперек"},
        {&SeriesResultChartConfig::MachineNum, "маш. 12"},
        {&SeriesResultChartConfig::WorkSpeed, "2,5 мм/мин"},
        {&SeriesResultChartConfig::Temperature, "20°C"},
        {&SeriesResultChartConfig::Environment, "Коррозионная среда"},
        {&SeriesResultChartConfig::EnvDescr, "NaCl"},
        {&SeriesResultChartConfig::Comment, "без замечаний"},
    };
    SeriesResultChartConfig none;
    for (const Case& k : cases)
        none.*k.flag = false;
    std::string all;
    for (const Case& k : cases) {
        form.ChartConfig = none;
        form.ChartConfig.*k.flag = true;
        // Each flag alone gives just its part; the speed prints 2.5 with a decimal comma.
        EXPECT_EQ(form.GetCurveTitle(e), k.item);
        all += (all.empty() ? "" : "; ") + k.item;
    }
    form.ChartConfig = none;
    // With no flag set the title is "-".
    EXPECT_EQ(form.GetCurveTitle(e), "-");
    for (const Case& k : cases)
        form.ChartConfig.*k.flag = true;
    // With all flags set the parts join with "; " in the cases' order.
    EXPECT_EQ(form.GetCurveTitle(e), all);
    // ChartItems whose values are missing: the speed always shows, direction 0 leaves an empty item.
    TestResult_2 bare = Entry("t2.dat", 0);
    bare.SpecimenParams.Common.SpecimenDir = 0;
    EXPECT_EQ(form.GetCurveTitle(bare), "t2.dat; ; 5 мм/мин");
}

TEST_F(SeriesChartTest, TimeLabelsShowMinutesBelowAnHourAndHoursAbove)
{
    form.WorkingParams.TestTypeId = kCompression;
    // Tick 35999 at 100 ms is 3599.9 s, just under an hour, so the axis shows minutes and seconds.
    AddTest("short.dat", Compression({{0, 1, 1, 0}, {35999, 2, 2, 0}}), 1);
    form.ChartView = 2;
    form.RefreshChart(false);
    EXPECT_TRUE(form.TimeAxisMinSec);
    EXPECT_EQ(form.Chart1.BottomAxis.Title, "Время, мин:сек");
    std::string label = "3725";
    form.Chart1GetAxisLabel(form.Chart1.BottomAxis, label);
    // 3725 s is 62 min 5 s; minutes wrap at 60, giving 02:05.
    EXPECT_EQ(label, "02:05");
    // Tick 36000 is exactly 3600 s, which already switches to hours and minutes.
    AddTest("long.dat", Compression({{0, 1, 1, 0}, {36000, 2, 2, 0}}), 2);
    form.RefreshChart(false);
    EXPECT_FALSE(form.TimeAxisMinSec);
    EXPECT_EQ(form.Chart1.BottomAxis.Title, "Время, час:мин");
    label = "3725";
    form.Chart1GetAxisLabel(form.Chart1.BottomAxis, label);
    // 3725 s is 1 h 2 min.
    EXPECT_EQ(label, "01:02");
    label = "3725";
    form.Chart1GetAxisLabel(form.Chart1.LeftAxis, label);
    // Labels are rewritten on the bottom axis only.
    EXPECT_EQ(label, "3725");
    // The long test excluded: minutes and seconds again, without a file read.
    form.WorkingList.SetExcluded(1, true);
    form.RebuildTestCurves();
    EXPECT_TRUE(form.TimeAxisMinSec);
}

TEST_F(SeriesChartTest, LegendPositions)
{
    const struct {
        int position;
        bool visible;
        ChartLegend::Side side;
    } cases[] = {{0, false, ChartLegend::Side::Right}, {1, true, ChartLegend::Side::Left},
                 {2, true, ChartLegend::Side::Right},  {3, true, ChartLegend::Side::Top},
                 {4, true, ChartLegend::Side::Bottom}, {5, false, ChartLegend::Side::Right}};
    for (const auto& c : cases) {
        form.Chart1.Legend = ChartLegend();
        form.ChartConfig.ChartNamePosition = c.position;
        form.RebuildTestCurves();
        EXPECT_EQ(form.Chart1.Legend.Visible, c.visible) << c.position;
        if (c.visible) {
            EXPECT_EQ(form.Chart1.Legend.Position, c.side) << c.position;
        }
    }
}

TEST_F(SeriesChartTest, TheSettingsChangeColoursAndLegendOnlyOnSave)
{
    form.WorkingParams.TestTypeId = kCompression;
    AddTest("a.dat", Compression(Ramp(3)), 1);
    form.RefreshChart(true);
    view.configResult = form.ChartConfig;
    view.configResult.Colors.Clear();
    view.configResult.Colors.Insert(0, 0x123456);
    view.configResult.ChartNamePosition = 0;
    // The dialog answers false here, so the curve keeps its colour.
    form.btSeriesResultChartConfigClick();
    EXPECT_EQ(form.Chart1.Series(0).Color, 0x0000FFu);
    view.configAnswer = true;
    // A true answer applies the new colour at once, and position 0 hides the legend.
    form.miSeriesResultChartConfigClick();
    EXPECT_EQ(form.Chart1.Series(0).Color, 0x123456u);
    EXPECT_FALSE(form.Chart1.Legend.Visible);
}

TEST_F(SeriesChartTest, PrintShowsTheEmptyTitleOnlyWhilePrintingAndSaysWhenItFails)
{
    form.PrintChart(false);
    // One empty title line exists only while printing and is gone afterwards.
    EXPECT_EQ(view.titleWhilePrinting, std::vector<std::string>{""});
    EXPECT_TRUE(form.Chart1.TitleLines.empty());
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось напечатать сводную диаграмму.");
    view.printWorks = false;
    // A failed print preview raises the error box and still clears the title.
    form.miPrintPreviewClick();
    EXPECT_TRUE(form.Chart1.TitleLines.empty());
}

namespace {

// Message parts shared by the picture questions below.
const std::string kHead = "Рисунок сводной диаграммы \"s.emf\" был создан ранее.\r\n\r\n";
const std::string kChartPictureTail = "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать рисунок сводной диаграммы.\r\n";
const std::string kOpenOld = "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее рисунок сводной диаграммы "
                             "(новый рисунок не создается).\r\n";

void Touch(const std::string& path, const std::string& text = "old")
{
    // Binary writing keeps the content exact for the later Read comparisons.
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(SeriesChartTest, TheFirstPictureIsWrittenWithoutAQuestionAndOpened)
{
    RecordingDocumentOpener opener;
    form.SeriesFileName = PathOf("s.ser");
    // The picture is named after the series file with .emf, and no question is asked since none
    // exists yet.
    form.miPictureClick();
    ASSERT_EQ(opener.opened, std::vector<std::string>{PathOf("s.emf")});
    EXPECT_EQ(Read(PathOf("s.emf")).substr(0, 4), std::string("\x01\0\0\0", 4));
    // The picture is requested at size 0 × 0, unlike the 600 × 420 report picture.
    EXPECT_EQ(view.sizes.front(), std::make_pair(0, 0));
}

TEST_F(SeriesChartTest, PictureQuestionsAndEachAnswer)
{
    RecordingDocumentOpener opener;
    form.SeriesFileName = PathOf("s.ser");
    Touch(PathOf("s.emf"));
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание",
                         kHead + "Нажмите кнопку \"Да\", чтобы создать новый рисунок сводной диаграммы.\r\n" + kOpenOld
                             + kChartPictureTail,
                         IDNO);
        // No opens the existing picture and writes no new one.
        form.miPictureClick();
        EXPECT_EQ(opener.opened, std::vector<std::string>{PathOf("s.emf")});
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDCANCEL);
        // Cancel neither writes nor opens.
        form.miPictureClick();
        EXPECT_EQ(opener.opened.size(), 1u);
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES)
            .ExpectText("Внимание",
                        kHead + "Нажмите кнопку \"Да\", чтобы создать новый рисунок сводной диаграммы с новым именем "
                                "\"s (2).emf\".\r\nНажмите кнопку \"Нет\", чтобы создать новый рисунок сводной "
                                "диаграммы с тем же именем \"s.emf\".\r\n" + kChartPictureTail,
                        IDYES);
        // Yes and then Yes write the next free numbered name and leave s.emf as it was.
        form.miPictureClick();
        EXPECT_EQ(opener.opened.back(), PathOf("s (2).emf"));
        EXPECT_EQ(Read(PathOf("s.emf")), "old");
    }
    {
        // The last of the run is now "s (2).emf"; No replaces it under its own name.
        ScriptedMessageBoxes boxes;
        boxes.ExpectTextContaining("Внимание", "\"s (2).emf\" был создан ранее", IDYES)
            .ExpectTextContaining("Внимание", "с новым именем \"s (3).emf\"", IDNO);
        Touch(PathOf("s (2).emf"));
        form.miPictureClick();
        EXPECT_EQ(opener.opened.back(), PathOf("s (2).emf"));
        EXPECT_NE(Read(PathOf("s (2).emf")), "old");
        EXPECT_FALSE(std::filesystem::exists(PathOf("s (3).emf")));
    }
}

TEST_F(SeriesChartTest, AllNumberedNamesTakenAsksToReplaceTheLast)
{
    RecordingDocumentOpener opener;
    form.SeriesFileName = PathOf("s.ser");
    Touch(PathOf("s.emf"));
    // Every name from s (2) to s (100) is taken.
    for (int n = 2; n <= 100; ++n)
        Touch(PathOf("s (" + std::to_string(n) + ").emf"));
    ScriptedMessageBoxes boxes;
    boxes.Expect("Внимание", IDYES)
        .ExpectText("Внимание",
                    "Рисунок сводной диаграммы \"s (100).emf\" был создан ранее.\r\n\r\nНажмите кнопку \"Да\", чтобы "
                    "удалить существующий и создать новый рисунок сводной диаграммы.\r\n" + kOpenOld + kChartPictureTail,
                    IDYES);
    form.miPictureClick();
    // With no free number left, Yes replaces the last name, s (100).emf.
    EXPECT_EQ(opener.opened, std::vector<std::string>{PathOf("s (100).emf")});
    EXPECT_NE(Read(PathOf("s (100).emf")), "old");
}

TEST_F(SeriesChartTest, APictureThatCannotBeReplacedOrWrittenStaysAsItWas)
{
    RecordingDocumentOpener opener;
    form.SeriesFileName = PathOf("s.ser");
    Touch(PathOf("s.emf"));
    // A lock file beside the picture makes its removal fail.
    Touch(PathOf(".~lock.s.emf#"));
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES)
            .ExpectTextContaining("Внимание", "с новым именем", IDNO)
            .ExpectText("Ошибка", "Не удалось удалить созданный ранее рисунок сводной диаграммы\r\n\"" + PathOf("s.emf")
                                      + "\".\r\nВозможно сейчас он используется программой для просмотра.");
        form.miPictureClick();
    }
    EXPECT_EQ(Read(PathOf("s.emf")), "old");
    std::filesystem::remove(PathOf(".~lock.s.emf#"));
    // A failed render must also leave the old picture untouched and open nothing.
    view.renderWorks = false;
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES)
            .ExpectTextContaining("Внимание", "с новым именем", IDNO)
            .ExpectText("Ошибка", "Не удалось создать рисунок сводной диаграммы\r\n\"" + PathOf("s.emf") + "\".");
        form.miPictureClick();
    }
    EXPECT_EQ(Read(PathOf("s.emf")), "old");
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(SeriesChartTest, ANewSeriesHasNoPictureNorReportPicture)
{
    RecordingDocumentOpener opener;
    form.miNewClick();
    form.WorkingList.AddAsStored(Entry("a.dat"));
    // A new series has no file name, so the picture actions are disabled while printing is not.
    form.UpdateActions();
    EXPECT_FALSE(form.Controls.Enabled("miPicture"));
    EXPECT_FALSE(form.Controls.Enabled("tbPicture"));
    EXPECT_TRUE(form.Controls.Enabled("miPrint"));
    form.miPictureClick();
    EXPECT_TRUE(opener.opened.empty());
    form.ReportWithPicture = true;
    // Without a series file name the report gets no picture field and no picture, even when one is
    // asked for.
    EXPECT_EQ(form.GetReportPictureField(), "");
    EXPECT_FALSE(form.SaveReportPicture());
    form.SeriesFileName = PathOf("s.ser");
    form.UpdateActions();
    EXPECT_TRUE(form.Controls.Enabled("miPicture"));
}

TEST_F(SeriesChartTest, ReportPictureNameFileAndFieldBytes)
{
    RecordingDocumentOpener opener;
    form.SeriesFileName = PathOf("s4.2.ser");
    // Only the last extension is dropped, so s4.2 stays whole before _report.
    EXPECT_EQ(form.GetReportPictureName(), "s4.2_report");
    EXPECT_EQ(form.GetReportPictureFileName(), PathOf("s4.2_report.emf"));
    // The field stays empty until ReportWithPicture is set.
    EXPECT_EQ(form.GetReportPictureField(), "");
    form.ReportWithPicture = true;
    // 9000 and 6300 are 15 times the 600 × 420 picture size checked below.
    const std::string field = "{\\field{\\*\\fldinst {INCLUDEPICTURE \"s4.2_report.emf\" \\\\* MERGEFORMAT \\\\d }}"
                              "{\\fldrslt \\picwgoal9000\\pichgoal6300 }}";
    EXPECT_EQ(form.GetReportPictureField(), field);
    Touch(PathOf("s4.2_report.emf"));
    // An existing report picture is replaced without a question and is not opened.
    EXPECT_TRUE(form.SaveReportPicture());
    EXPECT_NE(Read(PathOf("s4.2_report.emf")), "old");
    EXPECT_EQ(view.sizes.back(), std::make_pair(600, 420));
    EXPECT_TRUE(opener.opened.empty());
    // A lock file beside it makes the replacement fail with an error and a false result.
    Touch(PathOf(".~lock.s4.2_report.emf#"));
    ScriptedMessageBoxes boxes;
    boxes.ExpectTextContaining("Ошибка", "Не удалось удалить созданный ранее рисунок серии испытаний для протокола");
    EXPECT_FALSE(form.SaveReportPicture());
}
