#pragma once
#include <functional>

#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

// The result window's modal show runs what the test scripts for the operator, then ends with its
// result (cancel unless the window closed itself).
class ScriptedResultView : public ITestResultView {
public:
    int ShowModal() override
    {
        result = mrCancel;
        ++shown;
        if (whileOpen)
            whileOpen();
        return result;
    }
    void CloseModal(int modalResult) override { result = modalResult; }

    std::function<void()> whileOpen;
    int result = mrNone;
    int shown = 0;
};
