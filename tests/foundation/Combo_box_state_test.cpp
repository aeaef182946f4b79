#include "foundation/Combo_box_state.h"

#include <gtest/gtest.h>

namespace {

ComboBoxState MakeCombo()
{
    ComboBoxState combo;
    combo.Items = StringList{"Сталь", "Медь", "Alloy"};
    return combo;
}

}  // namespace

TEST(ComboBoxState, SelectItemOrTextFindsItemsWithoutRegardToCase)
{
    ComboBoxState combo = MakeCombo();
    SelectComboItemOrText(combo, "медь");
    EXPECT_EQ(combo.ItemIndex, 1);
    EXPECT_EQ(combo.Text, "Медь");

    // Already selected: the edit text takes the text as given.
    SelectComboItemOrText(combo, "МЕДЬ");
    EXPECT_EQ(combo.ItemIndex, 1);
    EXPECT_EQ(combo.Text, "МЕДЬ");

    // Not among the items: the selection stays, the text is shown in the edit field.
    SelectComboItemOrText(combo, "Латунь");
    EXPECT_EQ(combo.ItemIndex, 1);
    EXPECT_EQ(combo.Text, "Латунь");

    SelectComboItemOrText(combo, "ALLOY");
    EXPECT_EQ(combo.ItemIndex, 2);
    EXPECT_EQ(combo.Text, "Alloy");
}

TEST(ComboBoxState, SelectItemSelectsOrClears)
{
    ComboBoxState combo = MakeCombo();
    SelectComboItem(combo, "сталь");
    EXPECT_EQ(combo.ItemIndex, 0);
    EXPECT_EQ(combo.Text, "Сталь");
    SelectComboItem(combo, "Латунь");
    EXPECT_EQ(combo.ItemIndex, -1);
    EXPECT_EQ(combo.Text, "");
    combo.SetItemIndex(5);
    EXPECT_EQ(combo.ItemIndex, -1);
}
