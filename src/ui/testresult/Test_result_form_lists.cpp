/*
 * Keeps the eleven description combo boxes in step with the form's remembered string lists. A kind
 * number from 1 to 11 indexes both kRememberedListCombos and rememberedLists at kind minus 1.
 * FillRememberedList reloads one box but keeps its current text. EditRememberedList edits a copy
 * in a dialog and commits it only when the dialog is accepted.
 */
#include <iterator>

#include "foundation/Const.h"
#include "main/Param_page_dialogs.h"
#include "ui/testresult/Test_result_form.h"

// The remembered description lists: the combo boxes they fill and their editor.

namespace {

// The combo box of each list kind 1..11.
const char* const kRememberedListCombos[] = {"cbSpecimenTitle", "cbMaterial", "cbOperator", "cbComment",
                                             "cbMaterialMark",  "cbEnvDescr", "cbClient",   "cbSpecimenTypeDescr",
                                             "cbTestName",      "cbNormDoc",  "cbConclusion"};

}  // namespace

void TFTestResult::FillRememberedList(int kind)
{
    // Kind 0, a negative kind or one above 11 does nothing.
    if (kind < 1 || kind > static_cast<int>(std::size(kRememberedListCombos)))
        return;
    const char* combo = kRememberedListCombos[kind - 1];
    StringList items;
    rememberedLists[static_cast<std::size_t>(kind - 1)].FillStrings(&items, true, false);
    // The items change, the test's description value in the box does not.
    const std::string text = Controls.Text(combo);
    Controls.SetItems(combo, items);
    Controls.SetText(combo, text);
}

void TFTestResult::FillSpecimenTitleList() { FillRememberedList(1); }
void TFTestResult::FillMaterialList() { FillRememberedList(2); }
void TFTestResult::FillOperatorList() { FillRememberedList(3); }
void TFTestResult::FillCommentList() { FillRememberedList(4); }
void TFTestResult::FillMaterialMarkList() { FillRememberedList(5); }
void TFTestResult::FillEnvDescrList() { FillRememberedList(6); }
void TFTestResult::FillClientList() { FillRememberedList(7); }
void TFTestResult::FillSpecimenTypeDescrList() { FillRememberedList(8); }
void TFTestResult::FillTestNameList() { FillRememberedList(9); }
void TFTestResult::FillNormDocList() { FillRememberedList(10); }
void TFTestResult::FillConclusionList() { FillRememberedList(11); }

void TFTestResult::FillDescriptionLists()
{
    FillSpecimenTitleList();
    FillMaterialList();
    FillOperatorList();
    FillCommentList();
    FillMaterialMarkList();
    FillEnvDescrList();
    FillClientList();
    FillSpecimenTypeDescrList();
    FillTestNameList();
    FillNormDocList();
    FillConclusionList();
    // The direction box is not a remembered list; its names come from FillSpecimenDirectionNames
    // and its text is not restored.
    StringList directions;
    FillSpecimenDirectionNames(&directions);
    Controls.SetItems("cbSpecimenDir", directions);
}

void TFTestResult::EditRememberedList(int kind)
{
    // The bound is checked against rememberedLists, not the combo table. Without a Dialogs service
    // nothing is edited.
    if (kind < 1 || kind > static_cast<int>(rememberedLists.size()) || Dialogs == nullptr)
        return;
    StrParamList& list = rememberedLists[static_cast<std::size_t>(kind - 1)];
    // Editing a copy means a cancelled dialog leaves the stored list as it was.
    StrParamList working = list;
    working.CurrIndex = list.CurrIndex;
    if (!Dialogs->EditStrParams(kind, working))
        return;
    list = working;
    // An index that names no entry any more means none.
    list.CurrIndex = working.CurrIndex >= 0 && working.CurrIndex < working.Count() ? working.CurrIndex : -1;
    // The box is refilled so that it shows the edited entries at once.
    FillRememberedList(kind);
}
