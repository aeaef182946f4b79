/*
 * Tests the checks run before a test starts, covering test parameters, end conditions, cycling,
 * machine configuration and specimen parameters. Parse steps turn texts into values, and with
 * messages off they only report success or failure. With messages on, the Validate steps show one
 * error box, bring the properties tab and the faulty field's page to the front, and focus its
 * control. The fixture starts from good parameters, and AnsweringBoxes records every box shown for
 * ExpectRefusal to check.
 */
#include <gtest/gtest.h>

#include <string>

#include "Param_pages_fixture.h"
#include "main/Start_specimen_messages.h"
#include "results/test_specimens/Dim_sheet_table.h"
#include "results/test_specimens/Edited_specimen_params_kinds.h"

namespace {
// Builds the recorded form of an error box: "Ошибка", then ": ", then the text.
std::string Error(const std::string& text) { return "Ошибка: " + text; }
}

class StartChecksTest : public ParamPagesTest {
protected:
    StartChecksTest() { GoodParams(); }

    // One refusal: exactly this box, this page in front and this control focused.
    void ExpectRefusal(const std::string& text, const std::string& page, const std::string& focus)
    {
        // ASSERT ends this helper if zero or several boxes appeared, so the page and focus checks
        // only run for a single refusal.
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0], Error(text));
        EXPECT_EQ(Controls().ActivePage("pcMain"), "tsProp");
        EXPECT_EQ(Controls().ActivePage("pcParams"), page);
        EXPECT_EQ(Controls().Focused(), focus);
    }

    AnsweringBoxes boxes;
};

TEST_F(StartChecksTest, AWorkSpeedOfLettersIsRefusedOnlyWithMessages)
{
    TFMainKestrovaleMorvane& f = Form();
    ASSERT_TRUE(f.CheckTestParams(true));
    // Letters in the speed text: the silent parse succeeds and leaves the value at 10, while the
    // parse with messages refuses.
    f.TestConfig.WorkSpeed.Text = "abc";
    EXPECT_TRUE(f.CheckTestParams(false));
    EXPECT_EQ(f.TestConfig.WorkSpeed.Value, 10);
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_FALSE(f.CheckTestParams(true));
    ExpectRefusal("Рабочая скорость испытания задана неверно.\r\nСкорость должна быть задана числом больше 0.",
                  "tsTestParams", "cmWorkSpeed");
}

TEST_F(StartChecksTest, BothDecimalSeparatorsParse)
{
    TFMainKestrovaleMorvane& f = Form();
    // Comma and dot are both read as the decimal separator, giving 0.5.
    for (const char* text : {"0,5", "0.5"}) {
        f.TestConfig.WorkSpeed.Text = text;
        ASSERT_TRUE(f.CheckTestParams(true)) << text;
        EXPECT_EQ(f.TestConfig.WorkSpeed.Value, 0.5L) << text;
    }
}

TEST_F(StartChecksTest, TheRecordPeriodIsAMultipleOfTheUpdatePeriodUpTo10000)
{
    TFMainKestrovaleMorvane& f = Form();
    const std::string m2 = "Период записи задан неверно.\r\nПериод записи должен быть задан целым числом от 100 до 10000 "
                           "(мс)\r\nи кратным периоду обновления данных в устройстве (100 мс).";
    ASSERT_TRUE(f.CheckTestParams(true));
    // Valid periods are multiples of 100 from 100 to 10000. Of the refused ones, 150 is no
    // multiple, 50 and 0 are too small and 10100 is too large.
    for (int period : {100, 200, 10000}) {
        f.TestConfig.SavePeriod = period;
        EXPECT_TRUE(f.ValidateMainTestParams(true)) << period;
    }
    for (int period : {150, 50, 10100, 0}) {
        boxes.Shown.clear();
        f.TestConfig.SavePeriod = period;
        EXPECT_FALSE(f.ValidateMainTestParams(true)) << period;
        ExpectRefusal(m2, "tsTestParams", "cbSavePeriod");
    }
}

TEST_F(StartChecksTest, APreloadOfZeroPassesAndANegativeOneDoesNot)
{
    TFMainKestrovaleMorvane& f = Form();
    ASSERT_TRUE(f.CheckTestParams(true));
    EXPECT_TRUE(f.ValidateMainTestParams(true));
    // -1 parses as a number, so CheckTestParams passes and only the validation rejects it.
    f.TestConfig.BeforePower.Text = "-1";
    ASSERT_TRUE(f.CheckTestParams(true));
    EXPECT_FALSE(f.ValidateMainTestParams(true));
    ExpectRefusal("Предварительное усилие, после достижения которого начинается\r\nрегистрация диаграммы испытания, "
                  "задано неверно.\r\nПредварительное усилие должно быть задано числом больше или равным 0.",
                  "tsTestParams", "edBeforePower");
}

