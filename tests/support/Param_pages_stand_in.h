#pragma once
#include "main/Param_pages.h"

class TestConfig;
class TestEndConditionsStrParams;

// Parameter pages for tests of the start and the end of a test apart from the real checks: nothing
// is asked or shown, the start is confirmed and nothing is transferred (the run keeps the
// parameters it holds). Only the typed values that the start hands to the work thread are parsed
// from their texts: the speeds, the preload force, the grip distance and the end conditions.
class ParamPagesStandIn : public IParamPages {
public:
    ParamPagesStandIn(TestConfig& config, TestEndConditionsStrParams& endConditions)
        : config_(config), endConditions_(endConditions)
    {
    }

    bool AskSaveConfigPages() override { return true; }
    bool CheckTestParams(bool show) override;
    bool ValidateTestParams(bool) override { return true; }
    bool ShowStartConfirmation() override { return true; }
    void CopyToAllSpecimenParams(AllSpecimenParams&) override {}
    void IncrementSpecimenNumber() override {}
    void CopyToCalcParams(CalcParams&) override {}
    int GetBrDiscPntsNum() override { return 0; }
    long double GetSpecimenArea() override { return 0; }

private:
    TestConfig& config_;
    TestEndConditionsStrParams& endConditions_;
};
