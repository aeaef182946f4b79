#include <gtest/gtest.h>

#include <string>

#include "Stepped_run_fixture.h"
#include "results/files/Test_data_file.h"
#include "support/Kind_runs.h"

namespace {

// The recorded tension curve (up to 1000 N at 10 mm, no deformation measured) run as a test of
// another built-in type of the build: its kind's values are written into the data file, and a
// recalculation of that file gives them again.
class KindResultsRunTest : public SteppedRunTest {
protected:
    // The fixture's configuration with its one user test type of the given model index and the
    // given specimen and calculation sections.
    void ConnectAs(int modelIndex, const std::string& specimen, const std::string& calc)
    {
        std::string text = Config();
        Replace(text, "UserTestType=0\r\n", "UserTestType=" + std::to_string(modelIndex) + "\r\n");
        const std::size_t s = text.find("[SpecimenParams Растяжение]");
        ASSERT_NE(s, std::string::npos);
        text = text.substr(0, s) + "[SpecimenParams Растяжение]\r\n" + specimen + "[CalcParams Растяжение]\r\n" + calc;
        WriteConfig(text);
        Form().StartWorkerThread = false;
        Form().FormCreate();
        ASSERT_TRUE(StepUntil([&] { return Form().AreValuesValid() && view.Text("pnForce") == "0 Н"; }));
    }
    static void Replace(std::string& text, const std::string& from, const std::string& to)
    {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
    }
    struct Stored {
        AllSpecimenParams Specimen;
        StartTestConfig Config;
        TestResult Result;
        TestData Data;
    };
    Stored ReadBack()
    {
        Stored back;
        TestDataFile file;
        EXPECT_TRUE(file.Open(Form().TestFileName, true, false));
        EXPECT_TRUE(file.ReadHeader(back.Specimen, back.Config, back.Result));
        EXPECT_TRUE(file.ReadPoints(back.Data));
        back.Data.RecordPeriod = back.Config.SavePeriod;
        back.Data.MeasurePeriod = static_cast<int32_t>(back.Config.DeviceCountPeriod);
        return back;
    }
};

// Rubber by GOST 270 (type 29): a round specimen 5 mm across (19.635 mm²), L0 = 50, WLen = 100;
// without deformation the length at the maximum comes from the position p: 50 p / 100 + 50, and
// the strength F / 19.635 (the unit's samples reach 990 N at 9.9 mm: 54.95 mm, 9.9 %, 50.42 MPa).
TEST_F(KindResultsRunTest, RubberTensionGost270)
{
    ConnectAs(67, "SpecimenShape=1\r\nL0=50\r\nWLen=100\r\nRoundShapeDiameter=5\r\n", "BrDiscPntsNum=0\r\n");
    RunTest();
    const Stored back = ReadBack();
    ASSERT_EQ(back.Config.TestTypeId, 29);
    const RubberTensionGost270Result& r = back.Result.RubberTensionGost270;
    ASSERT_TRUE(r.MaxForcePoint.Valid);
    const TestPoint_2& max = r.MaxForcePoint.Point;
    EXPECT_NEAR(r.LengthAtMax.Value, 50 * max.Position / 100 + 50, 0.001);
    EXPECT_NEAR(r.RelElongation.Value, (r.LengthAtMax.Value - 50) / 50 * 100, 0.001);
    EXPECT_NEAR(r.ConditionalStrength.Value, max.Force / 19.634954f, 0.01);
    EXPECT_NEAR(r.TrueStrength.Value, (0.01f * r.RelElongation.Value + 1) * r.ConditionalStrength.Value, 0.01);
    EXPECT_TRUE(r.BreakPointStrength.Valid);

    const TestResult again = RecalcFromDatFile(back.Specimen, back.Config, back.Result, back.Data);
    EXPECT_EQ(again.RubberTensionGost270.TrueStrength, r.TrueStrength);
    EXPECT_EQ(again.RubberTensionGost270.BreakPointTrueStrength, r.BreakPointTrueStrength);
}

// Plastics bending by GOST 4648 (type 51), three-point, b = 10, h = 4, L = 64: σ = 0.6 F (594 MPa
// at the unit's maximum of 990 N); no deformation measured, so the set deflection 6 mm and its strain
// 600 x 6 x 4 / 64² = 3.515625 % but no curve point and no modulus.
TEST_F(KindResultsRunTest, PlasticBendingGost4648)
{
    ConnectAs(26, "TestScheme=0\r\nWidth=10\r\nThickness=4\r\nDistance=64\r\n",
              "BrDiscPntsNum=0\r\nzdGost4648=1\r\ned=1\r\nModuleGost9550=0\r\nSkoToMax=0,5\r\nTangentDec=50\r\n"
              "IntervalWidth=10\r\nIntervalNum=100\r\n");
    RunTest();
    const Stored back = ReadBack();
    ASSERT_EQ(back.Config.TestTypeId, 51);
    const PlasticBendingGost4648Result& r = back.Result.PlasticBendingGost4648;
    ASSERT_TRUE(r.MaxForcePoint.Valid);
    EXPECT_NEAR(r.StressAtMax.Value, 0.6f * r.MaxForcePoint.Point.Force, 0.01);
    EXPECT_FLOAT_EQ(r.SetDeflection.Value, 6);
    EXPECT_FLOAT_EQ(r.StrainAtSetDeflection.Value, 3.515625f);
    EXPECT_FALSE(r.SetDeflectionPoint.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
    EXPECT_EQ(r.Params.IntervalNum.Value, 100);

    const TestResult again = RecalcFromDatFile(back.Specimen, back.Config, back.Result, back.Data);
    EXPECT_EQ(again.PlasticBendingGost4648.StressAtMax, r.StressAtMax);
    EXPECT_EQ(again.PlasticBendingGost4648.StressAtBreak, r.StressAtBreak);
    EXPECT_EQ(again.PlasticBendingGost4648.StrainAtSetDeflection, r.StrainAtSetDeflection);
}

}  // namespace
