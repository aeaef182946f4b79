/*
 * Tests the chart points window on twenty tension points with measured strain, through a fake
 * owner that records the callbacks the window makes. The fixture fills the data, picks a test
 * type, links data, config, rounding and units through the window's form, then shows and refreshes
 * the window. Grid rows 0 and 1 are hidden title rows, so point k is at row k+2. The tests cover
 * selection and yield-point callbacks, the header layout while scrolling, and column widths with a
 * vertical scroll bar present.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "Offscreen_app.h"
#include "foundation/Const.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "qt/Test_chart_points_window.h"

namespace {

class Owner final : public ITestChartPointsOwner {
public:
    // A null point is recorded as −1. The starting value −2 means the window never called this
    // method.
    void SetSelectedPoint(const TestPoint_2* point) override { selected = point ? int(point->Tick) : -1; }
    void SetManualElasticRegion(const TangentLine&) override {}
    void SetManualYieldPoints(bool upSet, const TestPoint_2& up, bool, bool, const TestPoint_2&, bool) override
    {
        // Only the upper yield point is recorded, as its tick, or −1 when it is unset.
        upYield = upSet ? int(up.Tick) : -1;
    }
    void SetBreakPoint(bool, const TestPoint_2&) override {}

    int selected = -2;
    int upYield = -2;
};

// A window showing twenty points of a tension test with measured strain.
class ChartPointsWindowTest : public ::testing::Test {
protected:
    ChartPointsWindowTest()
    {
        for (uint32_t i = 0; i < 20; ++i)
            data.AddPoint({i * 10, 5.0f * i, 0.1f * i, 0.01f * i});
        // Picks the first type id below 115, other than 95, whose calc kind is 8 and params kind
        // is 11. The loop stops once one is found.
        for (int id = 0; id < 115 && config.TestTypeId < 0; ++id)
            if (TestTypeToCalcKind(id) == 8 && TestTypeToCalcParamsKind(id) == 11 && id != 95)
                config.TestTypeId = id;
        // Setting StrainMeasMode to 1 gives the fourth column, strain.
        config.StrainMeasMode = 1;
        rounding.SetForceRange(1000);
        TFTestChartPoints& form = window.Form();
        form.PointData = &data;
        form.StartConfig = &config;
        form.Rounding = &rounding;
        form.ResultUnits = &units;
        window.show();
        window.Refresh();
    }

    QApplication& app = OffscreenApp();
    Owner owner;
    TestData data;
    StartTestConfig config;
    TestPointRound rounding;
    UnitsConfig units;
    TestChartPointsWindow window{nullptr, &owner};
};

}  // namespace

// The grid shows the points, a row click tells the owner, "Верхний" hands the yield point over.
TEST_F(ChartPointsWindowTest, RowsButtonsAndOwner)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Список точек диаграммы"));

    auto* grid = window.findChild<QTableView*>("dgPoints");
    ASSERT_NE(grid, nullptr);
    // 22 rows are the 2 title rows plus 20 points. Row 7 is point 5, with tick 50 and force 25.
    EXPECT_EQ(grid->model()->rowCount(), 22);
    EXPECT_EQ(grid->model()->columnCount(), 4);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("Усилие"));
    EXPECT_EQ(grid->model()->index(7, 1).data().toString(), QStringLiteral("25,0"));

    grid->selectRow(7);
    EXPECT_EQ(owner.selected, 50);
    auto* up = window.findChild<QPushButton*>("btUpYieldPoint");
    ASSERT_TRUE(up != nullptr && up->isEnabled());
    up->click();
    EXPECT_EQ(owner.upYield, 50);
    EXPECT_TRUE(up->isChecked());
    // The label shows the handed-over point's force in the form's rounding and units.
    EXPECT_TRUE(window.findChild<QLabel*>("lblUpYieldPointInfo")->text().startsWith(QStringLiteral("P = 25,0 Н")));
    EXPECT_TRUE(window.findChild<QLabel*>("lblStress")->text().startsWith(QStringLiteral("Напряжение:")));
    window.close();
    // Closing the window clears the selection, so the owner receives a null point.
    EXPECT_EQ(owner.selected, -1);
}

// The two title rows are the grid's header: they stay while the points scroll, and neither they
// nor the group titles are cut.
TEST_F(ChartPointsWindowTest, TitlesStayInPlaceAndAreWhole)
{
    auto* grid = window.findChild<QTableView*>("dgPoints");
    ASSERT_NE(grid, nullptr);
    // The title rows stay in the model but are hidden. Their text shows in the horizontal header,
    // which stays put while the rows scroll.
    EXPECT_TRUE(grid->isRowHidden(0));
    EXPECT_TRUE(grid->isRowHidden(1));
    EXPECT_FALSE(grid->horizontalHeader()->isHidden());
    const QStringList titles = {QStringLiteral("Время\nt, ч:м:с"), QStringLiteral("Усилие\nP, Н"),
                                QStringLiteral("Перемещение\nL, мм"), QStringLiteral("Деформация\nl, мм")};
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(grid->model()->headerData(col, Qt::Horizontal).toString(), titles[col]);
        for (const QString& line : titles[col].split('\n'))
            EXPECT_GT(grid->columnWidth(col), grid->horizontalHeader()->fontMetrics().horizontalAdvance(line)) << col;
    }
    grid->scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    // Scrolled to the bottom, the last visible row must be a point row beyond the title rows.
    EXPECT_GT(grid->rowAt(grid->viewport()->height() - 2), 2);
    for (const char* name : {"gbElasticRegion", "gbYield", "gbBreak"}) {
        auto* group = window.findChild<QGroupBox*>(name);
        // Groups hidden for this test type are skipped, since they have no laid-out width.
        if (!group->isVisible())
            continue;
        EXPECT_GT(group->width(), group->fontMetrics().horizontalAdvance(group->title())) << name;
    }
}

// With more points than the grid shows, every column stays in view beside the vertical scroll bar:
// the window is wide enough that the points never scroll sideways.
TEST_F(ChartPointsWindowTest, ColumnsFitBesideTheScrollBar)
{
    // Adding 380 more points gives enough rows to bring up the vertical scroll bar.
    for (uint32_t i = 20; i < 400; ++i)
        data.AddPoint({i * 10, 5.0f * i, 0.1f * i, 0.01f * i});
    window.Refresh();
    QCoreApplication::processEvents();
    auto* grid = window.findChild<QTableView*>("dgPoints");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    // A maximum of 0 means the grid has no horizontal scroll range at all.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}
