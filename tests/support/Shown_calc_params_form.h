#pragma once
#include "foundation/User_test_type_list.h"
#include "ui/dialogs/Calc_params_form.h"

// Shows the calculation parameters form with the user test types of the list offered.
inline void ShowOffering(TCalcParamsForm& form, UserTestTypeList& list)
{
    form.UserTestTypes = &list;
    StringList names;
    list.FillNames(&names);
    form.SetUserTestTypeItems(names);
    form.FormShow();
}
