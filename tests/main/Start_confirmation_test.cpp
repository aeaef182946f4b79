/*
 * Checks the texts the window shows before a test starts and when one continues, the start
 * configuration it fills, and how the specimen number is stepped. The form's Dialogs pointer is
 * aimed at a scripted object, which records the thirteen texts and supplies the answer. The
 * pointer is set back to null before the local object goes away. The specimen number is also
 * checked at the top of the int range.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Param_pages_fixture.h"
#include "support/Scripted_param_page_dialogs.h"


TEST_F(ParamPagesTest, TheConfirmationRepeatsTheThirteenTextsInOrder)
{
    TFMainKestrovaleMorvane& f = Form();
    ScriptedParamPageDialogs dialogs;
    // ShowStartConfirmation goes through Dialogs, so the scripted object receives the texts and
    // decides the answer.
    f.Dialogs = &dialogs;
    GoodParams();
    InsertCurrent(f.ForceSensors, ForceSensor(), "F10");
    f.Strain.StrainMeasMode = 0;
    f.TestConfig.Zone = 1;
    f.Enabled.SetDefault();
    f.SpecimenParams.Common.SpecimenNum.Text = "007";
    f.SpecimenParams.Common.Operator = "Иванов";
    // The pages are filled from the params and checked before the confirmation, as a start would
    // do; the check's result is not asserted here.
    f.ParamsToControls();
    f.CheckTestParams(false);
    // The parsed number of the text "007" is passed, so the list expects "7" at index 9, not the
    // text as typed.
    EXPECT_TRUE(f.ShowStartConfirmation(f.SpecimenParams.Common.SpecimenNum.Value));
    const StartConfirmationTexts expected = {"",   "F10", "Нет", "",  "Нижняя", "Растяжение", "",
                                             "10", "100", "7",   "1", "Иванов", ""};
    EXPECT_EQ(dialogs.shown, expected);
    // With the scripted answer false the same call returns false, so refusing the box stops the
    // start.
    dialogs.answer = false;
    EXPECT_FALSE(f.ShowStartConfirmation(7));
    // Cleared so the form no longer points at the scripted object once it leaves scope.
    f.Dialogs = nullptr;
}

TEST_F(ParamPagesTest, TheSpecimenNumberRisesButNotPastTheLargestNumber)
{
    TFMainKestrovaleMorvane& f = Form();
    IntParam& number = f.SpecimenParams.Common.SpecimenNum;
    number.Text = "12";
    number.Parse();
    // Both the parsed value and the edit control's text follow the increment: 12 becomes 13.
    f.IncrementSpecimenNumber();
    EXPECT_EQ(number.Value, 13);
    EXPECT_EQ(Controls().Text("edSpecimenNum"), "13");

    number.Text = "2147483647";
    number.Parse();
    // The control is set to match the parameter, so both start from the largest number.
    f.Controls.SetText("edSpecimenNum", "2147483647");
    // At INT32_MAX nothing wraps: value, text and control all stay 2147483647.
    f.IncrementSpecimenNumber();
    EXPECT_EQ(number.Value, INT32_MAX);
    EXPECT_EQ(number.Text, "2147483647");
    EXPECT_EQ(Controls().Text("edSpecimenNum"), "2147483647");
}

TEST_F(ParamPagesTest, TheStartConfigurationTakesItsFieldsFromTheirSources)
{
    TFMainKestrovaleMorvane& f = Form();
    GoodParams();
    // An unparsable gauge distance shows up as GrDistValid false in the filled configuration, not
    // as a refusal.
    f.TestConfig.GrDist.Text = "abc";
    f.CheckTestParams(false);
    ForceSensor force;
    force.SetNominalValue(10000);
    InsertCurrent(f.ForceSensors, force, "F10");
    InsertCurrent(f.TableStrainSensors, TableStrainSensor(), "Т1");
    f.Strain.StrainMeasMode = 3;
    f.Strain.StrainSensorType = 2;
    f.TestConfig.Zone = 0;
    f.FillStartTestConfig();
    const StartTestConfig& s = f.StartTestConfig;
    EXPECT_EQ(s.TestTypeId, 8);
    EXPECT_EQ(s.ModelIndex, 0);
    EXPECT_EQ(s.Name, "Растяжение");
    EXPECT_EQ(s.Configuration, 2);
    EXPECT_EQ(s.Version, 21);
    EXPECT_EQ(s.WorkSpeed, 10);
    EXPECT_FALSE(s.GrDistValid);
    EXPECT_EQ(s.SavePeriod, 100u);
    EXPECT_EQ(s.DeviceCountPeriod, 100u);
    EXPECT_EQ(s.ForceSensorName, "F10");
    EXPECT_EQ(s.ForceSensorNominal, 10000);
    // The table's name is kept so that a continuation can check the table.
    EXPECT_EQ(s.StrainSensorName, "Т1");
    EXPECT_EQ(s.StrainSensorNominal, 0);
    EXPECT_EQ(s.StrainMeasMode, 3);
    EXPECT_EQ(s.Zone, 0);
    // Only the start time is filled in; the end fields keep 0 and -1.
    EXPECT_GT(s.StartTime, 0);
    EXPECT_EQ(s.EndTime, 0);
    EXPECT_EQ(s.EndReason, -1);
}

TEST_F(ParamPagesTest, ContinuingShowsTheRecordedTestsSchemeSpeedAndSpecimen)
{
    TFMainKestrovaleMorvane& f = Form();
    f.ParamsToControls();
    StartTestConfig loaded;
    loaded.TestTypeId = 51;
    loaded.ModelIndex = 26;
    loaded.WorkSpeed = 12.3456L;
    loaded.SavePeriod = 200;
    AllSpecimenParams specimen;
    specimen.Common.SpecimenNum.Text = "4";
    specimen.Common.Operator = "Петров";
    specimen.PlasticBendingParams.TestScheme = 1;
    // Continuing takes the scheme, speed, save period and specimen from the loaded configuration
    // and specimen passed in, not from the form's own params.
    f.ShowContinueConfirmation(loaded, specimen);
    EXPECT_EQ(f.LastStartConfirmation[6], "4-точечная");
    // A work speed of 12.3456 is shown rounded to two decimals with a comma: "12,35".
    EXPECT_EQ(f.LastStartConfirmation[7], "12,35");
    EXPECT_EQ(f.LastStartConfirmation[8], "200");
    EXPECT_EQ(f.LastStartConfirmation[9], "4");
    EXPECT_EQ(f.LastStartConfirmation[11], "Петров");

    loaded.TestTypeId = 8;
    // With test type 8 the scheme text at index 6 is empty, while type 51 showed one.
    f.ShowContinueConfirmation(loaded, specimen);
    EXPECT_EQ(f.LastStartConfirmation[6], "");
}
