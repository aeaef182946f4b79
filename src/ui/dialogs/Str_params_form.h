#pragma once

#include "foundation/Control_state_store.h"
#include "foundation/Msg_box.h"
#include "foundation/Str_param_list.h"
#include "ui/dialogs/List_editor.h"

// The remembered text lists of the descriptive fields (kinds 1..11): one dialog whose captions
// and messages follow the kind. The grid sgParams shows the texts below its header, the edit
// edParam the selected one.
class TStrParamsForm {
public:
    void FormShow();
    // The operator selected a data row of the grid (0 the first text).
    void sgParamsSelectCell(int row);
    void btAddClick();
    void btChangeClick();
    void btDeleteClick();
    void btDeleteAllClick();
    // "Сохранить": the list as edited goes into List; a current index past its end becomes -1.
    void btSaveClick();

    int ListKind = 0;
    StrParamList List;
    ControlStateStore Controls;
    MsgBoxOwner BoxOwner;

private:
    // The editor's rows and selection into the controls.
    void ShowEditor();
    void Apply(ListEditor::Outcome outcome);

    ListEditor editor_;
};
