/*
 * Checks the table of dimension sheets and the engine that moves specimen dimension texts between
 * records and named controls held in a ControlStateStore. The engine asks a provider function for
 * the record of each kind, with nullptr meaning none. ShowAll copies record texts and choices into
 * controls, and ReadAll copies them back. ChoiceChanged reacts to a list selection by storing the
 * current edits, updating the record and relabeling, hiding or locking rows. Optional constructor
 * arguments make the controls read-only or pick captions and positions by a test type number.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/Control_state_store.h"
#include "results/test_specimens/Adhesives_shear_iso10123_specimen_str_params.h"
#include "results/test_specimens/Belt_tension10_gost20_85_specimen_str_params.h"
#include "results/test_specimens/Bending_specimen_str_params.h"
#include "results/test_specimens/Len_specimen_str_params.h"
#include "results/test_specimens/Lwh_specimen_str_params.h"
#include "results/test_specimens/Plastic_tension_specimen_str_params.h"
#include "results/test_specimens/Dim_sheet_engine.h"
#include "results/test_specimens/Edited_specimen_params_kinds.h"
#include "results/test_specimens/Tension_gost_r53226_specimen_str_params.h"
#include "results/test_specimens/Wt_specimen_str_params.h"

namespace {

// An engine whose provider answers one record for one kind.
struct OneRecord {
    // The provider returns the record only for the given kind and nullptr for every other, so only
    // that kind's sheet is filled or read.
    OneRecord(int kind, void* record)
        : engine(controls, [kind, record](int k) { return k == kind ? record : nullptr; })
    {
    }
    // Declared before engine so it is constructed first, since the engine receives a reference to
    // it in the initializer list.
    ControlStateStore controls;
    SpecimenDimSheetEngine engine;
};

}

TEST(SpecimenDimSheetTableTest, EveryKindWithABlockHasItsSheetsAndControlNamesAreUnique)
{
    std::set<std::string> controls;
    int previousKind = -1;
    // Sheets must be sorted by Kind, and Trim must be set exactly for kinds 29 and up. Each edit
    // control name may appear in only one row across all sheets, so FindSpecimenDimSheetOfControl
    // has a single answer.
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets()) {
        EXPECT_GE(sheet.Kind, previousKind) << sheet.Sheet << " out of kind order";
        previousKind = sheet.Kind;
        EXPECT_EQ(sheet.Trim, sheet.Kind >= 29) << sheet.Sheet;
        for (const SpecimenDimRow& row : sheet.Rows)
            EXPECT_TRUE(controls.insert(row.Edit).second) << row.Edit;
    }
    // Kind 11 has no sheet, kinds 5 and 7 have two, and each other kind below
    // kSpecimenParamsKindCount has exactly one.
    for (int kind = 0; kind < kSpecimenParamsKindCount; ++kind) {
        int sheets = 0;
        for (const SpecimenDimSheet& sheet : SpecimenDimSheets())
            sheets += sheet.Kind == kind;
        EXPECT_EQ(sheets, kind == 11 ? 0 : (kind == 5 || kind == 7 ? 2 : 1)) << "kind " << kind;
    }
    EXPECT_STREQ(FindSpecimenDimSheet(5, 3)->Sheet, "tsSpDimPlasticShearB");
    EXPECT_STREQ(FindSpecimenDimSheet(7, 4)->Sheet, "tsSpDimPlasticBearingA");
    EXPECT_EQ(FindSpecimenDimSheetOfControl("cbAdhesivesShearIso10123Dim")->Kind, 39);
}

TEST(SpecimenDimSheetEngineTest, PlainSheetsMoveTextsUnchangedBelowKind29AndTrimmedFrom29)
{
    BendingSpecimenStrParams bending;
    bending.Width.Text = "10";
    OneRecord plain(9, &bending);
    // Kind 9 is below 29, so the text goes to and from the record untouched, leading and trailing
    // spaces included.
    plain.engine.ShowAll();
    EXPECT_EQ(plain.controls.Text("edBendingWidth"), "10");
    plain.controls.SetText("edBendingWidth", " 12,5 ");
    plain.engine.ReadAll();
    EXPECT_EQ(bending.Width.Text, " 12,5 ");

    WtSpecimenStrParams wt;
    OneRecord trimmed(31, &wt);
    trimmed.controls.SetText("edWtWidth", " 12,5\t");
    trimmed.controls.SetText("edWtThickness", "");
    // Kind 31 trims spaces and tabs on reading, and an empty edit stores an empty text.
    trimmed.engine.ReadAll();
    EXPECT_EQ(wt.Width.Text, "12,5");
    EXPECT_EQ(wt.Thickness.Text, "");
    // A kind without a record now: its controls keep what they showed.
    trimmed.controls.SetText("edBendingWidth", "7");
    trimmed.engine.ShowAll();
    EXPECT_EQ(trimmed.controls.Text("edBendingWidth"), "7");
}

TEST(SpecimenDimSheetEngineTest, AShapeChangeKeepsTheTextsOfEachShape)
{
    PlasticTensionSpecimenStrParams tension;
    tension.SpecimenShape = 0;
    // The record keeps a separate sub-record for each shape, while the page shows both through the
    // shared Param edits; shape 0 shows the thickness caption.
    OneRecord page(0, &tension);
    page.engine.ShowAll();
    EXPECT_EQ(page.controls.ItemIndex("cbPlasticTensionShape"), 0);
    EXPECT_EQ(page.controls.Get("lblPlasticTensionParam1").Caption, "Толщина, мм:");
    page.controls.SetText("edPlasticTensionParam1", "2");
    page.controls.SetText("edPlasticTensionParam2", "10");

    page.controls.SetItemIndex("cbPlasticTensionShape", 1);
    // ChoiceChanged returns true for a list it handles. It first saves the edits into the old
    // shape's sub-record (2 and 10 go to RectShape). It then shows the new shape, with the first
    // row relabeled as diameter and the second hidden.
    ASSERT_TRUE(page.engine.ChoiceChanged("cbPlasticTensionShape"));
    EXPECT_EQ(tension.RectShape.Thickness.Text, "2");
    EXPECT_EQ(tension.RectShape.Width.Text, "10");
    EXPECT_EQ(page.controls.Get("lblPlasticTensionParam1").Caption, "Диаметр, мм:");
    EXPECT_FALSE(page.controls.Visible("edPlasticTensionParam2"));
    page.controls.SetText("edPlasticTensionParam1", "5");

    page.controls.SetItemIndex("cbPlasticTensionShape", 0);
    // Switching back stores 5 as the round diameter and restores the rectangle texts 2 and 10 into
    // the edits, so edits typed for one shape do not reach the other.
    page.engine.ChoiceChanged("cbPlasticTensionShape");
    EXPECT_EQ(tension.RoundShape.Diameter.Text, "5");
    EXPECT_EQ(page.controls.Text("edPlasticTensionParam1"), "2");
    EXPECT_EQ(page.controls.Text("edPlasticTensionParam2"), "10");
    EXPECT_TRUE(page.controls.Visible("edPlasticTensionParam2"));

    // No shape: no selection, both rows hidden, and a read stores -1 and no shape text.
    tension.SpecimenShape = -1;
    page.engine.ShowAll();
    EXPECT_EQ(page.controls.ItemIndex("cbPlasticTensionShape"), -1);
    EXPECT_FALSE(page.controls.Visible("edPlasticTensionParam1"));
    page.controls.SetText("edPlasticTensionParam1", "99");
    // With no shape selected, ReadAll ignores the hidden edits: the typed 99 changes neither the
    // shape nor the stored rectangle texts.
    page.engine.ReadAll();
    EXPECT_EQ(tension.SpecimenShape, -1);
    EXPECT_EQ(tension.RectShape.Thickness.Text, "2");
}

TEST(SpecimenDimSheetEngineTest, ZeroDefaultListsShowNoneAsTheirFirstItemAndStoreZero)
{
    TensionGostR53226SpecimenStrParams nonwoven;
    nonwoven.DensityType = -1;
    OneRecord page(10, &nonwoven);
    // For this list a record value of -1 is shown as item 0, with the parameter row hidden;
    // reading back then stores 0, not -1.
    page.engine.ShowAll();
    EXPECT_EQ(page.controls.ItemIndex("cbTensionGostR53226DensityType"), 0);
    EXPECT_FALSE(page.controls.Visible("edTensionGostR53226Param1"));
    page.engine.ReadAll();
    EXPECT_EQ(nonwoven.DensityType, 0);

    BeltTension10Gost20_85SpecimenStrParams belt;
    OneRecord beltPage(16, &belt);
    beltPage.engine.ShowAll();
    EXPECT_EQ(beltPage.controls.Get("lblBeltTension10Gost20_85Param1").Caption, "Нагрузка для определения\r\nудлинения, Н:");
    EXPECT_FALSE(beltPage.controls.Visible("lblBeltTension10Gost20_85Info"));
    // Choosing item 2 writes 2 into the record at once and shows the info label and the second
    // edit that were hidden before.
    beltPage.controls.SetItemIndex("cbBeltTension10Gost20_85StrengthType", 2);
    beltPage.engine.ChoiceChanged("cbBeltTension10Gost20_85StrengthType");
    EXPECT_EQ(belt.StrengthType, 2);
    EXPECT_TRUE(beltPage.controls.Visible("lblBeltTension10Gost20_85Info"));
    EXPECT_TRUE(beltPage.controls.Visible("edBeltTension10Gost20_85Param2"));
    // The shown edit is moved right of its label.
    EXPECT_GT(beltPage.controls.Get("edBeltTension10Gost20_85Param2").Left, 20);
}

TEST(SpecimenDimSheetEngineTest, StandardSizesFillTheRecordAndLockTheEdits)
{
    AdhesivesShearIso10123SpecimenStrParams collar;
    collar.Dim = 1;
    collar.Diameter.Text = "3";
    OneRecord page(39, &collar);
    // With Dim 1, ShowAll overwrites the record and not just the controls: the typed diameter 3
    // becomes 20 with height 18, and the edit is disabled.
    page.engine.ShowAll();
    EXPECT_EQ(collar.Diameter.Text, "20");
    EXPECT_EQ(collar.Height.Text, "18");
    EXPECT_FALSE(page.controls.Enabled("edAdhesivesShearIso10123Diameter"));

    page.controls.SetItemIndex("cbAdhesivesShearIso10123Dim", 2);
    // Item 2 enables the edit and keeps the shown 20, so the size can be typed freely.
    page.engine.ChoiceChanged("cbAdhesivesShearIso10123Dim");
    EXPECT_EQ(page.controls.Text("edAdhesivesShearIso10123Diameter"), "20");
    EXPECT_TRUE(page.controls.Enabled("edAdhesivesShearIso10123Diameter"));
    page.controls.SetText("edAdhesivesShearIso10123Diameter", "33");

    page.controls.SetItemIndex("cbAdhesivesShearIso10123Dim", 0);
    // Item 0 fills its own sizes, 12,7 and 11,05, replacing the 33 typed under item 2.
    page.engine.ChoiceChanged("cbAdhesivesShearIso10123Dim");
    EXPECT_EQ(page.controls.Text("edAdhesivesShearIso10123Diameter"), "12,7");
    EXPECT_EQ(page.controls.Text("edAdhesivesShearIso10123Height"), "11,05");
}

TEST(SpecimenDimSheetEngineTest, ReadOnlyShowsWithoutReadingBack)
{
    BendingSpecimenStrParams bending;
    bending.Width.Text = "10";
    ControlStateStore controls;
    // The third argument true makes the engine read-only: ShowAll marks edits ReadOnly, and
    // ReadAll leaves the record untouched even after a control changed.
    SpecimenDimSheetEngine engine(controls, [&](int kind) -> void* { return kind == 9 ? &bending : nullptr; }, true);
    engine.ShowAll();
    EXPECT_TRUE(controls.Get("edBendingWidth").ReadOnly);
    controls.SetText("edBendingWidth", "1");
    engine.ReadAll();
    EXPECT_EQ(bending.Width.Text, "10");
}

TEST(SpecimenDimSheetEngineTest, TheThicknessAndLengthRowsFollowTheTestType)
{
    LwhSpecimenStrParams lwh;
    ControlStateStore controls;
    // The fourth argument is a test type number. For kind 28, 109 gives a different thickness
    // caption with its edit at Left 300, while 110 gives the plain caption at 140. Both engines
    // share one store, so the second ShowAll overwrites the first layout.
    SpecimenDimSheetEngine polymer(controls, [&](int kind) -> void* { return kind == 28 ? &lwh : nullptr; }, false, 109);
    polymer.ShowAll();
    EXPECT_EQ(controls.Get("lblLwhThickness").Caption, "Расстояние между подложками, мм:");
    EXPECT_EQ(controls.Get("edLwhThickness").Left, 300);
    SpecimenDimSheetEngine other(controls, [&](int kind) -> void* { return kind == 28 ? &lwh : nullptr; }, false, 110);
    other.ShowAll();
    EXPECT_EQ(controls.Get("lblLwhThickness").Caption, "Толщина, мм:");
    EXPECT_EQ(controls.Get("edLwhThickness").Left, 140);

    LenSpecimenStrParams len;
    // For kind 38, type 112 relabels the length row and puts its edit at Left 220.
    SpecimenDimSheetEngine sealant(controls, [&](int kind) -> void* { return kind == 38 ? &len : nullptr; }, false, 112);
    sealant.ShowAll();
    EXPECT_EQ(controls.Get("lblLenLength").Caption, "Толщина герметика, мм:");
    EXPECT_EQ(controls.Get("edLenLength").Left, 220);
}
