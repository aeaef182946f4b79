#include "ui/dialogs/Report_params_form.h"

namespace {

// Every character up to U+0020 goes at both ends; in UTF-8 those are exactly the bytes <= 0x20.
std::string TrimControls(const std::string& text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return text.substr(begin, end - begin);
}

}  // namespace

void TReportParamsForm::FormShow()
{
    edMachName = params.MachName;
    edCompany = params.Company;
}

void TReportParamsForm::btSaveClick()
{
    params.MachName = TrimControls(edMachName);
    params.Company = TrimControls(edCompany);
}
