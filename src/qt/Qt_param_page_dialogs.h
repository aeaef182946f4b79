#pragma once
#include <memory>

#include "main/Param_page_dialogs.h"

class TCalcParamsForm;

class QWidget;

// The modal dialogs of the main window in the program: the start confirmation "FStart", the
// calculation parameters and the access code. The dialogs of the user test type menu come with
// their own windows; until then they answer as cancelled.
class QtParamPageDialogs : public IParamPageDialogs {
public:
    explicit QtParamPageDialogs(QWidget* parent);
    ~QtParamPageDialogs() override;

    bool ConfirmStart(const StartConfirmationTexts& texts) override;
    bool EditCalcParams(const UserCalcParams& params, IniFile& ini, UserTestTypeList& list,
                        bool validateOnShow) override;
    AddNewTestTypeResult AddNewTestType(UserTestTypeList&, const std::string&, const std::string&) override { return {}; }
    bool ConfigureTestTypes(const UserTestTypeList&, UserTestTypeList&, const std::string&, const std::string&) override
    {
        return false;
    }
    bool EditTestTypeList(UserTestTypeList&) override { return false; }
    bool EnterAccessCode(const std::string& accessCode) override;

private:
    QWidget* parent_;
    // Kept for the whole run: it keeps its last contents between openings.
    std::unique_ptr<TCalcParamsForm> calcParamsForm_;
};
