/*
 * Checks how the main form moves values between its parameter records and the control-state store.
 * ParamsToControls fills the type combo, the caption, the groups and the specimen page from the
 * records, and ControlsToParams reads the controls back into them. cmTestChange and
 * cbTestSchemeChange store the parameters of the type left in Config and load those of the new
 * one. Each test starts from the fixture's two types with the first, tension, selected, and reads
 * its results through Controls().
 */
#include <gtest/gtest.h>

#include "Param_pages_fixture.h"

// With the tension type current, the caption is the configured form name, a dot and the type name.
// A SavePeriod of 200 selects item 1 of the four period choices. The tension dimension page is
// shown, the creep tab stays hidden and the scheme combo is disabled, since only bending has
// schemes here.
TEST_F(ParamPagesTest, ParamsToControlsShowsTheTypeListTheGroupsAndTheSpecimen)
{
    TFMainKestrovaleMorvane& f = Form();
    f.TestConfig.SavePeriod = 200;
    f.TestConfig.WorkSpeed.Text = "10";
    f.SpecimenParams.Common.SpecimenNum.Text = "7";
    f.SpecimenParams.GetPlasticTensionParams(&f.UserTestTypes)->L0.Text = "50";
    f.ParamsToControls();

    EXPECT_EQ(Controls().Get("cmTest").Items.Count(), 2);
    EXPECT_EQ(Controls().ItemIndex("cmTest"), 0);
    EXPECT_EQ(Controls().Get("FMainKestrovaleMorvane").Caption, "Машина. Растяжение");
    EXPECT_EQ(Controls().Get("cbSavePeriod").Items.Count(), 4);
    EXPECT_EQ(Controls().ItemIndex("cbSavePeriod"), 1);
    EXPECT_EQ(Controls().Text("cmWorkSpeed"), "10");
    EXPECT_EQ(Controls().Text("edSpecimenNum"), "7");
    EXPECT_EQ(Controls().Text("edPlasticTensionL0"), "50");
    EXPECT_EQ(Controls().ActivePage("pcSpecimenDim"), "tsSpDimPlasticTension");
    EXPECT_TRUE(Controls().Visible("pcSpecimenDim"));
    EXPECT_FALSE(Controls().Visible("tsCreepParams"));
    EXPECT_FALSE(Controls().Enabled("cbTestScheme"));
}

// General fields are trimmed as they are read: " 200 " becomes 200, " 12 " becomes "12", and the
// speed text with a trailing tab becomes "15". The specimen dimension and end-condition texts are
// kept exactly as typed, spaces included.
TEST_F(ParamPagesTest, ControlsToParamsTrimsTheGeneralFieldsAndKeepsTheDimensionTexts)
{
    TFMainKestrovaleMorvane& f = Form();
    f.ParamsToControls();
    f.Controls.SetText("cbSavePeriod", " 200 ");
    f.Controls.SetText("edSpecimenNum", " 12 ");
    f.Controls.SetText("edPlasticTensionL0", " 5 ");
    f.Controls.SetText("cbDynRecessF", " 50");
    view.Controls["cmSpeed"].Text = " 15\t";
    f.ControlsToParams();
    EXPECT_EQ(f.TestConfig.SavePeriod, 200);
    EXPECT_EQ(f.TestConfig.Speed, "15");
    EXPECT_EQ(f.SpecimenParams.Common.SpecimenNum.Text, "12");
    EXPECT_EQ(f.SpecimenParams.GetPlasticTensionParams(&f.UserTestTypes)->L0.Text, " 5 ");
    EXPECT_EQ(f.EndConditions.DynRecessF.Text, " 50");

    // A save period that is not a number reads back as 0 instead of keeping the 200 read before.
    f.Controls.SetText("cbSavePeriod", "сто");
    f.ControlsToParams();
    EXPECT_EQ(f.TestConfig.SavePeriod, 0);
}

// With no user types, ControlsToParams sets TestType to -1, and the caption drops the dot and the
// type name. The specimen page and all five procedure tabs are hidden.
TEST_F(ParamPagesTest, AnEmptyTypeListShowsTheBareCaptionAndNoProcedureTab)
{
    TFMainKestrovaleMorvane& f = Form();
    f.UserTestTypes = UserTestTypeList();
    f.ControlsToParams();
    EXPECT_EQ(f.TestConfig.TestType, -1);
    f.ParamsToControls();
    EXPECT_EQ(Controls().Get("FMainKestrovaleMorvane").Caption, "Машина");
    EXPECT_EQ(Controls().Get("cmTest").Items.Count(), 0);
    EXPECT_FALSE(Controls().Visible("pcSpecimenDim"));
    for (const char* tab : {"tsCreepParams", "tsComprGost17053_1Params", "tsCreepComprGost17053_1Params",
                            "tsSpringsComprGost16118Params", "tsSpringsTensionGost16118Params"})
        EXPECT_FALSE(Controls().Visible(tab)) << tab;
}

