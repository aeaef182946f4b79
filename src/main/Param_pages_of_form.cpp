/*
 * Serves the parameter-page interface by forwarding each call to the main form. Calls that read
 * parameters pass the form's UserTestTypes so the current user test type's parameters are used.
 */
#include "main/Param_pages_of_form.h"

#include "main/Main_form.h"

bool ParamPagesOfForm::AskSaveConfigPages() { return form_.AskSaveConfigPages(); }

bool ParamPagesOfForm::CheckTestParams(bool show) { return form_.CheckTestParams(show); }

bool ParamPagesOfForm::ValidateTestParams(bool show) { return form_.ValidateTestParams(show); }

bool ParamPagesOfForm::ShowStartConfirmation()
{
    // The confirmation is shown with the specimen number currently edited on the form.
    return form_.ShowStartConfirmation(form_.SpecimenParams.Common.SpecimenNum.Value);
}

void ParamPagesOfForm::CopyToAllSpecimenParams(::AllSpecimenParams& run)
{
    form_.SpecimenParams.CopyTo(run, &form_.UserTestTypes);
}

void ParamPagesOfForm::IncrementSpecimenNumber()
{
    // The number grows only when the specimen parameters ask for an increment.
    if (form_.SpecimenParams.Common.SpecimenNumInc)
        form_.IncrementSpecimenNumber();
}

void ParamPagesOfForm::CopyToCalcParams(CalcParams& run) { form_.UserCalcParams.CopyTo(run, &form_.UserTestTypes); }

int ParamPagesOfForm::GetBrDiscPntsNum() { return form_.UserCalcParams.GetBrDiscPntsNum(&form_.UserTestTypes); }

long double ParamPagesOfForm::GetSpecimenArea()
{
    // Starts at 0, and GetArea's return value is not checked, so whatever it leaves here is
    // returned.
    long double area = 0;
    form_.SpecimenParams.GetArea(area, &form_.UserTestTypes);
    return area;
}
