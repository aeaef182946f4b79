/*
 * Checks how the common specimen description record turns typed texts into values and back.
 * TypedCommon fills the four typed fields and calls Parse. The tests then check Validate's error
 * codes, what Parse stores, how Format rewrites the texts, and how Reset, Save and Load treat the
 * other fields. Each typed field carries Text, Value and Valid. Validate reports only the first
 * failing field, in the order specimen number, series number, temperature, production date. Save
 * writes texts as typed, so a Save/Load round trip keeps unformatted or invalid input.
 */
#include "results/test_specimens/Common_specimen_params.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

namespace {

// Builds a record with only the four typed texts set and parses them once, so each test starts
// with Value and Valid matching the given texts; the Parse result is dropped here and checked on
// its own below.
CommonSpecimenParams TypedCommon(const char* specimen, const char* series, const char* temperature, const char* date)
{
    CommonSpecimenParams p;
    p.SpecimenNum.Text = specimen;
    p.SeriesNum.Text = series;
    p.Temperature.Text = temperature;
    p.ProdDate.Text = date;
    p.Parse();
    return p;
}

}  // namespace

TEST(CommonSpecimenParams, ValidateGivesTheFirstBadField)
{
    struct Case {
        const char* specimen;
        const char* series;
        const char* temperature;
        const char* date;
        int code;
    };
    // Codes are 0 for no fault, then 1 to 4 for specimen number, series number, temperature and
    // date. The specimen number must be a positive integer ("0", "-3", "1,5" and empty all give
    // 1), while an empty temperature or date passes. The row with every field bad still gives 1,
    // which shows the order of checks. Dates follow Gregorian leap rules (2000 and 2016 pass, 2019
    // and 2100 fail). Surrounding spaces are ignored, yet a date of only spaces fails, as do years
    // 0000 and 10000.
    const Case cases[] = {
        {"7", "1", "", "", 0},
        {"0", "1", "", "", 1},
        {"-3", "1", "", "", 1},
        {"1,5", "1", "", "", 1},
        {"", "1", "", "", 1},
        {"7", "0", "", "", 2},
        {"x", "0", "abc", "32.01.2018", 1},
        {"7", "2", "abc", "", 3},
        {"7", "2", "23,5", "", 0},
        {"7", "2", "-40.5", "", 0},
        {"7", "2", "", " 1.2.2018 ", 0},
        {"7", "2", "", "29.02.2016", 0},
        {"7", "2", "", "29.02.2019", 4},
        {"7", "2", "", "29.02.2100", 4},
        {"7", "2", "", "29.02.2000", 0},
        {"7", "2", "", "31.04.2018", 4},
        {"7", "2", "", "01.13.2018", 4},
        {"7", "2", "", "01.02", 4},
        {"7", "2", "", "   ", 4},
        {"7", "2", "", "01.01.0000", 4},
        {"7", "2", "", "01.01.10000", 4},
    };
    for (const Case& c : cases) {
        // The streamed texts name the failing case in the test output.
        EXPECT_EQ(TypedCommon(c.specimen, c.series, c.temperature, c.date).Validate(), c.code)
            << c.specimen << " | " << c.series << " | " << c.temperature << " | " << c.date;
    }
}

TEST(CommonSpecimenParams, ParseReadsNumbersTemperatureAndDate)
{
    CommonSpecimenParams p = TypedCommon("12", "3", "23,5", " 1.2.2018 ");
    // Parse run again on an already parsed record still succeeds; a comma and a dot both work as
    // the decimal separator of the temperature.
    EXPECT_TRUE(p.Parse());
    EXPECT_EQ(p.SpecimenNum.Value, 12);
    EXPECT_EQ(p.SeriesNum.Value, 3);
    EXPECT_EQ(p.Temperature.Value, 23.5L);
    EXPECT_EQ(p.ProdDate.Value, 43132.0);  // 01.02.2018
    // Parsing keeps Text exactly as typed, spaces included; only Format rewrites it.
    EXPECT_EQ(p.ProdDate.Text, " 1.2.2018 ");
    EXPECT_EQ(TypedCommon("1", "1", "23.5", "").Temperature.Value, 23.5L);

    // A date that no longer parses drops its old value.
    p.ProdDate.Text = "";
    // An empty date makes Parse return false while Validate still returns 0, so a false Parse
    // alone does not mean the record fails validation.
    EXPECT_FALSE(p.Parse());
    EXPECT_FALSE(p.ProdDate.Valid);
    EXPECT_EQ(p.ProdDate.Value, 0.0);
    EXPECT_EQ(p.Validate(), 0);
}

