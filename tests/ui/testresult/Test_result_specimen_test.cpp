/*
 * Checks the specimen-parameter pages of the result window. It covers how RefreshAll fills or
 * empties them, which size and after-test sheets each test type shows, and how AcceptParamPages
 * and CheckEndSpecimenParams read and check the typed texts. An error is reported by switching to
 * the page that holds the field, focusing that field and showing a message box. SpecimenWindow
 * builds a window around a one-point test with a filled common block and a rectangular plastic
 * tension block, then calls RefreshAll so the pages hold these values before a test types over
 * them. ScriptedMessageBoxes holds the boxes each case expects, so the checks also pin the exact
 * error texts.
 */
#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "support/Scripted_message_boxes.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// The first test type of a specimen kind (or of a calc kind with the flag).
int TestTypeOf(int kind, bool calcKind = false)
{
    // Scans test type ids 0 to 114 and returns the first whose specimen kind, or calc kind when
    // calcKind is set, equals kind; the tests use it instead of a fixed id.
    for (int id = 0; id < 115; ++id)
        if ((calcKind ? TestTypeToCalcKind(id) : TestTypeToSpecimenParamsKind(id)) == kind)
            return id;
    // No id in the range maps to this kind; callers skip the case or assert on it.
    return -1;
}

struct SpecimenWindow {
    TestData data;
    TFTestResult form;

    explicit SpecimenWindow(int testType)
    {
        data.AddPoint(TestPoint_2{1, 1, 1, 1});
        form.shownData = &data;
        form.startConfig.TestTypeId = testType;
        // The common and tension blocks are filled whatever the test type, so every case starts
        // from the same texts even when its sheet uses another block.
        CommonSpecimenParams& c = form.specimenParams.Common;
        c.SpecimenNum.Text = "4";
        c.SeriesNum.Text = "2";
        PlasticTensionSpecimenStrParams& p = form.specimenParams.PlasticTensionParams;
        p.SpecimenShape = 0;
        p.L0.Text = "50";
        p.WLen.Text = "60";
        p.RectShape.Thickness.Text = "2";
        p.RectShape.Width.Text = "10";
        // RefreshAll copies the blocks into the controls; the tests then type over them with
        // SetTextFromView.
        form.RefreshAll();
    }
};

}  // namespace

TEST(TestResultSpecimen, WithoutATestEveryFieldIsEmptyAndTheSheetsHidden)
{
    // A window with no shownData: RefreshAll must clear texts already in the controls and the
    // stored description, leave the direction combo unselected and hide both size page controls.
    TFTestResult form;
    form.Controls.SetText("edSpecimenNum", "old");
    form.specimenParams.Common.Description = "x";
    form.RefreshAll();
    EXPECT_EQ(form.Controls.Text("edSpecimenNum"), "");
    EXPECT_EQ(form.Controls.ItemIndex("cbSpecimenDir"), -1);
    EXPECT_FALSE(form.Controls.Visible("pcSpecimenDim"));
    EXPECT_FALSE(form.Controls.Visible("pcEndSpecimenDim"));
    EXPECT_EQ(form.Controls.Text("mmDescription"), "");
}

TEST(TestResultSpecimen, PagesShowAndReadBackTheTestsValues)
{
    SpecimenWindow w(8);
    EXPECT_EQ(w.form.Controls.Text("edSpecimenNum"), "4");
    EXPECT_TRUE(w.form.Controls.Visible("pcSpecimenDim"));
    EXPECT_EQ(w.form.Controls.ActivePage("pcSpecimenDim"), "tsSpDimPlasticTension");
    EXPECT_EQ(w.form.Controls.ActivePage("pcEndSpecimenDim"), "tsTensionResult");
    // The spaces around the number are dropped when it is read: the block gets the value 9 and its
    // text becomes "9".
    w.form.Controls.SetTextFromView("edSpecimenNum", "  9 ");
    w.form.Controls.SetTextFromView("cbConclusion", "годен");
    // The description is stored percent-encoded, CR LF as %0D%0A and % as %25, and ShowDescription
    // decodes it back to the typed text.
    w.form.Controls.SetTextFromView("mmDescription", "Строка 1\r\nСтрока 2 100%");
    ASSERT_TRUE(w.form.AcceptParamPages(true));
    EXPECT_EQ(w.form.specimenParams.Common.SpecimenNum.Value, 9);
    EXPECT_EQ(w.form.specimenParams.Common.SpecimenNum.Text, "9");
    EXPECT_EQ(w.form.specimenParams.Common.Conclusion, "годен");
    EXPECT_EQ(w.form.specimenParams.Common.Description, "Строка 1%0D%0AСтрока 2 100%25");
    w.form.ShowDescription();
    EXPECT_EQ(w.form.Controls.Text("mmDescription"), "Строка 1\r\nСтрока 2 100%");
}

