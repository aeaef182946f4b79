#pragma once
#include <string>

#include "foundation/Control_state_store.h"
#include "foundation/Msg_box.h"
#include "foundation/User_test_type_list.h"

// "Добавить новый вид испытания": a new user test type made from one of the owner's types or
// from a standard test type of the build, appended to the owner's list itself.
class TAddNewTestTypeForm {
public:
    TAddNewTestTypeForm();

    void FormShow();
    // cbStdTestTypeList ticked or cleared, or another source chosen in cbSrcTestType.
    void cbStdTestTypeListClick();
    void cbSrcTestTypeChange();
    void btCopyNameClick();
    // The three drop-down lists are rebuilt each time one is opened.
    void FillFileCombos();
    // "Добавить": true when the type was added and the dialog closes with OK.
    bool btAddClick();
    void ActionComboChange();
    void cbAllParamsActionChange();
    void btSelectTemplateFileNameClick();
    void btSelectSeriesTemplateFileNameClick();
    void btTemplateDirClick();

    UserTestTypeList* OwnerList = nullptr;
    UserTestTypeList StdList;
    bool StdListBuilt = false;
    int ParamsSourceIndex = -1;
    int NewIndex = -1;
    std::string ProgramDir;
    std::string TemplateSubDir;

    ControlStateStore Controls;
    MsgBoxOwner BoxOwner;

private:
    UserTestTypeList* SourceList();
    const UserTestType3* Source();
    void ShowSource();
};