TEST_F(StartChecksTest, EndLimitsAreReportedOnlyWhenTickedAndUnreadableTextsTakeTheDefaults)
{
    TFMainKestrovaleMorvane& f = Form();
    TestEndConditionsStrParams& e = f.EndConditions;
    for (ExtendedParam* p : {&e.TestEndForce, &e.TestEndElong, &e.TestEndStrain})
        p->Text = "x";
    for (IntParam* p : {&e.TestEndTime, &e.DynRecessF, &e.DynRecessFTime, &e.RecessFromMaxF, &e.RecessFromMaxFTime})
        p->Text = "x";
    // With every end flag off, unreadable texts are not errors in a silent parse. The limits fall
    // to 0 and the drop settings to their defaults of 101, 100, 101 and 500.
    e.fTestEndAtForce = e.fTestEndAtElong = e.fTestEndAtStrain = e.fTestEndAtTime = false;
    EXPECT_TRUE(f.ParseTestEndConditions(false));
    EXPECT_EQ(e.TestEndForce.Value, 0);
    EXPECT_EQ(e.TestEndTime.Value, 0);
    EXPECT_EQ(e.DynRecessF.Value, 101);
    EXPECT_EQ(e.DynRecessFTime.Value, 100);
    EXPECT_EQ(e.RecessFromMaxF.Value, 101);
    EXPECT_EQ(e.RecessFromMaxFTime.Value, 500);
    // With messages the drop settings are reported even without a box.
    EXPECT_FALSE(f.ParseTestEndConditions(true));
    ExpectRefusal("Значение динамического спада для усилия задано неверно.\r\n"
                  "Динамический спад должен быть задан целым числом от 1 до 101 (%).",
                  "tsTestEndConditions", "cbDynRecessF");

    boxes.Shown.clear();
    e.DynRecessF.Text = e.RecessFromMaxF.Text = "101";
    e.DynRecessFTime.Text = e.RecessFromMaxFTime.Text = "100";
    // Once the drop settings read correctly, ticking the force limit makes its unreadable text the
    // reported error.
    e.fTestEndAtForce = true;
    EXPECT_FALSE(f.ParseTestEndConditions(true));
    ExpectRefusal("Значение усилия для завершения испытания задано неверно.\r\nУсилие должно быть задано числом больше 0 (Н).",
                  "tsTestEndConditions", "edTestEndForce");

    boxes.Shown.clear();
    // 0 parses, so the parse passes, but a ticked force limit must be above 0, so validation shows
    // one box.
    e.TestEndForce.Text = "0";
    EXPECT_TRUE(f.ParseTestEndConditions(true));
    EXPECT_FALSE(f.ValidateTestEndConditions(true));
    EXPECT_EQ(boxes.Shown.size(), 1u);
}

TEST_F(StartChecksTest, DropTimesMustBeMultiplesOf100Within100To5000)
{
    TFMainKestrovaleMorvane& f = Form();
    // 150 lies within 100 to 5000 but is no multiple of 100; ParseDynRecessFTime stores the value
    // that validation then rejects.
    f.EndConditions.DynRecessFTime.Text = "150";
    f.EndConditions.ParseDynRecessFTime();
    EXPECT_FALSE(f.ValidateTestEndConditions(true));
    ExpectRefusal("Интервал определения динамического спада для усилия задан неверно.\r\n"
                  "Интервал должен быть задан целым числом от 100 до 5000 и кратен 100 (мс).",
                  "tsTestEndConditions", "cbDynRecessFTime");
}

