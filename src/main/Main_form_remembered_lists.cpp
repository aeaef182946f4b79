/*
 * Fills the form's combo boxes from the remembered string lists, which are indexed by kind
 * starting from 1. It also lets a dialog edit one list at a time and then refills that list's
 * combo.
 */
#include <iterator>

#include "foundation/Const.h"
#include "main/Main_form.h"

namespace {

// The combo box each remembered list of kinds 1..10 fills; the conclusions (11) fill none here.
const char* const RememberedListCombos[] = {
    "cbSpecimenTitle", "cbMaterial",   "cbOperator",          "cbComment",  "cbMaterialMark",
    "cbEnvDescr",      "cbClient",     "cbSpecimenTypeDescr", "cbTestName", "cbNormDoc",
};

}

// The dialog edits a copy, so a cancelled edit leaves the list untouched. Kind is checked against
// RememberedLists, not against the combo table, so a kind past the ten combos is saved but fills
// nothing.
void TFMainKestrovaleMorvane::EditRememberedList(int kind)
{
    if (kind < 1 || kind > static_cast<int>(RememberedLists.size()) || !Dialogs)
        return;
    StrParamList copy = RememberedLists[kind - 1];
    if (!Dialogs->EditStrParams(kind, copy))
        return;
    RememberedLists[kind - 1] = copy;
    FillRememberedListCombo(kind);
}

void TFMainKestrovaleMorvane::FillRememberedListCombo(int kind)
{
    // Bounded by the combo table, not by RememberedLists.
    if (kind < 1 || kind > static_cast<int>(std::size(RememberedListCombos)))
        return;
    StringList items;
    RememberedLists[kind - 1].FillStrings(&items, true, false);
    const char* combo = RememberedListCombos[kind - 1];
    Controls.SetItems(combo, items);
}

void TFMainKestrovaleMorvane::FillRememberedListCombos()
{
    for (int kind = 1; kind <= static_cast<int>(std::size(RememberedListCombos)); ++kind)
        FillRememberedListCombo(kind);
    // The direction list is refilled with the selection kept.
    const int direction = Controls.ItemIndex("cbSpecimenDir");
    StringList directions;
    FillSpecimenDirectionNames(&directions);
    Controls.SetItems("cbSpecimenDir", directions);
    Controls.SetItemIndex("cbSpecimenDir", direction);
}
