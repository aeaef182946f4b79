/*
 * Drives TFTestChartPoints, the point list beside a test chart, through a fake owner and a fixture
 * holding ten points. The tests check grid text, time formatting, which groups and buttons each
 * test type shows, and what the form reports back to its owner. The form reads its data, start
 * config, rounding and units through pointers set in SetUp. Tests therefore change config or data
 * and then call Refresh, or read CellText directly where it follows the current config. Owner
 * stores each callback as a tick, or -1 when no point is passed, so whole call sequences can be
 * compared as vectors.
 */
#include "ui/testresult/Test_chart_points_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/Const.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"

namespace {

// Remembers what the point list handed over.
class Owner final : public ITestChartPointsOwner {
public:
    // A null point is recorded as -1, which the tests use to see a cleared selection.
    void SetSelectedPoint(const TestPoint_2* point) override { selected.push_back(point ? int(point->Tick) : -1); }
    void SetManualElasticRegion(const TangentLine& region) override { regions.push_back(region); }
    // Only the upper yield point and its auto flag are kept; the lower point's arguments are
    // ignored.
    void SetManualYieldPoints(bool upSet, const TestPoint_2& up, bool upAuto, bool, const TestPoint_2&,
                              bool) override
    {
        yields.push_back(upSet ? int(up.Tick) : -1);
        autos.push_back(upAuto);
    }
    // -1 marks a call that clears the break point.
    void SetBreakPoint(bool set, const TestPoint_2& point) override { breaks.push_back(set ? int(point.Tick) : -1); }

    std::vector<int> selected;
    std::vector<TangentLine> regions;
    std::vector<int> yields;
    std::vector<bool> autos;
    std::vector<int> breaks;
};

// Returns the first id below 115 whose calc kind and params kind both match, skipping 95. It
// returns -1 when none matches, which is why the first test asserts a non-negative id.
int TypeOf(int calcKind, int paramsKind)
{
    for (int id = 0; id < 115; ++id)
        if (TestTypeToCalcKind(id) == calcKind && TestTypeToCalcParamsKind(id) == paramsKind && id != 95)
            return id;
    return -1;
}

class TestChartPointsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rounding.SetForceRange(1000);
        // Point i has tick 100·i, force 10·i, displacement 0.5·i and strain 0.01·i, and it appears
        // in grid row i + 2.
        for (uint32_t i = 0; i < 10; ++i)
            data.AddPoint({i * 100, 10.0f * i, 0.5f * i, 0.01f * i});
        config.TestTypeId = TypeOf(8, 11);
        // Tick 100 with period 100 is 10 s, shown as "00:00:10,0" in row 3.
        config.DeviceCountPeriod = 100;
        config.StrainMeasMode = 1;
        form.PointData = &data;
        form.StartConfig = &config;
        form.Rounding = &rounding;
        form.ResultUnits = &units;
        form.ElasticRegionAllowed = true;
    }

    Owner owner;
    TFTestChartPoints form{&owner};
    TestData data;
    StartTestConfig config;
    TestPointRound rounding;
    UnitsConfig units;
};

}  // namespace

