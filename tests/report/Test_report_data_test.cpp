/*
 * Checks the common key section of TestReportData and its line and picture-field helpers. Each
 * line has the form |0:Key:value ending in CR LF and is encoded in Windows-1251. The local Lines
 * helper turns a readable UTF-8 expectation into those bytes. The fixture tests fill dialog texts,
 * config and specimen fields, then compare the output of Common either whole or line by line. The
 * last test calls the static AddLine and PictureField directly.
 */
#include "report/Test_report_data.h"

#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "support/Report_data_fixture.h"

namespace {

// Converts to CP1251 first, then puts a CR before every LF so that each expected line ends in CR
// LF.
std::string Lines(const std::string& utf8)
{
    std::string out;
    for (char c : Utf8ToCp1251(utf8)) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

TEST_F(ReportDataFixture, CommonKeysInOrder)
{
    const char* const texts[][2] = {
        {"edTest", "Растяжение"},      {"cbTestScheme", "Схема А"},     {"edWorkSpeed", "10"},
        {"edGrDist", "50"},            {"edStartTime", "05.03.2026 10:20:30"}, {"edStopTime", "05.03.2026 10:25:00"},
        {"edDuration", "4м 30с"},      {"edSpecimenNum", "7"},          {"edSeriesNum", "2"},
        {"cbSpecimenTitle", "Лента"},  {"cbMaterial", "Сталь"},         {"cbOperator", "Иванов"},
        {"edTemperature", " 23 "},     {"cbComment", "a:b#c"},          {"cbEnvironment", "Воздух"},
        {"edMachineNum", "M1"},        {"edSpecimenMark", "K"},         {"cbMaterialMark", "Ст3"},
        {"cbEnvDescr", "сухо"},        {"cbClient", "Завод"},           {"edOrderNum", "12"},
        {"cbSpecimenTypeDescr", "II"}, {"cbTestName", "Т"},             {"cbNormDoc", "ГОСТ 1497"},
        {"cbConclusion", "годен"},     {"cbSpecimenDir", "Вдоль"},      {"cbSpecimenPos", "Пласть вверх"},
        {"edProdDate", "01.2026"},     {"edEndCondition", "Разрыв"},
    };
    for (const auto& t : texts)
        controls.SetText(t[0], t[1]);
    // GrDistValid and pictures switch on the GrDist value and the two Diag fields. The start and
    // end times fill the split date and time keys.
    config.GrDistValid = true;
    config.StartTime = EncodeDateTime({2026, 3, 5, 10, 20, 30, 0});
    config.EndTime = EncodeDateTime({2026, 3, 5, 10, 25, 0, 0});
    specimen.Common.Environment = 1;
    pictures = true;
    // In the expected text the temperature keeps its spaces and gains " °C", and the start time
    // also fills Date and Time. Environment 1 gives env:scc, and the picture field percent-encodes
    // the file name with 9000 by 6300 goals.
    EXPECT_EQ(Common(), Lines("|0:TestType:Растяжение\n"
                              "|0:TestScheme:Схема А\n"
                              "|0:Speed:10 мм/мин\n"
                              "|0:GrDist:50 мм\n"
                              "|0:StartDateTime:05.03.2026 10:20:30\n"
                              "|0:StartDate:05.03.2026\n"
                              "|0:StartTime:10:20:30\n"
                              "|0:Date:05.03.2026\n"
                              "|0:Time:10:20:30\n"
                              "|0:StopDateTime:05.03.2026 10:25:00\n"
                              "|0:StopDate:05.03.2026\n"
                              "|0:StopTime:10:25:00\n"
                              "|0:Duration:4м 30с\n"
                              "|0:SpNum:7\n"
                              "|0:SerNum:2\n"
                              "|0:ProductName:Лента\n"
                              "|0:Material:Сталь\n"
                              "|0:Operator:Иванов\n"
                              "|0:Temperature: 23  °C\n"
                              "|0:Comment:a:b#c\n"
                              "|0:Env:Воздух\n"
                              "|0:MachNum:M1\n"
                              "|0:SpMark:K\n"
                              "|0:MaterialMark:Ст3\n"
                              "|0:EnvDescr:сухо\n"
                              "|0:Client:Завод\n"
                              "|0:OrderNum:12\n"
                              "|0:SpTypeDescr:II\n"
                              "|0:TestName:Т\n"
                              "|0:NormDoc:ГОСТ 1497\n"
                              "|0:Conclusion:годен\n"
                              "|0:SpDir:Вдоль\n"
                              "|0:SpPos:Пласть вверх\n"
                              "|0:ProdDate:01.2026\n"
                              "|0:env:scc\n"
                              "|0:EndCondition:Разрыв\n"
                              "|0:DataFile:/lab/3/тест 1.dat\n"
                              "|0:DataFileName:тест 1.dat\n"
                              "|0:EmfFile:тест 1_report\n"
                              "|0:Diag:{\\field{\\*\\fldinst {INCLUDEPICTURE \"%D1%82%D0%B5%D1%81%D1%82 1_report.emf\" \\\\* "
                              "MERGEFORMAT \\\\d }}{\\fldrslt \\picwgoal9000\\pichgoal6300 }}\n"
                              "|0:Diag2:{\\field{\\*\\fldinst {INCLUDEPICTURE \"%D1%82%D0%B5%D1%81%D1%82 1_report.emf\" \\\\* "
                              "MERGEFORMAT \\\\d }}{\\fldrslt \\picwgoal9000\\pichgoal6300 }}\n"
                              "|0:MachName:Машина 1\n"
                              "|0:Company:ООО \"Лаб\"\n"));
}

TEST_F(ReportDataFixture, EmptyValuesWithoutUnitsAndPictures)
{
    controls.SetText("edWorkSpeed", "10");
    controls.SetText("edGrDist", "50");
    // An all-space temperature, environment -1 and an invalid GrDist each give an empty value, and
    // StartDate and StopTime are empty here too. EmfFile is still written while Diag and Diag2
    // stay empty.
    controls.SetText("edTemperature", "   ");
    specimen.Common.Environment = -1;
    config.GrDistValid = false;
    const std::string text = Common();
    for (const char* line : {"|0:Speed:10 мм/мин\r\n", "|0:GrDist:\r\n", "|0:Temperature:\r\n", "|0:StartDate:\r\n",
                             "|0:StopTime:\r\n", "|0:env:\r\n", "|0:EmfFile:тест 1_report\r\n", "|0:Diag:\r\n",
                             "|0:Diag2:\r\n"})
        EXPECT_NE(text.find(Utf8ToCp1251(line)), std::string::npos) << line;
    // With units off, Speed and Temperature lose their units and environment 0 gives c. These
    // expected lines are plain ASCII, so they are searched without conversion.
    units = false;
    config.GrDistValid = true;
    controls.SetText("edTemperature", "20");
    specimen.Common.Environment = 0;
    const std::string bare = Common();
    for (const char* line : {"|0:Speed:10\r\n", "|0:GrDist:50\r\n", "|0:Temperature:20\r\n", "|0:env:c\r\n"})
        EXPECT_NE(bare.find(line), std::string::npos) << line;
}

TEST(TestReportDataLine, ValuesBecomeSafeWindows1251)
{
    struct Case {
        const char* value;
        std::string line;
    };
    // Characters with no Windows-1251 code, plus braces and the backslash, become Unicode(N) with
    // their code point, e.g. √ becomes Unicode(8730). An emoji becomes one "?", a literal "?"
    // stays as it is, and °, № and Cyrillic letters stay single bytes.
    const Case cases[] = {
        {"мм²", "|0:K:\xEC\xECUnicode(178)\r\n"},
        {"√x", "|0:K:Unicode(8730)x\r\n"},
        {"{INCLUDEPICTURE \"a\\b\"}", "|0:K:Unicode(123)INCLUDEPICTURE \"aUnicode(92)b\"Unicode(125)\r\n"},
        {"a?b", "|0:K:a?b\r\n"},
        {"😀", "|0:K:?\r\n"},
        {"°C №", "|0:K:\xB0" "C \xB9\r\n"},
    };
    for (const Case& c : cases) {
        std::string text;
        TestReportData::AddLine(text, "K", c.value);
        EXPECT_EQ(text, c.line) << c.value;
    }
    // PictureField percent-encodes braces, the backslash, % and the quote, and writes non-ASCII
    // letters as %XX UTF-8 bytes. It leaves the space, adds .emf, and multiplies both size
    // arguments by 15, so 2 gives 30 and 3 gives 45.
    EXPECT_EQ(TestReportData::PictureField("a{b}\\c%\"d ё", 2, 3),
              "{\\field{\\*\\fldinst {INCLUDEPICTURE \"a%7Bb%7D%5Cc%25%22d %D1%91.emf\" \\\\* MERGEFORMAT \\\\d }}"
              "{\\fldrslt \\picwgoal30\\pichgoal45 }}");
}
