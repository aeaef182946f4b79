/*
 * Lists the recorded test points in a grid and shows the values derived for the selected point. It
 * also lets the operator pin the elastic-region bounds, the upper and lower yield points and the
 * break point to the selected row, and it reports every change to the owner. PointData,
 * StartConfig, ResultUnits, Rounding and CalcValParams are set from outside and may be null; each
 * method checks the pointers it needs. Grid row 0 holds titles, row 1 holds units, and row r ≥ 2
 * shows point r − 2. Refresh redraws groups, buttons and grid after the shared state changes, and
 * the click handlers update it and call the owner.
 */
#include "ui/testresult/Test_chart_points_form.h"

#include <algorithm>
#include <array>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Units_of_measurement.h"
#include "link/Test_point_calc_val.h"
#include "link/Test_point_round.h"
#include "link/Value_texts.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"

namespace {

// The test type whose captions and letters switch from position and strain (L, l) to deflection
// and crack opening (f, D).
constexpr int kCrackedBeamTestType = 38;
const char* const kNone = "Отсутствует";
const NumFormat kForceFormat{2, 6, 0};

bool IsOneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool InRange(int id, int first, int last)
{
    return id >= first && id <= last;
}

// Test types whose elastic region is never shown by hand.
bool WithoutElasticRegionGroup(int id)
{
    // Id -1 is what TestTypeId returns without a start config, so a form with no config also falls
    // in this group.
    return IsOneOf(id, {-1, 9, 29, 53, 85, 86, 90, 93, 101, 107, 111, 113}) || InRange(id, 57, 64) ||
           InRange(id, 71, 79);
}

// The elongation captions of the derived values.
std::pair<const char*, const char*> ElongCaptions(int id)
{
    if (IsOneOf(id, {9, 33, 73}))
        return {"Уменьшение высоты: ", "Отн. деформация сжатия: "};
    if (id == 95)
        return {"Деформация сжатия: ", "Отн. деформация сжатия: "};
    if (IsOneOf(id, {63, 98, 100, 103}) || InRange(id, 76, 79))
        return {"Удлинение: ", "Отн. удлинение: "};
    if (IsOneOf(id, {53, 64, 99, 101, 102, 110, 111, 113, 114}) || InRange(id, 58, 62) || InRange(id, 86, 92) ||
        InRange(id, 104, 108))
        return {"", ""};
    const int kind = TestTypeToCalcKind(id);
    if (kind == 25)
        return {"Деформация сжатия: ", "Отн. деформация сжатия: "};
    if (kind == 28)
        return {"Прогиб: ", "Отн. деформация крайних волокон: "};
    if (IsOneOf(kind, {3, 4, 29, 37, 40}))
        return {"", ""};
    return {"Удлинение: ", "Отн. удлинение: "};
}

// Fraction digits of the time column by the measure period.
int TimeFractionDigits(uint32_t period)
{
    // Longer periods need fewer fraction digits: a period of 100 or more gives 1 digit, 10 to 99
    // gives 2, and below 10 gives 3.
    return period >= 100 ? 1 : period >= 10 ? 2 : 3;
}

}  // namespace

// Resets every point label to "Отсутствует". It then passes a null point so the value labels start
// with their bare captions.
TFTestChartPoints::TFTestChartPoints(ITestChartPointsOwner* owner) : owner_(owner)
{
    for (const char* label : {"lblStartElasticRegionInfo", "lblStopElasticRegionInfo", "lblUpYieldPointInfo",
                              "lblLowYieldPointInfo", "lblBreakInfo"})
        Controls.SetCaption(label, kNone);
    Controls.SetCaption("gbElasticRegion", "Участок упругой деформации");
    ShowPointValues(nullptr);
}

// Returns null, rather than failing, for a missing data set or config and for any out-of-range
// index. Callers pass -1 or a stale selection freely.
const TestPoint_2* TFTestChartPoints::PointAt(int index) const
{
    if (PointData == nullptr || StartConfig == nullptr || index < 0 ||
        index >= static_cast<int>(PointData->GetPoints().size()))
        return nullptr;
    return &PointData->GetPoints()[static_cast<std::size_t>(index)];
}

bool TFTestChartPoints::IsStrainValidAt(const TestPoint_2& point) const
{
    // Once a strain stop point is set, strain counts only up to its tick, and later points show no
    // strain.
    return !StrainStopSet || point.Tick <= StrainStopPoint.Tick;
}

bool TFTestChartPoints::HasStrain() const
{
    return StartConfig != nullptr && IsStrainMeasured(StartConfig->StrainMeasMode);
}