TEST_F(TestChartPointsTest, CellsOfHeadersAndPoints)
{
    ASSERT_GE(config.TestTypeId, 0);
    form.StrainStopSet = true;
    // With a strain stop at tick 500, strain is shown up to point 5 (row 7, "0,050") and left
    // empty from point 6 (row 8).
    form.StrainStopPoint = {500, 0, 0, 0};
    form.Refresh();
    // Two header rows plus ten points give 12 rows, and the strain column makes four columns.
    EXPECT_EQ(form.RowCount(), 12);
    EXPECT_EQ(form.ColCount(), 4);
    // col, row -> text
    const struct {
        int col, row;
        const char* text;
    } cases[] = {{0, 0, "Время"},     {3, 0, "Деформация"}, {0, 1, "t, ч:м:с"}, {1, 1, "P, Н"},
                 {2, 1, "L, мм"},     {0, 3, "00:00:10,0"}, {1, 3, "10,0"},     {2, 3, "0,500"},
                 {3, 7, "0,050"},     {3, 8, ""},           {0, 12, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(form.CellText(c.col, c.row), c.text) << c.col << "," << c.row;
    // StrainMeasMode 0 removes the strain column.
    config.StrainMeasMode = 0;
    form.Refresh();
    EXPECT_EQ(form.ColCount(), 3);
}

TEST_F(TestChartPointsTest, TimeDigitsFollowTheMeasurePeriod)
{
    data.ClearPoints();
    data.AddPoint({12345, 0, 0, 0});
    // period -> text of tick 12345
    const struct {
        uint32_t period;
        const char* text;
    } cases[] = {{100, "00:20:34,5"}, {1000, "03:25:45,0"}, {10, "00:02:03,45"}, {5, "00:01:01,725"}};
    for (const auto& c : cases) {
        config.DeviceCountPeriod = c.period;
        // There is no Refresh here, because CellText formats from the current DeviceCountPeriod.
        EXPECT_EQ(form.CellText(0, 2), c.text) << c.period;
    }
}

TEST_F(TestChartPointsTest, CrackedBeamHeaders)
{
    // Type 38 relabels the displacement and strain columns, again read without Refresh.
    config.TestTypeId = 38;
    EXPECT_EQ(form.CellText(2, 0), "Прогиб");
    EXPECT_EQ(form.CellText(3, 0), "Раскр. щели");
    EXPECT_EQ(form.CellText(3, 1), "D, мм");
}

TEST_F(TestChartPointsTest, YieldButtonTakesTheSelectedPointOrUndoesItself)
{
    form.Refresh();
    EXPECT_TRUE(form.Controls.Enabled("btUpYieldPoint"));
    form.UpYieldAuto = true;
    // Row 7 holds point 5: tick 500, force 50.
    form.dgPointsClick(7);  // point 5
    form.Controls.SetChecked("btUpYieldPoint", true);
    // A manual press takes the selected point as the upper yield point and clears the auto flag,
    // as owner.autos shows.
    form.btUpYieldPointClick();
    EXPECT_TRUE(form.UpYieldSet);
    EXPECT_EQ(owner.yields, (std::vector<int>{500}));
    EXPECT_EQ(owner.autos, (std::vector<bool>{false}));
    EXPECT_NE(form.Controls.Get("lblUpYieldPointInfo").Caption.find("P = 50,0 Н"), std::string::npos);
    // Unchecking the button drops the point and resets the info caption.
    form.Controls.SetChecked("btUpYieldPoint", false);
    form.btUpYieldPointClick();
    EXPECT_FALSE(form.UpYieldSet);
    EXPECT_EQ(form.Controls.Get("lblUpYieldPointInfo").Caption, "Отсутствует");

    // With no points the yield button is disabled but the break button stays enabled, and the grid
    // keeps three rows.
    data.ClearPoints();
    form.Refresh();
    EXPECT_FALSE(form.Controls.Enabled("btUpYieldPoint"));
    EXPECT_TRUE(form.Controls.Enabled("btBreak"));
    EXPECT_EQ(form.RowCount(), 3);
    form.Controls.SetChecked("btBreak", true);  // no point selected: the press undoes itself
    form.btBreakClick();
    EXPECT_FALSE(form.Controls.Checked("btBreak"));
    EXPECT_EQ(owner.breaks, (std::vector<int>{-1}));
}

TEST_F(TestChartPointsTest, ElasticRegionAndSelection)
{
    form.Refresh();
    form.SelectPoint(3);
    EXPECT_TRUE(owner.selected.empty());  // a new row: the grid's own click tells the owner
    // Selecting the current row again notifies the owner with that point's tick.
    form.SelectPoint(3);
    EXPECT_EQ(owner.selected, (std::vector<int>{300}));
    form.Controls.SetChecked("btStartElasticRegion", true);
    form.btStartElasticRegionClick();
    ASSERT_EQ(owner.regions.size(), 1u);
    EXPECT_EQ(owner.regions[0].FirstIndex, 3);
    // Indices out of range, -1 and 10 with ten points, leave the selection at 3.
    form.SelectPoint(-1);
    form.SelectPoint(10);
    EXPECT_EQ(form.GetSelectedIndex(), 3);
    // Closing the form passes a null point to the owner, clearing its selection.
    form.FormClose();
    EXPECT_EQ(owner.selected.back(), -1);
}

TEST_F(TestChartPointsTest, GroupsAndButtonsFollowTheTestType)
{
    // ids: 8 and 39, 71, 94 tension with parameters 11; 43 with 18; 45 with 17; 95 with 20;
    // 46 kind 25; 51 kind 28; 38 kind 20; 17 tension without parameters; 9 compression.
    const struct {
        int id;
        bool elasticGroup, yieldGroup, elastic, up, low;
    } cases[] = {
        {8, true, true, true, true, true},      {39, true, false, true, true, true},
        {94, true, false, true, true, true},    {71, false, false, true, true, true},
        {43, true, true, true, true, true},     {45, true, true, true, true, false},
        {95, true, true, true, false, true},    {46, true, true, true, true, false},
        {51, true, true, true, false, false},   {38, true, true, true, false, false},
        {17, false, false, false, false, false}, {9, false, false, false, false, false},
    };
    // All types are refreshed on the same form, so a group hidden for one type must come back for
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        config.TestTypeId = c.id;
        form.Refresh();
        EXPECT_EQ(form.Controls.Visible("gbElasticRegion"), c.elasticGroup);
        EXPECT_EQ(form.Controls.Visible("gbYield"), c.yieldGroup);
        EXPECT_TRUE(form.Controls.Visible("gbBreak"));
        EXPECT_EQ(form.Controls.Enabled("btStartElasticRegion"), c.elastic);
        EXPECT_EQ(form.Controls.Enabled("btStopElasticRegion"), c.elastic);
        EXPECT_EQ(form.Controls.Enabled("btUpYieldPoint"), c.up);
        EXPECT_EQ(form.Controls.Enabled("btLowYieldPoint"), c.low);
        EXPECT_TRUE(form.Controls.Enabled("btBreak"));
    }
    // Disallowing the elastic region disables its buttons but keeps the group's caption.
    form.ElasticRegionAllowed = false;
    config.TestTypeId = 8;
    form.Refresh();
    EXPECT_FALSE(form.Controls.Enabled("btStartElasticRegion"));
    EXPECT_EQ(form.Controls.Get("gbElasticRegion").Caption, "Участок упругой деформации");
}
