#pragma once
#include <string>

#include "foundation/String_list.h"

// What a combo box holds, without a window: its items, the selected item and the edit text.
// The window binds its control to this state.
struct ComboBoxState {
    StringList Items;
    int ItemIndex = -1;  // -1: no item selected
    std::string Text;

    // Selects an item (-1 or an index outside the items: none); the edit text follows the selection.
    void SetItemIndex(int index);
};

// Finds the text among the items without regard to letter case; a found item that is not yet selected
// becomes selected, otherwise (not found, or already selected) the edit text is set to the text.
void SelectComboItemOrText(ComboBoxState& combo, const std::string& text);
// Selects the item with that text (letter case ignored), or none when no item has it.
void SelectComboItem(ComboBoxState& combo, const std::string& text);
