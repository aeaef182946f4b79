#include "report/Report_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/File_name.h"
#include "platform/Cp1251.h"
#include "support/Temp_dir.h"

namespace {

struct ReportValueCase {
    const char* Typed;
    const char* Written;  // UTF-8 of the Windows-1251 bytes expected
};

const ReportValueCase kReportValueCases[] = {
    {"Сталь 20", "Сталь 20"},
    {"а|б", "а¦б"},
    {"строка 1\r\nстрока 2\rи\n", "строка 1  строка 2 и "},
    {"C:\\Шаблоны{1}", "C:Unicode(92)ШаблоныUnicode(123)1Unicode(125)"},
    {"мм² √м", "ммUnicode(178) Unicode(8730)м"},
    {"20 °C, «№ 5»?", "20 °C, «№ 5»?"},
    {"", ""},
};

}  // namespace

TEST(ReportFiles, ValueTextKeepsATypedTextOneValueOnItsLine)
{
    for (const ReportValueCase& c : kReportValueCases)
        EXPECT_EQ(ReportValueText(c.Typed), Utf8ToCp1251(c.Written)) << c.Typed;
}

TEST(ReportFiles, TemplateNameFallsBackToTheFileDifferingOnlyInCase)
{
    TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    std::ofstream(folder + "Серия. Растяжение.RTF") << "{\\rtf1}";
    EXPECT_EQ(FindReportTemplate(folder + "серия. растяжение.rtf"), folder + "Серия. Растяжение.RTF");
    EXPECT_EQ(FindReportTemplate(folder + "Серия. Растяжение.RTF"), folder + "Серия. Растяжение.RTF");
    EXPECT_EQ(FindReportTemplate(folder + "Серия. Сжатие.rtf"), folder + "Серия. Сжатие.rtf");
    EXPECT_EQ(FindReportTemplate(folder + "нет/Серия. Сжатие.rtf"), folder + "нет/Серия. Сжатие.rtf");
}

TEST(ReportFiles, SameFileByNameOrByIdentity)
{
    TempDir dir;
    const std::string a = dir.Path().string() + "/a.rtf";
    std::ofstream(a) << "x";
    std::filesystem::create_symlink(a, dir.Path() / "b.rtf");
    EXPECT_TRUE(SameReportFile(a, a));
    EXPECT_TRUE(SameReportFile(a, dir.Path().string() + "/./b.rtf"));
    EXPECT_FALSE(SameReportFile(a, dir.Path().string() + "/c.rtf"));
}

TEST(ReportFiles, InUseWhileAnOfficeLockLiesBeside)
{
    TempDir dir;
    const std::string report = dir.Path().string() + "/серия.rtf";
    std::ofstream(report) << "x";
    EXPECT_FALSE(ReportFileInUse(CFileName(report)));
    std::ofstream(dir.Path().string() + "/.~lock.серия.rtf#") << "lock";
    EXPECT_TRUE(ReportFileInUse(CFileName(report)));
}
