/*
 * Tests the main window's readouts. One test toggles the displacement panel between displacement
 * and grip length, and another copies the positioning texts between PositionParams and the edit
 * controls. The last two feed the simulated unit its sample and drive speed through the form's
 * hooks.
 */
#include <gtest/gtest.h>

#include <string>

#include "Main_form_fixture.h"

// The displacement readout's switch, the positioning texts and the simulated unit's hooks.
class ReadoutsTest : public MainFormTest {};

TEST_F(ReadoutsTest, AClickSwitchesTheReadoutAndShowsTheKeptTextAtOnce)
{
    TFMainKestrovaleMorvane& f = Form();
    f.DisplacementText = "12,500";
    struct Step {
        const char* gripText;
        const char* caption;
        const char* shown;
        bool showGrDist;
    };
    const Step steps[] = {
        {"", "Зажимная длина", "• • • • •", true},
        {"", "Перемещение", "12,500 мм", false},
        {"100,000", "Зажимная длина", "100,000 мм", true},
    };
    for (const Step& s : steps) {
        f.GripLengthText = s.gripText;
        f.pnElongClick();
        EXPECT_EQ(f.TestConfig.ShowGrDist, s.showGrDist);
        EXPECT_EQ(view.Text("gpElong"), s.caption);
        EXPECT_EQ(view.Text("gpStrain"), "Деформация");
        EXPECT_EQ(view.Text("pnElong"), s.shown);
    }
}

TEST_F(ReadoutsTest, PositioningTextsMoveUnchangedBothWays)
{
    TFMainKestrovaleMorvane& f = Form();
    f.PositionParams.RelElongPos = "1,5";
    f.PositionParams.AbsElongPos = "абв";
    f.PositionParams.AbsGrDistPos = " 100 ";
    f.PositionParams.ElongVal = "";
    f.PositionParams.GrDistVal = "x";
    // Texts pass through without trimming or parsing: " 100 " keeps its spaces and letters stay
    // letters.
    f.ParamsToControls();
    EXPECT_EQ(view.Text("edRelPosition"), "1,5");
    EXPECT_EQ(view.Text("edAbsPosition"), "абв");
    EXPECT_EQ(view.Text("edGrDistPos"), " 100 ");
    EXPECT_EQ(view.Text("edGrDistVal"), "x");
    // edPositionSetup feeds ElongVal on the way back, and the other fields keep what they had.
    view.SetText("edPositionSetup", "7 мм");
    f.ControlsToParams();
    EXPECT_EQ(f.PositionParams.ElongVal, "7 мм");
    EXPECT_EQ(f.PositionParams.AbsGrDistPos, " 100 ");
}

TEST_F(ReadoutsTest, TheSampleReachesTheSimulatedUnitOnlyInDebugMode)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Simulator.Unit.Set(1, 19, 38);
    f.Simulator.SetAdcCodes();
    f.Simulator.Elong.EncoderNum = 0;
    TestPoint real;
    real.SetCounter(0, 4321);
    // Counter 0 of the real point, 4321, reaches the simulator's sample only with DebugNoPortOn;
    // otherwise the sample keeps the 0 set just before.
    for (bool debug : {false, true}) {
        f.ServiceSwitches.DebugNoPortOn = debug;
        f.Simulator.Sample.SetCounter(0, 0);
        f.UpdateSimulatorSample(real);
        EXPECT_EQ(f.Simulator.Sample.GetCounter(0), debug ? 4321u : 0u) << debug;
    }
}

TEST_F(ReadoutsTest, TheSpeedCharacteristicSwitchRecomputesTheSimulatedSpeed)
{
    TFMainKestrovaleMorvane& f = Form();
    ProjectConfig debug;
    debug.DebugNoPortOn = true;
    f.DebugSpeedCharacteristics.SetProjectConfig(debug);
    f.DebugSpeedCharacteristics.LoadBuiltIn();
    f.Simulator.DacCode = 1000;
    // Turning the built-in characteristic on recomputes DriveSpeed from DacCode 1000 through the
    // active characteristic; turning it off drops the speed to 0.
    f.SetSimulatorUseBuiltInSpeedChar(true);
    EXPECT_TRUE(f.DebugSpeedCharacteristics.GetUseBuiltIn());
    EXPECT_EQ(f.Simulator.DriveSpeed, f.DebugSpeedCharacteristics.GetActiveSpeedChar().CodeToSpeed(1000));
    EXPECT_NE(f.Simulator.DriveSpeed, 0);
    f.SetSimulatorUseBuiltInSpeedChar(false);
    EXPECT_EQ(f.Simulator.DriveSpeed, 0);
}
