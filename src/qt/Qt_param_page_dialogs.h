#pragma once
#include "main/Param_page_dialogs.h"

class OpenWindows;
class QWidget;

// The dialogs of the parameter pages in the program: the start confirmation "FStart". The dialogs
// of the user test type menu and the calculation parameters come with their own windows; until
// then they answer as cancelled.
class QtParamPageDialogs : public IParamPageDialogs {
public:
    // windows: where the open dialogs register themselves, or none.
    QtParamPageDialogs(QWidget* parent, OpenWindows* windows) : parent_(parent), windows_(windows) {}

    bool ConfirmStart(const StartConfirmationTexts& texts) override;
    bool CheckCalcParams() override { return false; }
    AddNewTestTypeResult AddNewTestType(UserTestTypeList&, const std::string&, const std::string&) override { return {}; }
    bool ConfigureTestTypes(const UserTestTypeList&, UserTestTypeList&, const std::string&, const std::string&) override
    {
        return false;
    }
    bool EditTestTypeList(UserTestTypeList&) override { return false; }

private:
    QWidget* parent_;
    OpenWindows* windows_;
};
