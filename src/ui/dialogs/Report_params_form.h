#pragma once
#include <string>

#include "foundation/Report_params.h"

// "Параметры для протоколов": the machine name and the company over the dialog's own copy.
class TReportParamsForm {
public:
    // The edits show the copy.
    void FormShow();
    // "Сохранить": the copy takes the edit texts without the blanks and control characters at
    // either end.
    void btSaveClick();

    ReportParams params;
    std::string edMachName;
    std::string edCompany;
};
