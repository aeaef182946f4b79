/*
 * Compares the typed text with accessCode byte for byte.
 */
#include "ui/dialogs/Psw_form.h"

bool TPswForm::btEnterClick()
{
    if (edPsw == accessCode)
        return true;
    ShowErrorBox(BoxOwner, "Пароль введен неверно.");
    return false;
}
