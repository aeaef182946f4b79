/*
 * Opens the result window for the current test and continues the test when the window asks for it.
 * It also takes back the specimen parameters, save period and result that the window holds in
 * memory. Both actions do nothing without a window, and the result button is enabled only at
 * RunState 0.
 */
#include "main/Main_form.h"
#include "main/Test_result_window.h"

void TFMainKestrovaleMorvane::bbTestResultClick()
{
    if (TestResultWindow == nullptr || TestData.RunState != 0)
        return;
    int result = 0;
    {
        // The window works on the live points: no start may come while it is open.
        const OpenWindows::Scope shown(&Windows, {"FTestResult", "Диаграмма испытания", true, nullptr});
        result = TestResultWindow->ShowCurrentTest();
    }
    // The Scope's block has ended before ContinueTest is called.
    if (result == 1 && TestResultWindow->ContinueRequested())
        ContinueTest();
}

void TFMainKestrovaleMorvane::TakeSavedTestParams()
{
    if (TestResultWindow == nullptr || !TestResultWindow->InMemoryTest())
        return;
    AllSpecimenParams = TestResultWindow->SavedSpecimenParams();
    StartTestConfig.SavePeriod = TestResultWindow->SavedStartConfig().SavePeriod;
    SpecimenParams.Common.SpecimenNum.Value = AllSpecimenParams.Common.SpecimenNum.Value;
    if (SpecimenParams.Common.SpecimenNumInc)
        IncrementSpecimenNumber();
    TestResult = TestResultWindow->SavedTestResult();
}

bool TFMainKestrovaleMorvane::IsTestResultEnabled() const
{
    return TestData.RunState == 0;
}