TEST(CommonSpecimenParams, FormatRewritesTheTypedFields)
{
    // Format works from the parsed values. The padded specimen number is written back bare and the
    // unparsable series text is cleared. The temperature is rounded to two decimals with a comma
    // (23.456789 becomes "23,46"), and the date gets two-digit day and month. Free-text fields
    // such as Title are left alone.
    CommonSpecimenParams p = TypedCommon(" 12", "x", "23.456789", "1.2.2018");
    p.Title = "Труба";
    p.Format();
    EXPECT_EQ(p.SpecimenNum.Text, "12");
    EXPECT_EQ(p.SeriesNum.Text, "");
    EXPECT_EQ(p.Temperature.Text, "23,46");
    EXPECT_EQ(p.ProdDate.Text, "01.02.2018");
    EXPECT_EQ(p.Title, "Труба");

    // Invalid temperature and date texts are cleared by Format rather than kept.
    p = TypedCommon("1", "1", "bad", "bad");
    p.Format();
    EXPECT_EQ(p.Temperature.Text, "");
    EXPECT_EQ(p.ProdDate.Text, "");
}

TEST(CommonSpecimenParams, AProductionDateBefore1900IsFormattedAsTyped)
{
    // Dates up to 30.12.1899 parse as valid, and Format leaves their text as typed.
    for (const char* typed : {"01.01.1800", "29.12.1899", "30.12.1899"}) {
        CommonSpecimenParams p = TypedCommon("1", "1", "", typed);
        ASSERT_TRUE(p.ProdDate.Valid) << typed;
        p.Format();
        EXPECT_EQ(p.ProdDate.Text, typed);
    }
}

TEST(CommonSpecimenParams, ResetAndLoadOfAnEmptySection)
{
    CommonSpecimenParams p = TypedCommon("7", "2", "20", "01.02.2018");
    p.Environment = 1;
    p.SpecimenDir = 2;
    p.SpecimenPos = 1;
    p.SpecimenNumInc = false;
    p.AutoCalcEndSize = true;
    p.Client = "Заказчик";
    // Reset clears the text, validity and value of each typed field and empties the strings. It
    // sets the choice fields to -1, SpecimenNumInc to true and AutoCalcEndSize to false.
    p.Reset();
    EXPECT_TRUE(p.SpecimenNumInc);
    EXPECT_FALSE(p.AutoCalcEndSize);
    EXPECT_EQ(p.Environment, -1);
    EXPECT_EQ(p.SpecimenDir, -1);
    EXPECT_EQ(p.SpecimenPos, -1);
    EXPECT_EQ(p.Client, "");
    EXPECT_FALSE(p.SpecimenNum.Valid);
    EXPECT_EQ(p.SpecimenNum.Text, "");
    EXPECT_FALSE(p.ProdDate.Valid);
    EXPECT_EQ(p.ProdDate.Value, 0.0);

    TempDir dir;
    IniFile ini(dir.File("a.ini"));
    p = TypedCommon("7", "2", "20", "01.02.2018");
    p.Environment = 0;
    p.AutoCalcEndSize = true;
    // Loading a section with no keys overwrites the checked fields rather than keeping them:
    // choices become -1, flags false and typed fields invalid. Validate then reports the empty
    // specimen number as 1.
    p.Load(ini, "DescrParams");
    EXPECT_FALSE(p.SpecimenNumInc);  // the INI default, unlike Reset
    EXPECT_FALSE(p.AutoCalcEndSize);
    EXPECT_EQ(p.Environment, -1);
    EXPECT_EQ(p.SpecimenDir, -1);
    EXPECT_EQ(p.SpecimenPos, -1);
    EXPECT_FALSE(p.SpecimenNum.Valid);
    EXPECT_FALSE(p.SeriesNum.Valid);
    EXPECT_FALSE(p.Temperature.Valid);
    EXPECT_FALSE(p.ProdDate.Valid);
    EXPECT_EQ(p.Validate(), 1);
}

