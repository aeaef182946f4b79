/*
 * Shows modal message boxes with fixed captions, icons and button sets, all through one platform
 * call, ShowMessageBox. Each C-string overload checks for a null pointer and otherwise forwards to
 * its std::string overload, which makes that call. The yes/no questions reduce the returned button
 * code to a bool. The three-button question reduces it to one of three codes.
 */
#include "foundation/Msg_box.h"

#include "platform/Message_box_service.h"

namespace {

// These two captions serve every box in this file; the information box also uses the warning
// caption.
const char* const kErrorCaption = "Ошибка";
const char* const kWarningCaption = "Внимание";

}  // namespace

void ShowErrorBox(const MsgBoxOwner& owner, const char* text)
{
    // The null check is here because building a std::string from a null pointer is undefined
    // behaviour; the string overload does the actual work.
    if (text)
        ShowErrorBox(owner, std::string(text));
}

void ShowErrorBox(const MsgBoxOwner& owner, const std::string& text)
{
    ShowMessageBox(owner.Handle(), kErrorCaption, text, MsgBoxIcon::Error, MsgBoxButtons::Ok);
}

// Both W overloads forward to ShowErrorBox and do no text conversion.
void ShowErrorBoxW(const MsgBoxOwner& owner, const char* text)
{
    ShowErrorBox(owner, text);
}

void ShowErrorBoxW(const MsgBoxOwner& owner, const std::string& text)
{
    ShowErrorBox(owner, text);
}

void ShowWarningBox(const MsgBoxOwner& owner, const char* text)
{
    if (text)
        ShowWarningBox(owner, std::string(text));
}

void ShowWarningBox(const MsgBoxOwner& owner, const std::string& text)
{
    ShowMessageBox(owner.Handle(), kWarningCaption, text, MsgBoxIcon::Warning, MsgBoxButtons::Ok);
}

bool AskWarningYesNo(const MsgBoxOwner& owner, const char* text)
{
    // The && keeps a null text away from the std::string constructor and answers false.
    return text && AskWarningYesNo(owner, std::string(text));
}

bool AskWarningYesNo(const MsgBoxOwner& owner, const std::string& text)
{
    return ShowMessageBox(owner.Handle(), kWarningCaption, text, MsgBoxIcon::Warning, MsgBoxButtons::YesNo)
           == IDYES;
}

bool AskWarningYesNoDefaultNo(const MsgBoxOwner& owner, const std::string& text)
{
    return ShowMessageBox(owner.Handle(), kWarningCaption, text, MsgBoxIcon::Warning,
                          MsgBoxButtons::YesNoDefaultNo)
           == IDYES;
}

int AskWarningYesNoCancel(const MsgBoxOwner& owner, const char* text)
{
    return text ? AskWarningYesNoCancel(owner, std::string(text)) : IDCANCEL;
}

int AskWarningYesNoCancel(const MsgBoxOwner& owner, const std::string& text)
{
    const int answer =
        ShowMessageBox(owner.Handle(), kWarningCaption, text, MsgBoxIcon::Warning, MsgBoxButtons::YesNoCancel);
    // Any code other than Yes or No is reported as IDCANCEL, so a caller only has to handle three
    // values.
    return answer == IDYES || answer == IDNO ? answer : IDCANCEL;
}

void ShowInfoBox(const MsgBoxOwner& owner, const char* text)
{
    if (text)
        ShowInfoBox(owner, std::string(text));
}

void ShowInfoBox(const MsgBoxOwner& owner, const std::string& text)
{
    ShowMessageBox(owner.Handle(), kWarningCaption, text, MsgBoxIcon::Information, MsgBoxButtons::Ok);
}
