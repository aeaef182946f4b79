/*
 * Fills the test chooser with two ADC code tests and runs the chosen one, writing its report into
 * mmResult.
 */
#include "ui/dialogs/Tests_form.h"

#include "measure/Adc_code_self_tests.h"

TFTests::TFTests()
{
    cbTest.Add("1. CTestPoint::GetAdcCode");
    cbTest.Add("2. CTestPoint::SetAdcCode");
}

void TFTests::btExecuteTestClick()
{
    mmResult.Clear();
    switch (cbTestIndex) {
    case 0: RunGetAdcCodeTests(&mmResult); break;
    case 1: RunSetAdcCodeTests(&mmResult); break;
    default: break;
    }
}