TEST(CommonSpecimenParams, SaveAndLoadKeepEveryTextAndChoice)
{
    // The specimen number "1,5" and temperature "20.0" are deliberately unformatted, to show that
    // Save stores texts as typed.
    CommonSpecimenParams p = TypedCommon("1,5", "12", "20.0", "1.2.2018");
    p.SpecimenNumInc = false;
    p.AutoCalcEndSize = true;
    p.Title = "Лента";
    p.Material = "Сталь 20";
    p.Operator = "Иванов";
    p.Comment = "без замечаний";
    p.Description = "партия 5";
    p.Environment = 1;
    p.MachineNum = "М-2";
    p.SpecimenMark = "А1";
    p.MaterialMark = "Ст3";
    p.EnvDescr = "вода";
    p.Client = "Завод";
    p.OrderNum = "17/3";
    p.SpecimenTypeDescr = "тип 2";
    p.TestName = "Растяжение";
    p.NormDoc = "стандарт";
    p.Conclusion = "годен";
    p.SpecimenDir = 3;
    p.SpecimenPos = 2;

    TempDir dir;
    const std::string file = dir.File("a.ini");
    {
        IniFile ini(file);
        // The section name may hold spaces and Cyrillic letters. The inner scope ends this IniFile
        // after UpdateFile succeeds and before a new one reads the same file.
        p.Save(ini, "DescrParams Лента");
        ASSERT_TRUE(ini.UpdateFile());
    }
    IniFile ini(file);
    const std::vector<std::string> keys = {
        "SpecimenNum", "SeriesNum", "SpecimenNumInc", "AutoCalcEndSize", "Title", "Material",
        "Operator", "Temperature", "Comment", "Description", "Environment", "MachineNum",
        "SpecimenMark", "MaterialMark", "EnvDescr", "Client", "OrderNum", "SpecimenTypeDescr",
        "TestName", "NormDoc", "Conclusion", "ProdDate", "SpecimenDir", "SpecimenPos",
    };
    // ReadSection gives the keys in the order Save wrote them, so this list fixes both the key
    // names and their order.
    EXPECT_EQ(ini.ReadSection("DescrParams Лента"), keys);
    EXPECT_EQ(ini.ReadString("DescrParams Лента", "SpecimenNum", "?"), "1,5");
    EXPECT_EQ(ini.ReadString("DescrParams Лента", "Temperature", "?"), "20.0");

    CommonSpecimenParams q;
    // Load parses what it reads: the stored "1,5" comes back invalid while "12" yields 12.
    q.Load(ini, "DescrParams Лента");
    EXPECT_EQ(q.SpecimenNum.Text, "1,5");
    EXPECT_FALSE(q.SpecimenNum.Valid);
    EXPECT_EQ(q.SeriesNum.Text, "12");
    EXPECT_EQ(q.SeriesNum.Value, 12);
    EXPECT_FALSE(q.SpecimenNumInc);
    EXPECT_TRUE(q.AutoCalcEndSize);
    EXPECT_EQ(q.Title, p.Title);
    EXPECT_EQ(q.Material, p.Material);
    EXPECT_EQ(q.Operator, p.Operator);
    EXPECT_EQ(q.Temperature.Text, "20.0");
    EXPECT_EQ(q.Temperature.Value, 20.0L);
    EXPECT_EQ(q.Comment, p.Comment);
    EXPECT_EQ(q.Description, p.Description);
    EXPECT_EQ(q.Environment, 1);
    EXPECT_EQ(q.MachineNum, p.MachineNum);
    EXPECT_EQ(q.SpecimenMark, p.SpecimenMark);
    EXPECT_EQ(q.MaterialMark, p.MaterialMark);
    EXPECT_EQ(q.EnvDescr, p.EnvDescr);
    EXPECT_EQ(q.Client, p.Client);
    EXPECT_EQ(q.OrderNum, p.OrderNum);
    EXPECT_EQ(q.SpecimenTypeDescr, p.SpecimenTypeDescr);
    EXPECT_EQ(q.TestName, p.TestName);
    EXPECT_EQ(q.NormDoc, p.NormDoc);
    EXPECT_EQ(q.Conclusion, p.Conclusion);
    EXPECT_EQ(q.ProdDate.Text, "1.2.2018");
    EXPECT_EQ(q.ProdDate.Value, 43132.0);
    EXPECT_EQ(q.SpecimenDir, 3);
    EXPECT_EQ(q.SpecimenPos, 2);
}

TEST(CommonSpecimenParams, MessagesForTheCodes)
{
    // Codes without a message, here 0 and 5, give an empty string. The flag only changes the date
    // message: without it the message ends with a line allowing an empty string, and with it the
    // message ends at the format.
    EXPECT_EQ(CommonSpecimenParams::ValidateMessage(0, false), "");
    EXPECT_EQ(CommonSpecimenParams::ValidateMessage(5, false), "");
    EXPECT_EQ(CommonSpecimenParams::ValidateMessage(3, false), "Температура задана неверно.");
    EXPECT_EQ(CommonSpecimenParams::ValidateMessage(4, false),
              "Дата изготовления задана неверно.\r\nДата изготовления должна быть задана строкой в формате "
              "ДД.ММ.ГГГГ\r\nили пустой строкой.");
    EXPECT_EQ(CommonSpecimenParams::ValidateMessage(4, true),
              "Дата изготовления задана неверно.\r\nДата изготовления должна быть задана строкой в формате "
              "ДД.ММ.ГГГГ.");
    EXPECT_EQ(CommonSpecimenParams::ValidateMessage(1, true), CommonSpecimenParams::ValidateMessage(1, false));
}
