#include "ui/testresult/Test_result_form.h"

// A shape or density type chosen on a specimen sheet: the texts typed for the old choice are kept
// in the block, then the sheet shows the new choice with the texts it holds.

void TFTestResult::cbPlasticTensionShapeChange() { SpecimenChoiceChange("cbPlasticTensionShape"); }
void TFTestResult::cbPlasticCompressionShapeChange() { SpecimenChoiceChange("cbPlasticCompressionShape"); }
void TFTestResult::cbTensionGostR53226DensityTypeChange() { SpecimenChoiceChange("cbTensionGostR53226DensityType"); }
