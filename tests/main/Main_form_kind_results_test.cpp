/*
 * Checks each test kind's live result calculation against a recalculation from the data file it
 * leaves behind. KindResultsTest::Run sets up StartTestConfig, initialises the form's ResultCalc,
 * feeds every curve point to both the form's TestData and the calculator, and then calls
 * CalcTestResults. Recalculate writes the header and points, reads them back into the fixture's
 * specimen and config, and builds a separate TestResultCalc seeded with the stored break and
 * strain-stop points. ExpectRecalculationAgrees writes both results under that same specimen and
 * config and compares the bytes. Results a procedure hands over, such as creep holds or load
 * starts, are placed on the form before Run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Main_form_fixture.h"
#include "kinds/Test_result_calc.h"
#include "results/files/Test_data_file.h"
#include "support/File_bytes.h"
#include "support/Tension_curves.h"

// The end of a test of each kind on the main road (live points, the procedure's values merged as
// the work thread hands them over), its data file, and the recalculation of that file: the
// recalculated result, written back, is the stored one byte for byte.
namespace {

class KindResultsTest : public MainFormTest {
protected:
    // The test type's run over the curve, ended by the operator (the last point is the break).
    void Run(int testType, const TestData& curve)
    {
        TFMainKestrovaleMorvane& f = Form();
        // A run ends with reason 0 at a fixed start time and version, with 100 ms device and save
        // periods, so every file written has the same header fields.
        f.StartTestConfig.TestTypeId = testType;
        f.StartTestConfig.EndReason = 0;
        f.StartTestConfig.StartTime = 45000;
        f.StartTestConfig.Version = 21;
        f.StartTestConfig.StrainMeasMode = 1;
        f.StartTestConfig.DeviceCountPeriod = 100;
        f.StartTestConfig.SavePeriod = 100;
        // The result is reset and the points are cleared, so the loops over types below do not
        // carry anything from one run into the next.
        f.TestResult.Reset();
        // Init must come before SetData; the calculator works on the form's specimen parameters,
        // config, calc params and TestData.
        f.ResultCalc.Init(&f.AllSpecimenParams, &f.StartTestConfig);
        f.ResultCalc.SetData(&f.CalcParams, &f.TestData);
        f.TestData.ClearPoints();
        f.TestData.RecordPeriod = 100;
        f.TestData.MeasurePeriod = 100;
        for (const TestPoint_2& p : curve.GetPoints()) {
            f.TestData.AddPoint(p);
            // Each point is added to the calculator as well as stored, in the same way the live
            // path merges them.
            f.ResultCalc.AddPoint(&p);
        }
        f.CalcTestResults();
    }

    // The data file the run leaves, read back; the stored result recalculated on the read curve.
    void Recalculate(TestResult& stored, TestResult& recalculated)
    {
        TFMainKestrovaleMorvane& f = Form();
        const std::string path = dir.File("run.dat");
        {
            TestDataFile file;
            ASSERT_TRUE(file.Create(path));
            ASSERT_TRUE(file.WriteHeader(f.AllSpecimenParams, f.StartTestConfig, f.TestResult));
            ASSERT_TRUE(file.WriteAllPoints(f.TestData));
        }
        TestData curve;
        {
            TestDataFile file;
            ASSERT_TRUE(file.Open(path, true, false));
            ASSERT_TRUE(file.ReadHeader(specimen, config, stored));
            ASSERT_TRUE(file.ReadPoints(curve));
        }
        // The read curve gets its periods from the stored config; DeviceCountPeriod needs a cast
        // to the curve's int32_t.
        curve.RecordPeriod = config.SavePeriod;
        curve.MeasurePeriod = static_cast<int32_t>(config.DeviceCountPeriod);
        TestResultCalc calc;
        calc.Init(&specimen, &config);
        // LastPointIndex is set before SetData, and the calculator gets no CalcParams, only the
        // curve.
        calc.LastPointIndex = stored.LastPointIndex;
        calc.SetData(nullptr, &curve);
        calc.SetBreakPoint(stored.BreakPointSet ? &stored.BreakPoint : nullptr);
        calc.SetStrainStopPoint(stored.StrainStopPointSet ? &stored.StrainStopPoint : nullptr);
        // The stored result is loaded first; GetResult then overwrites a copy of it with the
        // values it recalculates.
        calc.LoadResult(stored);
        recalculated = stored;
        calc.GetResult(recalculated);
    }

    // Both calls use the specimen and config that Recalculate read, so only the result differs
    // between the two headers.
    std::string HeaderBytes(const TestResult& result)
    {
        const std::string path = dir.File("header.dat");
        TestDataFile file;
        EXPECT_TRUE(file.Create(path));
        EXPECT_TRUE(file.WriteHeader(specimen, config, result));
        // Closed before reading, so the bytes read back are the whole header.
        file.Close();
        return ReadFileBytes(path);
    }

    void ExpectRecalculationAgrees()
    {
        TestResult stored, recalculated;
        Recalculate(stored, recalculated);
        const std::string a = HeaderBytes(recalculated);
        const std::string b = HeaderBytes(stored);
        // The four-iterator mismatch also stops at the end of the shorter header, so headers of
        // different lengths fail the check.
        const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        EXPECT_TRUE(differ.first == a.end() && differ.second == b.end())
            << "the headers differ from byte " << (differ.first - a.begin());
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
};

void Section(PlasticCompressionSpecimenStrParams& p)
{
    // Shape 4 with area 50 mm² and H0 20 mm: 5000 N gives 100 MPa, and 1 mm is 5 % of H0.
    p.Reset();
    p.SpecimenShape = 4;
    p.SectionShape.Area.Text = "50";
    p.H0.Text = "20";
    p.Parse();
}

// Compression (9, 15, 24, 73): rise to 5000 N at 1 mm, a plateau to 2 mm, a fall.
TEST_F(KindResultsTest, CompressionAgreesWithItsRecalculation)
{
    TensionCurveBuilder curve;
    // The maximum of 5000 N is first reached at tick 10, and the plateau does not move the maximum
    // point.
    curve.To(1, 5000, 10).To(2, 5000, 10).To(3, 4000, 10);
    Section(Form().AllSpecimenParams.PlasticCompressionParams);
    for (int type : {9, 15, 24, 73}) {
        SCOPED_TRACE(type);
        Run(type, curve.Data());
        const CompressionResult& r = Form().TestResult.Compression;
        EXPECT_EQ(r.MaxPoint.Tick, 10u);
        EXPECT_EQ(r.Strength.Valid, type != 24);  // 5000 / 50 = 100 МПа
        if (type != 24) {
            EXPECT_FLOAT_EQ(r.Strength.Value, 100);
            EXPECT_FLOAT_EQ(r.RelDeformation.Value, 5);
        }
        ExpectRecalculationAgrees();
    }
}

// 10 % compression: the point at 2 mm of H0 = 20 mm (tick 20, 4000 N) is found live and kept as
// stored; nothing recalculates it.
TEST_F(KindResultsTest, TenPerCentCompressionKeepsItsLivePoint)
{
    TensionCurveBuilder curve;
    curve.To(3, 6000, 30);
    Section(Form().AllSpecimenParams.PlasticCompressionParams);
    Run(14, curve.Data());
    const Compression10Result live = Form().TestResult.Compression10;
    ASSERT_TRUE(live.PointFound);
    EXPECT_EQ(live.Point10.Tick, 20u);
    EXPECT_FLOAT_EQ(live.Strength10.Value, 80);
    TestResult stored, recalculated;
    Recalculate(stored, recalculated);
    EXPECT_EQ(stored.Compression10.Point10.Tick, 20u);
    EXPECT_EQ(stored.Compression10.Strength10, live.Strength10);
}

TEST_F(KindResultsTest, BendingAgreesWithItsRecalculation)
{
    TensionCurveBuilder curve;
    // Bending strength 3·F·L / (2·b·h²) = 3·1000·100 / (2·10·25) = 600 for the 1000 N maximum.
    curve.To(1, 1000, 10).To(2, 800, 5).To(3, 1000, 5).To(4, 500, 10);
    auto& b = Form().AllSpecimenParams.BendingParams;
    b.Width.Text = "10";
    b.Thickness.Text = "5";
    b.Distance.Text = "100";
    b.Parse();
    for (int type : {16, 89}) {
        SCOPED_TRACE(type);
        Run(type, curve.Data());
        EXPECT_FLOAT_EQ(Form().TestResult.Bending.BendingStrength.Value, 600);
        ExpectRecalculationAgrees();
    }
}

// Creep (type 84, the sealant's block): the procedure's hold from tick 10 to 60.
TEST_F(KindResultsTest, CreepAgreesWithItsRecalculation)
{
    TensionCurveBuilder curve;
    curve.To(1.0, 1000, 10).To(1.5, 1000, 50).To(1.6, 1100, 5).To(1.7, 900, 5);
    TFMainKestrovaleMorvane& f = Form();
    auto& lwh = f.AllSpecimenParams.LwhParams;
    lwh.Length.Text = "4";
    lwh.Width.Text = "5";
    lwh.Thickness.Text = "10";
    lwh.Parse();
    f.CreepParams.MaxForceHold.Text = "1000";
    f.CreepParams.Parse();
    // The hold the procedure reports is set as already arrived; from tick 10 to 60 with a 100 ms
    // period it lasts 5 s.
    f.CreepResultArrived = true;
    f.CreepResult.HoldStartValid = true;
    f.CreepResult.HoldStart = curve.Point(10);
    f.CreepResult.HoldEndValid = true;
    f.CreepResult.HoldEnd = curve.Point(60);
    Run(84, curve.Data());
    const CreepTensionResult& r = f.TestResult.CreepTension;
    EXPECT_FLOAT_EQ(r.HoldMeanForce.Value, 1000);
    EXPECT_FLOAT_EQ(r.HoldMeanStress.Value, 50);  // 1000 / (4 × 5)
    EXPECT_FLOAT_EQ(r.HoldDuration.Value, 5);
    ExpectRecalculationAgrees();
}

// Shock absorbers: the last loading from tick 25 to 45 up to 2000 N; load holding at 2000 N.
TEST_F(KindResultsTest, ShockAbsorbersAgreeWithTheirRecalculation)
{
    TensionCurveBuilder curve;
    curve.To(1.0, 1000, 10).To(0.2, 0, 10).To(0.2, 0, 5).To(2.2, 2000, 20);
    TFMainKestrovaleMorvane& f = Form();
    f.ComprGost17053_1Params.MaxForce.Text = "2000";
    f.ComprGost17053_1Params.Parse();
    // The load start and end arrive as the procedure's record: tick 25 at 0.2 mm and tick 45 at
    // 2.2 mm, 2000 N.
    f.ComprGost17053_1ResultArrived = true;
    f.ComprGost17053_1ResultRecord.LoadStartValid = true;
    f.ComprGost17053_1ResultRecord.LoadStart = curve.Point(25);
    f.ComprGost17053_1ResultRecord.LoadEndValid = true;
    f.ComprGost17053_1ResultRecord.LoadEnd = curve.Point(45);
    Run(47, curve.Data());
    EXPECT_NEAR(f.TestResult.ComprGost17053_1.Deformation.Value, 1.9f, 1e-5);
    ExpectRecalculationAgrees();

    f.CreepComprGost17053_1Params.MaxForce.Text = "2000";
    f.CreepComprGost17053_1Params.Parse();
    // Type 48 runs over the same curve; its maximum point is the last one, tick 45, and the result
    // keeps the parameters' text.
    Run(48, curve.Data());
    EXPECT_EQ(f.TestResult.CreepComprGost17053_1.MaxPoint.Tick, 45u);
    EXPECT_EQ(f.TestResult.CreepComprGost17053_1.TestParams.MaxForce.Text, "2000");
    ExpectRecalculationAgrees();
}

// Springs: the loading from tick 10 (s0 = 1 mm), two stages by force at 50 and 100 N.
TEST_F(KindResultsTest, SpringsAgreeWithTheirRecalculation)
{
    TensionCurveBuilder curve;
    curve.To(1.0, 10, 10).To(21.0, 210, 200);
    TFMainKestrovaleMorvane& f = Form();
    auto& s = f.AllSpecimenParams.SpringsGost16118Params;
    s.Height.Text = "50";
    s.WireDiameter.Text = "2";
    s.Parse();
    // Both spring kinds use two force stages, at 50 and 100 N, with the same zero settings.
    auto stages = [](SpringsGost16118TestStrParamsBase& p) {
        p.SpringLoad = 0;
        p.ForceUnit = 0;
        p.NumOfStages.Text = "2";
        p.Force1.Text = "50";
        p.Force2.Text = "100";
        p.Parse();
    };
    stages(f.SpringsComprParams);
    f.SpringsComprResultArrived = true;
    f.SpringsComprResult.LoadStartPointValid = true;
    f.SpringsComprResult.LoadStartPoint = curve.Point(10);
    Run(97, curve.Data());
    EXPECT_FLOAT_EQ(f.TestResult.SpringsGost16118.StageHeights[1].Value, 40);  // 50 − 10
    ExpectRecalculationAgrees();

    stages(f.SpringsTensionParams);
    f.SpringsTensionResultArrived = true;
    f.SpringsTensionResult.LoadStartPointValid = true;
    f.SpringsTensionResult.LoadStartPoint = curve.Point(10);
    // For tension the displacement adds to the height; for compression it is subtracted.
    Run(96, curve.Data());
    EXPECT_FLOAT_EQ(f.TestResult.SpringsTensionGost16118.StageHeights[1].Value, 60);  // 50 + 10
    ExpectRecalculationAgrees();
}

// Cracked beam (type 38, not offered): the automatic line and the work from a file of the test.
TEST_F(KindResultsTest, CrackedBeamRecalculatesItsDataFile)
{
    TensionCurveBuilder curve;
    curve.To(0.1, 0, 10).To(1.1, 1000, 100).To(1.6, 1200, 50).To(2.1, 200, 50);
    TFMainKestrovaleMorvane& f = Form();
    auto& s = f.AllSpecimenParams.NerithBendingParams;
    s.Height.Text = "10";
    s.Width.Text = "5";
    s.Lever.Text = "50";
    s.Parse();
    // Decimal fields take a comma, as in "0,5".
    auto& p = f.CalcParams.TensionCalcParams;
    p.ElongDet = 1;
    p.BreakWorkDet = 1;
    p.SkoToMax.Text = "0,5";
    p.TangentDec.Text = "50";
    p.IntervalWidth.Text = "10";
    p.IntervalNum.Text = "100";
    p.Parse();
    // The operator's end makes the last point, at 200 N, the break, so the fracture moment uses
    // 200 N, not the 1200 N maximum.
    Run(38, curve.Data());
    const NerithBendingResult& r = f.TestResult.NerithBending;
    EXPECT_TRUE(r.Tangent.Valid);
    EXPECT_FLOAT_EQ(r.FractureMoment.Value, 10000);  // 50 × 200
    EXPECT_TRUE(r.Work.Valid);
    ExpectRecalculationAgrees();
}

}  // namespace
