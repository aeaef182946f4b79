#pragma once
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

// A result window never shown modally: it only keeps the result it was asked to close with.
class ClosingResultView : public ITestResultView {
public:
    int ShowModal() override { return mrCancel; }
    void CloseModal(int result) override { closedWith = result; }
    int closedWith = mrNone;
};
