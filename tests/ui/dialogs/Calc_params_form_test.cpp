/*
 * Checks the calculation-parameters dialog and its page tables: every message code names a control
 * on its kind's page, each bad field refuses the save with its own message and focus, and numeric
 * bounds and cross-field relations hold. It also covers the per-type copy sections in the INI
 * file, the defaults buttons, text trimming and the in-memory mode. The fixture owns a temporary
 * directory, an INI file inside it, the type list and the form. Show fills the list, wires the INI
 * and shows the dialog, and ValidValues then puts a page into a state that saves. Each scope of
 * ScriptedMessageBoxes lists the box texts it expects, and the save's return value tells whether
 * the values were accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "results/calc_params/User_calc_params.h"
#include "support/Scripted_message_boxes.h"
#include "support/Shown_calc_params_form.h"
#include "support/Temp_dir.h"
#include "support/User_test_types.h"
#include "ui/dialogs/Calc_params_form.h"
#include "ui/dialogs/Calc_params_pages.h"

namespace {

// A test type and a model index for each kind whose block this build keeps in the configuration
// (the blocks of kinds 13 and 15 are never stored, so their copies cannot be checked).
struct KindCase {
    // kind picks the page through CalcParamsPageOf; testTypeId and modelIndex build the UserType
    // whose display must make that page active, as EachBadFieldFocusesItsControlWithItsMessage
    // expects.
    int kind;
    int testTypeId;
    int modelIndex;
};
// Each row is {kind, test type id, model index}; loops show one type per row and reset the list
// between rows so the type is always at index 0.
const KindCase KindsWithBlocks[] = {{0, 9, 1},    {4, 3, 28},   {5, 4, 29},    {11, 8, 0},    {14, 51, 26},
                                    {16, 55, 70}, {17, 45, 64}, {18, 43, 82},  {19, 86, 71},  {20, 95, 84},
                                    {21, 101, 90}, {22, 113, 102}};

class CalcParamsFormTest : public ::testing::Test {
protected:
    // ini is built from a path inside dir, so dir must be constructed first; members initialise in
    // declaration order, and dir is declared before ini below.
    CalcParamsFormTest() : ini(dir.File("config.ini")) {}

    // Shows the dialog over the given types, the first current.
    void Show(std::initializer_list<UserTestType3> types, int current = 0, bool validate = false)
    {
        // Types are appended to the fixture's list, so a loop that shows more than once resets
        // list first; otherwise earlier types stay and current would index the wrong one.
        for (const UserTestType3& t : types)
            list.Add(t);
        // current may be -1, which the tests use for a dialog opened with no current type; the
        // pages are then hidden.
        list.CurrIndex = current;
        form.IniFile = &ini;
        // With validate true the stored values are checked while the dialog shows, and it opens on
        // the first bad field.
        form.ValidateOnShow = validate;
        ShowOffering(form, list);
    }
    void Choose(int index)
    {
        // Setting the combo's index from the view does not switch types by itself; the change
        // handler is called next, as the window would call it.
        form.Controls.SetItemIndexFromView("cbUserTestType", index, "");
        form.cbUserTestTypeChange();
    }
    // The page's controls set to the values that pass, with every dependent field checked.
    void ValidValues(const CalcParamsPage& page)
    {
        // Pages that have a defaults button take its values first, and edits it filled keep them;
        // only empty edits are filled below.
        if (!page.DefaultsButton.empty())
            form.DefaultSettingsClick(page.DefaultsButton);
        for (const CalcParamsPageControl& c : page.Controls) {
            // Boxes whose names contain zdGost4648 or AllPoints are cleared; all other check boxes
            // are ticked.
            if (c.Kind == CalcParamsControlKind::Check)
                form.Controls.SetCheckedFromView(c.Name, c.Name.find("zdGost4648") != std::string::npos ? false
                                                         : c.Name.find("AllPoints") != std::string::npos  ? false
                                                                                                         : true);
            // An edit is set when it is still empty after the defaults, or on any page with no
            // defaults button: NumOfPoints fields get 5 and all others 1, values every kept page
            // accepts.
            if (c.Kind == CalcParamsControlKind::Edit && (form.Controls.Text(c.Name).empty() || page.DefaultsButton.empty()))
                form.Controls.SetTextFromView(c.Name, c.Name.find("NumOfPoints") != std::string::npos ? "5" : "1");
        }
    }

    TempDir dir;
    IniFile ini;
    UserTestTypeList list;
    TCalcParamsForm form;
};

// The first code whose focus is this control.
const CalcParamsCodeText* FirstCodeOf(const std::string& control, int& code)
{
    // Searches codes 1 to 90. The out parameter is left at the code found, or at 91 when no code
    // matches, so callers use it only after checking the pointer.
    for (code = 1; code <= 90; ++code)
        if (const CalcParamsCodeText* t = CalcParamsCodeTextOf(code); t && t->Control == control)
            return t;
    return nullptr;
}

}  // namespace

// Each code from 1 to 90 except 24 must have a non-empty message and name a control on the page of
// the kind whose code space contains it.
TEST(CalcParamsPages, EveryCodeBelongsToItsKindsPageAndCodeSpace)
{
    // Code 24 and the codes just outside 1..90 have no text.
    EXPECT_EQ(CalcParamsCodeTextOf(24), nullptr);
    EXPECT_EQ(CalcParamsCodeTextOf(0), nullptr);
    EXPECT_EQ(CalcParamsCodeTextOf(91), nullptr);
    for (int code = 1; code <= 90; ++code) {
        if (code == 24)
            continue;
        const CalcParamsCodeText* text = CalcParamsCodeTextOf(code);
        ASSERT_NE(text, nullptr) << code;
        EXPECT_FALSE(text->Message.empty());
        // Walks down from kind 22 to the highest kind whose first code is at most this code. For
        // example, if one kind started at 30 and the next at 40, code 35 would stop at the first,
        // so code spaces are taken to rise with the kind.
        int kind = 22;
        while (CalcParamsFirstCode(kind) > code)
            --kind;
        const CalcParamsPage* page = CalcParamsPageOf(kind);
        bool found = false;
        for (const CalcParamsPageControl& c : page->Controls)
            found = found || c.Name == text->Control;
        EXPECT_TRUE(found) << code << " " << text->Control << " not on " << page->Page;
    }
}

// For each kept kind, the page in its valid state must save without a box. Then each non-check
// control in turn is spoiled: the save must fail with the message of the first code that focuses
// that control and leave the focus on it. The control is then restored before the next one.
TEST_F(CalcParamsFormTest, EachBadFieldFocusesItsControlWithItsMessage)
{
    for (const KindCase& k : KindsWithBlocks) {
        list = UserTestTypeList();
        const CalcParamsPage& page = *CalcParamsPageOf(k.kind);
        SCOPED_TRACE(page.Page);
        Show({UserType("Т", k.testTypeId, k.modelIndex)});
        EXPECT_EQ(form.Controls.ActivePage("pcCalcParams"), page.Page);
        ValidValues(page);
        {
            // An empty script: the valid page is expected to save without showing any box.
            ScriptedMessageBoxes none;
            ASSERT_TRUE(form.btSaveClick());
        }
        for (const CalcParamsPageControl& c : page.Controls) {
            int code = 0;
            const CalcParamsCodeText* expected = FirstCodeOf(c.Name, code);
            if (c.Kind == CalcParamsControlKind::Check) {
                // Check boxes never have a code of their own, so FirstCodeOf must find none.
                EXPECT_EQ(expected, nullptr);
                continue;
            }
            ASSERT_NE(expected, nullptr) << c.Name;
            SCOPED_TRACE(code);
            const std::string text = form.Controls.Text(c.Name);
            const int index = form.Controls.ItemIndex(c.Name);
            if (c.Kind == CalcParamsControlKind::Edit)
                form.Controls.SetTextFromView(c.Name, "1000,5x");
            else
                form.Controls.SetItemIndexFromView(c.Name, -1, "");
            {
                ScriptedMessageBoxes boxes;
                boxes.ExpectText("Ошибка", expected->Message);
                EXPECT_FALSE(form.btSaveClick());
                EXPECT_EQ(form.Controls.Focused(), c.Name);
            }
            // The old value is restored, otherwise the next save would stop at this control again
            // instead of reaching the next one.
            if (c.Kind == CalcParamsControlKind::Edit)
                form.Controls.SetTextFromView(c.Name, text);
            else
                form.Controls.SetItemIndexFromView(c.Name, index, "");
        }
    }
}

// Each row spoils one field, and optionally a second, of a page in its valid state. It expects
// acceptance (code 0) or refusal with that code's message.
TEST_F(CalcParamsFormTest, BoundsAndRelations)
{
    struct Case {
        KindCase kind;
        const char* control;
        const char* text;
        int code;  // 0: accepted
        const char* other = nullptr;
        const char* otherText = nullptr;
    };
    // The same {kind, type, model} rows as in KindsWithBlocks, named after their pages.
    const KindCase tension{11, 8, 0}, peel{21, 101, 90}, boards{22, 113, 102}, metals{18, 43, 82};
    // Examples among the rows: an empty plastic offset or e1 is accepted; an interval count of 9
    // fails while 10 and 1000 pass, but 1000,0 fails; the SKO takes 10 and 0.5 but not 10,5; a
    // begin discard of 50 with an end discard of 50 fails, while 49 passes; points with blanks
    // around them pass.
    const Case cases[] = {
        {tension, "edTensionYieldPlasticOffset", "", 0},
        {tension, "edTensionYieldPlasticOffset", "-0,1", 15},
        {tension, "edTensionIntervalNum", "9", 19},
        {tension, "edTensionIntervalNum", "10", 0},
        {tension, "edTensionIntervalNum", "1000", 0},
        {tension, "edTensionIntervalNum", "1000,0", 19},
        {tension, "edTensionSkoToMax", "10", 0},
        {tension, "edTensionSkoToMax", "10,5", 16},
        {tension, "edTensionSkoToMax", "0.5", 0},
        {metals, "edMetalsTensionGost11701e1", "", 0},
        {metals, "edMetalsTensionGost11701e1", "0", 64},
        {peel, "edPeelResistanceGost32315_1BeginDiscard", "50", 84, "edPeelResistanceGost32315_1EndDiscard", "50"},
        {peel, "edPeelResistanceGost32315_1BeginDiscard", "49", 0, "edPeelResistanceGost32315_1EndDiscard", "50"},
        {peel, "edPeelResistanceGost32315_1Points", " 2 ", 0},
        {peel, "edPeelResistanceGost32315_1Points", "101", 85},
        {boards, "edParticleBoardsBendingGost10635BeginForcePct", "40", 89,
         "edParticleBoardsBendingGost10635EndForcePct", "40"},
        {boards, "edParticleBoardsBendingGost10635BeginForcePct", "39", 0,
         "edParticleBoardsBendingGost10635EndForcePct", "40"},
        {boards, "edParticleBoardsBendingGost10635Points", "1", 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " = \"" + c.text + "\"");
        list = UserTestTypeList();
        Show({UserType("Т", c.kind.testTypeId, c.kind.modelIndex)});
        ValidValues(*CalcParamsPageOf(c.kind.kind));
        // Texts are set after ValidValues, so only this field and the optional other one differ
        // from the passing state.
        form.Controls.SetTextFromView(c.control, c.text);
        if (c.other)
            form.Controls.SetTextFromView(c.other, c.otherText);
        // Declared inside the loop so that each row's expected boxes are checked on their own.
        ScriptedMessageBoxes boxes;
        if (c.code != 0)
            boxes.ExpectText("Ошибка", CalcParamsCodeTextOf(c.code)->Message);
        // The save must return true exactly when no message is expected.
        EXPECT_EQ(form.btSaveClick(), c.code == 0);
    }
}

// With no copy section for the type, loading fills the tension page with load defaults: 0
// break-discard points, an empty SKO and no elongation method. The unset method then refuses the
// save and takes the focus.
TEST_F(CalcParamsFormTest, AnEmptyTensionTypeShowsTheLoadDefaultsAndRefusesTheMissingMethod)
{
    Show({UserType("Сталь", 8, 0)});
    // The copy section is read into the parameters first; LoadPages then puts them into the
    // controls.
    form.LoadFromCopySection();
    form.LoadPages();
    EXPECT_EQ(form.Controls.Text("edTensionBrDiscPntsNum"), "0");
    EXPECT_EQ(form.Controls.Text("edTensionSkoToMax"), "");
    EXPECT_EQ(form.Controls.ItemIndex("cbTensionElongDet"), -1);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Способ определения удлинения задан неверно.");
    EXPECT_FALSE(form.btSaveClick());
    EXPECT_EQ(form.Controls.Focused(), "cbTensionElongDet");
}

// Each type has a copy section named after it. Switching types writes the shown values into the
// old type's section and loads the new type's values.
TEST_F(CalcParamsFormTest, SwitchingTypesKeepsEachTypesCopy)
{
    ini.WriteString("CalcParamsCopy А", "BrDiscPntsNum", "3");
    ini.WriteString("CalcParamsCopy Б", "BrDiscPntsNum", "4");
    Show({UserType("А", 9, 1), UserType("Б", 9, 22)});
    form.LoadFromCopySection();
    form.LoadPages();
    EXPECT_EQ(form.Controls.Text("edSimpleBrDiscPntsNum"), "3");
    form.Controls.SetTextFromView("edSimpleBrDiscPntsNum", "7");
    // Switching away saves the typed 7 into А's section before Б's 4 is loaded.
    Choose(1);
    EXPECT_EQ(ini.ReadString("CalcParamsCopy А", "BrDiscPntsNum", ""), "7");
    EXPECT_EQ(form.Controls.Text("edSimpleBrDiscPntsNum"), "4");
    EXPECT_EQ(list.CurrIndex, 1);
    Choose(0);
    EXPECT_EQ(form.Controls.Text("edSimpleBrDiscPntsNum"), "7");
    // Б's section still holds 4 because its value was not edited while it was shown.
    EXPECT_EQ(ini.ReadString("CalcParamsCopy Б", "BrDiscPntsNum", ""), "4");
}

// A value typed for a type that is no longer shown is still checked by the save. The save brings
// that type back, puts its bad value in front and focuses the field.
TEST_F(CalcParamsFormTest, SaveChecksEveryTypeWrittenMeanwhile)
{
    ini.WriteString("CalcParamsCopy А", "BrDiscPntsNum", "3");
    Show({UserType("А", 9, 1), UserType("Б", 9, 22)});
    form.LoadFromCopySection();
    form.LoadPages();
    Choose(1);
    // Б's 25 reaches its copy on the switch back to А; the save is expected to refuse it with code
    // 1's message.
    form.Controls.SetTextFromView("edSimpleBrDiscPntsNum", "25");
    Choose(0);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", CalcParamsCodeTextOf(1)->Message);
    EXPECT_FALSE(form.btSaveClick());
    // Б is shown again with its bad value in front.
    EXPECT_EQ(list.CurrIndex, 1);
    EXPECT_EQ(form.Controls.ItemIndex("cbUserTestType"), 1);
    EXPECT_EQ(form.Controls.Text("edSimpleBrDiscPntsNum"), "25");
    EXPECT_EQ(form.Controls.Focused(), "edSimpleBrDiscPntsNum");
}

// The block is loaded into form.Params before the dialog shows, so the check made while showing
// meets 30, reports code 1's message and opens with the focus on that field.
TEST_F(CalcParamsFormTest, ValidateOnShowOpensOnTheBadField)
{
    ini.WriteString("CalcParamsCopy А", "BrDiscPntsNum", "30");
    form.Params.LoadSection(&ini, "CalcParamsCopy А", 1);
    // Boxes are scripted before Show because the failure is reported while the dialog is being
    // shown.
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", CalcParamsCodeTextOf(1)->Message);
    Show({UserType("А", 9, 1)}, 0, true);
    EXPECT_EQ(form.Controls.Focused(), "edSimpleBrDiscPntsNum");
}

// With current -1 the pages are hidden. A save reports that no type is chosen, once for saving and
// once for reading back, and still returns true.
TEST_F(CalcParamsFormTest, WithoutACurrentTypeSaveClosesAfterTwoBoxes)
{
    Show({UserType("А", 9, 1)}, -1);
    EXPECT_FALSE(form.Controls.Visible("pcCalcParams"));
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Сохранить параметры расчета невозможно.\r\nНе выбран вид испытания.")
        .ExpectText("Ошибка", "Прочитать параметры расчета невозможно.\r\nНе выбран вид испытания.");
    EXPECT_TRUE(form.btSaveClick());
}

// Opened without a current type, a type chosen afterwards is saved and checked; the read-back of
// the missing shown type is reported once, not again when the shown block is restored.
TEST_F(CalcParamsFormTest, WithoutACurrentTypeAChosenTypeIsCheckedAndTheMissingOneReportedOnce)
{
    Show({UserType("А", 9, 1), UserType("Б", 9, 1)}, -1);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Сохранить параметры расчета невозможно.\r\nНе выбран вид испытания.");
        // Choosing a type from the no-type state first tries to save the shown one, which reports
        // the save box only.
        Choose(1);
    }
    form.Controls.SetTextFromView("edSimpleBrDiscPntsNum", "3");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Прочитать параметры расчета невозможно.\r\nНе выбран вид испытания.");
        EXPECT_TRUE(form.btSaveClick());
        EXPECT_EQ(boxes.Shown().size(), 1u);
    }
    // The save wrote the value typed for Б into Б's section and left Б current.
    EXPECT_EQ(ini.ReadString("CalcParamsCopy Б", "BrDiscPntsNum", ""), "3");
    EXPECT_EQ(list.CurrIndex, 1);
}

// Shows type 52 with model 27. LoadPages must empty the tension field and clear the
// plastic-bending box, keep the simple and Iso1924 fields, and make the elastic-region page
// active.
TEST_F(CalcParamsFormTest, AMissingBlockEmptiesOnlyThePagesWithFieldsOfTheirOwn)
{
    Show({UserType("А", 52, 27)});
    // Values are put into controls of several pages so that LoadPages' effect on each page can be
    // seen.
    form.Controls.SetText("edSimpleBrDiscPntsNum", "7");
    form.Controls.SetText("edTensionBrDiscPntsNum", "5");
    form.Controls.SetText("edIso1924BrDiscPntsNum", "6");
    form.Controls.SetChecked("cbPlasticBendingGost4648zdGost4648", true);
    form.LoadPages();
    EXPECT_EQ(form.Controls.Text("edSimpleBrDiscPntsNum"), "7");
    EXPECT_EQ(form.Controls.Text("edIso1924BrDiscPntsNum"), "6");
    EXPECT_EQ(form.Controls.Text("edTensionBrDiscPntsNum"), "");
    EXPECT_FALSE(form.Controls.Checked("cbPlasticBendingGost4648zdGost4648"));
    EXPECT_EQ(form.Controls.ActivePage("pcCalcParams"), "tsElasticRegion");
}

// Each row shows one type, presses a page's defaults button and checks one control. The same
// button gives different values for different types: the tension elongation method is index 2 for
// types 40, 38 and 94 but 0 for type 8, and peel points are 100 for type 107 but 10 for type 101.
TEST_F(CalcParamsFormTest, DefaultsFollowTheTestTypeOnDisplay)
{
    struct Case {
        int testTypeId, modelIndex;
        const char* button;
        const char* control;
        std::string text;  // for a combo box the item index
    };
    const Case cases[] = {
        {40, 13, "btTensionDefaultSettings", "cbTensionElongDet", "2"},
        {38, 0, "btTensionDefaultSettings", "cbTensionElongDet", "2"},
        {94, 0, "btTensionDefaultSettings", "cbTensionElongDet", "2"},
        {95, 84, "btMetalsComprGost25_503DefaultSettings", "cbMetalsComprGost25_503ElongDet", "0"},
        {43, 82, "btMetalsTensionGost11701DefaultSettings", "cbMetalsTensionGost11701ElongDet", "2"},
        {8, 0, "btTensionDefaultSettings", "cbTensionElongDet", "0"},
        {8, 0, "btTensionDefaultSettings", "edTensionYieldPlasticOffset", "0,2"},
        {45, 64, "btPlasticTensionGost11262DefaultSettings", "edPlasticTensionGost11262YieldPlasticOffset", "1"},
        {51, 26, "btPlasticBendingGost4648DefaultSettings", "edPlasticBendingGost4648zd", ""},
        {107, 96, "btPeelResistanceGost32315_1DefaultSettings", "edPeelResistanceGost32315_1Points", "100"},
        {101, 90, "btPeelResistanceGost32315_1DefaultSettings", "edPeelResistanceGost32315_1Points", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.testTypeId));
        list = UserTestTypeList();
        Show({UserType("Т", c.testTypeId, c.modelIndex)});
        form.DefaultSettingsClick(c.button);
        // Combo names in these rows start with 'c' and edits with 'e', so the first letter picks
        // whether the item index or the text is compared.
        if (c.control[0] == 'c')
            EXPECT_EQ(std::to_string(form.Controls.ItemIndex(c.control)), c.text);
        else
            EXPECT_EQ(form.Controls.Text(c.control), c.text);
    }
    // After the last row (type 101), the defaults are expected to leave the peel AllPoints box
    // cleared.
    EXPECT_FALSE(form.Controls.Checked("cbPeelResistanceGost32315_1AllPoints"));
    // Nothing reaches the copy before "Сохранить".
    EXPECT_FALSE(ini.SectionExists("CalcParamsCopy Т"));
}

// Both copy operations refuse and report their reason once each, for saving and for reading: first
// without an INI object, then with an empty type name.
TEST_F(CalcParamsFormTest, TheCopyOperationsRefuseWithoutTheirData)
{
    struct Case {
        bool ini;
        const char* name;
        const char* missing;
    };
    for (const Case& c : {Case{false, "А", "Не инициализированы необходимые данные."},
                          Case{true, "", "Имя вида испытания не задано."}}) {
        SCOPED_TRACE(c.missing);
        list = UserTestTypeList();
        Show({UserType(c.name, 9, 1)});
        // The INI pointer is changed only after Show, so the dialog is shown with the INI in place
        // and the later save and read meet the changed pointer.
        form.IniFile = c.ini ? &ini : nullptr;
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", std::string("Сохранить параметры расчета невозможно.\r\n") + c.missing)
            .ExpectText("Ошибка", std::string("Прочитать параметры расчета невозможно.\r\n") + c.missing);
        form.SaveToCopySection();
        form.LoadFromCopySection();
    }
}

// Typed texts are stored and loaded back: the tension SKO keeps its blanks, while the peel and
// particle-board point counts come back trimmed.
TEST_F(CalcParamsFormTest, OnlyThePeelAndParticleBoardPagesTrimTheirTexts)
{
    struct Case {
        KindCase kind;
        const char* control;
        std::string stored;
    };
    const Case cases[] = {
        {{11, 8, 0}, "edTensionSkoToMax", " 0,5 "},
        {{21, 101, 90}, "edPeelResistanceGost32315_1Points", "10"},
        {{22, 113, 102}, "edParticleBoardsBendingGost10635Points", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        list = UserTestTypeList();
        Show({UserType("Т", c.kind.testTypeId, c.kind.modelIndex)});
        // The tension row types its stored text as it is; the others get a blank on each side, for
        // example 10 is typed as " 10 ".
        const std::string typed = c.stored == " 0,5 " ? " 0,5 " : " " + c.stored + " ";
        form.Controls.SetTextFromView(c.control, typed);
        form.StorePages();
        form.LoadPages();
        EXPECT_EQ(form.Controls.Text(c.control), c.stored);
    }
}

// In memory mode, with no INI object and no type name, the dialog works on the list's block
// directly. Choosing the same type again keeps the typed text, an SKO of 11 is refused, and a good
// save leaves the interval count's text, Valid flag and value in the block.
TEST(CalcParamsFormInMemory, SaveChecksTheBlockInPlaceWithoutAnIniObject)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    UserTestType3 type;
    type.TestTypeId = 8;
    type.ModelIndex = 0;
    type.CalcParamsAction = 1;  // no name: there is no section to keep it in anyway
    list.Add(type);
    list.CurrIndex = 0;
    TCalcParamsForm form;
    form.InMemory = true;
    ShowOffering(form, list);
    form.DefaultSettingsClick("btTensionDefaultSettings");
    form.Controls.SetTextFromView("edTensionIntervalNum", "250");
    ScriptedMessageBoxes boxes;
    // Choosing the one type again keeps what was typed and asks nothing of an INI object.
    form.Controls.SetItemIndexFromView("cbUserTestType", 0, "");
    form.cbUserTestTypeChange();
    EXPECT_EQ(form.Controls.Text("edTensionIntervalNum"), "250");
    form.Controls.SetTextFromView("edTensionSkoToMax", "11");
    // ExpectTextContaining matches only part of the box text.
    boxes.ExpectTextContaining("Ошибка", "Допустимое СКО задано неверно.");
    EXPECT_FALSE(form.btSaveClick());
    form.Controls.SetTextFromView("edTensionSkoToMax", "1");
    EXPECT_TRUE(form.btSaveClick());
    // The block is read back through the list the form was shown over.
    const TensionCalcStrParams* block = form.Params.GetTensionCalcParams(&list);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->IntervalNum.Text, "250");
    EXPECT_TRUE(block->IntervalNum.Valid);
    EXPECT_EQ(block->IntervalNum.Value, 250);
}
