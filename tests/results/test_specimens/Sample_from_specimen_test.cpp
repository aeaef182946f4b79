/*
 * Checks SpecimenToSample, which fills a Sample from the start config, the specimen parameter
 * blocks, the test result and the analyzer settings. The fixture constructor sets the common
 * fields once. Convert sets only the test type before each conversion, so a test edits the
 * per-kind blocks and the result between calls and then converts again. ExpectInitial compares the
 * shape code and the five initial sizes as one group against an Initial row.
 */
#include "results/test_specimens/Sample_from_specimen.h"

#include <gtest/gtest.h>

#include "foundation/Sample.h"
#include "measure/Ext_analyzer_list.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/records/Test_result.h"

namespace {

// Fills a slot as a parsed entry would, with the valid flag and the value set together.
void Set(ExtendedParam& slot, long double value)
{
    slot.Valid = true;
    slot.Value = value;
}

class SpecimenToSampleTest : public ::testing::Test {
protected:
    SpecimenToSampleTest()
    {
        CommonSpecimenParams& c = specimen.Common;
        c.SpecimenNum = {false, "", 7};  // not valid: the stored value still goes in
        c.SeriesNum = {true, "", 3};
        c.Title = "Лента";
        c.Material = "ПЭ";
        c.Operator = "Иванов";
        c.Comment = "к";
        c.Description = "a%0Db";
        Set(c.Temperature, 21.5L);
        config.WorkSpeed = 50;
        config.StartTime = 45000.5;
        // Normalize runs before the analyzer code is written, so the 4 that CommonFieldsOfAnyKind
        // expects is the last value stored.
        settings.Normalize();
        settings.AnalyzerCode.Value = 4;
    }

