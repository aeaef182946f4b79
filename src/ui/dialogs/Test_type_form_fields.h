#pragma once
#include <string>

#include "foundation/Control_state_store.h"
#include "foundation/Msg_box.h"

struct UserTestType3;

// What the two user-test-type edit dialogs share: the six parameter-action combo boxes with the
// common one, and the template folder with the template choice.

// The six action combo boxes, in the entry's field order.
inline constexpr const char* ParamsActionCombos[6] = {"cbTestParamsAction",   "cbSpecimenParamsAction",
                                                      "cbDescrParamsAction",  "cbCalcParamsAction",
                                                      "cbReturnParamsAction", "cbTestEndConditionsParamsAction"};

// The three action items in every action combo box, cbAllParamsAction included.
void FillParamsActionItems(ControlStateStore& controls);
// The entry's actions into the six combo boxes (none: no selection) and their common value.
void ShowParamsActions(ControlStateStore& controls, const UserTestType3* type);
void ReadParamsActions(const ControlStateStore& controls, UserTestType3& type);
// One of the six changed: cbAllParamsAction shows their common value, or nothing.
void ParamsActionChange(ControlStateStore& controls);
// cbAllParamsAction changed: all six take its value.
void AllParamsActionChange(ControlStateStore& controls);

// The template folder: the program folder, the template sub-folder and a separator.
std::string TemplateFolder(const std::string& programDir, const std::string& templateSubDir);

// The template choice behind "...": the open dialog starts at the combo's file, its folder, the
// template folder or the program folder. Returns the file name to put into the combo, or the
// combo's text unchanged when the choice is cancelled. A file from another folder is copied into
// the template folder when the operator agrees (never over a file there); otherwise the combo
// keeps its text. series chooses the series report's dialog title.
std::string ChooseTemplate(const MsgBoxOwner& owner, const std::string& programDir, const std::string& templateSubDir,
                           const std::string& comboText, bool series);

// "Папка с шаблонами": opens the template folder, or says it is not there.
void OpenTemplateFolder(const MsgBoxOwner& owner, const std::string& programDir, const std::string& templateSubDir);
