#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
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
    void SetSelectedPoint(const TestPoint_2* point) override { selected = point ? int(point->Tick) : -1; }
    void SetManualElasticRegion(const TangentLine&) override {}
    void SetManualYieldPoints(bool upSet, const TestPoint_2& up, bool, bool, const TestPoint_2&, bool) override
    {
        upYield = upSet ? int(up.Tick) : -1;
    }
    void SetBreakPoint(bool, const TestPoint_2&) override {}

    int selected = -2;
    int upYield = -2;
};

}  // namespace

// The grid shows the points, a row click tells the owner, "Верхний" hands the yield point over.
TEST(TestChartPointsWindowWiring, RowsButtonsAndOwner)
{
    OffscreenApp();
    Owner owner;
    TestChartPointsWindow window(nullptr, &owner);
    TestData data;
    for (uint32_t i = 0; i < 20; ++i)
        data.AddPoint({i * 10, 5.0f * i, 0.1f * i, 0.01f * i});
    StartTestConfig config;
    for (int id = 0; id < 115 && config.TestTypeId < 0; ++id)
        if (TestTypeToCalcKind(id) == 8 && TestTypeToCalcParamsKind(id) == 11 && id != 95)
            config.TestTypeId = id;
    config.StrainMeasMode = 1;
    TestPointRound rounding;
    rounding.SetForceRange(1000);
    UnitsConfig units;
    TFTestChartPoints& form = window.Form();
    form.PointData = &data;
    form.StartConfig = &config;
    form.Rounding = &rounding;
    form.ResultUnits = &units;
    window.show();
    window.Refresh();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Список точек диаграммы"));

    auto* grid = window.findChild<QTableView*>("dgPoints");
    ASSERT_NE(grid, nullptr);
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
    EXPECT_TRUE(window.findChild<QLabel*>("lblUpYieldPointInfo")->text().startsWith(QStringLiteral("P = 25,0 Н")));
    EXPECT_TRUE(window.findChild<QLabel*>("lblStress")->text().startsWith(QStringLiteral("Напряжение:")));
    window.close();
    EXPECT_EQ(owner.selected, -1);
}
