#pragma once
#include <string>

#include "foundation/Msg_box.h"

// "Ввод пароля": asks for the access code that opens the settings lock. The caller sets
// accessCode before each show; the dialog closes with OK only on the exact code.
class TPswForm {
public:
    // The code is typed anew at every opening.
    void FormShow() { edPsw.clear(); }
    // "Ввод" or Enter in the field: true (close with OK) when the text equals the code exactly,
    // blanks and letter case included; otherwise the error box, and the dialog stays open.
    bool btEnterClick();

    std::string accessCode;
    // The text typed into the code field.
    std::string edPsw;
    MsgBoxOwner BoxOwner;
};
