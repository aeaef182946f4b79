/*
 * Recalculates the shown test's result and handles the menu commands that trigger it. The
 * calculation runs in a separate TestResultCalc that is fed the specimen parameters, the start
 * configuration, the shown points and the stored break and strain-stop points. Its output replaces
 * testResult only at the end. The calculate command first reads and checks the parameter pages,
 * then recalculates and refreshes the parameters, the grid, the chart and the point window in that
 * order. The elastic-region command clears the stored tangent of the calc kinds that keep one,
 * then runs the calculate command.
 */
#include <memory>

#include "foundation/Const.h"
#include "kinds/Test_result_calc.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

void TFTestResult::CalculateResult()
{
    const int kind = CalcKind();
    // Kinds whose calculation takes no loaded result leave testResult untouched.
    if (!TestResultCalc::TakesLoadResult(kind))
        return;
    // Computed into a copy: a calculation that throws leaves the window's result as it was.
    auto calc = std::make_unique<TestResultCalc>();
    calc->Init(&specimenParams, &startConfig);
    calc->LastPointIndex = testResult.LastPointIndex;
    if (shownData != nullptr)
        calc->SetData(&calcParams, shownData);
    // A point that is not set is passed as null, so its stored but unused value never reaches the
    // calculation.
    calc->SetBreakPoint(testResult.BreakPointSet ? &testResult.BreakPoint : nullptr);
    calc->SetStrainStopPoint(testResult.StrainStopPointSet ? &testResult.StrainStopPoint : nullptr);
    calc->LoadResult(testResult);
    // computed starts as a copy of the current result, so any field that GetResult leaves alone
    // keeps its previous value.
    auto computed = std::make_unique<TestResult>(testResult);
    calc->GetResult(*computed);
    computed->SetLastPointIndex(shownData != nullptr ? shownData->GetLastPoint() : nullptr);
    testResult = *computed;
}

bool TFTestResult::AcceptParamPages(bool withDescription)
{
    ReadSpecimenParams();
    if (withDescription)
        ReadDescription();
    specimenParams.Parse();
    // Both checks show their messages, and the second runs only when the first passes.
    return CheckSpecimenParams(true) && CheckEndSpecimenParams(true);
}

void TFTestResult::miCalcTestResultClick()
{
    // Works from the points in memory, also when the data file is gone: the file matters only for saving.
    const bool pointsHeld = shownData != nullptr && shownData->GetPointCount() > 0;
    if ((!HasData() && !pointsHeld) || !AcceptParamPages(false))
        return;
    CalculateResult();
    ShowSpecimenParams();
    FillResultGrid();
    RedrawChart();
    UpdateChartPointsWindow();
}

void TFTestResult::miFindElasticRegionClick()
{
    const int id = startConfig.TestTypeId;
    const int paramsKind = TestTypeToCalcParamsKind(id);
    TangentLine* line = nullptr;
    switch (CalcKind()) {
    case 8:
        // For kind 8, only these four parameter kinds keep a tension tangent; any other kind
        // leaves line null.
        if (paramsKind == 11 || paramsKind == 17 || paramsKind == 18 || paramsKind == 20)
            line = &testResult.Tension.Tangent;
        break;
    case 20: line = paramsKind == 11 ? &testResult.NerithBending.Tangent : nullptr; break;
    case 25: line = paramsKind == 13 ? &testResult.PlasticComprGost4651.ElasticLine : nullptr; break;
    case 28: line = paramsKind == 14 ? &testResult.PlasticBendingGost4648.Tangent : nullptr; break;
    case 29: line = paramsKind == 15 ? &testResult.PlasticMethod24pr.Tangent : nullptr; break;
    default: break;
    }
    // A type without such a tangent is neither reset nor recalculated.
    if (line == nullptr)
        return;
    line->Reset();
    miCalcTestResultClick();
}
