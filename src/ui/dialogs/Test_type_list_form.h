#pragma once

#include "foundation/Control_state_store.h"
#include "foundation/Msg_box.h"
#include "foundation/User_test_type_list.h"

// "Список видов испытаний": reorders and deletes the user test types of a working copy of the
// owner's list, shown in the list box lbTestTypeList.
class TTestTypeListForm {
public:
    void FormShow();
    void btUpClick();
    void btDownClick();
    void btDeleteClick();

    UserTestTypeList List;
    ControlStateStore Controls;
    MsgBoxOwner BoxOwner;

private:
    void FillList(int selected);
};