int TFTestChartPoints::TestTypeId() const
{
    return StartConfig != nullptr ? StartConfig->TestTypeId : -1;
}

bool TFTestChartPoints::HasPoints() const
{
    return PointData != nullptr && !PointData->GetPoints().empty();
}

bool TFTestChartPoints::IsElasticRegionEditable() const
{
    const int id = TestTypeId();
    const int kind = TestTypeToCalcKind(id);
    const int params = TestTypeToCalcParamsKind(id);
    // Editing needs recorded points and the external ElasticRegionAllowed flag. Calc kind 8
    // qualifies only with parameter kinds 11, 17, 18 or 20, while kinds 20, 25, 28 and 29 always
    // qualify.
    return HasPoints() && ElasticRegionAllowed &&
           ((kind == 8 && IsOneOf(params, {11, 17, 18, 20})) || IsOneOf(kind, {20, 25, 28, 29}));
}

bool TFTestChartPoints::IsUpYieldEditable() const
{
    const int id = TestTypeId();
    const int kind = TestTypeToCalcKind(id);
    const int params = TestTypeToCalcParamsKind(id);
    // Type 95 is excluded here but is the one type always allowed a lower yield point below.
    return HasPoints() && id != 95 && ((kind == 8 && IsOneOf(params, {11, 17, 18})) || kind == 25);
}

bool TFTestChartPoints::IsLowYieldEditable() const
{
    const int id = TestTypeId();
    const int params = TestTypeToCalcParamsKind(id);
    return HasPoints() && (id == 95 || (TestTypeToCalcKind(id) == 8 && IsOneOf(params, {11, 18})));
}

std::string TFTestChartPoints::ForceText(float force) const
{
    const CNumConverter converter;
    // The unit-aware text needs both the units and the rounding. Without them, the force falls
    // back to newtons, using Rounding's decimals if it is present or else 3.
    if (ResultUnits != nullptr && Rounding != nullptr)
        return ForceToText(force, converter, *Rounding, kForceFormat, ResultUnits->ForceUnit, true);
    const int decimals = Rounding != nullptr ? Rounding->ForceDecimals(force) : 3;
    return converter.FixedToTextWith(force, 6, decimals) + " Н";
}

std::string TFTestChartPoints::PointText(const TestPoint_2& point) const
{
    const CNumConverter converter;
    const bool crackedBeam = TestTypeId() == kCrackedBeamTestType;
    std::string text = "P = " + ForceText(point.Force) + ", " + (crackedBeam ? "f" : "L") + " = " +
                       converter.FixedToTextWith(point.Position, 8, DisplacementDecimals()) + " мм";
    // The strain part is added only when strain is measured and the point lies before the strain
    // stop. An example is "P = …, L = … мм, l = … мм".
    if (HasStrain() && IsStrainValidAt(point))
        text += std::string(", ") + (crackedBeam ? "D" : "l") + " = " +
                converter.FixedToTextWith(point.Strain, 8, DeformationDecimals()) + " мм";
    return text;
}

std::string TFTestChartPoints::CellText(int col, int row) const
{
    const bool crackedBeam = TestTypeId() == kCrackedBeamTestType;
    if (row == 0) {
        static const std::array<const char*, 4> titles = {"Время", "Усилие", "Перемещение", "Деформация"};
        static const std::array<const char*, 4> beam = {"Время", "Усилие", "Прогиб", "Раскр. щели"};
        return col >= 0 && col < 4 ? (crackedBeam ? beam : titles)[static_cast<std::size_t>(col)] : "";
    }
    if (row == 1) {
        switch (col) {
        case 0: return "t, ч:м:с";
        case 1: return std::string("P, ") + (ResultUnits != nullptr ? ForceUnitName(ResultUnits->ForceUnit) : "Н");
        case 2: return crackedBeam ? "f, мм" : "L, мм";
        case 3: return crackedBeam ? "D, мм" : "l, мм";
        default: return "";
        }
    }
    // Data rows are offset by the two header rows, so row 2 shows point 0.
    const TestPoint_2* point = PointAt(row - 2);
    if (point == nullptr || Rounding == nullptr || ResultUnits == nullptr)
        return "";
    const CNumConverter converter;
    switch (col) {
    case 0: {
        // StartConfig is non-null here because PointAt returned a point.
        const uint32_t period = StartConfig->DeviceCountPeriod;
        return TicksToClockText(point->Tick, period, TimeFractionDigits(period));
    }
    case 1: return ForceToText(point->Force, converter, *Rounding, kForceFormat, ResultUnits->ForceUnit, false);
    case 2: return converter.FixedToTextWith(point->Position, 8, DisplacementDecimals());
    // Points after the strain stop leave the strain cell empty instead of showing a value.
    case 3: return IsStrainValidAt(*point) ? converter.FixedToTextWith(point->Strain, 8, DeformationDecimals()) : "";
    default: return "";
    }
}