TEST_F(StartChecksTest, CyclingRefusalsFocusTheirControl)
{
    TFMainKestrovaleMorvane& f = Form();
    CycleTestStrParams& c = f.CycleTestParams;
    c.fCycle = true;
    c.CycleQuantity = 2;
    c.NumCycles = 3;
    // An empty lower strain limit with StrainMeasMode 2 gives a refusal that names the lower limit
    // and focuses edCycleMinValue.
    c.StrainMin.Text = "";
    c.StrainMax.Text = "5";
    f.Strain.StrainMeasMode = 2;
    c.Parse();
    EXPECT_FALSE(f.ValidateCycleParams(true));
    ExpectRefusal("Нижняя граница для деформации задана неверно.", "tsTestEndConditions", "edCycleMinValue");

    struct Case {
        int quantity;
        const char* min;
        const char* max;
        int strainMode;
        int code;
        const char* focus;
    };
    // The same min and max texts go to force, elongation and strain, so a row's code does not
    // depend on which of them CycleQuantity refers to. Code 0 means no box and no focus.
    const Case cases[] = {
        {1, "2", "5", 0, 0, ""},
        {1, "5", "5", 0, 9, "edCycleMinValue"},   // equal limits: the cycle never turns
        {0, "8", "5", 0, 9, "edCycleMinValue"},
        {2, "1", "5", 0, 10, "cbCycleQuantity"},  // by strain without strain measurement
        {2, "1", "5", 1, 0, ""},
        {3, "1", "5", 1, 1, "cbCycleQuantity"},
    };
    for (const Case& k : cases) {
        boxes.Shown.clear();
        // Focus is cleared on each pass so a focus left from an earlier row cannot satisfy the
        // empty expectation for code 0.
        f.Controls.SetFocus("");
        c.CycleQuantity = k.quantity;
        c.ForceMin.Text = c.ElongMin.Text = c.StrainMin.Text = k.min;
        c.ForceMax.Text = c.ElongMax.Text = c.StrainMax.Text = k.max;
        f.Strain.StrainMeasMode = k.strainMode;
        c.Parse();
        EXPECT_EQ(f.CycleParamsCode(), k.code) << k.quantity << " " << k.min << " " << k.max;
        EXPECT_EQ(f.ValidateCycleParams(true), k.code == 0);
        EXPECT_EQ(boxes.Shown.size(), k.code == 0 ? 0u : 1u);
        EXPECT_EQ(Controls().Focused(), k.focus);
    }
}

TEST_F(StartChecksTest, MachineConfigurationFailuresShowTheirMessageWithoutAPage)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Enabled.SetDefault();
    f.TestConfig.DriveType = 0;
    // After Enabled.SetDefault, DriveType 0 gives the empty speed range message. Machine errors
    // change no page and focus nothing.
    EXPECT_FALSE(f.ValidateMachineConfig(true));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0], Error("Диапазон скоростей не задан, список диапазонов скоростей пуст"));
    EXPECT_EQ(Controls().ActivePage("pcParams"), "");
    EXPECT_EQ(Controls().Focused(), "");

    boxes.Shown.clear();
    // DriveType 3 is reported as a bad drive type.
    f.TestConfig.DriveType = 3;
    EXPECT_FALSE(f.ValidateMachineConfig(true));
    EXPECT_EQ(boxes.Shown, std::vector<std::string>{Error("Тип привода задан неверно.")});
}

// Every specimen code: one box with the code's text, its page in front and its control focused;
// the control is one of the code's own kind's sheet (or the scheme combo).
TEST_F(StartChecksTest, EverySpecimenCodeHasItsPageFocusAndOneMessage)
{
    TFMainKestrovaleMorvane& f = Form();
    // Codes 1 to 137 each have a message row. Page and focus are cleared first so each pass shows
    // only what its own code set.
    for (int code = 1; code <= 137; ++code) {
        boxes.Shown.clear();
        f.Controls.SetActivePage("pcParams", "");
        f.Controls.SetFocus("");
        f.FocusSpecimenField(code);
        f.ShowSpecimenError(code);
        const SpecimenCheckMessage* row = FindSpecimenCheckMessage(code);
        ASSERT_NE(row, nullptr) << code;
        // Codes 30, 38, 45 and 84 belong to the scheme combo on the test parameters page, and code
        // 3 is on the description page.
        const bool scheme = code == 30 || code == 38 || code == 45 || code == 84;
        const char* page = code == 3 ? "tsDescr" : scheme ? "tsTestParams" : "tsSpecimenParams";
        ASSERT_EQ(boxes.Shown.size(), 1u) << code;
        EXPECT_EQ(boxes.Shown[0], Error(row->Text)) << code;
        EXPECT_EQ(Controls().ActivePage("pcMain"), "tsProp") << code;
        EXPECT_EQ(Controls().ActivePage("pcParams"), page) << code;
        EXPECT_EQ(Controls().Focused(), row->Control) << code;
        if (scheme) {
            EXPECT_STREQ(row->Control, "cbTestScheme");
        } else if (code >= 5 && code != 68) {  // the belt record has no gauge length: code 68 never comes
            int kind = 0;
            // kind ends as the last kind whose first code is not above code. For instance, if kind
            // 2 began at code 20, code 19 would stop at kind 1.
            while (SpecimenFirstCode(kind + 1) <= code)
                ++kind;
            // The focused control must sit on a dimension sheet of that same kind.
            const SpecimenDimSheet* sheet = FindSpecimenDimSheetOfControl(row->Control);
            ASSERT_NE(sheet, nullptr) << code << " " << row->Control;
            EXPECT_EQ(sheet->Kind, kind) << code << " " << row->Control;
        }
    }
    boxes.Shown.clear();
    f.Controls.SetActivePage("pcParams", "tsDescr");
    // 138 has no row: the generic specimen message appears and the page stays as it was.
    f.FocusSpecimenField(138);
    f.ShowSpecimenError(138);
    EXPECT_EQ(boxes.Shown, std::vector<std::string>{Error("Параметры образца заданы неверно.")});
    EXPECT_EQ(Controls().ActivePage("pcParams"), "tsDescr");
}

