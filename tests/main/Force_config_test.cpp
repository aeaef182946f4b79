/*
 * Drives the force-sensor configuration page of the main form through its handlers and checks the
 * lists, grid and edits it fills, the sensor list it changes, and what it asks before leaving.
 * Each test starts from the fixture's two-sensor config: it is loaded, the link is brought up, and
 * the page is opened from tsProp with every change flag cleared. Edits are typed into the control
 * store the way the view would type them, and then the form's click handler is called.
 * ScriptedMessageBoxes expects each box by caption and text and returns the scripted answer. Tests
 * that loop restore the loaded copy and remove the added point before their next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"

namespace {

// The question the leaving tests expect once something on the page has changed.
const char* const ForceAskText = "Сохранить настройки датчиков силы?";

// Two force sensors, "F10" on ADC 0 (active, two points) and "F1" without points; a unit with
// three ADC channels that answers; the force page open.
class ForceConfigTest : public MainFormTest {
protected:
    // The order matters: the config is written and loaded before LinkUp, and the force range is
    // set before OpenForceConfig, so the grid opens with the decimals of a 10000 range.
    ForceConfigTest()
    {
        // Sensor 0 is F1 with no points, and sensor 1 is F10 with Count=2, whose C/V pairs give
        // the points 65536→0 and 115536→10000. Both sensors are on ADC 0.
        WriteConfig("[Options]\r\nForceSensor=1\r\nForceSensorCount=2\r\n"
                    "[ForceSensor0]\r\nName=F1\r\nNominalValue=1000\r\nAdcNum=0\r\nCount=0\r\n"
                    "[ForceSensor1]\r\nName=F10\r\nNominalValue=10000\r\nAdcNum=0\r\nCount=2\r\nC0=65536\r\nV0=0\r\n"
                    "C1=115536\r\nV1=10000\r\n");
        EXPECT_TRUE(Form().LoadConfig());
        LinkUp();
        Form().Rounding.SetForceRange(10000);
        view.Pages["pcMain"] = "tsProp";
        Form().OpenForceConfig();
        // Clearing every flag after opening lets a test check that only its own action set
        // ChangedForceSensor.
        for (bool& flag : Form().ChangedFlags)
            flag = false;
    }

    // The store stands in for the page's controls and holds their text, items, item index and
    // focus.
    ControlStateStore& Page() { return Form().ConfigControls; }
    // Goes through the view path, so the form's handlers read the text as if the user had typed
    // it.
    void Type(const std::string& control, const std::string& text) { Page().SetTextFromView(control, text); }
    // Gives the sensor names in the list's own order, which the sorting tests compare.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (unsigned i = 0; i < Form().ForceSensors.GetCount(); ++i)
            names.push_back(Form().ForceSensors.GetAt(static_cast<int>(i))->Name);
        return names;
    }
    std::string ActiveName() { return Form().GetActiveForceSensorName(); }
    // Sets the list index of the named item, then fires the click handler the way the list would.
    void SelectInList(const std::string& name)
    {
        const StringList& items = Page().Get("lbForceSensorList").Items;
        Page().SetItemIndexFromView("lbForceSensorList", items.IndexOf(name), name);
        Form().lbForceSensorListClick();
    }
    // Fills all five sensor edits. The ADC combo gets index adc and shows adc+1, so adc 0 reads
    // "1". The defaults make a valid sensor with a nominal force of 500 and zero overloads.
    void SensorEdits(const std::string& name, const std::string& nominal = "500", int adc = 0,
                     const std::string& plus = "0", const std::string& minus = "0")
    {
        Type("edForceSensorName", name);
        Type("edForceSensorNominalValue", nominal);
        Page().SetItemIndexFromView("cbForceSensorAdc", adc, std::to_string(adc + 1));
        Type("edForceSensorOverloadPlus", plus);
        Type("edForceSensorOverloadMinus", minus);
    }
    // The point goes to the active sensor, which is the one PointCount reads.
    void AddPoint(const std::string& code, const std::string& force)
    {
        Type("edPointForceAdcCode", code);
        Type("edPointForce", force);
        Form().btAddForcePointClick();
    }
    // Reads the active sensor, which is not always the one selected in the list.
    int PointCount() { return Form().ForceSensors.GetActiveSensor()->GetPointCount(); }
};

// Opening moves pcMain from tsProp to the force page. The combo index 1 is F10, the active sensor,
// and a unit with three channels offers ADC numbers 1 to 3. Grid rows are "code<tab>force" with a
// decimal comma, and the point edits show the first row.
TEST_F(ForceConfigTest, OpeningFillsTheListsTheGridAndTheEditsOfTheActiveSensor)
{
    EXPECT_EQ(view.Pages["pcMain"], "tsForceConfig");
    EXPECT_EQ(Page().Get("lbForceSensorList").Items, (StringList{"F1", "F10"}));
    EXPECT_EQ(Page().ItemIndex("cbConfigForceSensor"), 1);
    EXPECT_EQ(Page().Get("cbForceSensorAdc").Items, (StringList{"1", "2", "3"}));
    EXPECT_EQ(Page().Text("edForceSensorName"), "F10");
    EXPECT_EQ(Page().ItemIndex("cbForceSensorAdc"), 0);
    // Force decimals of a 10 kN range are 0: the grid shows 1.
    EXPECT_EQ(Page().Get("sgForcePoints").Caption, "Код АЦП\tСила, Н");
    EXPECT_EQ(Page().Get("sgForcePoints").Items, (StringList{"65536\t0,0", "115536\t10000,0"}));
    EXPECT_EQ(Page().Text("edPointForceAdcCode"), "65536");
    EXPECT_EQ(Page().Text("edPointForce"), "0,0");
}

// Each tenfold step of the range drops one decimal: 6 gives five decimals and 60000 gives one.
// Items[1] is the row of the second point, 115536 with a force of 10000.
TEST_F(ForceConfigTest, GridDecimalsAreOneMoreThanTheForceDecimalsOfTheRange)
{
    const struct {
        float Range;
        const char* Value;
    } cases[] = {{6, "10000,00000"}, {60, "10000,0000"}, {600, "10000,000"}, {6000, "10000,00"}, {60000, "10000,0"}};
    for (const auto& c : cases) {
        Form().Rounding.SetForceRange(c.Range);
        Form().ShowForcePointsGrid(Form().ForceSensors.GetActiveSensor());
        EXPECT_EQ(Page().Get("sgForcePoints").Items[1], std::string("115536\t") + c.Value) << c.Range;
    }
    // No sensor: the title row and one empty row.
    Form().ShowForcePointsGrid(nullptr);
    EXPECT_EQ(Page().Get("sgForcePoints").Items, (StringList{"\t"}));
}

// After the switch, the grid follows the new active sensor's nominal force rather than the 10000
// range set in the constructor. F1 at 1000 shows "5,00", and switching back to F10 redraws with
// one decimal without any further call.
TEST_F(ForceConfigTest, ANewActiveSensorShowsItsGridWithTheDecimalsOfItsOwnRange)
{
    // F1 (1 kN) made active: its point shows two decimals.
    Page().SetItemIndexFromView("cbConfigForceSensor", 0, "F1");
    Form().cbConfigForceSensorChange();
    AddPoint("1000", "5");
    EXPECT_EQ(Page().Get("sgForcePoints").Items, (StringList{"1000\t5,00"}));
    // Back to F10 (10 kN): one decimal again, at once.
    Page().SetItemIndexFromView("cbConfigForceSensor", 1, "F10");
    Form().cbConfigForceSensorChange();
    EXPECT_EQ(Page().Get("sgForcePoints").Items, (StringList{"65536\t0,0", "115536\t10000,0"}));
}

// Seventeen bits give 0 to 131071 (2^17-1). Values outside that range get the box with the bounds.
// "131 071" does not parse, so it gets the short box. Each accepted code adds exactly one point,
// and a refusal puts focus back on the code edit.
TEST_F(ForceConfigTest, PointCodesAreCheckedAgainstTheRangeOfSeventeenBits)
{
    const struct {
        const char* Code;
        const char* Box;  // nullptr: accepted
    } cases[] = {
        {"-1", "Значение кода АЦП задано неверно.\r\nКод АЦП должен быть от 0 до 131071."},
        {"131072", "Значение кода АЦП задано неверно.\r\nКод АЦП должен быть от 0 до 131071."},
        {"131 071", "Значение кода АЦП задано неверно"},
        {"0", nullptr},
        {"131071", nullptr},
    };
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        if (c.Box)
            boxes.ExpectText("Ошибка", c.Box);
        const int before = PointCount();
        AddPoint(c.Code, "5");
        EXPECT_EQ(PointCount(), before + (c.Box ? 0 : 1)) << c.Code;
        if (c.Box) {
            EXPECT_EQ(Page().Focused(), "edPointForceAdcCode");
        }
    }
}

// The force is accepted with either a dot or a comma. The rows sort by code (65536, 100000,
// 110000, 115536), so the new point 110000 is selected at grid index 2. Adding marks the page both
// changed and unsaved. A code that already exists is refused and focus goes to the code edit.
TEST_F(ForceConfigTest, AnAddedPointReachesTheWorkThreadAndIsSelectedInTheGrid)
{
    AddPoint("100000", "3000.5");
    AddPoint("110000", "3500,5");
    EXPECT_EQ(PointCount(), 4);
    EXPECT_TRUE(Form().ChangedFlags[ChangedForceSensor]);
    EXPECT_TRUE(Form().ForceSensorUnsaved);
    EXPECT_EQ(Page().ItemIndex("sgForcePoints"), 2);
    EXPECT_EQ(Page().Text("edPointForce"), "3500,5");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Точка с таким кодом АЦП уже существует");
    AddPoint("100000", "1");
    EXPECT_EQ(Page().Focused(), "edPointForceAdcCode");
}

// Row 0 (65536) is selected. Changing it to 115536 would duplicate the other point, so it is
// refused and the grid stays as it was. Keeping 65536 with a new force of 2,5 is accepted. With
// index -1, the title row is current, so no point can be changed.
TEST_F(ForceConfigTest, ChangingAPointToTheCodeOfAnotherIsRefusedAndAForceOnlyChangeKeepsTheCode)
{
    Page().SetItemIndexFromView("sgForcePoints", 0, "65536");
    Type("edPointForceAdcCode", "115536");
    Type("edPointForce", "1");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Точка с таким кодом АЦП уже существует");
        Form().btChangeForcePointClick();
    }
    EXPECT_EQ(Page().Get("sgForcePoints").Items, (StringList{"65536\t0,0", "115536\t10000,0"}));
    Type("edPointForceAdcCode", "65536");
    Type("edPointForce", "2,5");
    Form().btChangeForcePointClick();
    EXPECT_EQ(Page().Get("sgForcePoints").Items, (StringList{"65536\t2,5", "115536\t10000,0"}));
    // The title row current.
    Page().SetItemIndexFromView("sgForcePoints", -1, "");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось изменить точку в списке");
    Form().btChangeForcePointClick();
}

// The loop starts from F10's two points and adds codes 1, 2, … until the count is 100, so the
// 101st point (70000) is refused. Sensors are then added as S0, S1, … until there are 100, and
// "S-last" is refused.
TEST_F(ForceConfigTest, TheHundredAndFirstPointAndSensorAreRefused)
{
    for (int code = 1; PointCount() < 100; ++code)
        AddPoint(std::to_string(code), "1");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Количество точек не может превышать 100.");
        AddPoint("70000", "1");
    }
    EXPECT_EQ(PointCount(), 100);
    for (int i = 0; Form().ForceSensors.GetCount() < 100; ++i) {
        SensorEdits("S" + std::to_string(i));
        Form().btAddForceSensorClick();
    }
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Количество датчиков не может превышать 100.");
    SensorEdits("S-last");
    Form().btAddForceSensorClick();
    EXPECT_EQ(Form().ForceSensors.GetCount(), 100u);
}

// Each case spoils one field and leaves the earlier ones valid, so the box and focus reveal the
// order of the checks: name, nominal, ADC, plus overload, minus overload, then the duplicate name.
// ADC index 3 is past the three channels (0–2), and -1 means nothing is selected. A negative plus
// overload and a positive minus overload are both refused. The count stays at 2.
TEST_F(ForceConfigTest, SensorEditsAreCheckedInTheirOrder)
{
    const struct {
        const char* Name;
        const char* Nominal;
        int Adc;
        const char* Plus;
        const char* Minus;
        const char* Box;
        const char* Focus;
    } cases[] = {
        {"  ", "1", 0, "0", "0", "Имя датчика не задано", "edForceSensorName"},
        {"N", "x", 0, "0", "0", "Значение номинальной силы задано неверно", "edForceSensorNominalValue"},
        {"N", "1", 3, "0", "0", "Номер АЦП датчика задан неверно", "cbForceSensorAdc"},
        {"N", "1", -1, "0", "0", "Номер АЦП датчика задан неверно", "cbForceSensorAdc"},
        {"N", "1", 0, "-1", "0",
         "Значение перегрузки датчика силы для\r\nположительных значений силы задано неверно",
         "edForceSensorOverloadPlus"},
        {"N", "1", 0, "0", "5",
         "Значение перегрузки датчика силы для\r\nотрицательных значений силы задано неверно",
         "edForceSensorOverloadMinus"},
        {"F10", "1", 0, "0", "0", "Датчик с таким именем уже существует", "edForceSensorName"},
    };
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.Box);
        SensorEdits(c.Name, c.Nominal, c.Adc, c.Plus, c.Minus);
        Form().btAddForceSensorClick();
        EXPECT_EQ(Page().Focused(), c.Focus) << c.Box;
        EXPECT_EQ(Form().ForceSensors.GetCount(), 2u);
    }
    // Zero overloads and a negative nominal force are accepted.
    SensorEdits("N", "-5", 2, "0", "0");
    Form().btAddForceSensorClick();
    EXPECT_EQ(Form().ForceSensors.GetCount(), 3u);
}

// Each added sensor is sorted into the list while F10 stays active, and the combo index follows it
// to 1. Adding sets ForceSensorUnsaved but not ChangedForceSensor. "f10" differs from F10 only in
// case and is accepted as a new name.
TEST_F(ForceConfigTest, NamesAreOrderedByTheirWindows1251BytesAndCompareCaseSensitively)
{
    SensorEdits("Б");
    Form().btAddForceSensorClick();
    SensorEdits("ё");
    Form().btAddForceSensorClick();
    SensorEdits("f10");
    Form().btAddForceSensorClick();
    // In Windows-1251 "ё" (B8) comes before "Б" (C1); in UTF-8 it would come after.
    EXPECT_EQ(Names(), (std::vector<std::string>{"F1", "F10", "f10", "ё", "Б"}));
    EXPECT_EQ(Page().Get("lbForceSensorList").Items, (StringList{"F1", "F10", "f10", "ё", "Б"}));
    EXPECT_EQ(ActiveName(), "F10");
    EXPECT_EQ(Page().ItemIndex("cbConfigForceSensor"), 1);
    EXPECT_FALSE(Form().ChangedFlags[ChangedForceSensor]);
    EXPECT_TRUE(Form().ForceSensorUnsaved);
}

// Starting from an empty list, the first added sensor gets no active index. Because of that, a
// point has no sensor to go to and is refused.
TEST_F(ForceConfigTest, TheFirstSensorOfAnEmptyListIsNotMadeActive)
{
    Form().ForceSensors = ForceSensorList();
    Form().OpenForceConfig();
    SensorEdits("A");
    Form().btAddForceSensorClick();
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(Form().ForceSensors.GetActiveIndex(), -1);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось добавить новую точку в список");
    AddPoint("1", "1");
}

// Renaming F10 to A10 re-sorts the list so that A10 comes before F1. The active sensor follows to
// A10 and keeps its two points and the new ADC 1, and the combo index drops to 0. Renaming F1 to
// f1 differs only in case and is accepted.
TEST_F(ForceConfigTest, RenamingKeepsTheActiveSensorAndItsTable)
{
    SelectInList("F10");
    SensorEdits("A10", "10000", 1);
    Form().btChangeForceSensorClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A10", "F1"}));
    EXPECT_EQ(ActiveName(), "A10");
    EXPECT_EQ(Form().ForceSensors.GetActiveSensor()->GetPointCount(), 2);
    EXPECT_EQ(Form().ForceSensors.GetActiveSensor()->AdcNum, 1);
    EXPECT_EQ(Page().ItemIndex("cbConfigForceSensor"), 0);
    EXPECT_TRUE(Form().ChangedFlags[ChangedForceSensor]);
    // Renaming another sensor, only in letter case, keeps the active one.
    SelectInList("F1");
    SensorEdits("f1");
    Form().btChangeForceSensorClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A10", "f1"}));
    EXPECT_EQ(ActiveName(), "A10");
}

// The active F10 is refused outright. F1 asks first: IDNO keeps both sensors, and IDYES removes
// F1, leaving F10 active at list index 0.
TEST_F(ForceConfigTest, TheActiveSensorCannotBeDeletedAndDeletingAnotherKeepsIt)
{
    SelectInList("F10");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Нельзя удалить активный датчик.");
        Form().btDeleteForceSensorClick();
    }
    SelectInList("F1");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Вы действительно хотите удалить выбранный датчик?", IDNO);
        Form().btDeleteForceSensorClick();
    }
    EXPECT_EQ(Form().ForceSensors.GetCount(), 2u);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить выбранный датчик?", IDYES);
    Form().btDeleteForceSensorClick();
    EXPECT_EQ(Names(), std::vector<std::string>{"F10"});
    EXPECT_EQ(ActiveName(), "F10");
    EXPECT_EQ(Page().ItemIndex("lbForceSensorList"), 0);
}

// 12345.678 shows as "12345,7", six significant digits with a decimal comma, and -0.5 shows as
// "-0,5".
TEST_F(ForceConfigTest, OverloadsShowInGeneralFormat)
{
    Form().ForceSensors.GetActiveSensor()->OverloadPlus = 12345.678L;
    Form().ForceSensors.GetActiveSensor()->OverloadMinus = -0.5L;
    Form().ForceSensorToEdits(Form().ForceSensors.GetActiveSensor());
    EXPECT_EQ(Page().Text("edForceSensorOverloadPlus"), "12345,7");
    EXPECT_EQ(Page().Text("edForceSensorOverloadMinus"), "-0,5");
}

// Both views are checked against the helpers for a cleared sample. Decimal is grouped by three
// digits, and hex is padded to six digits and grouped by four, so 131071 (0x1FFFF) gives "01
// FFFF".
TEST_F(ForceConfigTest, LiveCodesShowGroupedInDecimalOrInHex)
{
    TestPoint sample;
    sample.Clear();
    Form().ShowForceAdcCodes(sample);
    const std::string decimal = Page().Text("edForceAdcCode1");
    Page().SetCheckedFromView("cbHexForceAdcCode", true);
    Form().ShowForceAdcCodes(sample);
    const std::string hex = Page().Text("edForceAdcCode1");
    const int code = static_cast<int>(sample.GetAdcCode17(0));
    EXPECT_EQ(decimal, IntToGroupedText(code, 3));
    EXPECT_EQ(hex, IntToHexGrouped(code, 4, 6));
    EXPECT_EQ(IntToGroupedText(131071, 3), "131 071");
    EXPECT_EQ(IntToHexGrouped(131071, 4, 6), "01 FFFF");
}

// The question before leaving: by what changed and the answer, for the position page and closing.
TEST_F(ForceConfigTest, LeavingAsksOnlyAfterAChangeAndTheAnswerDecides)
{
    // None changes nothing, Point adds a point to F10, and Active switches the active sensor to
    // F1. With a change, Yes and No both leave: Yes keeps the edit and No drops it. Cancel stays
    // and keeps the edit.
    enum Change { None, Point, Active };
    const struct {
        Change What;
        int Answer;
        bool Leaves;
        bool EditKept;
    } cases[] = {
        {None, 0, true, true},      {Point, IDYES, true, true},    {Point, IDNO, true, false},
        {Point, IDCANCEL, false, true}, {Active, IDYES, true, true}, {Active, IDNO, true, false},
        {Active, IDCANCEL, false, true},
    };
    // Caller 0 leaves through the position button and caller 1 through the close query, whose
    // output flag is the answer.
    for (int caller = 0; caller < 2; ++caller) {
        for (const auto& c : cases) {
            view.Pages["pcMain"] = "tsProp";
            // F10 is reselected because an earlier Active case may have left F1 active.
            Form().ForceSensors.SelectByName("F10");
            Form().OpenForceConfig();
            if (c.What == Point)
                AddPoint("100000", "3000");
            if (c.What == Active) {
                Page().SetItemIndexFromView("cbConfigForceSensor", 0, "F1");
                Form().cbConfigForceSensorChange();
            }
            const std::string trace = std::to_string(caller) + "/" + std::to_string(c.What) + "/" +
                                      std::to_string(c.Answer);
            ScriptedMessageBoxes boxes;
            if (c.What != None)
                boxes.ExpectText("Внимание", ForceAskText, c.Answer);
            bool left = false;
            if (caller == 0) {
                Form().bbPositionClick();
                left = view.Pages["pcMain"] == "tsPosition";
            } else {
                Form().FormCloseQuery(left);
            }
            EXPECT_EQ(left, c.Leaves) << trace;
            // For Point, the edit counts as kept only when F10 is still active with three points.
            // For Active, it counts as kept when F1 is active. None always counts as kept.
            const bool kept = c.What == Point ? PointCount() == (ActiveName() == "F10" ? 3 : 0) && ActiveName() == "F10"
                                              : c.What == Active ? ActiveName() == "F1" : true;
            EXPECT_EQ(kept, c.EditKept) << trace;
            if (!c.Leaves) {
                EXPECT_EQ(view.Pages["pcMain"], "tsForceConfig") << trace;
            }
            // Back to the loaded sensors for the next case.
            Form().RestoreForceConfig();
            Form().ForceSensors.GetActiveSensor()->RemovePoint(100000);
        }
    }
}

// The menu items ask the same question; Cancel keeps the page and abandons the item, the item of
// the page itself asks nothing.
TEST_F(ForceConfigTest, MenuItemsAskBeforeLeavingAndCancelAbandonsThem)
{
    using Handler = void (TFMainKestrovaleMorvane::*)();
    // The elongation and strain items lead to the same page.
    const struct {
        Handler Item;
        const char* Target;
    } items[] = {
        {&TFMainKestrovaleMorvane::miDriveClick, "tsDrive"},
        {&TFMainKestrovaleMorvane::miElongClick, "tsElongAndStrainConfig"},
        {&TFMainKestrovaleMorvane::miStrainClick, "tsElongAndStrainConfig"},
    };
    // Yes leaves with the point kept (3), No leaves with it dropped (2), and Cancel stays with 3
    // points and the page still unsaved.
    const struct {
        int Answer;
        bool Leaves;
        int Points;
    } answers[] = {{IDYES, true, 3}, {IDNO, true, 2}, {IDCANCEL, false, 3}};
    for (const auto& item : items) {
        for (const auto& a : answers) {
            const std::string trace = std::string(item.Target) + "/" + std::to_string(a.Answer);
            view.Pages["pcMain"] = "tsProp";
            Form().OpenForceConfig();
            AddPoint("100000", "3000");
            {
                ScriptedMessageBoxes boxes;
                boxes.ExpectText("Внимание", ForceAskText, a.Answer);
                (Form().*item.Item)();
                // A pending count of zero shows that the item asked the scripted question.
                EXPECT_EQ(boxes.Pending(), 0) << trace;
            }
            EXPECT_EQ(view.Pages["pcMain"], a.Leaves ? item.Target : "tsForceConfig") << trace;
            EXPECT_EQ(PointCount(), a.Points) << trace;
            EXPECT_EQ(Form().ForceSensorUnsaved, !a.Leaves) << trace;
            // Back to the loaded sensors for the next case.
            Form().RestoreForceConfig();
            Form().ForceSensors.GetActiveSensor()->RemovePoint(100000);
        }
    }
    // The force item from the force page itself shows no box and keeps the point.
    view.Pages["pcMain"] = "tsProp";
    Form().OpenForceConfig();
    AddPoint("100000", "3000");
    ScriptedMessageBoxes none;
    Form().miForceClick();
    EXPECT_EQ(view.Pages["pcMain"], "tsForceConfig");
    EXPECT_EQ(PointCount(), 3);
    EXPECT_TRUE(none.Shown().empty());
}

// Saving returns to tsProp and writes Count=3 for ForceSensor1 (F10). After reopening, the flag is
// cleared by hand so the test can see Cancel set it again. Cancel puts back the copy taken at
// opening, with three points.
TEST_F(ForceConfigTest, SaveWritesTheFileAndCancelRestoresTheOpeningCopy)
{
    AddPoint("100000", "3000");
    Form().btSaveForceConfigClick();
    EXPECT_EQ(view.Pages["pcMain"], "tsProp");
    EXPECT_EQ(IniFile(ConfigPath()).ReadInteger("ForceSensor1", "Count", 0), 3);
    Form().OpenForceConfig();
    AddPoint("110000", "3500");
    Form().ChangedFlags[ChangedForceSensor] = false;
    Form().btCancelForceConfigClick();
    EXPECT_EQ(view.Pages["pcMain"], "tsProp");
    EXPECT_EQ(PointCount(), 3);
    EXPECT_TRUE(Form().ChangedFlags[ChangedForceSensor]);
    // Nothing changed since opening: no question.
    Form().OpenForceConfig();
    ScriptedMessageBoxes none;
    // The page is freshly opened with nothing changed, so the call agrees to leave without any
    // box.
    EXPECT_TRUE(Form().AskSaveConfigPages());
}

// The added point is lost on Cancel, which brings the count back to 2, but the tension polynomial
// set by the dialog keeps b=5000. A dialog that returns false leaves the flag clear. Dialogs is
// reset at the end because the scripted dialogs object is local.
TEST_F(ForceConfigTest, TheStiffnessCurveReachesTheWorkThreadAndSurvivesCancelWhileEarlierEditsDoNot)
{
    ScriptedParamPageDialogs dialogs;
    Form().Dialogs = &dialogs;
    AddPoint("100000", "3000");
    Form().ChangedFlags[ChangedForceSensor] = false;
    dialogs.editStiffness = [](ForceSensor& sensor) {
        sensor.TensionPolynom.a = 0;
        sensor.TensionPolynom.b = 5000;
        return true;
    };
    Form().btForceSensorStiffnessClick();
    EXPECT_TRUE(Form().ChangedFlags[ChangedForceSensor]);
    Form().btCancelForceConfigClick();
    const ForceSensor& active = *Form().ForceSensors.GetActiveSensor();
    EXPECT_EQ(active.GetPointCount(), 2);
    EXPECT_EQ(active.TensionPolynom.b, 5000);
    // A cancelled dialog changes nothing.
    Form().OpenForceConfig();
    dialogs.editStiffness = [](ForceSensor&) { return false; };
    Form().ChangedFlags[ChangedForceSensor] = false;
    Form().btForceSensorStiffnessClick();
    EXPECT_FALSE(Form().ChangedFlags[ChangedForceSensor]);
    Form().Dialogs = nullptr;
}

// The list selects F1 while F10 stays active. The dialog is shown "name nominal unit" for F1, and
// only F1 gets averaging enabled.
TEST_F(ForceConfigTest, AveragingActsOnTheSensorSelectedInTheList)
{
    ScriptedParamPageDialogs dialogs;
    Form().Dialogs = &dialogs;
    SelectInList("F1");
    dialogs.editAveraging = [](SensorPointAvgParams& params) {
        params.Set(0, 3, 0, true);
        return true;
    };
    Form().btForceSensorAvgClick();
    EXPECT_EQ(dialogs.averagingShown, "F1 1000 Н");
    EXPECT_TRUE(Form().ForceSensors.FindByName("F1")->AvgParams.IsAvgEnabled());
    EXPECT_FALSE(Form().ForceSensors.FindByName("F10")->AvgParams.IsAvgEnabled());
    EXPECT_TRUE(Form().ForceSensorUnsaved);
    Form().Dialogs = nullptr;
}

// F1 is selected in the list, yet the single recorded chart entry is for the active F10.
TEST_F(ForceConfigTest, TheChartShowsTheActiveSensorAsAForceSensorWhateverTheListSelects)
{
    ScriptedParamPageDialogs dialogs;
    Form().Dialogs = &dialogs;
    SelectInList("F1");
    Form().btShowForceCharClick();
    const std::vector<std::pair<std::string, int>> expected = {{"F10", 1}};
    EXPECT_EQ(dialogs.charts, expected);
    Form().Dialogs = nullptr;
}

}  // namespace
