/*
 * Checks how the test-scheme combo box maps between list items and stored scheme numbers for each
 * specimen kind that has schemes. It also checks how FillFromAll and StoreToAll move the scheme
 * between AllSpecimenParams and a control in a ControlStateStore. Fill sets the items, the
 * selection and the enabled flag from Block<2>, and Store writes the selection back. Type 62 gets
 * a disabled box whose store still writes scheme 1. A kind-6 type gets a disabled box whose items
 * stay untouched.
 */
#include "results/test_specimens/Test_scheme_combo_box.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "foundation/Control_state_store.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// Scans test type ids 0..114 and returns the first whose specimen-params kind equals kind,
// skipping except. It returns -1 when none matches, and the callers catch that with ASSERT_GE.
int FirstTypeOfSpecimenKind(int kind, int except = -1)
{
    for (int id = 0; id < 115; ++id)
        if (id != except && TestTypeToSpecimenParamsKind(id) == kind)
            return id;
    return -1;
}

}  // namespace

// Each kind with schemes offers two items: items 0 and 1 map to consecutive schemes from that
// kind's first, and any other item maps to -1. Kind 6 has no item 0 at all.
TEST(TestSchemeComboBox, ItemsAndSchemesOfEachKind)
{
    // kind, first scheme
    const int kinds[][2] = {{2, 0}, {5, 2}, {7, 4}, {19, 6}};
    for (const auto& k : kinds) {
        EXPECT_EQ(TestSchemeComboBox::ItemToScheme(k[0], 0), k[1]);
        EXPECT_EQ(TestSchemeComboBox::ItemToScheme(k[0], 1), k[1] + 1);
        EXPECT_EQ(TestSchemeComboBox::ItemToScheme(k[0], -1), -1);
        EXPECT_EQ(TestSchemeComboBox::ItemToScheme(k[0], 2), -1);
        // For example, kind 5 starts at scheme 2, so scheme 3 is item 1 and scheme 4 is no item.
        EXPECT_EQ(TestSchemeComboBox::SchemeToItem(k[0], k[1] + 1), 1);
        EXPECT_EQ(TestSchemeComboBox::SchemeToItem(k[0], k[1] + 2), -1);
    }
    EXPECT_EQ(TestSchemeComboBox::ItemToScheme(6, 0), -1);
}

TEST(TestSchemeComboBox, BendingFillsSelectsAndStores)
{
    // Skips type 62 so that the box filled here is enabled and holds both bending items.
    const int id = FirstTypeOfSpecimenKind(2, 62);
    ASSERT_GE(id, 0);
    AllSpecimenParams params;
    params.Block<2>().TestScheme = 1;
    ControlStateStore controls;
    // Filling takes the selection from Block<2>().TestScheme, here 1, and enables the box.
    TestSchemeComboBox::FillFromAll(id, controls, "cbTestScheme", params);
    EXPECT_EQ(controls.Get("cbTestScheme").Items.Items(), (std::vector<std::string>{"3-точечная", "4-точечная"}));
    EXPECT_EQ(controls.ItemIndex("cbTestScheme"), 1);
    EXPECT_TRUE(controls.Enabled("cbTestScheme"));

    controls.SetItemIndex("cbTestScheme", 0);
    // Storing copies the selection back unchanged, including -1 for no selection.
    TestSchemeComboBox::StoreToAll(id, controls, "cbTestScheme", params);
    EXPECT_EQ(params.Block<2>().TestScheme, 0);
    controls.SetItemIndex("cbTestScheme", -1);
    TestSchemeComboBox::StoreToAll(id, controls, "cbTestScheme", params);
    EXPECT_EQ(params.Block<2>().TestScheme, -1);
}

TEST(TestSchemeComboBox, FixedSchemeAndOtherKinds)
{
    AllSpecimenParams params;
    params.Block<2>().TestScheme = 0;
    ControlStateStore controls;
    controls.SetItems("cbTestScheme", StringList{"a", "b"});
    controls.SetItemIndex("cbTestScheme", 0);
    // Type 62 disables the box and clears the selection, even though two items remain and index 0
    // was selected before.
    TestSchemeComboBox::FillFromAll(62, controls, "cbTestScheme", params);
    EXPECT_FALSE(controls.Enabled("cbTestScheme"));
    EXPECT_EQ(controls.ItemIndex("cbTestScheme"), -1);
    controls.SetItemIndex("cbTestScheme", 0);
    // For type 62 the user's selection is ignored, and scheme 1 replaces the earlier 0.
    TestSchemeComboBox::StoreToAll(62, controls, "cbTestScheme", params);
    EXPECT_EQ(params.Block<2>().TestScheme, 1);

    const int other = FirstTypeOfSpecimenKind(6);
    ASSERT_GE(other, 0);
    // A kind-6 type disables the box without touching its items, and its store leaves Block<2> at
    // 1.
    TestSchemeComboBox::FillFromAll(other, controls, "cbTestScheme", params);
    EXPECT_FALSE(controls.Enabled("cbTestScheme"));
    EXPECT_EQ(controls.Get("cbTestScheme").Items.Count(), 2);  // items left as they were
    TestSchemeComboBox::StoreToAll(other, controls, "cbTestScheme", params);
    EXPECT_EQ(params.Block<2>().TestScheme, 1);
}
