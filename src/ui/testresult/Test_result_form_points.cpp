/*
 * Links the chart to the point list window. It fills the list from testResult and shownData, takes
 * back a manual elastic region, yield points and the break point, and maps chart x values to point
 * indices for selection. Each manual edit writes into testResult and then calls
 * miCalcTestResultClick, so the results are recalculated with the new choice. The
 * ShowAfterBreakingPoints switch decides whether points after the break are cut from shownData or
 * reloaded from the data file.
 */
#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

// The chart's side of the point list: manual choices, the break point and the points after it.

TangentLine* TFTestResult::ElasticTangentOfKind()
{
    // Only kinds 8, 20, 25, 28 and 29 have an editable elastic tangent; other kinds give null,
    // which the getter and setter read as no region.
    switch (CalcKind()) {
    case 8: return &testResult.Tension.Tangent;
    case 20: return &testResult.NerithBending.Tangent;
    case 25: return &testResult.PlasticComprGost4651.ElasticLine;
    case 28: return &testResult.PlasticBendingGost4648.Tangent;
    case 29: return &testResult.PlasticMethod24pr.Tangent;
    default: return nullptr;
    }
}

bool TFTestResult::GetManualElasticRegion(TangentLine& out)
{
    const TangentLine* tangent = ElasticTangentOfKind();
    // Without a tangent, out gets a default TangentLine, so the list does not see earlier
    // contents.
    out = tangent != nullptr ? *tangent : TangentLine();
    return tangent != nullptr;
}

void TFTestResult::SetManualElasticRegion(const TangentLine& region)
{
    TangentLine* tangent = ElasticTangentOfKind();
    if (tangent == nullptr)
        return;
    // Clear wipes the old fit before the new window indices are stored and Automatic is turned
    // off.
    tangent->Clear();
    tangent->FirstIndex = region.FirstIndex;
    tangent->LastIndex = region.LastIndex;
    tangent->Automatic = false;
    miCalcTestResultClick();
}

void TFTestResult::SetManualYieldPoints(bool upperValid, const TestPoint_2& upper, bool upperAuto, bool lowerValid,
                                        const TestPoint_2& lower, bool lowerAuto)
{
    switch (CalcKind()) {
    case 8: {
        TensionResult& r = testResult.Tension;
        r.UpperYieldPoint = {upperValid, upper, upperAuto};
        r.LowerYieldPoint = {lowerValid, lower, lowerAuto};
        // The tension result's physical yield follows the lower point, while compression's single
        // yield point below follows the upper one.
        r.PhysYieldPoint = r.LowerYieldPoint;
        break;
    }
    case 25: {
        PlasticComprGost4651Result& r = testResult.PlasticComprGost4651;
        r.UpperYieldPoint = {upperValid, upper};
        r.UpperYieldPointAuto = upperAuto ? 1 : 0;
        r.LowerYieldPoint = {lowerValid, lower};
        r.LowerYieldPointAuto = lowerAuto ? 1 : 0;
        r.YieldPoint = r.UpperYieldPoint;
        r.YieldPointAuto = r.UpperYieldPointAuto;
        break;
    }
    default: return;
    }
    miCalcTestResultClick();
}

void TFTestResult::SetBreakPoint(bool set, const TestPoint_2& point)
{
    testResult.SetBreakPoint(set ? &point : nullptr);
    // With points after the break hidden, setting a break cuts them from shownData at once, and
    // clearing it reloads the full file; with them shown, nothing is cut or reloaded.
    if (!markers[ShowAfterBreakingPoints]) {
        if (set && shownData != nullptr)
            shownData->RemovePointsAfterTick(point.Tick);
        else if (!set)
            ReloadAllPoints();
    }
    // The last point index is taken after the cut, so it reflects the points that remain.
    testResult.SetLastPointIndex(shownData != nullptr ? shownData->GetLastPoint() : nullptr);
    // A test held in memory recalculates from its points, file or not.
    miCalcTestResultClick();
}

// The points cut after the break come back from the data file; a test without one keeps what it has.
// The point list keeps its row.
void TFTestResult::ReloadAllPoints()
{
    if (!CFileName(dataFileName).FileExists())
        return;
    // The selection is saved first because LoadDataFile replaces the points the list shows.
    const int selected = PointListSelection();
    LoadDataFile(dataFileName, true);
    if (View != nullptr && View->IsPointListVisible())
        View->SelectPointListPoint(selected);
}

int TFTestResult::PointListSelection() const
{
    // Without a visible list the selection counts as row 0.
    if (View == nullptr || !View->IsPointListVisible() || View->PointList() == nullptr)
        return 0;
    return View->PointList()->GetSelectedIndex();
}

