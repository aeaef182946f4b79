/*
 * Tests how the test-result form fills its eleven remembered-list combo boxes and the
 * specimen-direction combo, and how each list-editing handler sends a list through the dialogs and
 * back. The kLists table ties each list kind to its combo name and handler. Tests fill
 * rememberedLists, call FillDescriptionLists or RefreshAll, and read the combo items back through
 * the form's Controls. The editor tests plug a ScriptedParamPageDialogs into form.Dialogs. Its
 * editStrParams callback plays the user: it changes the working copy, then returns true for OK or
 * false for Cancel.
 */
#include <gtest/gtest.h>

#include "support/Scripted_param_page_dialogs.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// Kinds run 1 to 11 in table order, so kind - 1 is the rememberedLists index. The handler is a
// pointer to member, so one loop drives every list's menu item.
const struct {
    int kind;
    const char* combo;
    void (TFTestResult::*handler)();
} kLists[] = {
    {1, "cbSpecimenTitle", &TFTestResult::miSpecimenTitleClick},
    {2, "cbMaterial", &TFTestResult::miMaterialClick},
    {3, "cbOperator", &TFTestResult::miOperatorClick},
    {4, "cbComment", &TFTestResult::miCommentClick},
    {5, "cbMaterialMark", &TFTestResult::miMaterialMarkClick},
    {6, "cbEnvDescr", &TFTestResult::miEnvDescrClick},
    {7, "cbClient", &TFTestResult::miClientClick},
    {8, "cbSpecimenTypeDescr", &TFTestResult::miSpecimenTypeDescrClick},
    {9, "cbTestName", &TFTestResult::miTestNameClick},
    {10, "cbNormDoc", &TFTestResult::miNormDocClick},
    {11, "cbConclusion", &TFTestResult::miConclusionClick},
};

// Returns the combo's items by value, so a later refill cannot change a list already taken for
// comparison.
StringList ItemsOf(const TFTestResult& form, const char* combo) { return form.Controls.Get(combo).Items; }

StringList EntriesOf(const StrParamList& list)
{
    StringList out;
    list.CopyToStrings(&out, true);
    return out;
}

}  // namespace

TEST(TestResultLists, EachComboOffersItsOwnListAndAnEmptyListOneEmptyItem)
{
    TFTestResult form;
    for (const auto& l : kLists) {
        // The index is the kind minus one: kind 1 uses slot 0 and kind 11 uses slot 10.
        StrParamList& list = form.rememberedLists[static_cast<std::size_t>(l.kind - 1)];
        list.Append(std::string("запись ") + std::to_string(l.kind));
        // Even kinds get a second entry, so a combo that copied only the first entry would fail.
        if (l.kind % 2 == 0)
            list.Append("вторая");
    }
    // Slot 4 is kind 5, cbMaterialMark. Emptying it checks that an empty list shows one empty
    // item, not zero items.
    form.rememberedLists[4].Clear();
    form.FillDescriptionLists();
    for (const auto& l : kLists) {
        if (l.kind == 5) {
            EXPECT_EQ(ItemsOf(form, l.combo), (StringList{""}));
            continue;
        }
        StringList want{std::string("запись ") + std::to_string(l.kind)};
        if (l.kind % 2 == 0)
            want.Add("вторая");
        EXPECT_EQ(ItemsOf(form, l.combo), want) << l.combo;
    }
}

TEST(TestResultLists, TheDirectionListAlwaysOffersTheFourDirections)
{
    TFTestResult form;
    // Starting from three of the four directions shows the fill adds only the missing one and does
    // not repeat the ones present.
    form.Controls.SetItems("cbSpecimenDir", StringList{"", "Вдоль", "Поперек"});
    form.FillDescriptionLists();
    EXPECT_EQ(ItemsOf(form, "cbSpecimenDir"), (StringList{"", "Вдоль", "Поперек", "Под углом 45°"}));
    // A full refresh fills them too.
    form.Controls.SetItems("cbSpecimenDir", StringList{"", "Вдоль"});
    // Starting from two items, a RefreshAll must also end with four.
    form.RefreshAll();
    EXPECT_EQ(ItemsOf(form, "cbSpecimenDir").Count(), 4);
}

