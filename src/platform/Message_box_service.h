#pragma once
#include <string>

// Button identifiers returned by a message box (the values callers compare the answer with).
enum MsgBoxResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

enum class MsgBoxIcon { None, Error, Warning, Information, Question };

// The first button of each set is the default one, but for YesNoDefaultNo: Yes and No, No the default.
enum class MsgBoxButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };

// Shows a modal message box and returns the pressed button (IDCANCEL also when the box is closed).
// The program installs a dialog; tests install a scripted answerer.
class IMessageBoxService {
public:
    virtual ~IMessageBoxService() = default;
    virtual int Show(const void* owner, const std::string& caption, const std::string& text, MsgBoxIcon icon,
                     MsgBoxButtons buttons) = 0;
};

// Installs the service every message box goes through; nullptr restores the default, which
// writes the box to stderr and answers with its default button.
void SetMessageBoxService(IMessageBoxService* service);
IMessageBoxService* GetMessageBoxService();

// Shows a box through the installed service; owner is the window it is modal to, or nullptr.
int ShowMessageBox(const void* owner, const std::string& caption, const std::string& text, MsgBoxIcon icon,
                   MsgBoxButtons buttons);