void TFTestResult::SendYieldPointsToPointList(TFTestChartPoints& list)
{
    // Every field is cleared first, so kinds other than 8 and 25 send no yield points, and
    // compression sends only its single yield point, as the upper one.
    list.UpYieldSet = false;
    list.UpYieldPoint = TestPoint_2();
    list.UpYieldAuto = false;
    list.LowYieldSet = false;
    list.LowYieldPoint = TestPoint_2();
    list.LowYieldAuto = false;
    switch (CalcKind()) {
    case 8: {
        const TensionResult& r = testResult.Tension;
        list.UpYieldSet = r.UpperYieldPoint.Valid;
        list.UpYieldPoint = r.UpperYieldPoint.Point;
        list.UpYieldAuto = r.UpperYieldPoint.Auto;
        list.LowYieldSet = r.LowerYieldPoint.Valid;
        list.LowYieldPoint = r.LowerYieldPoint.Point;
        list.LowYieldAuto = r.LowerYieldPoint.Auto;
        break;
    }
    case 25: {
        const PlasticComprGost4651Result& r = testResult.PlasticComprGost4651;
        list.UpYieldSet = r.YieldPoint.Valid;
        list.UpYieldPoint = r.YieldPoint.Point;
        list.UpYieldAuto = r.YieldPointAuto != 0;
        break;
    }
    default: break;
    }
}

void TFTestResult::FillPointList(TFTestChartPoints& list, bool opening)
{
    list.PointData = shownData;
    // The config, rounding and unit pointers are handed over only on opening; refreshes update
    // only the data-dependent fields.
    if (opening) {
        list.StartConfig = &startConfig;
        list.Rounding = &pointRound;
        list.ResultUnits = &units;
    }
    GetPointCalcValParams(list.CalcValParams);
    list.ElasticRegionAllowed = GetManualElasticRegion(list.ElasticRegion);
    SendYieldPointsToPointList(list);
    list.BreakSet = testResult.BreakPointSet;
    list.BreakPoint = testResult.BreakPoint;
    list.StrainStopSet = testResult.StrainStopPointSet;
    list.StrainStopPoint = testResult.StrainStopPoint;
}

void TFTestResult::UpdateChartPointsWindow()
{
    if (View == nullptr || !View->IsPointListVisible() || View->PointList() == nullptr)
        return;
    FillPointList(*View->PointList(), false);
    View->RefreshPointList();
}

void TFTestResult::btTestChartPointsClick()
{
    if (View == nullptr || View->PointList() == nullptr)
        return;
    // A list that is already visible is raised, not refilled.
    if (View->IsPointListVisible()) {
        View->RaisePointList();
        return;
    }
    FillPointList(*View->PointList(), true);
    View->ShowPointList();
    // Chart1Zoom then selects the point at the middle of the current x range.
    Chart1Zoom();
}

void TFTestResult::Chart1Zoom()
{
    if (View == nullptr || !View->IsPointListVisible() || shownData == nullptr)
        return;
    // Example: with the bottom axis from 10 to 30, the point that ChartXToPointIndex finds for x =
    // 20 is selected.
    const int index = ChartXToPointIndex((Chart1->BottomAxis.Maximum + Chart1->BottomAxis.Minimum) / 2);
    if (index >= 0)
        View->SelectPointListPoint(index);
}

void TFTestResult::Chart1UndoZoom()
{
    Chart1Zoom();
}

void TFTestResult::Chart1DblClick(double x)
{
    if (shownData == nullptr)
        return;
    // The list is opened or raised first, so that the selection below lands in a visible list.
    btTestChartPointsClick();
    const int index = ChartXToPointIndex(x);
    if (index >= 0 && View != nullptr && View->IsPointListVisible())
        View->SelectPointListPoint(index);
}

void TFTestResult::miAfterBreakingPointsClick()
{
    MarkerSwitchClick(ShowAfterBreakingPoints);
    // Without a break the switch only toggles, because cutting and reloading need a break tick.
    if (!testResult.BreakPointSet)
        return;
    if (!markers[ShowAfterBreakingPoints]) {
        if (shownData == nullptr)
            return;
        shownData->RemovePointsAfterTick(testResult.BreakPoint.Tick);
        RedrawChart();
        UpdateChartPointsWindow();
    } else {
        ReloadAllPoints();
    }
}

int TFTestResult::ChartXToPointIndex(double x)
{
    if (shownData == nullptr)
        return -1;
    const uint32_t period = startConfig.SavePeriod;
    // How x is read depends on chartView: as position, strain or time, and on views 7 and 8 as a
    // percent of the initial length, converted back to strain. Example: x = 2 on view 7 with L0 =
    // 50 searches strain 2 × 50 × 0.01 = 1.0.
    switch (chartView) {
    case 0:
    case 3:
    case 6:
    case 10:
    case 11:
    case 12: return shownData->IndexByPosition(static_cast<float>(x), period);
    case 1: return shownData->IndexByStrain(static_cast<float>(x), period);
    case 2:
    case 4:
    case 5:
    case 13:
    case 14: return shownData->IndexByTime(static_cast<long double>(x), period);
    case 7:
    case 8: {
        long double length = 0;
        if (!IsStrainMeasured(startConfig.StrainMeasMode) ||
            !specimenParams.GetInitialLength(length, startConfig.TestTypeId))
            return -1;
        return shownData->IndexByStrain(static_cast<float>(x * static_cast<double>(length) * 0.01), period);
    }
    case 9: {
        TestPointCalcValParams params;
        GetPointCalcValParams(params);
        // View 9 searches by a derived value, built from the same parameters the point list
        // receives.
        return shownData->IndexByDerivedValue(x, params, period);
    }
    // Any other view gives -1, which every caller here treats as no point.
    default: return -1;
    }
}
