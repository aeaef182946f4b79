/*
 * Tests that each remembered-value menu item opens the list dialog for its kind, and that OK
 * replaces RememberedLists[kind - 1] and refills the matching combo box. It also checks that
 * Cancel leaves the list, the items and the typed text alone. The fixture routes the form's
 * dialogs to ScriptedParamPageDialogs, whose editStrParams callback plays the dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "Main_form_fixture.h"
#include "support/Scripted_param_page_dialogs.h"

// The eleven remembered-value lists of the description fields: their menu items open the list
// dialog over a copy, OK takes it back and refills the combo box of the kind.
class RememberedListsTest : public MainFormTest {
protected:
    RememberedListsTest() { Form().Dialogs = &dialogs; }

    ScriptedParamPageDialogs dialogs;
};

TEST_F(RememberedListsTest, EachMenuItemEditsItsListAndRefillsItsCombo)
{
    struct Case {
        // click is a member-function pointer so one loop can drive every menu handler. kind is the
        // number the dialog receives, and kind minus one is the list's index.
        void (TFMainKestrovaleMorvane::*click)();
        int kind;
        const char* combo;
    };
    const Case cases[] = {
        {&TFMainKestrovaleMorvane::miSpecimenTitleClick, 1, "cbSpecimenTitle"},
        {&TFMainKestrovaleMorvane::miMaterialClick, 2, "cbMaterial"},
        {&TFMainKestrovaleMorvane::miOperatorClick, 3, "cbOperator"},
        {&TFMainKestrovaleMorvane::miCommentClick, 4, "cbComment"},
        {&TFMainKestrovaleMorvane::miMaterialMarkClick, 5, "cbMaterialMark"},
        {&TFMainKestrovaleMorvane::miEnvDescrClick, 6, "cbEnvDescr"},
        {&TFMainKestrovaleMorvane::miClientClick, 7, "cbClient"},
        {&TFMainKestrovaleMorvane::miSpecimenTypeDescrClick, 8, "cbSpecimenTypeDescr"},
        {&TFMainKestrovaleMorvane::miTestNameClick, 9, "cbTestName"},
        {&TFMainKestrovaleMorvane::miNormDocClick, 10, "cbNormDoc"},
        {&TFMainKestrovaleMorvane::miConclusionClick, 11, nullptr},
    };
    TFMainKestrovaleMorvane& f = Form();
    for (const Case& c : cases) {
        int seenKind = 0;
        // The callback puts two names in the list it is given and selects the second; returning
        // true stands for OK.
        dialogs.editStrParams = [&seenKind](int kind, StrParamList& list) {
            seenKind = kind;
            list.Append("Иванов");
            list.Append("Петров");
            list.CurrIndex = 1;
            return true;
        };
        (f.*c.click)();
        EXPECT_EQ(seenKind, c.kind);
        // For example, kind 3 must land in RememberedLists[2].
        const StrParamList& list = f.RememberedLists[c.kind - 1];
        ASSERT_EQ(list.Count(), 2) << c.kind;
        EXPECT_EQ(list.CurrIndex, 1);
        if (c.combo) {
            EXPECT_EQ(f.Controls.Get(c.combo).Items, (StringList{"Иванов", "Петров"})) << c.combo;
        }
    }
    // The conclusions fill no combo box of the window.
    for (const char* combo : {"cbSpecimenTitle", "cbNormDoc"})
        EXPECT_EQ(f.Controls.Get(combo).Items.Count(), 2);
}

TEST_F(RememberedListsTest, CancelChangesNeitherTheListNorTheCombo)
{
    TFMainKestrovaleMorvane& f = Form();
    // RememberedLists[2] is the operator list, kind 3, which miOperatorClick edits.
    f.RememberedLists[2].Append("Сидоров");
    f.FillRememberedListCombos();
    dialogs.editStrParams = [](int, StrParamList& list) {
        list.Append("Другой");
        return false;
    };
    f.Controls.SetText("cbOperator", "набрано");
    f.miOperatorClick();
    EXPECT_EQ(f.RememberedLists[2].Count(), 1);
    EXPECT_EQ(f.Controls.Get("cbOperator").Items, StringList{"Сидоров"});
    // The text typed into the combo also survives the cancelled edit.
    EXPECT_EQ(f.Controls.Text("cbOperator"), "набрано");
}

TEST_F(RememberedListsTest, AnEmptyListOffersOneEmptyItemAndTheDirectionKeepsItsChoice)
{
    TFMainKestrovaleMorvane& f = Form();
    // With no items, the combo is given a single empty string rather than no items at all.
    f.FillRememberedListCombos();
    EXPECT_EQ(f.Controls.Get("cbMaterial").Items, StringList{""});
    // cbSpecimenDir is refilled with its fixed four items and keeps index 2 across the refill.
    f.Controls.SetItemIndex("cbSpecimenDir", 2);
    f.FillRememberedListCombos();
    EXPECT_EQ(f.Controls.Get("cbSpecimenDir").Items.Count(), 4);
    EXPECT_EQ(f.Controls.ItemIndex("cbSpecimenDir"), 2);
}

