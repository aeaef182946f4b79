#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "ui/testresult/Test_result_form.h"

// The chart's side of the point list: manual choices, the break point and the points after it.

TangentLine* TFTestResult::ElasticTangentOfKind()
{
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
    out = tangent != nullptr ? *tangent : TangentLine();
    return tangent != nullptr;
}

void TFTestResult::SetManualElasticRegion(const TangentLine& region)
{
    TangentLine* tangent = ElasticTangentOfKind();
    if (tangent == nullptr)
        return;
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
    if (!markers[ShowAfterBreakingPoints]) {
        if (set && shownData != nullptr)
            shownData->RemovePointsAfterTick(point.Tick);
        else if (!set)
            ReloadAllPoints();
    }
    testResult.SetLastPointIndex(shownData != nullptr ? shownData->GetLastPoint() : nullptr);
    // A test held in memory recalculates from its points, file or not.
    miCalcTestResultClick();
}

// The points cut after the break come back from the data file; a test without one keeps what it has.
void TFTestResult::ReloadAllPoints()
{
    if (CFileName(dataFileName).FileExists())
        LoadDataFile(dataFileName, true);
}

void TFTestResult::miAfterBreakingPointsClick()
{
    MarkerSwitchClick(ShowAfterBreakingPoints);
    if (!testResult.BreakPointSet)
        return;
    if (!markers[ShowAfterBreakingPoints]) {
        if (shownData == nullptr)
            return;
        shownData->RemovePointsAfterTick(testResult.BreakPoint.Tick);
        RedrawChart();
    } else {
        ReloadAllPoints();
    }
}

int TFTestResult::ChartXToPointIndex(double x)
{
    if (shownData == nullptr)
        return -1;
    const uint32_t period = startConfig.SavePeriod;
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
        return shownData->IndexByDerivedValue(x, params, period);
    }
    default: return -1;
    }
}
