/*
 * Tests the helpers used when writing report files. The typed text for a value is turned into
 * Windows-1251 bytes on one line, and a template name falls back to a file whose name differs only
 * in case. Two paths count as the same report by name or through a link, and a report counts as in
 * use while an office lock file lies beside it. The question about an existing report is driven
 * through scripted message boxes, and the report file must always survive the question.
 */
#include "report/Report_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/File_name.h"
#include "foundation/Msg_box.h"
#include "platform/Cp1251.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"

namespace {

struct ReportValueCase {
    const char* Typed;
    const char* Written;  // UTF-8 of the Windows-1251 bytes expected
};

// A '|' becomes '¦' and each CR or LF becomes a blank, so "строка 1\r\nстрока 2" gets two blanks.
// A backslash, braces, ² and √ become Unicode tokens. Characters that Windows-1251 holds are kept,
// and an empty text stays empty.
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
    // A name that differs only in case finds the file that exists, and the exact name returns
    // itself. A name with no match, even in a missing folder, is returned unchanged.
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
    // The "/./" path leads through the symlink to the same file, so the two count as one.
    EXPECT_TRUE(SameReportFile(a, dir.Path().string() + "/./b.rtf"));
    EXPECT_FALSE(SameReportFile(a, dir.Path().string() + "/c.rtf"));
}

TEST(ReportFiles, InUseWhileAnOfficeLockLiesBeside)
{
    TempDir dir;
    const std::string report = dir.Path().string() + "/серия.rtf";
    std::ofstream(report) << "x";
    EXPECT_FALSE(ReportFileInUse(CFileName(report)));
    // The lock file is named ".~lock." followed by the report's name and '#'.
    std::ofstream(dir.Path().string() + "/.~lock.серия.rtf#") << "lock";
    EXPECT_TRUE(ReportFileInUse(CFileName(report)));
}

namespace {

struct ExistingReportCase {
    const char* Name;
    bool Exists;
    bool Locked;
    int Answer;  // 0: no question
    bool InUseBox;
    ExistingReportChoice Expected;
};

// Answer 0 means no question is expected, and the question is asked only when the report exists.
// The lock matters only after Yes: a stale lock without a report is ignored, and No opens a locked
// report anyway.
const ExistingReportCase kExistingReportCases[] = {
    {"no report", false, false, 0, false, ExistingReportChoice::MakeNew},
    {"no report, a stale lock", false, true, 0, false, ExistingReportChoice::MakeNew},
    {"yes", true, false, IDYES, false, ExistingReportChoice::MakeNew},
    {"no", true, false, IDNO, false, ExistingReportChoice::OpenExisting},
    {"no, held by a viewer", true, true, IDNO, false, ExistingReportChoice::OpenExisting},
    {"cancel", true, false, IDCANCEL, false, ExistingReportChoice::Stop},
    {"yes, held by a viewer", true, true, IDYES, true, ExistingReportChoice::Stop},
};

}  // namespace

TEST(ReportFiles, ExistingReportQuestionAndInUseCheck)
{
    for (const ExistingReportCase& c : kExistingReportCases) {
        TempDir dir;
        const std::string report = dir.Path().string() + "/протокол.rtf";
        if (c.Exists)
            std::ofstream(report) << "old";
        if (c.Locked)
            std::ofstream(dir.Path().string() + "/.~lock.протокол.rtf#") << "lock";
        ScriptedMessageBoxes boxes;
        if (c.Answer != 0)
            boxes.ExpectText("Внимание", "Заменить?", c.Answer);
        if (c.InUseBox)
            boxes.ExpectText("Ошибка", "Занят.");
        // The check below confirms that every box shown carries this owner's address.
        const MsgBoxOwner owner(&dir);
        EXPECT_EQ(AskAboutExistingReport(owner, CFileName(report), "Заменить?", "Занят."), c.Expected) << c.Name;
        // Pending 0 means every scripted box was actually shown.
        EXPECT_EQ(boxes.Pending(), 0) << c.Name;
        for (const ScriptedMessageBoxes::Box& box : boxes.Shown())
            EXPECT_EQ(box.owner, &dir) << c.Name;
        // Whatever the answer, the old report is still there.
        EXPECT_EQ(CFileName(report).FileExists(), c.Exists) << c.Name;
    }
}
