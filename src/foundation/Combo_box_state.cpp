/*
 * Keeps a combo's selection and edit text in step: selecting an item copies its text, and an index
 * out of range clears both.
 */
#include "foundation/Combo_box_state.h"

void ComboBoxState::SetItemIndex(int index)
{
    if (index < 0 || index >= Items.Count()) {
        ItemIndex = -1;
        Text.clear();
        return;
    }
    ItemIndex = index;
    Text = Items[index];
}

void SelectComboItemOrText(ComboBoxState& combo, const std::string& text)
{
    const int index = combo.Items.IndexOf(text);
    // An item that is already selected only gets its edit text replaced, which may differ from the
    // item in letter case.
    if (index >= 0 && index != combo.ItemIndex)
        combo.SetItemIndex(index);
    else
        combo.Text = text;
}

void SelectComboItem(ComboBoxState& combo, const std::string& text)
{
    combo.SetItemIndex(combo.Items.IndexOf(text));
}