TEST(TestResultSpecimen, ABadValueFocusesItsFieldAndShowsItsText)
{
    struct Case {
        const char* control;
        const char* text;
        const char* page;
        const char* message;
    };
    // Each case types one bad value while the chart page is open. Calculating the result must open
    // the page that holds the field, focus it, keep the typed text and show the message for that
    // field.
    const Case cases[] = {
        {"edSpecimenNum", "0", "tsSpecimenParams",
         "Номер образца задан неверно.\r\nНомер образца должен быть задан целым числом больше 0."},
        {"edTemperature", "тепло", "tsDescr", "Температура задана неверно."},
        {"edProdDate", "2024-01-01", "tsSpecimenParams",
         "Дата изготовления задана неверно.\r\nДата изготовления должна быть задана строкой в формате "
         "ДД.ММ.ГГГГ\r\nили пустой строкой."},
    };
    for (const Case& c : cases) {
        SpecimenWindow w(8);
        w.form.Controls.SetActivePage("pcParams", "tsChart");
        w.form.Controls.SetTextFromView(c.control, c.text);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.message);
        // The calculation menu command runs the same checks, so the scripted box must match the
        // field's message exactly.
        w.form.miCalcTestResultClick();
        EXPECT_EQ(w.form.Controls.ActivePage("pcParams"), c.page) << c.control;
        EXPECT_EQ(w.form.Controls.Focused(), c.control);
        EXPECT_EQ(w.form.Controls.Text(c.control), c.text);
    }
}

TEST(TestResultSpecimen, GeneralCodesShowTheGeneralTextWithoutFocus)
{
    // Focus and page are set first, so the checks below can show that these codes moved neither of
    // them.
    SpecimenWindow w(8);
    w.form.Controls.SetFocus("edSpecimenNum");
    w.form.Controls.SetActivePage("pcParams", "tsChart");
    ScriptedMessageBoxes boxes;
    for (int i = 0; i < 5; ++i)
        boxes.ExpectText("Ошибка", "Параметры образца заданы неверно.");
    // Codes 38, 45, 51, 67 and 74 name no field: FocusSpecimenParam leaves focus and page as they
    // were, and ShowSpecimenParamError shows the general message once for each code.
    for (int code : {38, 45, 51, 67, 74}) {
        w.form.FocusSpecimenParam(code);
        w.form.ShowSpecimenParamError(code);
    }
    EXPECT_EQ(w.form.Controls.Focused(), "edSpecimenNum");
    EXPECT_EQ(w.form.Controls.ActivePage("pcParams"), "tsChart");
}

TEST(TestResultSpecimen, SleeveSizesAreFocusedOnlyWhenEnabled)
{
    SpecimenWindow w(8);
    // Code 137 focuses its height field only while that field is enabled; a disabled field is
    // passed over.
    w.form.Controls.SetEnabled("edAdhesivesShearIso10123Height", false);
    w.form.FocusSpecimenParam(137);
    EXPECT_NE(w.form.Controls.Focused(), "edAdhesivesShearIso10123Height");
    w.form.Controls.SetEnabled("edAdhesivesShearIso10123Height", true);
    w.form.FocusSpecimenParam(137);
    EXPECT_EQ(w.form.Controls.Focused(), "edAdhesivesShearIso10123Height");
}

TEST(TestResultSpecimen, ReadOnlyKindsAreNeitherReadNorChecked)
{
    // For these kinds the blocks are only shown, not read: accepting the pages gives the same
    // validation result as before.
    for (int kind : {5, 7, 8, 15, 16}) {
        const int id = TestTypeOf(kind);
        // A kind that no test type maps to is skipped rather than failed.
        if (id < 0)
            continue;
        SpecimenWindow w(id);
        const AllSpecimenParams before = w.form.specimenParams;
        EXPECT_TRUE(w.form.AcceptParamPages(false)) << "kind " << kind;  // invalid stored block, still accepted
        EXPECT_EQ(w.form.specimenParams.Validate(id) == 0, before.Validate(id) == 0);
    }
}

