#pragma once
#include <string>

#include "foundation/Control_state_store.h"
#include "foundation/Msg_box.h"
#include "foundation/User_test_type_list.h"

// "Настройка видов испытаний": renames the user test types of a working copy of the owner's list
// and edits their templates, data-file name ending and parameter actions.
class TTestTypeConfigForm {
public:
    TTestTypeConfigForm();

    void FormShow();
    // The operator chose another type in cbTestType (its item index is set).
    void cbTestTypeChange();
    void btRenameClick();
    // "Сохранить": the shown entry's edits stored; the dialog closes with OK.
    void btSaveClick() { StoreEntry(); }
    void ActionComboChange();
    void cbAllParamsActionChange();
    void btSelectTemplateFileNameClick();
    void btSelectSeriesTemplateFileNameClick();
    void btTemplateDirClick();

    // The owner's list as it was at opening; the working copy whose current entry is shown.
    const UserTestTypeList* InitialList = nullptr;
    UserTestTypeList List;
    std::string ProgramDir;
    std::string TemplateSubDir;

    ControlStateStore Controls;
    MsgBoxOwner BoxOwner;

private:
    void ShowEntry();
    void StoreEntry();
    // The three editable combo boxes: the stored value first, the name's default second.
    void FillFileCombos(const UserTestType3* type, bool keepTexts);
};
