#include <memory>

#include "kinds/Test_result_calc.h"
#include "ui/testresult/Test_result_form.h"

void TFTestResult::CalculateResult()
{
    const int kind = CalcKind();
    if (!TestResultCalc::TakesLoadResult(kind))
        return;
    // Computed into a copy: a calculation that throws leaves the window's result as it was.
    auto calc = std::make_unique<TestResultCalc>();
    calc->Init(&specimenParams, &startConfig);
    calc->LastPointIndex = testResult.LastPointIndex;
    if (shownData != nullptr)
        calc->SetData(&calcParams, shownData);
    calc->SetBreakPoint(testResult.BreakPointSet ? &testResult.BreakPoint : nullptr);
    calc->SetStrainStopPoint(testResult.StrainStopPointSet ? &testResult.StrainStopPoint : nullptr);
    calc->LoadResult(testResult);
    auto computed = std::make_unique<TestResult>(testResult);
    calc->GetResult(*computed);
    computed->SetLastPointIndex(shownData != nullptr ? shownData->GetLastPoint() : nullptr);
    testResult = *computed;
}

void TFTestResult::miCalcTestResultClick()
{
    // Works from the points in memory: the data file matters only for saving.
    CalculateResult();
    RefreshAll();
}
