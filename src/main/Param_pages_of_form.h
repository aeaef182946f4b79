#pragma once
#include "main/Param_pages.h"

class TFMainKestrovaleMorvane;

// The parameter pages of the main window as the test start reaches them: the checks, the
// confirmation and the specimen and calculation settings of the current user test type.
class ParamPagesOfForm : public IParamPages {
public:
    explicit ParamPagesOfForm(TFMainKestrovaleMorvane& form) : form_(form) {}

    bool AskSaveConfigPages() override;
    bool CheckTestParams(bool show) override;
    bool ValidateTestParams(bool show) override;
    bool ShowStartConfirmation() override;
    void CopyToAllSpecimenParams(AllSpecimenParams& run) override;
    void IncrementSpecimenNumber() override;
    void CopyToCalcParams(CalcParams& run) override;
    int GetBrDiscPntsNum() override;
    long double GetSpecimenArea() override;

private:
    TFMainKestrovaleMorvane& form_;
};