// The change writes the edits of the type left into a Config section named after that type,
// trimmed, so " 5 " is stored as 5. It then loads the type picked, whose id is 51. Switching back
// reloads the 5 and stores the 8 typed under bending, and no message box is shown.
TEST_F(ParamPagesTest, ATypeChangeStoresTheTypeLeftAndLoadsTheNewOneButNotTheRunSettings)
{
    AnsweringBoxes boxes;
    TFMainKestrovaleMorvane& f = Form();
    f.ParamsToControls();
    f.CycleTestParams.fCycle = true;
    f.ShowCycleParams();
    f.Controls.SetText("cmWorkSpeed", " 5 ");
    f.Controls.SetText("edSpecimenNum", "3");
    f.Controls.SetText("cbSavePeriod", "500");
    f.Controls.SetChecked("cbCycle", false);

    f.Controls.SetItemIndex("cmTest", 1);
    f.cmTestChange();
    EXPECT_EQ(f.TestConfig.TestType, 51);
    EXPECT_EQ(Controls().Get("FMainKestrovaleMorvane").Caption, "Машина. Изгиб");
    EXPECT_EQ(f.Config.ReadString("TestParams Растяжение", "WorkSpeed", ""), "5");
    EXPECT_EQ(Controls().ActivePage("pcSpecimenDim"), "tsSpDimPlasticBending");
    EXPECT_TRUE(Controls().Enabled("cbTestScheme"));
    // Untouched: the record period, the cycling group.
    EXPECT_EQ(Controls().Text("cbSavePeriod"), "500");
    // The unchecked cbCycle is not read into the record either, so fCycle stays true.
    EXPECT_FALSE(Controls().Checked("cbCycle"));
    EXPECT_TRUE(f.CycleTestParams.fCycle);

    f.Controls.SetText("cmWorkSpeed", "8");
    f.Controls.SetItemIndex("cmTest", 0);
    f.cmTestChange();
    EXPECT_EQ(Controls().Text("cmWorkSpeed"), "5");
    EXPECT_EQ(f.Config.ReadString("TestParams Изгиб", "WorkSpeed", ""), "8");
    EXPECT_TRUE(boxes.Shown.empty());
}

// Type 38 is added and picked while ChartView is 4 and StrainMeasMode is 0. The view combo is
// refilled for the new type with five entries.
TEST_F(ParamPagesTest, ATypeChangeOffersTheChartViewsOfTheNewType)
{
    AnsweringBoxes boxes;
    TFMainKestrovaleMorvane& f = Form();
    f.Strain.StrainMeasMode = 0;
    UserTestType3 cut;
    cut.TestTypeId = 38;
    cut.Name = "Надрез";
    f.UserTestTypes.Add(cut);
    f.TestConfig.ChartView = 4;
    f.ParamsToControls();
    f.Controls.SetItemIndex("cmTest", f.UserTestTypes.Count() - 1);
    f.cmTestChange();
    EXPECT_EQ(view.Controls["cbView"].Items, StringList({"P(f)", "σ(f)", "KQ(f)", "P(t)", "f(t)"}));
    // The view shown before is not offered for this type: the first one is taken.
    EXPECT_EQ(f.TestConfig.ChartView, 10);
    EXPECT_EQ(view.Text("cbView"), "P(f)");
}

// A scheme change keeps CurrIndex at 1 and goes through the type-change path. The bending record
// takes scheme 1, the combo shows the four-point name, and the bending specimen section is written
// to Config.
TEST_F(ParamPagesTest, ASchemeChangeRunsTheTypeChangeForTheSameType)
{
    AnsweringBoxes boxes;
    TFMainKestrovaleMorvane& f = Form();
    Select(1);
    f.SpecimenParams.GetPlasticBendingParams(&f.UserTestTypes)->TestScheme = 0;
    f.ParamsToControls();
    EXPECT_EQ(Controls().Text("cbTestScheme"), "3-точечная");
    f.Controls.SetItemIndex("cbTestScheme", 1);
    f.cbTestSchemeChange();
    EXPECT_EQ(f.UserTestTypes.CurrIndex, 1);
    EXPECT_EQ(f.SpecimenParams.GetPlasticBendingParams(&f.UserTestTypes)->TestScheme, 1);
    EXPECT_EQ(Controls().Text("cbTestScheme"), "4-точечная");
    EXPECT_TRUE(f.Config.SectionExists("SpecimenParams Изгиб"));
}

