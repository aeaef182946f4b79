/*
 * Drives the main form's displacement-and-strain page and its two sub-pages, the strain-gauge list
 * and the strain tables, through the shared form fixture. The page is opened from a config written
 * as INI text with comma decimals. Each tests presses the form's handlers directly with scripted
 * message boxes and dialogs. The measurement page keeps an opening copy for Cancel and for the
 * leave question. Its combo boxes change the form's live settings at once. The sub-pages edit
 * working copies of the sensor lists and, on Save, hand them to the measurement page. Leaving a
 * sub-page by a menu item can ask the sub-page's question and then the measurement page's, in that
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"

namespace {

// Question asked when the measurement page is left while it differs from its opening copy.
const char* const AskText = "Сохранить параметры измерения перемещения и деформации?";

// Encoder 0 with K = 10, strain by a raster sensor on encoder 1, two strain gauges ("T1" active)
// and a table; a unit with three encoders; the page open.
class ElongConfigTest : public MainFormTest {
protected:
    ElongConfigTest()
    {
        // INI values use a comma as the decimal separator, as the page's edits do, so StrainK
        // reads back as "0,5".
        WriteConfig("[Options]\r\nTensoStrainSensor=0\r\nTensoStrainSensorCount=2\r\n"
                    "TableStrainSensor=0\r\nTableStrainSensorCount=1\r\n"
                    "[TensoStrainSensor0]\r\nName=T1\r\nNominalValue=10\r\nAdcNum=1\r\nCount=0\r\n"
                    "[TensoStrainSensor1]\r\nName=T2\r\nNominalValue=5\r\nAdcNum=2\r\nCount=0\r\n"
                    "[TableStrainSensor0]\r\nName=Tab\r\nL0=50\r\nWLen=100\r\n"
                    "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n"
                    "[StrainParams]\r\nStrainMeasMode=2\r\nStrainSensorType=0\r\nEncoderNum=1\r\nStrainK=0,5\r\n");
        // The config must load and the link be up before the page opens, because opening copies
        // these settings into the page and its opening copy.
        EXPECT_TRUE(Form().LoadConfig());
        LinkUp();
        view.Pages["pcMain"] = "tsProp";
        Form().OpenElongAndStrainConfig();
        // Opening may raise change flags; they are cleared so each test sees only those its own
        // steps raise.
        for (bool& flag : Form().ChangedFlags)
            flag = false;
    }

    ControlStateStore& Page() { return Form().ConfigControls; }
    void Type(const std::string& control, const std::string& text) { Page().SetTextFromView(control, text); }
    // Passes the item's text for an index inside the list and an empty string for -1 or out of
    // range, as a view would for no selection.
    void Choose(const std::string& combo, int index)
    {
        const StringList& items = Page().Get(combo).Items;
        Page().SetItemIndexFromView(combo, index, index >= 0 && index < items.Count() ? items[index] : "");
    }
};

TEST_F(ElongConfigTest, OpeningShowsTheSettingsAndTheSheetOfTheSensorType)
{
    EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
    EXPECT_EQ(Page().Text("edElongK"), "10");
    EXPECT_EQ(Page().Get("cbElongEncoder").Items, (StringList{"1", "2", "3"}));
    EXPECT_EQ(Page().ItemIndex("cbElongEncoder"), 0);
    // Mode 2 is the one with sensor types; type 0 shows the raster sheet and the second encoder
    // combo.
    EXPECT_EQ(Page().ItemIndex("cbStrainMeasMode"), 2);
    EXPECT_EQ(Page().ItemIndex("cbStrainSensorType"), 0);
    EXPECT_EQ(Page().ActivePage("pcStrainParams"), "tsRasterStrainParams");
    EXPECT_TRUE(Page().Visible("pcStrainParams"));
    EXPECT_EQ(Page().ItemIndex("cbStrainEncoder"), 1);
    EXPECT_EQ(Page().Text("edStrainK"), "0,5");
    EXPECT_EQ(Page().Get("cmTensoStrainSensor2").Items, (StringList{"T1", "T2"}));
    EXPECT_EQ(Page().Text("edTensoStrainAdc"), "2");
    EXPECT_EQ(Page().Text("edTableStrainWLen"), "100");
}

// Mode 2 enables the type combo and shows the sheet of the chosen type. Mode 3 shows the table
// sheet with the type disabled. Modes 0 and 1 hide the sheets. Each change is written to
// Strain.StrainMeasMode at once and raises the strain flag.
TEST_F(ElongConfigTest, ModeAndTypeShowTheirSheets)
{
    const struct {
        int Mode;
        int Type;
        bool TypeEnabled;
        bool Visible;
        const char* Sheet;
    } cases[] = {
        {0, 0, false, false, nullptr},
        {1, 0, false, false, nullptr},
        {2, 1, true, true, "tsRaster2StrainParams"},
        {2, 2, true, true, "tsTensoStrainParams"},
        {3, 0, false, true, "tsTableStrainParams"},
    };
    for (const auto& c : cases) {
        Choose("cbStrainMeasMode", c.Mode);
        Form().cbStrainMeasModeChange();
        // The type combo is only chosen in mode 2, where it is enabled.
        if (c.Mode == 2) {
            Choose("cbStrainSensorType", c.Type);
            Form().cbStrainSensorTypeChange();
        }
        EXPECT_EQ(Page().Enabled("cbStrainSensorType"), c.TypeEnabled) << c.Mode;
        EXPECT_EQ(Page().Visible("pcStrainParams"), c.Visible) << c.Mode;
        if (c.Sheet) {
            EXPECT_EQ(Page().ActivePage("pcStrainParams"), c.Sheet) << c.Mode;
        }
        EXPECT_EQ(Form().Strain.StrainMeasMode, c.Mode);
        EXPECT_TRUE(Form().ChangedFlags[ChangedStrain]);
    }
}

TEST_F(ElongConfigTest, ApplyChecksInOrderAndRefusesAZeroFactor)
{
    // Checks run encoder, displacement factor, mode, strain factor, and the first failure focuses
    // its control. Zero or non-numeric factors are refused, while a negative factor such as "-0,5"
    // or "-10" is accepted. In mode 1 an empty strain factor passes, so that factor is only
    // checked where the mode uses it.
    const struct {
        const char* ElongK;
        int ElongEncoder;
        int Mode;
        int Type;
        const char* StrainK;
        const char* Box;
        const char* Focus;
    } cases[] = {
        {"10", -1, 2, 0, "1", "Номер энкодера для измерения перемещения задан неверно.", "cbElongEncoder"},
        {"x", 0, 2, 0, "1", "Коэффициент измерения перемещения задан неверно.", "edElongK"},
        {"0", 0, 2, 0, "1", "Коэффициент измерения перемещения задан неверно.", "edElongK"},
        {"10", 0, -1, 0, "1", "Не задан способ измерения деформации.", "cbStrainMeasMode"},
        {"10", 0, 2, 0, "", "Коэффициент измерения деформации задан неверно.", "edStrainK"},
        {"10", 0, 2, 0, "0", "Коэффициент измерения деформации задан неверно.", "edStrainK"},
        {"10", 0, 2, 0, "-0,5", nullptr, nullptr},
        {"-10", 0, 1, 0, "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Type("edElongK", c.ElongK);
        Choose("cbElongEncoder", c.ElongEncoder);
        Choose("cbStrainMeasMode", c.Mode);
        // The mode is set on the model directly and its controls refreshed, instead of calling the
        // change handler.
        Form().Strain.StrainMeasMode = c.Mode;
        Form().ShowStrainMeasModeControls();
        if (c.Mode == 2)
            Choose("cbStrainSensorType", c.Type);
        Type("edStrainK", c.StrainK);
        ScriptedMessageBoxes boxes;
        if (c.Box)
            boxes.ExpectText("Ошибка", c.Box);
        Form().btApplyStrainPropClick();
        if (c.Box) {
            EXPECT_EQ(Page().Focused(), c.Focus) << c.Box;
        } else {
            // A successful Apply stores the typed displacement factor text and raises the
            // displacement flag.
            EXPECT_EQ(Form().Elong.ElongK.Text, c.ElongK);
            EXPECT_TRUE(Form().ChangedFlags[ChangedElong]);
        }
    }
}

TEST_F(ElongConfigTest, AStrainGaugeMustBeChosenOnlyWhenSensorsExist)
{
    Choose("cbStrainMeasMode", 2);
    Form().cbStrainMeasModeChange();
    Choose("cbStrainSensorType", 2);
    Form().cbStrainSensorTypeChange();
    // Mode 2, type 2 is the strain-gauge sheet; index -1 leaves no gauge chosen.
    Choose("cmTensoStrainSensor2", -1);
    Form().cmTensoStrainSensor2Change();
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Датчик деформации не задан");
        Form().btSaveStrainPropClick();
        EXPECT_EQ(Page().Focused(), "cmTensoStrainSensor2");
        EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
    }
    // With the gauge list emptied, the same missing choice no longer stops Save, which writes
    // StrainSensorType 2 to the INI and returns to the properties page.
    Form().AdcSensors = AdcSensorList();
    ScriptedMessageBoxes none;
    Form().btSaveStrainPropClick();
    EXPECT_EQ(view.Pages["pcMain"], "tsProp");
    EXPECT_EQ(IniFile(ConfigPath()).ReadInteger("StrainParams", "StrainSensorType", -1), 2);
}

TEST_F(ElongConfigTest, CancelRestoresWhatTheCombosChangedAtOnce)
{
    // Both combos act at once: the mode goes to Strain and the gauge choice to the list's active
    // index.
    Choose("cbStrainMeasMode", 1);
    Form().cbStrainMeasModeChange();
    EXPECT_EQ(Form().Strain.StrainMeasMode, 1);
    Choose("cmTensoStrainSensor2", 1);
    Form().cmTensoStrainSensor2Change();
    EXPECT_EQ(Form().AdcSensors.GetActiveIndex(), 1);
    // The flag is cleared first so the check below shows that Cancel itself raises it while
    // restoring mode 2 and active index 0.
    Form().ChangedFlags[ChangedStrain] = false;
    Form().btCancelStrainPropClick();
    EXPECT_EQ(Form().Strain.StrainMeasMode, 2);
    EXPECT_TRUE(Form().ChangedFlags[ChangedStrain]);
    EXPECT_EQ(Form().AdcSensors.GetActiveIndex(), 0);
    EXPECT_EQ(view.Pages["pcMain"], "tsProp");
}

// The question before leaving: the page against its opening copy, the answer, and Apply that does
// not renew the opening copy.
TEST_F(ElongConfigTest, LeavingAsksByThePageAgainstItsOpeningCopy)
{
    {
        ScriptedMessageBoxes none;
        // An unchanged page leaves without any box.
        EXPECT_TRUE(Form().AskSaveConfigPages());
    }
    Type("edElongK", "20");
    // Apply stores K 20 but not into the opening copy, so the page still differs from it and
    // leaving asks.
    Form().btApplyStrainPropClick();
    EXPECT_EQ(Form().Elong.ElongK.Text, "20");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", AskText, IDCANCEL);
        Form().bbPositionClick();
        EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", AskText, IDNO);
        // No leaves for the position page and restores K from the opening copy, 10.
        Form().bbPositionClick();
        EXPECT_EQ(view.Pages["pcMain"], "tsPosition");
        EXPECT_EQ(Form().Elong.ElongK.Text, "10");
    }
    // A refused Yes keeps the page and abandons the close.
    Form().OpenElongAndStrainConfig();
    // K 0 makes the Yes answer's save fail the factor check, so the close query gets false and the
    // page stays.
    Type("edElongK", "0");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", AskText, IDYES)
        .ExpectText("Ошибка", "Коэффициент измерения перемещения задан неверно.");
    bool canClose = true;
    Form().FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
}

TEST_F(ElongConfigTest, CountersShowGroupedInDecimalOrInHexWithEightDigits)
{
    // Decimal counters are grouped by three digits with a space. Hex shows eight digits in groups
    // of four, so 4096, which is 0x1000, gives "0000 1000".
    EXPECT_EQ(IntToGroupedText(4096, 3), "4 096");
    EXPECT_EQ(IntToGroupedText(-1234567, 3), "-1 234 567");
    EXPECT_EQ(IntToHexGrouped(4096, 4, 8), "0000 1000");
    TestPoint sample;
    sample.Clear();
    Form().ShowEncoderValues(sample);
    EXPECT_EQ(Page().Text("edEncoderVal1"), IntToGroupedText(static_cast<int>(sample.GetCounter(0)), 3));
    // The hex checkbox switches the same counter edit to the grouped hex form.
    Page().SetCheckedFromView("cbHexEncoderVal", true);
    Form().ShowEncoderValues(sample);
    EXPECT_EQ(Page().Text("edEncoderVal1"), IntToHexGrouped(static_cast<int>(sample.GetCounter(0)), 4, 8));
}

// The strain-gauge sub-page: T1 active, the opening copy that of the measurement page.
class StrainSensorConfigTest : public ElongConfigTest {
protected:
    // Each test starts on the gauge sub-page, opened from the measurement page the base fixture
    // left open.
    StrainSensorConfigTest() { Form().btEditTensoStrainClick(); }
    void AddPoint(const std::string& code, const std::string& value)
    {
        Type("edPointTensoStrainAdcCode", code);
        Type("edPointTensoStrain", value);
        // Adds one calibration point to the active gauge from the two edits.
        Form().btAddTensoStrainPointClick();
    }
    int PointCount(int sensor) { return Form().AdcSensors.GetAt(sensor)->GetPointCount(); }
};

TEST_F(StrainSensorConfigTest, PointsShowFourDecimalsAndTheTextsSpeakOfStrain)
{
    EXPECT_EQ(view.Pages["pcMain"], "tsTensoStrainConfig");
    EXPECT_EQ(Page().Get("sgTensoStrainPoints").Caption, "Код АЦП\tДеформация, мм");
    AddPoint("1000", "2,5");
    // "2,5" is shown with four decimals, "2,5000", next to the ADC code with a tab between
    // columns.
    EXPECT_EQ(Page().Get("sgTensoStrainPoints").Items, (StringList{"1000\t2,5000"}));
    EXPECT_TRUE(Form().ChangedFlags[ChangedAdcSensor]);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Значение деформации задано неверно");
        // A non-numeric strain value is refused with the strain-value message.
        AddPoint("2000", "x");
    }
    Type("edTensoStrainSensorName", "T3");
    // A bad nominal value refuses adding the new gauge and focuses the nominal edit.
    Type("edTensoStrainSensorNominalValue", "?");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Значение номинальной деформации задано неверно");
    Form().btAddTensoStrainSensorClick();
    EXPECT_EQ(Page().Focused(), "edTensoStrainSensorNominalValue");
}

TEST_F(StrainSensorConfigTest, OverloadsShowInGeneralFormatWithThreeExponentDigitsAndAreCheckedBySign)
{
    AdcSensor& sensor = *Form().AdcSensors.GetActiveSensor();
    sensor.OverloadPlus = 1.23456L;
    sensor.OverloadMinus = -0.0000001L;
    Form().StrainSensorToEdits(&sensor);
    EXPECT_EQ(Page().Text("edTensoStrainSensorOverloadPlus"), "1,23456");
    // -0.0000001 is shown in general format with a three-digit exponent, "-1E-007".
    EXPECT_EQ(Page().Text("edTensoStrainSensorOverloadMinus"), "-1E-007");
    // The positive overload must be a number of at least 0, and the negative one a number of at
    // most 0; empty or non-numeric text fails. A refused row adds nothing, so T3 appears only
    // after the last row.
    const struct {
        const char* Plus;
        const char* Minus;
        const char* Box;
        const char* Focus;
    } cases[] = {
        {"-0,1", "0", "Значение перегрузки датчика деформации для\r\nположительных значений деформации задано неверно",
         "edTensoStrainSensorOverloadPlus"},
        {"x", "0", "Значение перегрузки датчика деформации для\r\nположительных значений деформации задано неверно",
         "edTensoStrainSensorOverloadPlus"},
        {"0", "0,1", "Значение перегрузки датчика деформации для\r\nотрицательных значений деформации задано неверно",
         "edTensoStrainSensorOverloadMinus"},
        {"0", "", "Значение перегрузки датчика деформации для\r\nотрицательных значений деформации задано неверно",
         "edTensoStrainSensorOverloadMinus"},
        {"0", "0", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Type("edTensoStrainSensorName", "T3");
        Type("edTensoStrainSensorNominalValue", "10");
        // Picks the second ADC entry so the new gauge's ADC field is not the cause of a refusal.
        Choose("cbTensoStrainSensorAdc", 1);
        Type("edTensoStrainSensorOverloadPlus", c.Plus);
        Type("edTensoStrainSensorOverloadMinus", c.Minus);
        ScriptedMessageBoxes boxes;
        if (c.Box)
            boxes.ExpectText("Ошибка", c.Box);
        Form().btAddTensoStrainSensorClick();
        EXPECT_EQ(Form().AdcSensors.FindByName("T3") != nullptr, c.Box == nullptr) << c.Plus << " " << c.Minus;
        if (c.Box) {
            EXPECT_EQ(Page().Focused(), c.Focus) << c.Plus << " " << c.Minus;
        }
    }
}

TEST_F(StrainSensorConfigTest, SaveHereThenCancelOnTheMeasurementPageKeepsTheListEdits)
{
    // The new point and the switch of the active gauge to T2 are saved from the sub-page into the
    // measurement page's lists.
    AddPoint("1000", "2,5");
    Page().SetItemIndexFromView("cbConfigTensoStrainSensor", 1, "T2");
    Form().cbConfigTensoStrainSensorChange();
    Form().btSaveTensoStrainConfigClick();
    EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
    // After Save the measurement page's gauge combo follows the sub-page's active choice, T2.
    EXPECT_EQ(Page().ItemIndex("cmTensoStrainSensor2"), 1);
    // The measurement page's Cancel keeps the edits its sub-page saved: T1 still has the point and
    // T2 stays active.
    Form().btCancelStrainPropClick();
    EXPECT_EQ(PointCount(0), 1);
    EXPECT_EQ(Form().AdcSensors.GetActiveIndex(), 1);
}

TEST_F(StrainSensorConfigTest, CancelHereTakesTheActiveSensorOfTheMeasurementPage)
{
    AddPoint("1000", "2,5");
    Page().SetItemIndexFromView("cbConfigTensoStrainSensor", 1, "T2");
    Form().cbConfigTensoStrainSensorChange();
    // The sub-page's Cancel drops the point and the change of active gauge, returning to the
    // measurement page's state.
    Form().btCancelTensoStrainConfigClick();
    EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
    EXPECT_EQ(PointCount(0), 0);
    EXPECT_EQ(Form().AdcSensors.GetActiveIndex(), 0);
}

// Leaving the sub-page asks twice; the displacement item asks only the sub-page's question.
TEST_F(StrainSensorConfigTest, TheSubPageAsksTwiceExceptForTheDisplacementItem)
{
    Type("edElongK", "20");
    AddPoint("1000", "2,5");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Сохранить настройки датчиков деформации?", IDYES)
            .ExpectText("Внимание", AskText, IDCANCEL);
        // The force item asks the sub-page question first; Yes saves the point, then Cancel at the
        // measurement question keeps the measurement page open.
        Form().miForceClick();
        EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
    }
    EXPECT_EQ(PointCount(0), 1);
    Form().btEditTensoStrainClick();
    AddPoint("2000", "5");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Сохранить настройки датчиков деформации?", IDNO);
        // The displacement item asks only the sub-page question; No drops the second point and
        // shows the measurement page with the unsaved K 20 still in its edit.
        Form().miElongClick();
        EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
        EXPECT_EQ(Page().Text("edElongK"), "20");
    }
    EXPECT_EQ(PointCount(0), 1);
    // Cancel at the first question stays on the sub-page.
    Form().btEditTensoStrainClick();
    AddPoint("3000", "7");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Сохранить настройки датчиков деформации?", IDCANCEL);
    // Cancel at the first question keeps the sub-page and the new point's edits.
    Form().miForceClick();
    EXPECT_EQ(view.Pages["pcMain"], "tsTensoStrainConfig");
}

// The strain tables sub-page: "Tab" (L0 50, WLen 100) active, without points.
TEST_F(StrainSensorConfigTest, TheChartShowsTheActiveStrainSensorAsAStrainSensor)
{
    ScriptedParamPageDialogs dialogs;
    Form().Dialogs = &dialogs;
    // The dialogs record each chart shown as a name and a number; the active gauge T1 is expected
    // once, with 2.
    Form().btShowTensoStrainCharClick();
    const std::vector<std::pair<std::string, int>> expected = {{"T1", 2}};
    EXPECT_EQ(dialogs.charts, expected);
    Form().Dialogs = nullptr;
}

class TableStrainConfigTest : public ElongConfigTest {
protected:
    TableStrainConfigTest()
    {
        // Two points are added to the active table in the model itself.
        TableStrainSensor& table = *Form().TableStrainSensors.GetActiveSensor();
        table.AddPoint(0, 0);
        table.AddPoint(10, 5);
        // The sub-page works on the edit copy, so the points are copied into it before the
        // sub-page is opened.
        Form().EditTableStrainSensors = Form().TableStrainSensors;
        Form().btEditTableStrainClick();
    }
    void Point(const std::string& elong, const std::string& strain)
    {
        Type("edPointTableElong", elong);
        Type("edPointTableStrain", strain);
    }
    void TableEdits(const std::string& name, const std::string& l0, const std::string& wlen)
    {
        Type("edTableStrainSensorName", name);
        Type("edTableStrainSensorL0", l0);
        Type("edTableStrainSensorWLen", wlen);
    }
    const TableStrainSensor& Active() { return *Form().TableStrainSensors.GetActiveSensor(); }
};

TEST_F(TableStrainConfigTest, PointsWithinHalfAMillimetreAreRefused)
{
    // Points closer than half a millimetre in displacement to an existing one are refused, and
    // exactly 0.5 counts as too close: "10.5" against 10 gets the near-point message, not a format
    // error. Negative displacement or strain is refused. "10,6" is 0.6 from 10 and is added as the
    // third point, which stays selected with its text in the edit.
    const struct {
        const char* Elong;
        const char* Strain;
        const char* Box;
    } cases[] = {
        {"10,4", "1", "В списке уже есть точка с близким значением перемещения"},
        {"10.5", "1", "В списке уже есть точка с близким значением перемещения"},
        {"0,3", "1", "В списке уже есть точка с близким значением перемещения"},
        {"-1", "1", "Значение перемещения задано неверно.\r\nПеремещение должно быть задано числом больше или равным 0."},
        {"20", "-1", "Значение деформации задано неверно.\r\nДеформация должна быть задана числом больше или равным 0."},
        {"10,6", "5,3", nullptr},
    };
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        if (c.Box)
            boxes.ExpectText("Ошибка", c.Box);
        Point(c.Elong, c.Strain);
        Form().btAddTableStrainPointClick();
    }
    EXPECT_EQ(Active().GetPointCount(), 3);
    EXPECT_EQ(Page().ItemIndex("sgTableStrainPoints"), 2);
    EXPECT_EQ(Page().Text("edPointTableElong"), "10,6");
    EXPECT_TRUE(Form().ChangedFlags[ChangedTableStrainSensor]);
}

TEST_F(TableStrainConfigTest, APointCannotMoveByLessThanHalfAMillimetre)
{
    // Selects row 1, the point at displacement 10.
    Page().SetItemIndexFromView("sgTableStrainPoints", 1, "");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "В списке уже есть точка с близким значением перемещения");
        // 10.3 is 0.3 from the point's own displacement 10, so the move is refused as too small.
        Point("10,3", "1");
        Form().btChangeTableStrainPointClick();
        EXPECT_EQ(Page().Focused(), "edPointTableElong");
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Точка с таким значением перемещения уже существует");
        // 0 is the other point's displacement, which gives the exists message instead.
        Point("0", "1");
        Form().btChangeTableStrainPointClick();
    }
    // 0.00005 mm away counts as the same point: only the strain changes.
    Point("10,00005", "7");
    Form().btChangeTableStrainPointClick();
    ASSERT_EQ(Active().GetPointCount(), 2);
    EXPECT_EQ(Active().GetPointAt(1)->Displacement, 10.0f);
    EXPECT_EQ(Active().GetPointAt(1)->Strain, 7.0f);
    // 20 is a real move; the point changes in place and row 1 stays selected.
    Point("20", "8");
    Form().btChangeTableStrainPointClick();
    EXPECT_EQ(Active().GetPointAt(1)->Displacement, 20.0f);
    EXPECT_EQ(Page().ItemIndex("sgTableStrainPoints"), 1);
}

TEST_F(TableStrainConfigTest, ANewTableStartsWithTwoPointsAndItsLengthsAreAtLeastOne)
{
    // Each length must be at least 1; 0.5 is refused and focuses its own edit.
    const struct {
        const char* L0;
        const char* WLen;
        const char* Box;
        const char* Focus;
    } cases[] = {
        {"0,5", "100", "Расчетная длина задана неверно.\r\nРасчетная длина должна быть задана числом больше 1 (мм).",
         "edTableStrainSensorL0"},
        {"50", "0,5", "Рабочая длина задана неверно.\r\nРабочая длина должна быть задана числом больше 1 (мм).",
         "edTableStrainSensorWLen"},
    };
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.Box);
        TableEdits("New", c.L0, c.WLen);
        Form().btAddTableStrainSensorClick();
        EXPECT_EQ(Page().Focused(), c.Focus);
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Таблица с таким названием уже существует");
        // A name already in the list, Tab, is refused even with valid lengths.
        TableEdits("Tab", "1", "1");
        Form().btAddTableStrainSensorClick();
    }
    TableEdits("New", "50", "100");
    Form().btAddTableStrainSensorClick();
    const TableStrainSensor* added = Form().TableStrainSensors.FindByName("New");
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->GetPointCount(), 2);
    // A new table gets two points; the second takes the working length 100 as displacement and the
    // gauge length 50 as strain.
    EXPECT_EQ(added->GetPointAt(1)->Displacement, 100.0f);
    EXPECT_EQ(added->GetPointAt(1)->Strain, 50.0f);
    // Adding does not change the active table, which stays Tab.
    EXPECT_EQ(Form().TableStrainSensors.GetAt(Form().TableStrainSensors.GetActiveIndex())->Name, "Tab");
    // Lengths of exactly 1 are accepted; the same name keeps the points.
    Page().SetItemIndexFromView("lbTableStrainSensorList", Page().Get("lbTableStrainSensorList").Items.IndexOf("New"), "New");
    TableEdits("New", "1", "1");
    Form().btChangeTableStrainSensorClick();
    EXPECT_EQ(Form().TableStrainSensors.FindByName("New")->GetPointCount(), 2);
    EXPECT_EQ(Form().TableStrainSensors.FindByName("New")->L0.Text, "1");
}

TEST_F(TableStrainConfigTest, TheActiveTableCannotBeDeletedAndCancelRestoresTheOpeningCopy)
{
    // Tab is the active table, so its deletion is refused.
    Page().SetItemIndexFromView("lbTableStrainSensorList", 0, "Tab");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Нельзя удалить активную таблицу.");
        Form().btDeleteTableStrainSensorClick();
    }
    Point("50", "25");
    Form().btAddTableStrainPointClick();
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Сохранить настройки таблиц для измерения деформации?", IDNO);
        // No drops the added 50 mm point and returns to the measurement page, leaving the active
        // table with its two points.
        Form().miElongClick();
        EXPECT_EQ(view.Pages["pcMain"], "tsElongAndStrainConfig");
    }
    EXPECT_EQ(Active().GetPointCount(), 2);
}

// Leaving the tables sub-page by another item: the table question, then the measurement page's
// when that page differs from its opening copy; Cancel at either stays where it was asked.
TEST_F(TableStrainConfigTest, TheSubPageAsksTwiceAndCancelStaysWhereItWasAsked)
{
    const char* const tablesText = "Сохранить настройки таблиц для измерения деформации?";
    // ElongAnswer 0 means the measurement question must not appear; it is asked only when K was
    // edited. Cancel at either question stays on the page where it was asked. No at the table
    // question drops the third point, and Yes keeps it.
    const struct {
        bool ElongEdited;
        int TableAnswer;
        int ElongAnswer;  // 0: not asked
        const char* Page;
        int Points;
    } cases[] = {
        {false, IDYES, 0, "tsDrive", 3},
        {false, IDNO, 0, "tsDrive", 2},
        {false, IDCANCEL, 0, "tsTableStrainConfig", 3},
        {true, IDYES, IDCANCEL, "tsElongAndStrainConfig", 3},
        {true, IDNO, IDNO, "tsDrive", 2},
        {true, IDYES, IDYES, "tsDrive", 3},
    };
    for (const auto& c : cases) {
        const std::string trace = std::to_string(c.ElongEdited) + "/" + std::to_string(c.TableAnswer) + "/" +
                                  std::to_string(c.ElongAnswer);
        // Each case reopens the measurement page from the properties page so its opening copy
        // holds K 10 again.
        view.Pages["pcMain"] = "tsProp";
        Form().OpenElongAndStrainConfig();
        if (c.ElongEdited)
            Type("edElongK", "20");
        Form().btEditTableStrainClick();
        Point("50", "25");
        Form().btAddTableStrainPointClick();
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Внимание", tablesText, c.TableAnswer);
            if (c.ElongAnswer != 0)
                boxes.ExpectText("Внимание", AskText, c.ElongAnswer);
            Form().miDriveClick();
            // No scripted box may be left unshown, so a question that should have appeared fails
            // here.
            EXPECT_EQ(boxes.Pending(), 0) << trace;
        }
        EXPECT_EQ(view.Pages["pcMain"], c.Page) << trace;
        EXPECT_EQ(Active().GetPointCount(), c.Points) << trace;
        // Back to the two points and K = 10 for the next case.
        Form().TableStrainSensors.GetActiveSensor()->RemovePoint(50);
        Form().EditTableStrainSensors = Form().TableStrainSensors;
        Form().Elong.ElongK.Text = "10";
        // Resets both the text and the parsed factor, so the next case's opening copy and model
        // agree on 10.
        Form().Elong.ParseK();
    }
}

}  // namespace
