/*
 * Checks that the series header survives save and open, and how saving treats a file that changed
 * on disk after opening. HeaderTest keeps one series path and scripted file dialogs. Open opens
 * that path, ReadBack reads the header straight from the file, and ReplaceFileBy swaps in new
 * bytes by renaming a temporary file over it. Each test writes a series with the fixture, opens
 * it, edits controls as the view would, and saves. ScriptedMessageBoxes states which message boxes
 * the save or close is expected to show and how each is answered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/Day_month_year.h"
#include "results/files/Series_results_file_header.h"
#include "support/File_bytes.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Stored_test_files.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

// The series header through save and open: every value the window saves it shows again, every
// value of a file it cannot show opens as not set, and a file it cannot read is replaced only
// with the operator's consent.

namespace {

// This is the exact error text shown for a production date that is not a real day, and it is
// compared in full.
const char kProdDateMessage[] = "Дата изготовления задана неверно.\r\n"
                                "Дата изготовления должна быть задана строкой в формате ДД.ММ.ГГГГ\r\n"
                                "или пустой строкой.";

struct HeaderTest : SeriesWindowTest {
    void Open() { form.OpenSeriesAndSelect(path, "", true); }
    SeriesResultsFileHeader ReadBack()
    {
        SeriesResultsFileHeader header;
        TestResultList list;
        // A failed read fails the test, but the header is still returned.
        EXPECT_TRUE(ReadSeriesFile(path, header, list).Ok());
        return header;
    }
    // The file replaced by these bytes as another program would: a new file renamed over it.
    void ReplaceFileBy(const std::string& bytes)
    {
        const std::string other = dir.File("other.tmp");
        WriteFileBytes(other, bytes);
        // The rename replaces the existing path with the other file.
        std::filesystem::rename(other, path);
    }

    std::string path = dir.File("s.ser");
    ScriptedFileDialogs dialogs;
};

TEST_F(HeaderTest, AProductionDateTypedReadsTheSameAfterEverySaveAndOpening)
{
    // The dates lie on both sides of 30.12.1899 and reach the first and last four-digit years,
    // plus one ordinary date.
    for (const char* typed : {"01.01.1800", "29.12.1899", "30.12.1899", "31.12.1899", "01.01.0001", "31.12.9999",
                              "15.03.2023"}) {
        WriteSeries(path, Header(), {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002)});
        Open();
        // The text is set as the view would set it, so the window parses it itself.
        form.Controls.SetTextFromView("cbProdDate", typed);
        ScriptedMessageBoxes boxes;
        ASSERT_TRUE(form.SaveSeries(false)) << typed;
        TDateTime value = 0;
        // The same parser gives the value that the file must hold.
        ASSERT_TRUE(ParseDateText(typed, value));
        EXPECT_TRUE(ReadBack().Params.ProdDate.Valid) << typed;
        EXPECT_EQ(ReadBack().Params.ProdDate.Value, value) << typed;
        // Two rounds of opening and saving without an edit must show the same text and leave the
        // window unmodified, so the value does not drift from save to save.
        for (int round = 1; round <= 2; ++round) {
            Open();
            EXPECT_EQ(form.Controls.Text("cbProdDate"), typed) << typed << " opening " << round;
            EXPECT_FALSE(form.IsModified()) << typed << " opening " << round;
            // Saved once more without an edit, as the next change of anything else would.
            form.Changed = true;
            ASSERT_TRUE(form.SaveSeries(false)) << typed;
        }
        // Once the last save is done, QuerySaveChanges returns true.
        EXPECT_TRUE(form.QuerySaveChanges());
    }
}

TEST_F(HeaderTest, AProductionDateBefore1900OfAnAddedTestFillsItsBoxAndIsSaved)
{
    StoredTest test = CompressionTest(3, 21, 7);
    test.Config.ModelIndex = 1;
    test.Config.WorkSpeed = 5;
    // The date before 1900 is given as text and parsed into the specimen, which must accept it.
    test.Specimen.Common.ProdDate.Text = "01.01.1800";
    test.Specimen.Parse();
    ASSERT_TRUE(test.Specimen.Common.ProdDate.Valid);
    const std::string dat = dir.File("a.dat");
    WriteStoredTest(dat, test);
    form.miNewClick();
    // The file dialog answers with the test file, and adding the results brings its date into the
    // header box.
    dialogs.AnswerFiles({dat});
    form.miAddResultsClick();
    EXPECT_EQ(form.Controls.Text("cbProdDate"), "01.01.1800");
    // The new series has no file, so the save dialog answers with the series path.
    dialogs.Answer(path);
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(form.SaveSeries(false));
    Open();
    EXPECT_EQ(form.Controls.Text("cbProdDate"), "01.01.1800");
    EXPECT_FALSE(form.IsModified());
}

TEST_F(HeaderTest, AProductionDateThatIsNoDayIsRefusedAndNotSaved)
{
    WriteSeries(path, Header(), {Entry("a.dat")});
    Open();
    // These are the bytes before any attempt, and every refused save must leave them as they are.
    const std::string before = ReadFileBytes(path);
    // The inputs are days their month lacks, year 0, a five-digit year and a year on its own.
    for (const char* typed : {"29.02.1900", "01.01.0000", "01.01.10000", "31.04.2024", "1800"}) {
        form.Controls.SetTextFromView("cbProdDate", typed);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", kProdDateMessage);
        EXPECT_FALSE(form.SaveSeries(false)) << typed;
        // The refusal also switches to the specimen description page.
        EXPECT_EQ(form.Controls.ActivePage("pcResults"), "tsSpecimenDescr");
        EXPECT_EQ(ReadFileBytes(path), before) << typed;
    }
}

TEST_F(HeaderTest, AHeaderValueTheWindowCannotShowOpensAsNotSetAndTheSeriesUnchanged)
{
    const struct {
        const char* what;
        void (*damage)(SeriesParameters&);
    } cases[] = {
        {"test date not a number", [](SeriesParameters& p) { p.Date = std::nan(""); }},
        {"test date infinite", [](SeriesParameters& p) { p.Date = HUGE_VAL; }},
        {"production date not a number", [](SeriesParameters& p) { p.ProdDate = {true, "", std::nan("")}; }},
        {"production date after 9999", [](SeriesParameters& p) { p.ProdDate = {true, "", 3.0e6}; }},
        {"temperature not a number", [](SeriesParameters& p) { p.Temperature = {true, "", std::nanl("")}; }},
        {"work speed infinite", [](SeriesParameters& p) { p.WorkSpeed = {true, "", HUGE_VALL}; }},
    };
    // Each case damages one header field into something the window cannot show (a NaN or infinite
    // value, or a production date past 9999) and writes it as valid.
    for (const auto& c : cases) {
        SeriesParameters header = Header();
        // The test date is finite, so the cases that leave Date alone can check that it survives.
        header.Date = 45000.5;
        c.damage(header);
        WriteSeries(path, header, {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002)});
        ScriptedMessageBoxes boxes;
        Open();
        EXPECT_FALSE(form.IsModified()) << c.what;
        // A non-finite test date opens as 0, and a finite one opens as written.
        EXPECT_EQ(form.WorkingParams.Date, std::isfinite(header.Date) ? header.Date : 0) << c.what;
        EXPECT_FALSE(form.WorkingParams.ProdDate.Valid) << c.what;
        EXPECT_EQ(form.Controls.Text("cbProdDate"), "") << c.what;
        // Saved: the file holds the values as not set, and closing asks nothing.
        ASSERT_TRUE(form.SaveSeries(false)) << c.what;
        const SeriesParameters saved = ReadBack().Params;
        EXPECT_TRUE(std::isfinite(saved.Date)) << c.what;
        EXPECT_FALSE(saved.ProdDate.Valid) << c.what;
        EXPECT_EQ(saved.Temperature.Valid, false) << c.what;
        EXPECT_EQ(saved.WorkSpeed.Valid, false) << c.what;
        // The save writes those fields as not set, so the window stays unmodified and closing
        // shows no box.
        EXPECT_FALSE(form.IsModified()) << c.what;
        form.miCloseClick();
        EXPECT_FALSE(form.SeriesOpen) << c.what;
        EXPECT_EQ(boxes.Shown().size(), 0u) << c.what;
    }
}

TEST_F(HeaderTest, ASeriesNumberBelowOneOpensAsNotSet)
{
    // Zero, a negative number and the smallest int all open as 0, shown as an empty box, with no
    // change marked.
    for (const int seriesNum : {-3, 0, INT32_MIN}) {
        WriteSeries(path, Header(seriesNum), {Entry("a.dat")});
        ScriptedMessageBoxes boxes;
        Open();
        EXPECT_EQ(form.WorkingParams.SeriesNum, 0) << seriesNum;
        EXPECT_EQ(form.Controls.Text("edSeries"), "") << seriesNum;
        EXPECT_FALSE(form.IsModified()) << seriesNum;
        form.miCloseClick();
        EXPECT_FALSE(form.SeriesOpen) << seriesNum;
        EXPECT_EQ(boxes.Shown().size(), 0u) << seriesNum;
    }
}

TEST_F(HeaderTest, AConfigurationByteOfNoneReadsAsNotSetFromTheTestAndFromTheSeries)
{
    StoredTest test = CompressionTest(3, 21, 7);
    test.Config.ModelIndex = 1;
    // A configuration of -1 is stored as the byte 0xFF.
    test.Config.Configuration = -1;
    test.Config.WorkSpeed = 5;
    const std::string dat = dir.File("a.dat");
    WriteStoredTest(dat, test);
    ASSERT_EQ(ReadFileBytes(dat).at(22), '\xFF');  // the configuration byte of the start block
    form.miNewClick();
    dialogs.AnswerFiles({dat});
    form.miAddResultsClick();
    ASSERT_EQ(form.WorkingList.GetCount(), 1);
    // The byte reads back as -1 into both the header and the stored test.
    EXPECT_EQ(form.WorkingParams.Configuration, -1);
    EXPECT_EQ(form.WorkingList.Get(0)->StartConfig.Configuration, -1);
    dialogs.Answer(path);
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(form.SaveSeries(false));
    // This is the header as shown before the save, kept to compare with the reopened one.
    const SeriesParameters shown = form.WorkingParams;
    Open();
    EXPECT_EQ(form.WorkingParams.Configuration, -1);
    EXPECT_EQ(form.WorkingList.Get(0)->StartConfig.Configuration, -1);
    EXPECT_TRUE(form.WorkingParams.IsEqual(shown));
    EXPECT_FALSE(form.IsModified());
}

TEST_F(HeaderTest, AnOpenFileThatTurnedUnreadableIsReplacedOnlyAfterYes)
{
    const auto question = [this] {
        return "Файл серии испытаний \"" + path
               + "\" был изменен после открытия и не читается.\r\n"
                 "При сохранении он будет заменен, и его содержимое будет потеряно.\r\n"
                 "Сохранить серию в этот файл?";
    };
    // Each case turns the saved bytes into a file the reader refuses: the signature replaced, the
    // fifth byte changed, the header cut at 300 bytes, or only the first four bytes left.
    const struct {
        const char* what;
        std::string (*turn)(const std::string&);
    } cases[] = {
        {"wrong signature", [](const std::string& b) { return "SER " + b.substr(4); }},
        {"later version", [](const std::string& b) { return b.substr(0, 4) + '\x08' + b.substr(5); }},
        {"header cut short", [](const std::string& b) { return b.substr(0, 300); }},
        {"signature only", [](const std::string& b) { return b.substr(0, 4); }},
    };
    for (const auto& c : cases) {
        WriteSeries(path, Header(), {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002)});
        Open();
        // Edits in the window: the operator is changed and record 0 excluded, with Changed set.
        form.Controls.SetTextFromView("cbOperator", "Иванов");
        form.WorkingList.SetExcluded(0, true);
        form.Changed = true;
        // The file is replaced after opening, so the save finds it changed and unreadable.
        ReplaceFileBy(c.turn(ReadFileBytes(path)));
        const std::string unreadable = ReadFileBytes(path);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", question(), IDNO);
        EXPECT_FALSE(form.SaveSeries(false)) << c.what;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.what;
        // The question offers Yes and No, with No as the default.
        EXPECT_EQ(boxes.Shown()[0].buttons, MsgBoxButtons::YesNoDefaultNo);
        // Answering No leaves the replacing bytes on disk untouched.
        EXPECT_EQ(ReadFileBytes(path), unreadable) << c.what;
        // The series stays unsaved, and the close asks to save it.
        EXPECT_TRUE(form.IsModified()) << c.what;
        // The saved copies keep the values as opened, so the window still counts as modified.
        EXPECT_EQ(form.SavedParams.Operator, "Петров") << c.what;
        EXPECT_FALSE(form.SavedList.Get(0)->Excluded) << c.what;
        // Asked again at the next save; Yes writes the window's series.
        boxes.ExpectText("Внимание", question(), IDYES);
        ASSERT_TRUE(form.SaveSeries(false)) << c.what;
        TestResultList list;
        SeriesResultsFileHeader header;
        // Answering Yes writes the window's series: the new operator, both tests, and record 0
        // excluded.
        ASSERT_TRUE(ReadSeriesFile(path, header, list).Ok()) << c.what;
        EXPECT_EQ(header.Params.Operator, "Иванов") << c.what;
        EXPECT_EQ(FileNames(list), (std::vector<std::string>{"a.dat", "b.dat"})) << c.what;
        EXPECT_TRUE(list.Get(0)->Excluded) << c.what;
        EXPECT_FALSE(form.IsModified()) << c.what;
    }
}

TEST_F(HeaderTest, AFileDamagedAtTheOpeningThatTurnedUnreadableAsksOnlyWhetherToReplaceIt)
{
    WriteSeries(path, Header(), {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002)});
    // Cutting 10 bytes off the end makes opening warn and mark the file as damaged.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 10);
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание");
        Open();
    }
    ASSERT_TRUE(form.SeriesFileDamaged);
    // The file is then replaced by a short one that the reader refuses.
    ReplaceFileBy("ser \x09");
    ScriptedMessageBoxes boxes;
    // Only the replace question is asked, even though the file was already damaged when opened.
    boxes.ExpectTextContaining("Внимание", "был изменен после открытия и не читается", IDYES);
    ASSERT_TRUE(form.SaveSeries(false));
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(ReadBack().Params.Operator, "Петров");
    // A successful save clears the damaged flag.
    EXPECT_FALSE(form.SeriesFileDamaged);
}

TEST_F(HeaderTest, AnOpenFileGoneOrUnchangedIsWrittenWithoutAQuestion)
{
    WriteSeries(path, Header(), {Entry("a.dat")});
    Open();
    form.Controls.SetTextFromView("cbOperator", "Иванов");
    ScriptedMessageBoxes boxes;
    // The file is unchanged since opening, so it is written without a question.
    ASSERT_TRUE(form.SaveSeries(false));
    // A removed file is written anew, again without asking.
    std::filesystem::remove(path);
    form.Controls.SetTextFromView("cbOperator", "Сидоров");
    ASSERT_TRUE(form.SaveSeries(false));
    EXPECT_EQ(ReadBack().Params.Operator, "Сидоров");
    EXPECT_EQ(boxes.Shown().size(), 0u);
}

}  // namespace