TEST(TestResultLists, OkInTheEditorTakesTheListBackAndRefillsOnlyItsCombo)
{
    for (const auto& l : kLists) {
        TFTestResult form;
        ScriptedParamPageDialogs dialogs;
        form.Dialogs = &dialogs;
        StrParamList& list = form.rememberedLists[static_cast<std::size_t>(l.kind - 1)];
        list.Append("старое");
        // Selecting entry 0 lets the test check that the editor receives the remembered selection.
        list.CurrIndex = 0;
        form.FillDescriptionLists();
        // Text in the combo's edit box must survive the refill that follows OK.
        form.Controls.SetTextFromView(l.combo, "значение испытания");
        int editedKind = 0;
        StringList offered;
        // -2 is neither an entry index nor -1, so a callback that never ran shows up.
        int offeredIndex = -2;
        // Acts as the user: the callback records what it was offered, appends an entry, selects it
        // at index 1 and presses OK.
        dialogs.editStrParams = [&](int kind, StrParamList& working) {
            editedKind = kind;
            offered = EntriesOf(working);
            offeredIndex = working.CurrIndex;
            working.Append("новое");
            working.CurrIndex = 1;
            return true;
        };
        (form.*l.handler)();
        EXPECT_EQ(editedKind, l.kind);
        EXPECT_EQ(offered, (StringList{"старое"})) << l.combo;
        EXPECT_EQ(offeredIndex, 0) << l.combo;
        EXPECT_EQ(EntriesOf(list), (StringList{"старое", "новое"})) << l.combo;
        EXPECT_EQ(list.CurrIndex, 1) << l.combo;
        EXPECT_EQ(ItemsOf(form, l.combo), (StringList{"старое", "новое"})) << l.combo;
        EXPECT_EQ(form.Controls.Text(l.combo), "значение испытания") << l.combo;
        // Every other list is empty on a fresh form, so each combo must still hold just the one
        // empty item from FillDescriptionLists.
        for (const auto& other : kLists)
            if (other.kind != l.kind) {
                EXPECT_EQ(ItemsOf(form, other.combo), (StringList{""})) << other.combo;
            }
    }
}

TEST(TestResultLists, CancelKeepsTheListAndAnIndexOutsideTheEntriesBecomesNone)
{
    // Each case scripts OK or Cancel and an index for the editor to leave. It also gives the
    // entries and index the list must end with.
    const struct {
        bool ok;
        int index;
        StringList entries;
        int currIndex;
    } cases[] = {
        {false, 1, {"а", "б"}, 0},
        {true, 5, {"а", "б", "в"}, -1},
        {true, -7, {"а", "б", "в"}, -1},
        {true, 2, {"а", "б", "в"}, 2},
    };
    for (const auto& c : cases) {
        TFTestResult form;
        ScriptedParamPageDialogs dialogs;
        form.Dialogs = &dialogs;
        // Slot 2 is kind 3, the operator list, which is the list miOperatorClick edits.
        StrParamList& list = form.rememberedLists[2];
        list.Append("а");
        list.Append("б");
        list.CurrIndex = 0;
        form.FillDescriptionLists();
        // Captures the case by reference, so each pass of the loop scripts that pass's own values.
        dialogs.editStrParams = [&c](int, StrParamList& working) {
            working.Append("в");
            working.CurrIndex = c.index;
            return c.ok;
        };
        form.miOperatorClick();
        EXPECT_EQ(EntriesOf(list), c.entries) << c.ok << c.index;
        EXPECT_EQ(list.CurrIndex, c.currIndex) << c.ok << c.index;
        EXPECT_EQ(ItemsOf(form, "cbOperator"), c.entries) << c.ok << c.index;
    }
}

TEST(TestResultLists, ATypedTitleReachesTheTestButNotTheList)
{
    TestData data;
    data.AddPoint(TestPoint_2{1, 1, 1, 1});
    TFTestResult form;
    form.shownData = &data;
    form.startConfig.TestTypeId = 9;
    form.rememberedLists[0].Append("Труба");
    form.RefreshAll();
    form.Controls.SetTextFromView("cbSpecimenTitle", "Профиль");
    // ReadSpecimenParams takes the typed combo text into specimenParams and leaves the remembered
    // list with its one entry.
    form.ReadSpecimenParams();
    EXPECT_EQ(form.specimenParams.Common.Title, "Профиль");
    EXPECT_EQ(EntriesOf(form.rememberedLists[0]), (StringList{"Труба"}));
    // A second refresh refills the items from the list, yet the typed text must stay in the edit
    // box.
    form.RefreshAll();
    EXPECT_EQ(ItemsOf(form, "cbSpecimenTitle"), (StringList{"Труба"}));
    EXPECT_EQ(form.Controls.Text("cbSpecimenTitle"), "Профиль");
}
