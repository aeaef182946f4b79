/*
 * Tests how FillResultGrid fills sgTestResult: captions go in column 0 and values in column 1,
 * under one fixed header row. GridWindow gives the form an in-memory test with one point of the
 * chosen type, setting the type in both the start config and the result. The tests then fill
 * result fields by hand and read cells back. The cases cover an empty grid, types with 40 blank
 * rows, the force and length formatters, tension and compression rows with "-" for missing values,
 * the yield offset in captions and the units chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ui/testresult/Test_result_form.h"

namespace {

// A window holding an in-memory test of the type with one recorded point.
struct GridWindow {
    TestData data;
    TFTestResult form;

    // One point makes the in-memory test count as having data; an in-memory test without points
    // does not, as the second test shows.
    explicit GridWindow(int testType)
    {
        data.AddPoint(TestPoint_2{1, 10, 1, 1});
        form.shownData = &data;
        form.inMemoryTest = true;
        form.startConfig.TestTypeId = testType;
        form.testResult.TestType = testType;
    }
    const std::string& Caption(int row) const { return form.sgTestResult.Cell(0, row); }
    const std::string& Value(int row) const { return form.sgTestResult.Cell(1, row); }
};

// Marks an ExtendedParam as given, which is how the specimen sizes used for the cross-section area
// are supplied.
void SetSlot(ExtendedParam& slot, long double value)
{
    slot.Valid = true;
    slot.Value = value;
}

}  // namespace

// With no shownData at all, the grid keeps only the header row and one empty row.
TEST(TestResultGrid, WithoutDataOnlyTheHeadersAndOneEmptyRow)
{
    TFTestResult form;
    form.startConfig.TestTypeId = 8;
    form.FillResultGrid();
    EXPECT_EQ(form.sgTestResult.RowCount(), 2);
    EXPECT_EQ(form.sgTestResult.FixedRows, 1);
    EXPECT_EQ(form.sgTestResult.Cell(0, 0), "Параметр");
    EXPECT_EQ(form.sgTestResult.Cell(1, 0), "Значение");
    EXPECT_EQ(form.sgTestResult.Cell(0, 1), "");
}

TEST(TestResultGrid, InMemoryTestWithoutPointsHasNoDataEvenWhenAFileExists)
{
    TestData empty;
    TFTestResult form;
    form.shownData = &empty;
    form.inMemoryTest = true;
    // "/" always exists, so the HasData result here can only come from the empty point list.
    form.dataFileName = "/";  // exists, but not looked at for a test in memory
    EXPECT_FALSE(form.HasData());
}

// Each of these types gets 41 rows, the header plus 40, and every caption below the header is
// empty.
TEST(TestResultGrid, IdsWithoutAFillerShowFortyEmptyRows)
{
    for (int id : {18, 19, 20, 65, 66, 67, 68, 69, 70}) {
        GridWindow w(id);
        w.form.FillResultGrid();
        EXPECT_EQ(w.form.sgTestResult.RowCount(), 41) << id;
        EXPECT_EQ(w.Caption(0), "Параметр");
        for (int row = 1; row <= 40; ++row)
            EXPECT_EQ(w.Caption(row), "") << id << " row " << row;
    }
}

// With force range 0, the decimals drop as the magnitude grows: 5.5 → "5,5000", 60 → "60,000", 600
// → "600,00", 6000 → "6000,0", 6001 → "6001". With range 50000, 800 shows no decimals. The sign is
// kept, large values keep all their digits, and the decimal separator is a comma. Strain and
// displacement show three decimals in mm.
TEST(TestResultGrid, WindowFormattersKeepNewtonsAndMillimetres)
{
    struct Case {
        float range;
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {0, 5.5L, "5,5000 Н"},       {50000, 800, "800 Н"},     {0, 6, "6,0000 Н"},
        {0, 6.5L, "6,500 Н"},        {0, 60, "60,000 Н"},       {0, 600, "600,00 Н"},
        {0, 6000, "6000,0 Н"},       {0, 6001, "6001 Н"},       {0, -5.5L, "-5,5000 Н"},
        {0, 1234567, "1234567 Н"},   {0, 25000000, "25000000 Н"},
    };
    for (const Case& c : cases) {
        TFTestResult form;
        form.pointRound.SetForceRange(c.range);
        EXPECT_EQ(form.ForceToText(c.value, CNumConverter()), c.text) << static_cast<double>(c.value);
    }
    TFTestResult form;
    EXPECT_EQ(form.StrainToText(1.23456L, CNumConverter()), "1,235 мм");
    EXPECT_EQ(form.DisplacementToText(2, CNumConverter()), "2,000 мм");
}

// F0 comes from thickness 2 × width 10 = 20 mm². Row 3 is a " " spacer. With range 50000 the force
// 12345.6 shows as 12346 and the stress 456.78 as 456,8. Rows 7 and 19 show "-", and the area
// reduction rounds to 12,35 %. The infinite elongation stands for a failed computation. Captions
// run to row 31, and row 32 is empty.
TEST(TestResultGrid, TensionRowsInOrderWithBlanksAndDashes)
{
    GridWindow w(8);
    TensionResult& r = w.form.testResult.Tension;
    w.form.pointRound.SetForceRange(50000);
    r.MaxPointValid = true;
    r.MaxPoint.Force = 12345.6f;
    r.StressAtMax.Set(456.78f);
    r.Modulus.Set(200000);
    r.AreaReduction.Set(12.34567f);
    r.ElongAfterFracture.Set(std::numeric_limits<float>::infinity());  // a failed computation
    w.form.specimenParams.PlasticTensionParams.SpecimenShape = 0;
    SetSlot(w.form.specimenParams.PlasticTensionParams.RectShape.Thickness, 2);
    SetSlot(w.form.specimenParams.PlasticTensionParams.RectShape.Width, 10);
    w.form.FillResultGrid();

    EXPECT_EQ(w.form.sgTestResult.RowCount(), 41);
    EXPECT_EQ(w.Caption(1), "Начальная площадь поперечного сечения образца F0");
    EXPECT_EQ(w.Value(1), "20 мм²");
    EXPECT_EQ(w.Value(2), "-");  // no sizes after the break
    EXPECT_EQ(w.Caption(3), " ");
    EXPECT_EQ(w.Value(3), " ");
    EXPECT_EQ(w.Caption(4), "Максимальное усилие при растяжении Pmax");
    EXPECT_EQ(w.Value(4), "12346 Н");
    EXPECT_EQ(w.Value(5), "456,8 МПа");
    EXPECT_EQ(w.Value(7), "-");
    EXPECT_EQ(w.Caption(13), "Усилие при условном пределе текучести Pу");
    EXPECT_EQ(w.Caption(14), "Условный предел текучести σу");
    EXPECT_EQ(w.Value(19), "-");
    EXPECT_EQ(w.Caption(20), "Относительное сужение после разрыва ψ");
    EXPECT_EQ(w.Value(20), "12,35 %");
    EXPECT_EQ(w.Caption(23), "Модуль упругости E");
    EXPECT_EQ(w.Value(23), "200000 МПа");
    EXPECT_EQ(w.Caption(31), "Нагрузка на ширину при разрыве aразр");
    EXPECT_EQ(w.Caption(32), "");
}

// An offset of 0.2 puts "0,2" into the captions of rows 13 and 14. With force in кгс, the last 7
// bytes of rows 4 and 25 must be " кгс": one space plus three two-byte Cyrillic letters in UTF-8.
// The strength unit also changes row 5, while the modulus in row 23 stays in МПа.
TEST(TestResultGrid, TensionOffsetTextAndChosenUnits)
{
    GridWindow w(8);
    TensionResult& r = w.form.testResult.Tension;
    r.TensionParams.YieldPlasticOffset.Valid = true;
    r.TensionParams.YieldPlasticOffset.Value = 0.2f;
    r.MaxPointValid = true;
    r.MaxPoint.Force = 1000;
    r.StressAtMax.Set(100);
    r.Modulus.Set(1000);
    w.form.testResult.BreakPointSet = true;
    w.form.testResult.BreakPoint.Force = 500;
    UnitsConfig units;
    units.ForceUnit = 4;     // кгс
    units.StrengthUnit = 4;  // кгс/мм²
    w.form.resultUnits.ApplyUnits(units);
    w.form.FillResultGrid();
    EXPECT_EQ(w.Caption(13), "Усилие при условном пределе текучести P0,2");
    EXPECT_EQ(w.Caption(14), "Условный предел текучести σ0,2");
    for (int row : {4, 25}) {
        const std::string& v = w.Value(row);
        EXPECT_TRUE(v.size() > 7 && v.compare(v.size() - 7, 7, " кгс") == 0) << row << ": " << v;
    }
    const std::string& strength = w.Value(5);
    EXPECT_NE(strength.find(" кгс/мм²"), std::string::npos) << strength;
    const std::string& modulus = w.Value(23);
    EXPECT_NE(modulus.find(" МПа"), std::string::npos) << modulus;
}

// A kept offset that is no number names no offset, like a missing one.
TEST(TestResultGrid, TensionOffsetCaptionFallsBackToTheLetter)
{
    // Only a valid, finite offset is printed, with a comma. An offset that is not valid, NaN or
    // infinite gives the letter "у".
    struct Case {
        bool valid;
        float offset;
        const char* suffix;
    };
    const Case cases[] = {
        {true, 0.2f, "0,2"},
        {true, 0.05f, "0,05"},
        {false, 0.2f, "у"},
        {true, std::numeric_limits<float>::quiet_NaN(), "у"},
        {true, std::numeric_limits<float>::infinity(), "у"},
    };
    for (const Case& c : cases) {
        GridWindow w(8);
        w.form.testResult.Tension.TensionParams.YieldPlasticOffset.Valid = c.valid;
        w.form.testResult.Tension.TensionParams.YieldPlasticOffset.Value = c.offset;
        w.form.FillResultGrid();
        EXPECT_EQ(w.Caption(13), std::string("Усилие при условном пределе текучести P") + c.suffix) << c.offset;
        EXPECT_EQ(w.Caption(14), std::string("Условный предел текучести σ") + c.suffix) << c.offset;
    }
}

// The deformation at maximum, in row 5, is shown only when strain is measured (mode 1 or 2). It is
// also hidden when a strain stop point at tick 40 lies before the maximum at tick 50. Row 6 is
// "-", and captions end at row 6.
TEST(TestResultGrid, CompressionDeformationNeedsStrainAndTheStrainStop)
{
    struct Case {
        int strainMode;
        bool stopBefore;
        bool shown;
    };
    const Case cases[] = {{0, false, false}, {2, false, true}, {1, false, true}, {2, true, false}};
    for (const Case& c : cases) {
        GridWindow w(9);
        CompressionResult& r = w.form.testResult.Compression;
        r.MaxPointValid = true;
        r.MaxPoint = TestPoint_2{50, 900, 2, 1.5f};
        r.Strength.Set(90);
        w.form.startConfig.StrainMeasMode = c.strainMode;
        if (c.stopBefore) {
            TestPoint_2 stop{40, 800, 1, 1};
            w.form.testResult.SetStrainStopPoint(&stop);
        }
        w.form.FillResultGrid();
        EXPECT_EQ(w.Caption(3), "Максимальная нагрузка при сжатии Pmax");
        EXPECT_EQ(w.Caption(5), "Деформация сжатия при максимальной нагрузке Δhм");
        EXPECT_EQ(w.Value(5) != "-", c.shown) << c.strainMode << " " << c.stopBefore << ": " << w.Value(5);
        EXPECT_EQ(w.Value(6), "-");
        EXPECT_EQ(w.Caption(7), "");
    }
}


// 999999.75 rounds up to 1000000. Every value keeps all its digits in the tension rows 4 and 25
// and in compression row 3.
TEST(TestResultGrid, ForcesOfAMillionAndMoreKeepEveryDigitInTheRows)
{
    struct Case {
        float force;
        const char* text;
    };
    const Case cases[] = {{2500000.0f, "2500000 Н"}, {999999.75f, "1000000 Н"}, {12345678.0f, "12345678 Н"},
                          {123456.0f, "123456 Н"}};
    for (const Case& c : cases) {
        GridWindow w(8);
        w.form.testResult.Tension.MaxPointValid = true;
        w.form.testResult.Tension.MaxPoint.Force = c.force;
        w.form.testResult.BreakPointSet = true;
        w.form.testResult.BreakPoint.Force = c.force;
        w.form.FillResultGrid();
        EXPECT_EQ(w.Value(4), c.text);
        EXPECT_EQ(w.Value(25), c.text);
        GridWindow k(9);
        k.form.testResult.Compression.MaxPointValid = true;
        k.form.testResult.Compression.MaxPoint.Force = c.force;
        k.form.FillResultGrid();
        EXPECT_EQ(k.Value(3), c.text);
    }
}