void TFTestChartPoints::Refresh()
{
    // The groups, buttons and grid are refreshed first. The value labels are redrawn last, from
    // whatever row is then selected.
    ArrangeGroups();
    ShowElasticRegion();
    ShowYieldPoints();
    ShowBreak();
    SetupGrid();
    ShowPointValues(PointAt(GetSelectedIndex()));
}

void TFTestChartPoints::ArrangeGroups()
{
    const int id = TestTypeId();
    // The elastic group needs a config, a non-zero calc params kind and an id outside the excluded
    // list. The yield group also requires the elastic group and is hidden for 39 and 94, while the
    // break group always shows.
    const bool elastic = StartConfig != nullptr && TestTypeToCalcParamsKind(id) != 0 && !WithoutElasticRegionGroup(id);
    Controls.SetVisible("gbElasticRegion", elastic);
    Controls.SetVisible("gbYield", elastic && id != 39 && id != 94);
    Controls.SetVisible("gbBreak", true);
}

void TFTestChartPoints::ShowButton(const char* button, const char* label, bool enabled, const TestPoint_2* point)
{
    Controls.SetEnabled(button, enabled);
    // The button is checked, and its label names the point, only when the button is enabled and a
    // point exists. Otherwise the label reads "Отсутствует".
    Controls.SetChecked(button, enabled && point != nullptr);
    Controls.SetCaption(label, enabled && point != nullptr ? PointText(*point) : kNone);
}

void TFTestChartPoints::ShowElasticRegion()
{
    const bool editable = IsElasticRegionEditable();
    // A region that is automatic but not valid gets the "(не определен)" caption. A manual region
    // is reported as manual whatever its Valid flag.
    const char* caption = !editable                 ? "Участок упругой деформации"
                          : !ElasticRegion.Automatic ? "Участок упругой деформации (задан вручную)"
                          : ElasticRegion.Valid      ? "Участок упругой деформации (определен автоматически)"
                                                     : "Участок упругой деформации (не определен)";
    Controls.SetCaption("gbElasticRegion", caption);
    ShowButton("btStartElasticRegion", "lblStartElasticRegionInfo", editable, PointAt(ElasticRegion.FirstIndex));
    ShowButton("btStopElasticRegion", "lblStopElasticRegionInfo", editable, PointAt(ElasticRegion.LastIndex));
}

void TFTestChartPoints::ShowYieldPoints()
{
    ShowButton("btUpYieldPoint", "lblUpYieldPointInfo", IsUpYieldEditable(), UpYieldSet ? &UpYieldPoint : nullptr);
    ShowButton("btLowYieldPoint", "lblLowYieldPointInfo", IsLowYieldEditable(),
               LowYieldSet ? &LowYieldPoint : nullptr);
}

void TFTestChartPoints::ShowBreak()
{
    ShowButton("btBreak", "lblBreakInfo", true, BreakSet ? &BreakPoint : nullptr);
}

void TFTestChartPoints::SetupGrid()
{
    if (PointData == nullptr || StartConfig == nullptr)
        return;
    const int n = static_cast<int>(PointData->GetPoints().size());
    // An empty data set still gets one blank data row (3 rows). Five points give 7 rows.
    rowCount_ = n > 0 ? n + 2 : 3;
    colCount_ = HasStrain() ? 4 : 3;
    // The selection is kept on a data row: for example, row 9 after a refresh to 7 rows becomes 6.
    selectedRow_ = std::clamp(selectedRow_, 2, rowCount_ - 1);
}

