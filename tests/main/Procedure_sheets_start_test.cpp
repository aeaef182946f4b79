/*
 * Runs the full start path, ControlsToParams then CheckTestParams and ValidateTestParams, for the
 * two shock-absorber types and the two spring types. The fixture writes a configuration with an
 * analog drive, one force sensor, elongation and strain settings and end conditions, then links up
 * and loads it. Select adds a type and makes it current. Each case first proves that a good start
 * passes and then spoils one control.
 */
#include <gtest/gtest.h>

#include <string>

#include "Answering_boxes.h"
#include "Main_form_fixture.h"
#include "support/User_test_types.h"

// A start of the shock-absorber and spring types on a configuration that passes every other
// check: a bad sheet value refuses it with its page, a good sheet lets it on.
class ProcedureSheetsStartTest : public MainFormTest {
protected:
    ProcedureSheetsStartTest()
    {
        WriteConfig(std::string(AnalogDriveConfig()) +
                    "[Options]\r\nZone=0\r\nWorkSpeed=10\r\nBeforeSpeed=5\r\nBeforePower=0\r\nBackPowerSpeed=20\r\n"
                    "BackPowerLim=10\r\nSavePeriod=100\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
                    "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nCount=2\r\nC0=65536\r\nV0=0\r\n"
                    "C1=165536\r\nV1=10000\r\n"
                    "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n[StrainParams]\r\nStrainMeasMode=0\r\n"
                    "[TestEndConditionsParams]\r\nDynRecessF=101\r\nDynRecessFTime=100\r\nRecessFromMaxF=101\r\n"
                    "RecessFromMaxFTime=1000\r\n");
        LinkUp();
        Form().LoadConfig();
    }

    // Each call appends a type named Вид with the given id and model and makes it current, so the
    // list grows from case to case. The spring dimensions are set only when
    // GetSpringsGost16118Params returns a record, and UserCalcParams loads after the type is
    // current.
    void Select(int type, int model)
    {
        TFMainKestrovaleMorvane& f = Form();
        f.UserTestTypes.Add(UserType("Вид", type, model, 1, 1, 1));
        f.UserTestTypes.CurrIndex = f.UserTestTypes.Count() - 1;
        f.TestConfig.TestType = type;
        f.SpecimenParams.Common.SpecimenNum.Text = "1";
        f.SpecimenParams.Common.SeriesNum.Text = "1";
        if (SpringsGost16118SpecimenStrParams* spring = f.SpecimenParams.GetSpringsGost16118Params(&f.UserTestTypes)) {
            spring->Height.Text = "50";
            spring->WireDiameter.Text = "2";
        }
        f.UserCalcParams.Load(&f.Config, &f.UserTestTypes);
    }

    // The controls are read first so that a spoiled edit reaches the records. The && skips
    // validation when the general checks already refuse.
    bool Start()
    {
        TFMainKestrovaleMorvane& f = Form();
        f.ControlsToParams();
        return f.CheckTestParams(true) && f.ValidateTestParams(true);
    }
};

TEST_F(ProcedureSheetsStartTest, ABadSheetValueRefusesTheStartAndAGoodOneLetsItOn)
{
    struct Case {
        int type;
        int model;
        const char* page;
        const char* control;
        const char* bad;
    };
    const Case cases[] = {
        {47, -1, "tsComprGost17053_1Params", "edComprGost17053_1PreloadNum", "11"},
        {48, -1, "tsCreepComprGost17053_1Params", "edCreepComprGost17053_1ForceDev", "11"},
        {96, 85, "tsSpringsTensionGost16118Params", "edSpringsTensionGost16118StageHoldTime", "1001"},
        {97, 86, "tsSpringsComprGost16118Params", "edSpringsComprGost16118StageHoldTime", "1001"},
    };
    for (const Case& c : cases) {
        Select(c.type, c.model);
        TFMainKestrovaleMorvane& f = Form();
        f.ComprGost17053_1Params.MaxForce.Text = "100";
        f.ComprGost17053_1Params.PreloadNum.Text = "2";
        f.ComprGost17053_1Params.PreloadInterval.Text = "10";
        f.ComprGost17053_1Params.AfterPreloadTime.Text = "60";
        f.CreepComprGost17053_1Params.MaxForce.Text = "100";
        f.CreepComprGost17053_1Params.MaxForceHoldTime.Text = "600";
        f.CreepComprGost17053_1Params.ForceDev.Text = "1";
        f.CreepComprGost17053_1Params.ForceHoldSpeed.Text = "1";
        for (SpringsGost16118TestStrParamsBase* s :
             {static_cast<SpringsGost16118TestStrParamsBase*>(&f.SpringsComprParams),
              static_cast<SpringsGost16118TestStrParamsBase*>(&f.SpringsTensionParams)}) {
            s->PreloadHoldTime.Text = "0";
            s->SpringLoad = 0;
            s->NumOfStages.Text = "1";
            s->StageHoldTime.Text = "5";
            s->Force1.Text = "10";
            s->ForceUnit = 0;
            s->ForceDev.Text = "1";
            s->ForceHoldSpeed.Text = "1";
            s->SpringHeightMeas = 1;
        }
        f.SpringsComprParams.SpringComprPreload = 0;
        f.SpringsTensionParams.SpringTensionPreload = 0;
        f.ParamsToControls();
        {
            AnsweringBoxes boxes;
            // A good start is proved first, and the text of the first box, if any, goes into the
            // failure message.
            EXPECT_TRUE(Start()) << c.type << " " << (boxes.Shown.empty() ? "" : boxes.Shown[0]);
        }
        // Each bad value sits just past its limit: eleven preloads, a force deviation of 11, and a
        // stage hold of 1001. Clearing pcParams first lets the test see that the refusal itself
        // opens the sheet and focuses the control.
        f.Controls.SetText(c.control, c.bad);
        f.Controls.SetActivePage("pcParams", "");
        AnsweringBoxes boxes;
        EXPECT_FALSE(Start()) << c.type;
        EXPECT_EQ(boxes.Shown.size(), 1u) << c.type;
        EXPECT_EQ(f.Controls.ActivePage("pcParams"), c.page);
        EXPECT_EQ(f.Controls.Focused(), c.control);
    }
}