    // Each call converts into a fresh Sample, so nothing from an earlier call can remain in the
    // returned one; only the test type differs between calls.
    Sample Convert(int testType)
    {
        config.TestTypeId = testType;
        Sample sample;
        SpecimenToSample(config, specimen, result, sample, settings);
        return sample;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    TestResult result;
    ExtAnalyzerList settings;
};

// Shape code, thickness, width, diameter, work length, gauge length.
struct Initial {
    int shape;
    long double thickness, width, diameter, workLength, gaugeLength;
};

// Comparisons are exact, so rows must hold exactly the stored values; the derived ring area is
// checked apart, with a tolerance.
void ExpectInitial(const Sample& s, const Initial& want)
{
    EXPECT_EQ(s.ShapeCode, want.shape);
    EXPECT_EQ(s.Thickness.Value, want.thickness);
    EXPECT_EQ(s.Width.Value, want.width);
    EXPECT_EQ(s.Diameter.Value, want.diameter);
    EXPECT_EQ(s.WorkLength.Value, want.workLength);
    EXPECT_EQ(s.GaugeLength.Value, want.gaugeLength);
}

}  // namespace

TEST_F(SpecimenToSampleTest, CommonFieldsOfAnyKind)
{
    // Both Number and SpecimenNum are expected to take the specimen number, and StartTime is
    // expected back as TestDate.
    const Sample s = Convert(56);  // specimen kind 21 (thickness only): not described
    EXPECT_EQ(s.Number, 7);
    EXPECT_EQ(s.SpecimenNum, 7);
    EXPECT_EQ(s.SeriesNum, 3);
    EXPECT_EQ(s.Title, "Лента");
    EXPECT_EQ(s.Material, "ПЭ");
    EXPECT_EQ(s.Operator, "Иванов");
    EXPECT_EQ(s.Comment, "к");
    EXPECT_EQ(s.Description, "a%0Db");
    EXPECT_EQ(s.AnalyzerCode, 4);
    EXPECT_EQ(s.Temperature, 21.5L);
    EXPECT_EQ(s.WorkSpeed, 50);
    EXPECT_EQ(s.TestDate, 45000.5);
    // With no described kind the shape is -1 and every initial and end size stays 0.
    ExpectInitial(s, {-1, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.EndGaugeLength.Value, 0);
}

TEST_F(SpecimenToSampleTest, PlasticsTensionShapes)
{
    PlasticTensionSpecimenStrParams& p = specimen.PlasticTensionParams;
    Set(p.L0, 50);
    Set(p.WLen, 80);
    Set(p.RoundShape.Diameter, 10);
    Set(p.RectShape.Thickness, 2);
    Set(p.RectShape.Width, 15);
    Set(p.PipeShape.Diameter, 20);
    Set(p.PipeShape.Thickness, 1.5L);
    Set(p.SectionShape.Area, 33);
    p.RingShape.DiameterOut.Text = "20";  // inner diameter missing: the ring gives no area
    p.RingShape.Parse();

    // Shape 1 reads the RoundShape block: code 0 with diameter 10, while work length 80 and gauge
    // length 50 come from WLen and L0.
    p.SpecimenShape = 1;
    Sample s = Convert(0);
    ExpectInitial(s, {0, 0, 0, 10, 80, 50});
    EXPECT_EQ(s.EndWorkLength.Value, 80);
    EXPECT_EQ(s.EndGaugeLength.Value, 0);  // no end sizes outside type 63

    // Shape 0 takes RectShape (code 1, 2 by 15) and shape 2 takes PipeShape (code 2, thickness
    // 1.5, diameter 20). Shapes 3 and 4 both give code 7 with the area in Width: 0 for the
    // incomplete ring and 33 for SectionShape. Shape -1 keeps -1 yet still copies both lengths.
    const std::pair<int, Initial> shapes[] = {
        {0, {1, 2, 15, 0, 80, 50}},  {2, {2, 1.5L, 0, 20, 80, 50}}, {3, {7, 0, 0, 0, 80, 50}},
        {4, {7, 0, 33, 0, 80, 50}}, {-1, {-1, 0, 0, 0, 80, 50}},
    };
    for (const auto& [shape, want] : shapes) {
        SCOPED_TRACE(shape);
        p.SpecimenShape = shape;
        ExpectInitial(Convert(0), want);
    }
    // With the inner diameter given the ring now has an area, π/4 × (400 − 100) = 75π ≈ 235.619,
    // stored in Width.
    p.RingShape.DiameterIn.Text = "10";
    p.RingShape.Parse();
    p.SpecimenShape = 3;
    EXPECT_NEAR(static_cast<double>(Convert(0).Width.Value), 235.619, 1e-3);  // π/4 (20² − 10²)
}

TEST_F(SpecimenToSampleTest, OtherDescribedKinds)
{
    Set(specimen.PlasticCompressionParams.H0, 30);
    specimen.PlasticCompressionParams.SpecimenShape = 1;
    Set(specimen.PlasticCompressionParams.RoundShape.Diameter, 12);
    Set(specimen.AdhesiveShearParams.OverlapWidth, 25);
    Set(specimen.AdhesiveShearParams.OverlapLen, 12.5L);
    Set(specimen.PlasticShearParams.B.Width, 10);
    Set(specimen.PlasticShearParams.B.WidthBetweenNotches, 6);
    Set(specimen.PlasticBearingParams.B.Width, 9);
    Set(specimen.PlasticBearingParams.B.KnifeWidth, 3);
    Set(specimen.AxialShearGost30732Params.Diameter, 110);
    Set(specimen.AxialShearGost30732Params.Len, 150);
    Set(specimen.PlasticMethod24prParams.Width, 10);
    Set(specimen.PlasticMethod24prParams.Thickness, 4);
    Set(specimen.PlasticMethod24prParams.Distance, 64);
    Set(specimen.PlasticMethod24prParams.ForceDist, 21);

    // Type 1 reads the compression block: diameter 12 with code 0, and H0 30 as both work and
    // gauge length.
    ExpectInitial(Convert(1), {0, 0, 0, 12, 30, 30});
    // Type 3 puts OverlapWidth 25 in Thickness and OverlapLen 12.5 in Width, with both lengths
    // fixed at 100.
    ExpectInitial(Convert(3), {1, 25, 12.5L, 0, 100, 100});
    specimen.PlasticShearParams.TestScheme = 1;  // a scheme the program does not know
    ExpectInitial(Convert(5), {-1, 0, 0, 0, 0, 0});
    specimen.PlasticShearParams.TestScheme = 3;
    // Scheme 3 takes WidthBetweenNotches 6 as thickness and Width 10 as width; bearing scheme 5
    // likewise takes KnifeWidth 3 and Width 9.
    ExpectInitial(Convert(5), {1, 6, 10, 0, 100, 100});
    specimen.PlasticBearingParams.TestScheme = 5;
    ExpectInitial(Convert(7), {1, 3, 9, 0, 100, 100});
    ExpectInitial(Convert(13), {0, 0, 0, 110, 150, 150});  // specimen kind 8
    // Distance 64 becomes the work length and ForceDist 21 the gauge length.
    ExpectInitial(Convert(52), {1, 4, 10, 0, 64, 21});     // specimen kind 20
}

TEST_F(SpecimenToSampleTest, TensionEndSizesReplaceTheShape)
{
    PlasticTensionSpecimenStrParams& p = specimen.PlasticTensionParams;
    p.SpecimenShape = 0;
    Set(p.RectShape.Thickness, 2);
    Set(p.RectShape.Width, 15);
    Set(p.WLen, 80);
    Set(p.L0, 50);
    EndPlasticTensionSpecimenStrParams& end = result.Tension.EndSpecimenParams;
    end.SpecimenShape = 2;
    Set(end.PipeShape.Thickness, 1.2L);
    Set(end.PipeShape.Diameter, 18);
    Set(end.L0, 57);

    const Sample s = Convert(8);  // calculation kind 8
    // Code 2 comes from the end shape, while thickness, width and lengths stay the initial 2, 15,
    // 80 and 50.
    ExpectInitial(s, {2, 2, 15, 0, 80, 50});
    EXPECT_EQ(s.EndThickness.Value, 1.2L);
    // The end pipe has no width, so EndWidth is 0 and its diameter 18 goes to EndDiameter.
    EXPECT_EQ(s.EndWidth.Value, 0);
    EXPECT_EQ(s.EndDiameter.Value, 18);
    EXPECT_EQ(s.EndWorkLength.Value, 80);  // the end record has no working length
    EXPECT_EQ(s.EndGaugeLength.Value, 57);

    // Plastics tension has end sizes only for test type 63.
    result.PlasticTension.EndSpecimenParams = end;
    EXPECT_EQ(Convert(0).EndGaugeLength.Value, 0);
    const Sample t = Convert(63);
    EXPECT_EQ(t.ShapeCode, 2);
    EXPECT_EQ(t.EndGaugeLength.Value, 57);
}