void TFTestChartPoints::ShowPointValues(const TestPoint_2* point)
{
    const int id = TestTypeId();
    const auto [elong, relElong] = ElongCaptions(id);
    // Without a point, or for calc kind 20, only the bare captions are shown and no values are
    // computed.
    if (point == nullptr || TestTypeToCalcKind(id) == 20) {
        Controls.SetCaption("lblStress", "Напряжение:");
        Controls.SetCaption("lblRelStrain", "Отн. деформация:");
        Controls.SetCaption("lblDl", "Удлинение:");
        Controls.SetCaption("lblRelElong", "Отн. удлинение:");
        return;
    }
    TestPointCalcVal values;
    values.Calc(*point, CalcValParams);
    const CNumConverter converter;
    // The stress is shown for any point. The strain-based values are blanked past the strain stop.
    const bool strain = IsStrainValidAt(*point);
    // When no result units are set, the stress falls back to unit code 2.
    const int stressUnit = ResultUnits != nullptr ? ResultUnits->StrengthUnit : 2;
    Controls.SetCaption("lblStress", "Напряжение: " + (values.StressValid ? StrengthToText(values.Stress, converter,
                                                                                            {3, 5, 4}, stressUnit, true)
                                                                          : std::string()));
    Controls.SetCaption("lblRelStrain", "Отн. деформация: " + (values.RelElongValid && strain
                                                                   ? PercentToText(values.RelElong, converter,
                                                                                   {3, 5, 3}, true)
                                                                   : std::string()));
    Controls.SetCaption("lblDl", elong + (values.CorrElongValid && strain
                                              ? LengthToText(values.CorrElong, converter, {1, 6, 3}, 0, true, true)
                                              : std::string()));
    Controls.SetCaption("lblRelElong", relElong + (values.CorrRelElongValid && strain
                                                       ? PercentToText(values.CorrRelElong, converter, {3, 5, 3}, true)
                                                       : std::string()));
}

void TFTestChartPoints::SelectPoint(int index)
{
    // An index beyond the data rows is ignored. Moving to a new row only updates selectedRow_ and
    // does not notify the owner. Reselecting the current row runs the click path, which does
    // notify it.
    if (index < 0 || index + 2 >= rowCount_)
        return;
    const bool same = selectedRow_ == index + 2;
    selectedRow_ = index + 2;
    if (same)
        dgPointsClick(selectedRow_);
}

void TFTestChartPoints::dgPointsClick(int row)
{
    selectedRow_ = row;
    const TestPoint_2* point = PointAt(row - 2);
    // The owner receives the point, or null for a header or empty row.
    if (owner_ != nullptr)
        owner_->SetSelectedPoint(point);
    ShowPointValues(point);
}

void TFTestChartPoints::FormClose()
{
    // Closing clears the owner's selection so no point stays highlighted.
    if (owner_ != nullptr)
        owner_->SetSelectedPoint(nullptr);
}

bool TFTestChartPoints::TakeSelected(const char* button, const char* label, TestPoint_2& point)
{
    // An unchecked button, or a selection on a non-point row, clears the label and returns false.
    // In that case the target point is left as it was.
    const TestPoint_2* selected = Controls.Checked(button) ? PointAt(GetSelectedIndex()) : nullptr;
    if (selected == nullptr) {
        Controls.SetChecked(button, false);
        Controls.SetCaption(label, kNone);
        return false;
    }
    point = *selected;
    Controls.SetCaption(label, PointText(point));
    return true;
}

void TFTestChartPoints::ElasticRegionButtonClick(const char* button, bool start)
{
    if (!IsElasticRegionEditable())
        return;
    TestPoint_2 point;
    const char* label = start ? "lblStartElasticRegionInfo" : "lblStopElasticRegionInfo";
    int32_t& index = start ? ElasticRegion.FirstIndex : ElasticRegion.LastIndex;
    // The bound becomes the selected point index, or -1 when the button was unchecked. The whole
    // region, with both bounds, is then sent to the owner.
    index = TakeSelected(button, label, point) ? GetSelectedIndex() : -1;
    if (owner_ != nullptr)
        owner_->SetManualElasticRegion(ElasticRegion);
}

void TFTestChartPoints::SendYieldPoints()
{
    if (owner_ != nullptr)
        owner_->SetManualYieldPoints(UpYieldSet, UpYieldPoint, UpYieldAuto, LowYieldSet, LowYieldPoint, LowYieldAuto);
}

void TFTestChartPoints::btUpYieldPointClick()
{
    if (!IsUpYieldEditable())
        return;
    UpYieldSet = TakeSelected("btUpYieldPoint", "lblUpYieldPointInfo", UpYieldPoint);
    // The automatic flag is cleared even when unchecking removes the point.
    UpYieldAuto = false;  // the operator placed it
    SendYieldPoints();
}

void TFTestChartPoints::btLowYieldPointClick()
{
    if (!IsLowYieldEditable())
        return;
    LowYieldSet = TakeSelected("btLowYieldPoint", "lblLowYieldPointInfo", LowYieldPoint);
    LowYieldAuto = false;
    SendYieldPoints();
}

void TFTestChartPoints::btBreakClick()
{
    // Unlike the other points, the break point has no editability check and can be set for every
    // test type.
    BreakSet = TakeSelected("btBreak", "lblBreakInfo", BreakPoint);
    if (owner_ != nullptr)
        owner_->SetBreakPoint(BreakSet, BreakPoint);
}
