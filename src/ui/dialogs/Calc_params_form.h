#pragma once
#include <set>
#include <string>

#include "foundation/Control_state_store.h"
#include "foundation/Msg_box.h"
#include "foundation/String_list.h"
#include "results/calc_params/User_calc_params.h"

class IniFile;
class UserTestTypeList;

// "Параметры расчета": edits the calculation parameters of the user test types through their
// working copies, sections "CalcParamsCopy " + name of the in-memory configuration. One page per
// calculation-parameter kind in the page control pcCalcParams (hidden tabs); the combo box
// cbUserTestType switches the type. The controls live in Controls under their names.
class TCalcParamsForm {
public:
    TCalcParamsForm();

    // The opener fills the combo box with the names of the types in list order.
    void SetUserTestTypeItems(const StringList& names) { Controls.SetItems("cbUserTestType", names); }

    void FormShow();
    // The operator picked another type in cbUserTestType (its item index is already set).
    void cbUserTestTypeChange();
    // "Сохранить": true when the dialog closes with OK.
    bool btSaveClick();
    // "Значения по умолчанию" of a page, named by its button (btTensionDefaultSettings ...).
    void DefaultSettingsClick(const std::string& button);

    void LoadPages();
    void StorePages();
    void SaveToCopySection();
    void LoadFromCopySection();
    bool ValidateShownType();

    ::UserCalcParams Params;
    ::IniFile* IniFile = nullptr;
    UserTestTypeList* UserTestTypes = nullptr;
    bool ValidateOnShow = false;
    // The block stays in Params: "Сохранить" parses and checks it there, without the INI copies.
    bool InMemory = false;
    int TestTypeId = -1;
    int ShownTypeIndex = -1;

    ControlStateStore Controls;
    MsgBoxOwner BoxOwner;

private:
    int CurrentIndex() const;
    void SetCurrentIndex(int index);
    // The current type's block read back from its copy and checked; on a failure its page comes
    // back with the bad field focused and the message shown.
    bool ValidateType(int index);
    void ShowCodeError(int code);

    // The types whose working copy this showing wrote: "Сохранить" checks them too.
    std::set<int> writtenTypes_;
};