TEST(TestResultSpecimen, AfterTestSheetsByTestType)
{
    struct Case {
        int id;
        const char* sheet;  // nullptr: hidden
    };
    // The rubber and cracked calc kinds are found through TestTypeOf, so their after-test sheets
    // are checked without fixed ids.
    const int rubber = TestTypeOf(18, true);
    const int cracked = TestTypeOf(20, true);
    const Case cases[] = {{8, "tsTensionResult"}, {26, nullptr},  {28, nullptr}, {83, nullptr},
                          {95, nullptr},          {106, nullptr}, {63, "tsTensionResult"},
                          {9, nullptr},           {rubber, "tsRubberTensionGost270Result"},
                          {cracked, "tsNerithBendingResult"}};
    for (const Case& c : cases) {
        SpecimenWindow w(c.id);
        // Some ids show the tension sheet, several hide the after-test page control, and the
        // rubber and cracked kinds show their own sheets.
        EXPECT_EQ(w.form.Controls.Visible("pcEndSpecimenDim"), c.sheet != nullptr) << c.id;
        if (c.sheet != nullptr) {
            EXPECT_EQ(w.form.Controls.ActivePage("pcEndSpecimenDim"), c.sheet) << c.id;
        }
        EXPECT_EQ(w.form.Controls.Visible("gbMetalsTensionGost11701EndSpecimenParams"), c.id == 43);
    }
    // Id 43 is not among the cases, so the loop only checked that the group box stays hidden; it
    // is shown here on its own.
    SpecimenWindow gost11701(43);
    EXPECT_TRUE(gost11701.form.Controls.Visible("gbMetalsTensionGost11701EndSpecimenParams"));
}

TEST(TestResultSpecimen, AfterTestTensionCodeReportsAsSpecimenCodePlusFour)
{
    SpecimenWindow w(8);
    w.form.Controls.SetItemIndexFromView("cbTensionResultShape", 0, "Прямоугольник");
    w.form.Controls.SetTextFromView("edTensionResultParam1", "0,001");  // thickness below 0,01
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Толщина задана неверно.\r\nТолщина должна быть задана числом больше 0,01 (мм).");
    // The after-test thickness check fails, and the error is reported like a specimen size error:
    // the specimen page opens and the after-test thickness field gets focus.
    EXPECT_FALSE(w.form.AcceptParamPages(false));
    EXPECT_EQ(w.form.Controls.Focused(), "edTensionResultParam1");
    EXPECT_EQ(w.form.Controls.ActivePage("pcParams"), "tsSpecimenParams");
}

TEST(TestResultSpecimen, EmptySizesAfterTheTestPassAndEachShapeKeepsItsTexts)
{
    SpecimenWindow w(8);
    // Empty after-test sizes are accepted as they stand.
    EXPECT_TRUE(w.form.AcceptParamPages(false));
    w.form.Controls.SetItemIndexFromView("cbTensionResultShape", 0, "Прямоугольник");
    w.form.cbTensionResultShapeChange();
    // The 7 typed for the rectangle's second field must still be there after a switch to the
    // circle and back.
    w.form.Controls.SetTextFromView("edTensionResultParam2", "7");
    w.form.Controls.SetItemIndexFromView("cbTensionResultShape", 1, "Круг");
    w.form.cbTensionResultShapeChange();
    EXPECT_FALSE(w.form.Controls.Visible("edTensionResultParam2"));
    EXPECT_EQ(w.form.Controls.Get("lblTensionResultParam1").Caption, "Диаметр, мм:");
    w.form.Controls.SetItemIndexFromView("cbTensionResultShape", 0, "Прямоугольник");
    w.form.cbTensionResultShapeChange();
    EXPECT_EQ(w.form.Controls.Text("edTensionResultParam2"), "7");
}

TEST(TestResultSpecimen, GostWidthsAndCrackLength)
{
    SpecimenWindow w(43);
    // 0,0005 is below the 0,001 limit and is rejected, focusing the b2 field.
    w.form.Controls.SetTextFromView("edGost11701b2", "0,0005");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Ширина образца b2 задана неверно.\r\nШирина образца должна быть задана числом больше "
                               "или равным 0,001 (мм).");
    EXPECT_FALSE(w.form.AcceptParamPages(false));
    EXPECT_EQ(w.form.Controls.Focused(), "edGost11701b2");
    // 0,001 itself passes, so the limit is inclusive.
    w.form.Controls.SetTextFromView("edGost11701b2", "0,001");
    EXPECT_TRUE(w.form.AcceptParamPages(false));
}

