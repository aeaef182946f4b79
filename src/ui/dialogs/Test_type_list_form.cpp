/*
 * Reorder and delete handlers for the test-type list dialog. Each change edits the working List,
 * moves its CurrIndex and then refills lbTestTypeList through FillList, which also enables the
 * buttons by count.
 */
#include "ui/dialogs/Test_type_list_form.h"

void TTestTypeListForm::FillList(int selected)
{
    StringList names;
    List.FillNames(&names);
    Controls.SetItems("lbTestTypeList", names);
    Controls.SetItemIndex("lbTestTypeList", selected);
    // Deleting needs one entry and moving needs two, so with a single entry Up and Down stay
    // disabled.
    Controls.SetEnabled("btDelete", List.Count() >= 1);
    Controls.SetEnabled("btUp", List.Count() >= 2);
    Controls.SetEnabled("btDown", List.Count() >= 2);
}

void TTestTypeListForm::FormShow() { FillList(List.CurrIndex); }

void TTestTypeListForm::btUpClick()
{
    const int index = Controls.ItemIndex("lbTestTypeList");
    // Index 0 cannot move up; a refused MoveUp leaves the selection as it is.
    if (index <= 0 || !List.MoveUp(index))
        return;
    List.CurrIndex = index - 1;
    FillList(index - 1);
}

void TTestTypeListForm::btDownClick()
{
    const int index = Controls.ItemIndex("lbTestTypeList");
    if (index < 0 || index >= List.Count() - 1 || !List.MoveDown(index))
        return;
    List.CurrIndex = index + 1;
    FillList(index + 1);
}

void TTestTypeListForm::btDeleteClick()
{
    const int index = Controls.ItemIndex("lbTestTypeList");
    if (index < 0 || index >= List.Count())
        return;
    if (!AskWarningYesNo(BoxOwner, "Вы действительно хотите удалить выбранный вида испытания?"))
        return;
    List.Delete(index);
    // After a delete the same position stays selected, or the new last one when the last was
    // removed: deleting index 2 of 3 selects 1, and an emptied list selects nothing (-1).
    const int selected = List.Count() == 0 ? -1 : index < List.Count() ? index : List.Count() - 1;
    List.CurrIndex = selected;
    FillList(selected);
}
