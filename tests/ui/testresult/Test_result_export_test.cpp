/*
 * Covers the window's export of test points to a text file beside the data file, plus the
 * crack-bending inputs it gathers. ExportWindow loads a three-point recorded test from t.dat, and
 * each test scripts the questions asked when t.txt already exists and after a successful write.
 * RecordingDocumentOpener records which files the form asks to open. FileSizeLimit makes writes
 * fail, and a lock file makes the earlier export undeletable. The tests check the exported text,
 * the files left in the directory and what was opened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>

#include "link/Nerith_bending_calc_val_params.h"
#include "platform/Cp1251.h"
#include "support/Dat_file_samples.h"
#include "support/File_bytes.h"
#include "support/File_size_limit.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// The export starts with three title rows: column names, symbols and units, each ending in CRLF.
const char* const kTitleRows =
    "Время\tУсилие\tПеремещение\tНапряжение\tОтн. деформация\tУдлинение\tОтн. удлинение\r\n"
    "t\tP\tL\ts\te0\tdl\te\r\n"
    "ч:м:с\tН\tмм\tМПа\t%\tмм\t%\r\n";

// This question is asked when t.txt already exists. Yes replaces the file, No opens the earlier
// one, and Cancel does neither.
const char* const kExistsQuestion =
    "Текстовый файл с данными испытания \"t.txt\" был создан ранее.\r\n\r\n"
    "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый текстовый файл с данными испытания.\r\n"
    "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее текстовый файл с данными испытания (новый файл не "
    "создается).\r\n"
    "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать текстовый файл с данными испытания.\r\n";

// This question follows a successful write and offers to open the new file.
const char* const kDoneQuestion =
    "Текстовый файл с данными испытания \"t.txt\" успешно создан.\r\n"
    "Открыть созданный текстовый файл с данными испытания в программе для просмотра?";

// A recorded compression test without strain, loaded from its data file t.dat.
struct ExportWindow {
    TempDir dir;
    TFTestResult form;
    // text is built from dir, which is declared before it and so already exists.
    std::string text = dir.File("t.txt");

    ExportWindow()
    {
        WriteRecordedTest(dir.File("t.dat"), {{1, 10, 0.5f, 0}, {2, 20, 1.0f, 0}, {3, 30, 1.5f, 0}});
        ScriptedMessageBoxes none;
        EXPECT_TRUE(form.LoadDataFile(dir.File("t.dat"), false));
    }
    // The file is read back and converted from CP1251 so it can be compared with the UTF-8
    // literals above.
    std::string Exported() const { return Cp1251ToUtf8(ReadFileBytes(text)); }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        // Sorting makes the listing independent of the order the directory iterator returns.
        std::sort(names.begin(), names.end());
        return names;
    }
};

int LineCount(const std::string& text)
{
    // Each row ends in CRLF, so counting '\n' counts rows.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(TestResultExport, AFirstExportAsksNothingBeforeAndOffersToOpenTheFile)
{
    for (int answer : {IDYES, IDNO}) {
        ExportWindow w;
        RecordingDocumentOpener opener;
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Внимание", kDoneQuestion, answer);
            w.form.miExportDataClick();
        }
        const std::string exported = w.Exported();
        EXPECT_EQ(exported.substr(0, std::string(kTitleRows).size()), kTitleRows);
        // Three title rows plus one row for each of the three points.
        EXPECT_EQ(LineCount(exported), 3 + 3);
        // The file is opened only when the done question is answered Yes.
        EXPECT_EQ(opener.opened, answer == IDYES ? std::vector<std::string>{w.text} : std::vector<std::string>{});
        EXPECT_EQ(w.Files(), (std::vector<std::string>{"t.dat", "t.txt"}));
    }
}

TEST(TestResultExport, AnEarlierExportIsReplacedOpenedOrLeftByTheAnswer)
{
    const struct {
        int answer;
        bool replaced;
        bool opened;
    } cases[] = {{IDYES, true, false}, {IDNO, false, true}, {IDCANCEL, false, false}};
    for (const auto& c : cases) {
        ExportWindow w;
        WriteFileBytes(w.text, "старый");
        RecordingDocumentOpener opener;
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Внимание", kExistsQuestion, c.answer);
            if (c.replaced)
                boxes.ExpectText("Внимание", kDoneQuestion, IDNO);
            w.form.miExportDataClick();
        }
        // The old contents survive exactly when the answer is not Yes.
        EXPECT_EQ(ReadFileBytes(w.text) != "старый", c.replaced) << c.answer;
        EXPECT_EQ(opener.opened, c.opened ? std::vector<std::string>{w.text} : std::vector<std::string>{}) << c.answer;
    }
}

TEST(TestResultExport, AnEarlierExportHeldByAViewerStays)
{
    ExportWindow w;
    WriteFileBytes(w.text, "старый");
    // An empty lock file beside t.txt marks it as held by a viewer, so its deletion after Yes
    // fails with the error scripted below.
    WriteFileBytes(w.dir.File(".~lock.t.txt#"), "");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", kExistsQuestion, IDYES);
        boxes.ExpectText("Ошибка", "Не удалось удалить созданный ранее текстовый файл с данными испытания\r\n\"" +
                                       w.text + "\".\r\nВозможно сейчас он используется программой для просмотра.");
        w.form.miExportDataClick();
    }
    EXPECT_EQ(ReadFileBytes(w.text), "старый");
}

TEST(TestResultExport, AFailedWriteIsReportedLeavesNoPartialFileAndAsksNothingMore)
{
    // Before, the export announced success after writes that had failed.
    for (bool earlier : {false, true}) {
        ExportWindow w;
        if (earlier)
            WriteFileBytes(w.text, "старый");
        {
            ScriptedMessageBoxes boxes;
            if (earlier)
                boxes.ExpectText("Внимание", kExistsQuestion, IDYES);
            boxes.ExpectText("Ошибка", "Ошибка при записи в файл \"" + w.text + "\".");
            // While the limit is in scope, writes past 40 bytes fail; the title rows alone exceed
            // that, so the export's write fails.
            FileSizeLimit limit(40);
            w.form.miExportDataClick();
        }
        // An earlier export is not lost to the failed one.
        EXPECT_EQ(w.Files(), earlier ? (std::vector<std::string>{"t.dat", "t.txt"}) : std::vector<std::string>{"t.dat"});
        if (earlier) {
            EXPECT_EQ(ReadFileBytes(w.text), "старый");
        }
    }
}

TEST(TestResultExport, WithoutATestNothingIsAskedOrWritten)
{
    TempDir dir;
    TFTestResult form;
    // Only a file name is set and no test is loaded; the empty message-box scope shows that
    // nothing is asked.
    form.dataFileName = dir.File("t.dat");
    ScriptedMessageBoxes none;
    form.miExportDataClick();
    EXPECT_FALSE(std::filesystem::exists(dir.File("t.txt")));
}

TEST(TestResultExport, CrackBendingInputsOnlyForTheCrackedBeam)
{
    TFTestResult form;
    NerithBendingSpecimenStrParams& s = form.specimenParams.NerithBendingParams;
    s.Height.Valid = true;
    s.Height.Value = 20;
    s.Width.Valid = true;
    s.Width.Value = 10;
    s.Lever.Valid = true;
    s.Lever.Value = 100;
    s.LeverMoment.Valid = false;
    form.testResult.NerithBending.EndSpecimenParams.EndCrackLen.Valid = true;
    form.testResult.NerithBending.EndSpecimenParams.EndCrackLen.Value = 5;
    // For test type 38, GetKqPointParams copies the lever, crack length, height and width into the
    // moment arm, crack length, depth and thickness. It marks the additional moment invalid
    // because LeverMoment is invalid.
    form.startConfig.TestTypeId = 38;
    NerithBendingCalcValParams kq;
    // The unit is preset to 0 so the assertion below shows the call sets it to 2.
    kq.StrengthUnit = 0;
    form.GetKqPointParams(kq);
    EXPECT_TRUE(kq.MomentArmValid);
    EXPECT_EQ(kq.MomentArm, 100);
    EXPECT_FALSE(kq.AddMomentValid);
    EXPECT_TRUE(kq.CrackLengthValid);
    EXPECT_EQ(kq.CrackLength, 5);
    EXPECT_TRUE(kq.DepthValid);
    EXPECT_EQ(kq.Depth, 20);
    EXPECT_TRUE(kq.ThicknessValid);
    EXPECT_EQ(kq.Thickness, 10);
    EXPECT_EQ(kq.StrengthUnit, 2);

    form.testResult.NerithBending.EndSpecimenParams.EndCrackLen.Valid = false;
    // Clearing the end crack length clears only that input on the next call.
    form.GetKqPointParams(kq);
    EXPECT_FALSE(kq.CrackLengthValid);

    // For type 8 the moment arm and depth come out invalid, while the strength unit is still set
    // to 2.
    form.startConfig.TestTypeId = 8;
    form.GetKqPointParams(kq);
    EXPECT_FALSE(kq.MomentArmValid);
    EXPECT_FALSE(kq.DepthValid);
    EXPECT_EQ(kq.StrengthUnit, 2);
}
