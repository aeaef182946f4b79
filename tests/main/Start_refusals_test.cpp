/*
 * Drives the window's start checks against a loaded configuration with a rubber tension user type,
 * and checks how each refusal is reported. The fixture writes the configuration, links up, loads
 * it and fills in the specimen fields. Start then reads the pages back into the params and runs
 * CheckTestParams and ValidateTestParams in turn, stopping at the first false. Each case spoils
 * one control and expects exactly one box naming the fault, the right page brought to the front
 * and the spoiled control focused. It then restores the control before the next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Answering_boxes.h"
#include "Main_form_fixture.h"
#include "support/User_test_types.h"

// The start's checks on a loaded configuration that passes them all: each case spoils one value
// on the pages, and the checks refuse with exactly one box, its page in front and its control
// focused.
class StartRefusalsTest : public MainFormTest {
protected:
    StartRefusalsTest()
    {
        // The drive section comes from AnalogDriveConfig. The options, force sensor, elongation,
        // strain and end-condition values are set so that every check passes until a case spoils
        // one.
        WriteConfig(std::string(AnalogDriveConfig()) +
                    "[Options]\r\nZone=0\r\nWorkSpeed=10\r\nBeforeSpeed=5\r\nBeforePower=0\r\nBackPowerSpeed=20\r\n"
                    "BackPowerLim=10\r\nSavePeriod=100\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
                    "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nCount=2\r\nC0=65536\r\nV0=0\r\n"
                    "C1=165536\r\nV1=10000\r\n"
                    "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n[StrainParams]\r\nStrainMeasMode=0\r\n"
                    "[TestEndConditionsParams]\r\nDynRecessF=101\r\nDynRecessFTime=100\r\nRecessFromMaxF=101\r\n"
                    "RecessFromMaxFTime=1000\r\n");
        TFMainKestrovaleMorvane& f = Form();
        LinkUp();
        f.LoadConfig();
        // Rubber tension (GOST 270): its calculation settings pass with their defaults.
        f.UserTestTypes.Add(UserType("Резина", 29, 67, 1, 1, 1));
        // The current index and the test type are set together, so the tension params fetched
        // below belong to this user type.
        f.UserTestTypes.CurrIndex = 0;
        f.TestConfig.TestType = 29;
        f.SpecimenParams.Common.SpecimenNum.Text = "1";
        f.SpecimenParams.Common.SeriesNum.Text = "1";
        PlasticTensionSpecimenStrParams* tension = f.SpecimenParams.GetPlasticTensionParams(&f.UserTestTypes);
        tension->SpecimenShape = 1;
        tension->L0.Text = "50";
        tension->WLen.Text = "100";
        tension->RoundShape.Diameter.Text = "5";
        // Calculation settings are loaded after the type is added, since Load reads the type list.
        f.UserCalcParams.Load(&f.Config, &f.UserTestTypes);
        // The params go to the controls last, so the pages show the passing values each case
        // starts from.
        f.ParamsToControls();
    }

    // The start's order: the pages read back, parsed, then checked.
    bool Start()
    {
        TFMainKestrovaleMorvane& f = Form();
        f.ControlsToParams();
        // Validation runs only when the checks passed, because && stops at the first false.
        return f.CheckTestParams(true) && f.ValidateTestParams(true);
    }
};

TEST_F(StartRefusalsTest, EveryFailureOfThePagesHasOneMessageItsPageAndItsFocus)
{
    {
        AnsweringBoxes boxes;
        // The unspoiled pages must pass first; if they fail, the first box's text is printed to
        // show why.
        ASSERT_TRUE(Start()) << (boxes.Shown.empty() ? "" : boxes.Shown[0]);
    }
    struct Case {
        const char* control;
        const char* text;
        const char* page;
        const char* message;
    };
    // A message is matched as a substring, so some rows give only its start. The two cbBeforeSpeed
    // rows show that non-numeric text and zero are both refused with the same message.
    const Case cases[] = {
        {"cmWorkSpeed", "0", "tsTestParams", "Рабочая скорость испытания задана неверно."},
        {"cmBeforeSpeed", "медленно", "tsTestParams", "Начальная скорость испытания"},
        {"cmBeforeSpeed", "0", "tsTestParams", "Начальная скорость испытания"},
        {"cmBackPowerSpeed", "-1", "tsTestParams", "Скорость разгружения задана неверно."},
        {"edBackPowerLim", "x", "tsTestParams", "Предел разгружения задан неверно."},
        {"edBackPowerLim", "-1", "tsTestParams", "Предел разгружения задан неверно."},
        {"cbSavePeriod", "150", "tsTestParams", "Период записи задан неверно."},
        {"cbDynRecessF", "0", "tsTestEndConditions", "Значение динамического спада"},
        {"cbRecessFromMaxF", "102", "tsTestEndConditions", "Значение спада от максимума"},
        {"cbRecessFromMaxFTime", "5100", "tsTestEndConditions", "Выдержка для определения спада"},
        {"edSpecimenNum", "0", "tsSpecimenParams", "Номер образца задан неверно."},
        {"edSeriesNum", "a", "tsSpecimenParams", "Номер серии задан неверно."},
        {"edTemperature", "t", "tsDescr", "Температура задана неверно."},
        {"edPlasticTensionL0", "0,5", "tsSpecimenParams", "Расчетная длина задана неверно."},
    };
    for (const Case& c : cases) {
        TFMainKestrovaleMorvane& f = Form();
        f.ParamsToControls();
        const std::string before = f.Controls.Text(c.control);
        f.Controls.SetText(c.control, c.text);
        // Active page and focus are cleared each round, so only the refusal itself can set what is
        // asserted below.
        f.Controls.SetActivePage("pcParams", "");
        f.Controls.SetFocus("");
        AnsweringBoxes boxes;
        EXPECT_FALSE(Start()) << c.control << " " << c.text;
        ASSERT_EQ(boxes.Shown.size(), 1u) << c.control << " " << c.text;
        EXPECT_NE(boxes.Shown[0].find(c.message), std::string::npos) << boxes.Shown[0];
        EXPECT_EQ(f.Controls.ActivePage("pcParams"), c.page) << c.control;
        EXPECT_EQ(f.Controls.Focused(), c.control) << c.text;
        // The control is restored and read back, so the next case starts from passing params
        // again.
        f.Controls.SetText(c.control, before);
        f.ControlsToParams();
    }

    // The end limits with their boxes ticked.
    for (const char* limit : {"Force", "Elong", "Strain", "Time"}) {
        TFMainKestrovaleMorvane& f = Form();
        f.ParamsToControls();
        // A ticked end limit of 0 is refused; the focus goes to the limit's edit field, not to its
        // checkbox.
        f.Controls.SetChecked(std::string("cbTestEndAt") + limit, true);
        f.Controls.SetText(std::string("edTestEnd") + limit, "0");
        AnsweringBoxes boxes;
        EXPECT_FALSE(Start()) << limit;
        ASSERT_EQ(boxes.Shown.size(), 1u) << limit;
        EXPECT_EQ(f.Controls.ActivePage("pcParams"), "tsTestEndConditions");
        EXPECT_EQ(f.Controls.Focused(), std::string("edTestEnd") + limit);
        // Unticked again, so that each round has exactly one ticked limit.
        f.Controls.SetChecked(std::string("cbTestEndAt") + limit, false);
        f.ControlsToParams();
    }
}

TEST_F(StartRefusalsTest, ACyclingByStrainWithoutStrainMeasurementIsRefusedAtStart)
{
    TFMainKestrovaleMorvane& f = Form();
    // The item list is filled here so index 2 names strain. The loaded configuration has
    // StrainMeasMode=0, and the expected message says that strain measurement is not set.
    f.Controls.SetItems("cbCycleQuantity", StringList{"Усилие", "Перемещение", "Деформация"});
    f.Controls.SetChecked("cbCycle", true);
    f.Controls.SetItemIndex("cbCycleQuantity", 2);
    f.Controls.SetText("edCycleMinValue", "1");
    f.Controls.SetText("edCycleMaxValue", "2");
    AnsweringBoxes boxes;
    EXPECT_FALSE(Start());
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0], "Ошибка: Циклирование по деформации невозможно: измерение деформации не задано.");
    EXPECT_EQ(f.Controls.ActivePage("pcParams"), "tsTestEndConditions");
    EXPECT_EQ(f.Controls.Focused(), "cbCycleQuantity");
}

TEST_F(StartRefusalsTest, BadCalculationSettingsAreRefusedWithAReasonWhenNoDialogShowsThem)
{
    TFMainKestrovaleMorvane& f = Form();
    f.UserCalcParams.Reset();
    AnsweringBoxes boxes;
    // After Reset the settings fail validation, and the single box carries the "Ошибка: " prefix
    // before the reason.
    EXPECT_FALSE(f.ValidateCalcParams(true));
    EXPECT_EQ(boxes.Shown, std::vector<std::string>{"Ошибка: Параметры расчета заданы неверно."});
}
