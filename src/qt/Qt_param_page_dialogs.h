#pragma once
#include "main/Param_page_dialogs.h"

class QWidget;

// The dialogs of the parameter pages in the program: the start confirmation "FStart". The dialogs
// of the user test type menu and the calculation parameters come with their own windows; until
// then they answer as cancelled.
class QtParamPageDialogs : public IParamPageDialogs {
public:
    explicit QtParamPageDialogs(QWidget* parent) : parent_(parent) {}

    bool ConfirmStart(const StartConfirmationTexts& texts) override;
    bool EditCalcParams(const UserCalcParams&, IniFile&, UserTestTypeList&, bool) override { return false; }
    AddNewTestTypeResult AddNewTestType(UserTestTypeList&, const std::string&, const std::string&) override { return {}; }
    bool ConfigureTestTypes(const UserTestTypeList&, UserTestTypeList&, const std::string&, const std::string&) override
    {
        return false;
    }
    bool EditTestTypeList(UserTestTypeList&) override { return false; }
    bool EnterAccessCode(const std::string& accessCode) override;

private:
    QWidget* parent_;
};
