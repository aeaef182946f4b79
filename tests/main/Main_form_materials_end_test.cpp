#include <gtest/gtest.h>

#include <vector>

#include "Main_form_fixture.h"
#include "support/Param_pages_stand_in.h"

// The end of a test of the paper, release liner, nonwovens and fibre types in the window's logic:
// the force drop is cut, the kind's values are computed and recomputed as the window does.
namespace {

class MaterialsTestEnd : public MainFormTest {
protected:
    // Force rising 10 N a tick to 100 N at tick 10, then falling to 40 N at tick 16 (deformation
    // 0.1 mm a tick, crosshead 0.2 mm); the run ends on the force drop, so tick 16 goes.
    void RunAndEnd(int testType)
    {
        TFMainKestrovaleMorvane& f = Form();
        f.ParamPages = std::make_unique<ParamPagesStandIn>(f.TestConfig, f.EndConditions);
        f.StartTestConfig.TestTypeId = testType;
        f.StartTestConfig.EndReason = 8;
        f.StartTestConfig.StrainMeasMode = 1;
        f.StartTestConfig.StartTime = 45000;
        f.StartTestConfig.Version = 21;
        f.TestResult.Reset();
        f.ResultCalc.Init(&f.AllSpecimenParams, &f.StartTestConfig);
        f.ResultCalc.SetData(&f.CalcParams, &f.TestData);
        f.TestData.ClearPoints();
        for (uint32_t tick = 0; tick <= 16; ++tick) {
            const float force = tick <= 10 ? 10.0f * tick : 100.0f - 10.0f * (tick - 10);
            const TestPoint_2 point{tick, force, 0.2f * tick, 0.1f * tick};
            f.TestData.AddPoint(point);
            f.ResultCalc.AddPoint(&point);
        }
        f.CalcTestResults();
    }
};

TEST_F(MaterialsTestEnd, EachOfferedTypeStoresItsValues)
{
    AllSpecimenParams& s = Form().AllSpecimenParams;
    s.Iso1924Params.Width.Text = "15";
    s.Iso1924Params.MassPerArea.Text = "80";
    s.Iso1924Params.WLen.Text = "100";
    s.Iso1924Params.Parse();
    s.WidthParams.Width.Text = "50";
    s.WidthParams.Parse();
    s.TensionGostR53226Params.WLen.Text = "100";
    s.TensionGostR53226Params.Width.Text = "50";
    s.TensionGostR53226Params.K.Text = "1";
    s.TensionGostR53226Params.Parse();
    s.NumOfFibersParams.NumOfFibers.Text = "40";
    s.NumOfFibersParams.Parse();
    s.FiberTensionParams.LinDensity.Text = "0,25";
    s.FiberTensionParams.L0.Text = "20";
    s.FiberTensionParams.Parse();

    RunAndEnd(80);
    const TestResult& r = Form().TestResult;
    EXPECT_EQ(r.BreakPoint.Tick, 15u);
    EXPECT_NEAR(r.Iso1924_1.BreakingLength.Value, 8.5034014, 1e-6);  // 100000 / 15 / 80 / 9.8 km
    EXPECT_EQ(r.Iso1924_1.Stretch.Value, 1.0f);              // 1 mm of 100
    RunAndEnd(34);
    EXPECT_EQ(r.Finat10.ReleaseForcePerWidth.Value, 2.0f);  // 100 / 50
    RunAndEnd(23);
    EXPECT_EQ(r.TensionGostR53226.BreakLoadPerWidth.Value, 2.0f);
    EXPECT_FLOAT_EQ(r.TensionGostR53226.ElongAtBreak.Value, 1.5f);  // 1.5 mm of 100
    // Up to the maximum 100 x 1 / 2, then (100 + 50) / 2 x 0.5.
    EXPECT_FLOAT_EQ(r.TensionGostR53226.BreakWork.Value, 87.5f);
    RunAndEnd(25);
    // Forces 0 .. 100 and 90 .. 50: (550 + 350) / 16 over 50 mm.
    EXPECT_FLOAT_EQ(r.DelaminationGostR53226.MeanForce.Value, 56.25f);
    EXPECT_FLOAT_EQ(r.DelaminationGostR53226.MeanForcePerWidth.Value, 1.125f);
    RunAndEnd(27);
    EXPECT_EQ(r.FiberFixingGostR53226.FiberFixingStrength.Value, 2.5f);  // 100 / 40
    RunAndEnd(75);
    EXPECT_EQ(r.FiberTension.SpecificLoadAtMax.Value, 400.0f);  // 100 / 0.25
    EXPECT_FLOAT_EQ(r.FiberTension.ElongAtBreak.Value, 7.5f);   // 1.5 mm of 20
}

}  // namespace
