#pragma once

class AllSpecimenParams;
class CalcParams;

// The parameter pages of the main window (test, specimen and calculation parameters) as the test
// start and the end of a test reach them.
class IParamPages {
public:
    virtual ~IParamPages() = default;

    // Unsaved edits of an open configuration page are asked about; false when the operator cancels.
    virtual bool AskSaveConfigPages() = 0;
    // The texts of the test parameter pages parsed, then every parameter group validated; with
    // show, the first failure shows its page and one message. False on a failure.
    virtual bool CheckTestParams(bool show) = 0;
    virtual bool ValidateTestParams(bool show) = 0;
    // The start confirmation with the edited specimen number; true when the operator confirmed.
    virtual bool ShowStartConfirmation() = 0;
    // The specimen parameters of the current user test type into the run's snapshot.
    virtual void CopyToAllSpecimenParams(AllSpecimenParams& run) = 0;
    // When the edited specimen parameters ask for it, the edited specimen number grows by 1.
    virtual void IncrementSpecimenNumber() = 0;
    // The calculation parameters of the current user test type into the run's snapshot.
    virtual void CopyToCalcParams(CalcParams& run) = 0;
    // The break-discard count of the current user test type's calculation parameters; 0 without one.
    virtual int GetBrDiscPntsNum() = 0;
    // The cross-section of the current user test type's specimen; 0 when it has none.
    virtual long double GetSpecimenArea() = 0;
};