// The min and max edits hold the limits of the selected quantity. Typing 2 and 5 under quantity 1
// and then switching to quantity 0 stores them and shows ForceMin 10 with the Н unit. Switching
// back shows 2 and 5 again. A quantity of -1 empties the edits and the unit captions.
TEST_F(ParamPagesTest, CycleLimitsAreKeptPerQuantity)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Controls.SetItems("cbCycleQuantity", StringList{"Усилие", "Перемещение", "Деформация"});
    f.CycleTestParams.CycleQuantity = 1;
    f.CycleTestParams.ForceMin.Text = "10";
    f.ShowCycleParams();
    f.Controls.SetText("edCycleMinValue", "2");
    f.Controls.SetText("edCycleMaxValue", "5");
    f.Controls.SetItemIndex("cbCycleQuantity", 0);
    f.cbCycleQuantityChange();
    EXPECT_EQ(Controls().Text("edCycleMinValue"), "10");
    EXPECT_EQ(Controls().Get("lblCycleMinValueUnit").Caption, "Н");
    f.Controls.SetItemIndex("cbCycleQuantity", 1);
    f.cbCycleQuantityChange();
    EXPECT_EQ(Controls().Text("edCycleMinValue"), "2");
    EXPECT_EQ(Controls().Text("edCycleMaxValue"), "5");

    f.CycleTestParams.CycleQuantity = -1;
    f.ShowCycleLimits();
    EXPECT_EQ(Controls().Text("edCycleMinValue"), "");
    EXPECT_EQ(Controls().Get("lblCycleMaxValueUnit").Caption, "");
}

// Stored seconds show as a time of day: 3661 is 1 h, 1 min and 1 s, so it shows as 01:01:01, and
// the negative -5 shows as 00:00:00. Reading back turns 00:10:00 into 600.
TEST_F(ParamPagesTest, CreepTimesShowAsTimesOfDayAndReadBackAsWholeSeconds)
{
    TFMainKestrovaleMorvane& f = Form();
    f.TestConfig.TestType = 84;
    f.CreepParams.CreepQuantity = 0;
    f.CreepParams.RiseTime.Text = "3661";
    f.CreepParams.MaxForceHoldTime.Text = "-5";
    f.CreepParams.MaxForceHold.Text = "1000";
    f.ShowCreepParams();
    EXPECT_EQ(Controls().Text("dtCreepRiseTime"), "01:01:01");
    EXPECT_EQ(Controls().Text("dtCreepMaxValueHoldTime"), "00:00:00");
    EXPECT_EQ(Controls().Text("edCreepMaxValueHold"), "1000");
    f.Controls.SetText("dtCreepRiseTime", "00:10:00");
    f.ReadCreepParams();
    EXPECT_EQ(f.CreepParams.RiseTime.Text, "600");

    // Another test type: the load-hold page is left alone.
    f.TestConfig.TestType = 12;
    f.Controls.SetText("dtCreepRiseTime", "00:20:00");
    f.ReadCreepParams();
    EXPECT_EQ(f.CreepParams.RiseTime.Text, "600");
}

// In strain mode 3 the sensor edit names the selected table sensor under the Таблица: label, and
// zone 5 leaves the zone edit empty. In mode 2 with sensor type 2 the edit is emptied and the
// sensor label comes back.
TEST_F(ParamPagesTest, MachineConfigInfoNamesTheTableInTableModeAndNoUnknownZone)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Enabled.SetDefault();
    TableStrainSensor table;
    table.Name = "Т1";
    f.TableStrainSensors.Insert(table);
    f.TableStrainSensors.SelectByName("Т1");
    f.Strain.StrainMeasMode = 3;
    f.TestConfig.Zone = 5;
    f.ShowMachineConfigInfo();
    EXPECT_EQ(Controls().Text("edStrainSensor"), "Т1");
    EXPECT_EQ(Controls().Get("lblStrainSensor").Caption, "Таблица:");
    EXPECT_EQ(Controls().Text("edZone"), "");
    f.Strain.StrainMeasMode = 2;
    f.Strain.StrainSensorType = 2;
    f.ShowMachineConfigInfo();
    EXPECT_EQ(Controls().Text("edStrainSensor"), "");
    EXPECT_EQ(Controls().Get("lblStrainSensor").Caption, "Датчик  деформации:");
}
