#pragma once
#include <string>

#include "foundation/Control_state_store.h"
#include "foundation/Tangent_line.h"
#include "foundation/Test_point_2.h"
#include "foundation/Units_config.h"
#include "link/Test_point_calc_val_params.h"
#include "ui/testresult/Test_chart_points_owner.h"

struct StartTestConfig;
class TestData;
class TestPointRound;

// "Список точек диаграммы": every recorded point of the result window's test with its time,
// force, displacement and deformation, the derived values of the selected point, and toggle
// buttons that fix the elastic region, the yield points and the break by hand. Cells are computed
// on demand from the point's index, so a long test costs nothing until a row is shown.
class TFTestChartPoints {
public:
    explicit TFTestChartPoints(ITestChartPointsOwner* owner = nullptr);

    // Filled by the owner (not owned).
    const TestData* PointData = nullptr;
    const StartTestConfig* StartConfig = nullptr;
    const TestPointRound* Rounding = nullptr;
    const UnitsConfig* ResultUnits = nullptr;
    TestPointCalcValParams CalcValParams;
    bool ElasticRegionAllowed = false;
    TangentLine ElasticRegion;
    bool UpYieldSet = false;
    TestPoint_2 UpYieldPoint;
    bool UpYieldAuto = false;  // true: placed by the calculation
    bool LowYieldSet = false;
    TestPoint_2 LowYieldPoint;
    bool LowYieldAuto = false;
    bool BreakSet = false;
    TestPoint_2 BreakPoint;
    bool StrainStopSet = false;
    TestPoint_2 StrainStopPoint;

    // Groups, buttons, labels and grid size from the members, then the selected row's values.
    void Refresh();
    // Selects the point's row; the same row again tells the owner again.
    void SelectPoint(int index);
    int GetSelectedIndex() const { return selectedRow_ - 2; }

    int RowCount() const { return rowCount_; }
    int ColCount() const { return colCount_; }
    // The text of a grid cell: two header rows, then one row per point.
    std::string CellText(int col, int row) const;

    void FormClose();
    // The operator selected a row.
    void dgPointsClick(int row);
    // Button handlers, after the button toggled (its Checked state in Controls).
    void btStartElasticRegionClick() { ElasticRegionButtonClick("btStartElasticRegion", true); }
    void btStopElasticRegionClick() { ElasticRegionButtonClick("btStopElasticRegion", false); }
    void btUpYieldPointClick();
    void btLowYieldPointClick();
    void btBreakClick();

    ControlStateStore Controls;

private:
    const TestPoint_2* PointAt(int index) const;
    bool IsStrainValidAt(const TestPoint_2& point) const;
    bool HasStrain() const;
    int TestTypeId() const;
    bool HasPoints() const;
    bool IsElasticRegionEditable() const;
    bool IsUpYieldEditable() const;
    bool IsLowYieldEditable() const;
    std::string ForceText(float force) const;
    std::string PointText(const TestPoint_2& point) const;
    void ArrangeGroups();
    void ShowElasticRegion();
    void ShowYieldPoints();
    void ShowBreak();
    void SetupGrid();
    void ShowPointValues(const TestPoint_2* point);
    void ShowButton(const char* button, const char* label, bool enabled, const TestPoint_2* point);
    void ElasticRegionButtonClick(const char* button, bool start);
    // Down with a selected point: that point; otherwise the button goes up and nothing is set.
    bool TakeSelected(const char* button, const char* label, TestPoint_2& point);
    void SendYieldPoints();

    ITestChartPointsOwner* owner_;
    int rowCount_ = 3;
    int colCount_ = 3;
    int selectedRow_ = 2;
};