TEST_F(StartChecksTest, TypeDependentTextsAndTheLockedCollarEdits)
{
    // For code 107 the second argument picks which field the text names. Separately, the third
    // argument removes the phrase allowing an empty string from code 4's text.
    EXPECT_STREQ(SpecimenCheckText(107, 109, false),
                 "Расстояние между подложками задано неверно.\r\nРасстояние должно быть задано числом больше 0,001 (мм).");
    EXPECT_STREQ(SpecimenCheckText(107, 110, false),
                 "Толщина задана неверно.\r\nТолщина должна быть задана числом больше 0,001 (мм).");
    EXPECT_STREQ(SpecimenCheckText(134, 112, false),
                 "Толщина герметика задана неверно.\r\nТолщина должна быть задана числом больше 0,001 (мм).");
    EXPECT_NE(std::string(SpecimenCheckText(4, 0, false)).find("или пустой строкой"), std::string::npos);
    EXPECT_EQ(std::string(SpecimenCheckText(4, 0, true)).find("или пустой строкой"), std::string::npos);

    TFMainKestrovaleMorvane& f = Form();
    // A disabled control is not focused: its page still comes to the front, but focus stays empty.
    f.Controls.SetEnabled("edAdhesivesShearIso10123Diameter", false);
    f.FocusSpecimenField(136);
    EXPECT_EQ(Controls().ActivePage("pcParams"), "tsSpecimenParams");
    EXPECT_EQ(Controls().Focused(), "");
}

TEST_F(StartChecksTest, TheSpecimenCheckRunsOnTheRecordsAndTheProductionDateGrouping)
{
    TFMainKestrovaleMorvane& f = Form();
    // CheckTestParams(true) parses the texts first, so each later validation sees the values just
    // set.
    ASSERT_TRUE(f.CheckTestParams(true));
    EXPECT_TRUE(f.ValidateSpecimenParams(true));
    // Once grouping by production date is on, the fixture's production date no longer passes.
    f.TestConfig.GroupByProdDate = true;
    EXPECT_FALSE(f.ValidateSpecimenParams(true));
    ExpectRefusal("Дата изготовления задана неверно.\r\nВыбран режим группировки по дате изготовления.\r\n"
                  "Дата изготовления должна быть задана строкой в формате ДД.ММ.ГГГГ.",
                  "tsSpecimenParams", "edProdDate");

    boxes.Shown.clear();
    f.TestConfig.GroupByProdDate = false;
    // An unreadable temperature is refused on the description page.
    f.SpecimenParams.Common.Temperature.Text = "тепло";
    f.CheckTestParams(true);
    EXPECT_FALSE(f.ValidateSpecimenParams(true));
    ExpectRefusal("Температура задана неверно.", "tsDescr", "edTemperature");

    boxes.Shown.clear();
    f.SpecimenParams.Common.Temperature.Text = "";
    // A diameter of 0 is below the 0,01 mm minimum stated in the message for the round plastic
    // tension specimen.
    f.SpecimenParams.GetPlasticTensionParams(&f.UserTestTypes)->RoundShape.Diameter.Text = "0";
    f.CheckTestParams(true);
    EXPECT_FALSE(f.ValidateSpecimenParams(true));
    ExpectRefusal("Диаметр задан неверно.\r\nДиаметр должен быть задан числом больше 0,01 (мм).", "tsSpecimenParams",
                  "edPlasticTensionParam1");
}

TEST_F(StartChecksTest, EmptyDropSettingsTakeTheirDefaultsWithoutAMessage)
{
    TFMainKestrovaleMorvane& f = Form();
    TestEndConditionsStrParams& e = f.EndConditions;
    for (IntParam* p : {&e.DynRecessF, &e.DynRecessFTime, &e.RecessFromMaxF, &e.RecessFromMaxFTime})
        p->Text = " ";
    EXPECT_TRUE(f.ParseTestEndConditions(true));
    EXPECT_TRUE(f.ValidateTestEndConditions(true));
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_EQ(e.DynRecessF.Value, 101);
    EXPECT_EQ(e.DynRecessFTime.Value, 100);
    EXPECT_EQ(e.RecessFromMaxF.Value, 101);
    EXPECT_EQ(e.RecessFromMaxFTime.Value, 500);
}