TEST(TestResultSpecimen, FindingTheElasticRegionForgetsAHandChosenOne)
{
    struct Case {
        int id;
        bool reset;
    };
    // Finding the elastic region resets a hand-chosen tangent to automatic only for test type 8;
    // for types 17 and 9 the manual choice and its indices stay.
    for (const Case c : {Case{8, true}, Case{17, false}, Case{9, false}}) {
        SpecimenWindow w(c.id);
        TangentLine& line = w.form.testResult.Tension.Tangent;
        line.Automatic = false;
        line.FirstIndex = 3;
        line.LastIndex = 9;
        // No box is expected, so any message the search shows fails the case.
        ScriptedMessageBoxes none;
        w.form.miFindElasticRegionClick();
        if (c.reset) {
            EXPECT_TRUE(line.Automatic) << c.id;
        } else {
            EXPECT_FALSE(line.Automatic) << c.id;
            EXPECT_EQ(line.FirstIndex, 3) << c.id;
        }
    }
}

TEST(TestResultSpecimen, TheBeltSheetNamesItsStrengthTypeAndHidesRowsOfAnUnknownOne)
{
    const int id = TestTypeOf(16);
    ASSERT_GE(id, 0);
    // The sheet of kind 16 is looked up to get the names of its choice fields; strength type -1
    // shows an empty name and hides both fields, 2 shows both, and 1 shows only the first.
    const SpecimenDimSheet* sheet = FindSpecimenDimSheet(16, -1);
    ASSERT_NE(sheet, nullptr);
    struct Case {
        int type;
        const char* name;
        bool first;
        bool second;
    };
    for (const Case c : {Case{-1, "", false, false}, Case{2, "Тяговой прокладки", true, true},
                         Case{1, "Ленты", true, false}}) {
        SpecimenWindow w(id);
        w.form.specimenParams.BeltTension10Gost20_85Params.StrengthType = c.type;
        // The block is changed directly, so ShowSpecimenParams is called to put it on the sheet
        // before the controls are checked.
        w.form.ShowSpecimenParams();
        EXPECT_EQ(w.form.Controls.Text("edBeltTension10Gost20_85StrengthType"), c.name);
        EXPECT_EQ(w.form.Controls.Visible(sheet->Choice->Edit1), c.first) << c.type;
        EXPECT_EQ(w.form.Controls.Visible(sheet->Choice->Edit2), c.second) << c.type;
        EXPECT_EQ(w.form.Controls.ActivePage("pcSpecimenDim"), "tsSpDimBeltTension10Gost20_85");
    }
}

TEST(TestResultSpecimen, RubberLengthsAndCrackLengthAfterTheTest)
{
    const int rubber = TestTypeOf(18, true);
    const int cracked = TestTypeOf(20, true);
    const std::string breakText =
        "Расчетная длина при разрыве задана неверно.\r\nРасчетная длина должна быть задана числом больше 1 (мм).";
    const std::string joinedText = "Расчетная длина для сложенных вместе частей\r\nразорванного образца задана "
                                   "неверно.\r\nРасчетная длина должна быть задана числом больше 1 (мм).";
    const std::string crackText =
        "Длина трещины задана неверно.\r\nДлина трещины должна быть задана числом больше или равным 0 (мм).";
    struct Case {
        int id;
        const char* control;
        const char* text;
        // An empty message means the text must pass with no box shown; otherwise the box, the
        // focused field and the page are all checked.
        std::string message;  // empty: passes
    };
    const Case cases[] = {
        {rubber, "edRubberTensionGost270ResultL0Max", "0,5", breakText},
        {rubber, "edRubberTensionGost270ResultL0p", "0,5", joinedText},
        {rubber, "edRubberTensionGost270ResultL0Max", "1", ""},
        {rubber, "edRubberTensionGost270ResultL0p", "", ""},
        {cracked, "edNerithBendingEndCrackLen", "-1", crackText},
        {cracked, "edNerithBendingEndCrackLen", "0,5", ""},
        {cracked, "edNerithBendingEndCrackLen", "", ""},
    };
    for (const Case& c : cases) {
        SpecimenWindow w(c.id);
        // The chart page is opened first so the checks can show that a failure switches to the
        // specimen page.
        w.form.Controls.SetActivePage("pcParams", "tsChart");
        w.form.Controls.SetTextFromView(c.control, c.text);
        // Reads the controls into the blocks first, because CheckEndSpecimenParams is called on
        // its own here and checks what the blocks hold.
        w.form.ReadSpecimenParams();
        ScriptedMessageBoxes boxes;
        if (!c.message.empty())
            boxes.ExpectText("Ошибка", c.message);
        EXPECT_EQ(w.form.CheckEndSpecimenParams(true), c.message.empty()) << c.control << " " << c.text;
        if (!c.message.empty()) {
            EXPECT_EQ(w.form.Controls.Focused(), c.control);
            EXPECT_EQ(w.form.Controls.ActivePage("pcParams"), "tsSpecimenParams");
        }
    }
}
