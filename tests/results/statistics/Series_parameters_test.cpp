/*
 * Checks SeriesParameters, the header of a test series. Its number-like fields each hold a typed
 * text, a valid flag and a value. Parse turns texts into values and Format turns values back into
 * texts; both use comma decimals and dates counted in days from 30.12.1899. Validate, IsEqual and
 * ClearUnshowable each work from these three parts, and IsEqual compares the texts, not the
 * values. AssignFromTest fills a header from the first test's start config and common specimen
 * parameters.
 */
#include "results/statistics/Series_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/Const.h"
#include "measure/Start_test_config_2.h"

namespace {

// Sets the texts as typed and parses them, so Valid and Value follow the texts.
SeriesParameters TypedSeries(int seriesNum, const char* temperature, const char* workSpeed, const char* prodDate)
{
    SeriesParameters p;
    p.SeriesNum = seriesNum;
    p.Temperature.Text = temperature;
    p.WorkSpeed.Text = workSpeed;
    p.ProdDate.Text = prodDate;
    p.Parse();
    return p;
}

}  // namespace

TEST(SeriesParameters, ValidateNamesTheFirstBadField)
{
    struct Case {
        int seriesNum;
        const char* temperature;
        const char* workSpeed;
        const char* prodDate;
        int code;
    };
    // Validate checks series number, temperature, speed and date in that order and returns the
    // first failure's code, so the all-bad row with series -3 gives 1. In "2O" the second
    // character is a letter, so that row fails as a temperature.
    const Case cases[] = {
        {1, "20", "10", "01.02.2023", 0},
        {1, "  ", " ", "", 0},  // blank fields are allowed
        {0, "20", "10", "", 1},
        {-3, "x", "x", "x", 1},
        {1, "2O", "10", "", 2},
        {1, "", "0", "", 3},     // a given speed must exceed 0
        {1, "", "-1", "", 3},
        {1, "", "fast", "", 3},
        {1, "", "5,5", "29.02.2023", 4},  // not a leap year
        {1, "", "5.5", "29.02.2024", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedSeries(c.seriesNum, c.temperature, c.workSpeed, c.prodDate).Validate(), c.code)
            << c.seriesNum << " [" << c.temperature << "] [" << c.workSpeed << "] [" << c.prodDate << "]";
    // The message for a code is a fixed text with CRLF between its two sentences.
    EXPECT_EQ(SeriesParameters::ValidateMessage(3),
              "Рабочая скорость испытаний задана неверно.\r\nСкорость должна быть задана числом больше 0.");
}

TEST(SeriesParameters, ParseNeedsTemperatureSpeedAndDate)
{
    SeriesParameters p = TypedSeries(1, "20,5", "10", "01.02.2023");
    p.GrDist.Text = "bad";
    EXPECT_TRUE(p.Parse());  // the gauge distance does not count
    EXPECT_FALSE(p.GrDist.Valid);
    // A blank date makes Parse answer false and sets the date value to 0, even though Validate
    // accepts a blank date.
    p.ProdDate.Text = "";
    EXPECT_FALSE(p.Parse());
    EXPECT_EQ(p.ProdDate.Value, 0);
}

TEST(SeriesParameters, FormatRebuildsTexts)
{
    SeriesParameters p;
    // The values are set without texts. Format writes temperature and speed with two decimals and
    // the gauge distance with three, all with a comma, and the date as day.month.year: 45000 gives
    // 15.03.2023.
    p.Temperature = {true, "", 20.456L};
    p.WorkSpeed = {true, "", 12.3456L};
    p.GrDist = {true, "", 50.12345L};
    p.ProdDate = {true, "", 45000};
    p.Format();
    EXPECT_EQ(p.Temperature.Text, "20,46");
    EXPECT_EQ(p.WorkSpeed.Text, "12,35");
    EXPECT_EQ(p.GrDist.Text, "50,123");
    EXPECT_EQ(p.ProdDate.Text, "15.03.2023");
    // An invalid field gets an empty text, whatever its value.
    p.Temperature.Valid = false;
    p.Format();
    EXPECT_EQ(p.Temperature.Text, "");
}

TEST(SeriesParameters, IsEqualLeavesOutMarkGaugeDistanceAndValues)
{
    const SeriesParameters a = TypedSeries(3, "20", "10", "");
    // b starts as a copy of a, so each change below is tested on its own.
    SeriesParameters b = a;
    b.SpecimenMark = "M-1";
    b.GrDist = {true, "50", 50};
    b.Temperature.Value = 21;  // a value without its text does not count
    EXPECT_TRUE(a.IsEqual(b));

    b = a;
    b.Temperature.Text = "20,0";  // the same value typed differently
    b.Parse();
    // Texts compare exactly, so a typed difference counts even when the values agree.
    EXPECT_FALSE(a.IsEqual(b));

    // Each of the four free-text fields, changed through a member pointer, breaks equality on its
    // own.
    for (std::string SeriesParameters::*text : {&SeriesParameters::Name, &SeriesParameters::Conclusion,
                                                &SeriesParameters::MachineNum, &SeriesParameters::Comment}) {
        b = a;
        b.*text = "x";
        EXPECT_FALSE(a.IsEqual(b));
    }
    b = a;
    b.SpecimenPos = 1;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(SeriesParameters, TestNameFallsBackToTheStandardName)
{
    SeriesParameters p;
    p.TestTypeId = 8;
    p.ModelIndex = 0;
    // With Name empty, the name comes from the standard name for the test type and model.
    EXPECT_EQ(p.GetTestName(), StandardTestTypeName(8, 0));
    EXPECT_FALSE(p.GetTestName().empty());
    p.Name = "Моё испытание";
    EXPECT_EQ(p.GetTestName(), "Моё испытание");
}

TEST(SeriesParameters, AssignFromTheFirstTest)
{
    StartTestConfig_2 start;
    start.TestTypeId = 8;
    start.ModelIndex = 0;
    start.Configuration = 2;
    start.Name = "Тип";
    // 12.3456 arrives only as a value; the header's speed text is formatted from it as "12,35".
    start.WorkSpeed = 12.3456L;
    start.GrDistValid = false;
    start.GrDist = 80;
    start.StartTime = 45000.25;
    CommonSpecimenParams common;
    // The series number text "x" is not valid, so the header takes 0 rather than 7.
    common.SeriesNum = {false, "x", 7};
    common.Temperature = {true, "20,0", 20};
    common.Title = "Изделие";
    common.SpecimenMark = "M-1";
    common.Conclusion = "годен";
    common.SpecimenDir = 2;
    common.ProdDate = {true, "1.2.2023", 44958};

    SeriesParameters p;
    p.Comment = "old";
    p.AssignFromTest(start, common);
    EXPECT_EQ(p.SeriesNum, 0);  // not valid in the test
    EXPECT_EQ(p.Configuration, 2);
    EXPECT_EQ(p.Name, "Тип");
    EXPECT_EQ(p.Date, 45000.25);
    EXPECT_EQ(p.ProductName, "Изделие");
    EXPECT_EQ(p.Temperature.Text, "20,0");  // as typed
    EXPECT_TRUE(p.WorkSpeed.Valid);
    EXPECT_EQ(p.WorkSpeed.Text, "12,35");
    // The gauge distance keeps its value 80 but stays invalid with an empty text, following
    // GrDistValid false.
    EXPECT_FALSE(p.GrDist.Valid);
    EXPECT_EQ(p.GrDist.Text, "");
    EXPECT_EQ(p.GrDist.Value, 80);
    // The mark and the comment are cleared rather than taken from the test or kept from before.
    EXPECT_EQ(p.SpecimenMark, "");
    EXPECT_EQ(p.Comment, "");
    EXPECT_EQ(p.Conclusion, "годен");
    EXPECT_EQ(p.SpecimenDir, 2);
    EXPECT_EQ(p.ProdDate.Text, "1.2.2023");
}

TEST(SeriesParameters, FormatShowsEveryProductionDateParseTakes)
{
    SeriesParameters p;
    // -36522 counted back from day 0 at 30.12.1899 gives 01.01.1800; a NaN value leaves the text
    // empty.
    p.ProdDate = {true, "", -36522};
    p.Format();
    EXPECT_EQ(p.ProdDate.Text, "01.01.1800");
    p.ProdDate = {true, "", 0};
    p.Format();
    EXPECT_EQ(p.ProdDate.Text, "30.12.1899");
    p.ProdDate = {true, "", std::nan("")};
    p.Format();
    EXPECT_EQ(p.ProdDate.Text, "");
}

TEST(SeriesParameters, AHeaderWhoseDateIsNotANumberEqualsItself)
{
    SeriesParameters a = TypedSeries(3, "", "", "");
    // NaN never equals itself under ==, yet IsEqual treats two NaN dates as equal. A NaN date
    // against 45000 is unequal from either side.
    a.Date = std::nan("");
    const SeriesParameters b = a;
    EXPECT_TRUE(a.IsEqual(b));
    a.Date = 45000;
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_FALSE(b.IsEqual(a));
}

TEST(SeriesParameters, ClearUnshowableLeavesNotSetWhatTheDescriptionCannotShowBack)
{
    // Every field here is set to something the header cannot show back: a negative series number,
    // a NaN date, spaces around the operator, a temperature text that does not parse, a speed with
    // no text and a date value of 3.0e6.
    SeriesParameters p = TypedSeries(-2, "", "", "");
    p.Date = std::nan("");
    p.Operator = " Петров ";
    p.Temperature = {true, "тепло", 20};
    p.WorkSpeed = {true, "", 5};
    p.ProdDate = {true, "", 3.0e6};
    p.GrDist = {true, "", 50};  // no box shows it
    p.ClearUnshowable();
    // The series number and date fall back to 0 and the operator is trimmed. Each unshowable field
    // loses its valid flag, and temperature and production date also lose their values.
    EXPECT_EQ(p.SeriesNum, 0);
    EXPECT_EQ(p.Date, 0);
    EXPECT_EQ(p.Operator, "Петров");
    EXPECT_FALSE(p.Temperature.Valid);
    EXPECT_EQ(p.Temperature.Text, "");
    EXPECT_EQ(p.Temperature.Value, 0);
    EXPECT_FALSE(p.WorkSpeed.Valid);
    EXPECT_FALSE(p.ProdDate.Valid);
    EXPECT_EQ(p.ProdDate.Value, 0);
    EXPECT_TRUE(p.GrDist.Valid);

    // Values the boxes show and read back stay as they are, the values' last bits too.
    SeriesParameters shown = TypedSeries(4, "20,5", "10", "01.01.1800");
    // 20.4999999 differs from what "20,5" parses to, so an unchanged value shows ClearUnshowable
    // does not reparse the fields it can show.
    shown.Temperature.Value = 20.4999999L;
    shown.Date = 45000.25;
    const SeriesParameters before = shown;
    shown.ClearUnshowable();
    EXPECT_TRUE(shown.IsEqual(before));
    EXPECT_EQ(shown.Temperature.Value, before.Temperature.Value);
    EXPECT_EQ(shown.ProdDate.Value, before.ProdDate.Value);
    EXPECT_EQ(shown.Date, 45000.25);

    // A test date the box cannot show (on or before 30.12.1899) opens as not set.
    for (double date : {-5.25, -0.5, std::numeric_limits<double>::infinity()}) {
        SeriesParameters early = TypedSeries(4, "", "", "");
        early.Date = date;
        early.ClearUnshowable();
        EXPECT_EQ(early.Date, 0) << date;
    }
}
