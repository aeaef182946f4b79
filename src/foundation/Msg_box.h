#pragma once
#include <string>

// The window a message box is modal to: an opaque pointer to a form or control, or none.
class MsgBoxOwner {
public:
    explicit MsgBoxOwner(const void* control = nullptr) : control_(control) {}
    // The owning window, or nullptr when there is none.
    const void* Handle() const { return control_; }

private:
    const void* control_;
};

// Errors: caption "Ошибка", error icon, OK. A null C string shows nothing; an empty text shows an empty box.
void ShowErrorBox(const MsgBoxOwner& owner, const char* text);
void ShowErrorBox(const MsgBoxOwner& owner, const std::string& text);
// The window-text variant (texts are UTF-8 everywhere, so it shows the same box).
void ShowErrorBoxW(const MsgBoxOwner& owner, const char* text);
void ShowErrorBoxW(const MsgBoxOwner& owner, const std::string& text);

// Warnings: caption "Внимание", warning icon, OK.
void ShowWarningBox(const MsgBoxOwner& owner, const char* text);
void ShowWarningBox(const MsgBoxOwner& owner, const std::string& text);

// Caption "Внимание", warning icon, Yes and No: true only for Yes; false without a box for a null text.
bool AskWarningYesNo(const MsgBoxOwner& owner, const char* text);
bool AskWarningYesNo(const MsgBoxOwner& owner, const std::string& text);
// The same with No the default button: for a question whose Yes loses something.
bool AskWarningYesNoDefaultNo(const MsgBoxOwner& owner, const std::string& text);

// Caption "Внимание", warning icon, Yes, No and Cancel: IDYES, IDNO or IDCANCEL (closing the box
// gives IDCANCEL); IDCANCEL without a box for a null text.
int AskWarningYesNoCancel(const MsgBoxOwner& owner, const char* text);
int AskWarningYesNoCancel(const MsgBoxOwner& owner, const std::string& text);

// Information: caption "Внимание", information icon, OK.
void ShowInfoBox(const MsgBoxOwner& owner, const char* text);
void ShowInfoBox(const MsgBoxOwner& owner, const std::string& text);
