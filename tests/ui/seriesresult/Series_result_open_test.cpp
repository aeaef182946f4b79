/*
 * Tests how the series result window opens a series file. They cover the failure messages and what
 * a failed open leaves shown, and how the header and entries fill the working and saved copies.
 * They also cover test ordering, moving data-file paths beside the series file, the force range,
 * and damaged files. The entry points tested are OpenSeriesAndSelect, ReloadIfOpen and the open,
 * close and new menu handlers. Each test uses a form from the shared fixture and writes its series
 * with WriteSeries. It sets up the expected message boxes with ScriptedMessageBoxes before the
 * call that should show them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "support/File_bytes.h"
#include "support/Scripted_file_dialogs.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

using OpenSeriesFileTest = SeriesWindowTest;

// All four failure kinds put the full path in double quotes, unchanged even with Cyrillic letters
// and a space. The header message adds a second line after CRLF.
TEST(SeriesOpenMessages, EachFailureNamesTheFileInQuotes)
{
    using F = TSeriesResultForm::OpenFailure;
    const std::string name = "/data/серия 4.ser";
    EXPECT_EQ(TSeriesResultForm::OpenFailureMessage(F::NotFound, name), "Файл \"/data/серия 4.ser\" не найден.");
    EXPECT_EQ(TSeriesResultForm::OpenFailureMessage(F::Open, name), "Не удалось открыть файл \"/data/серия 4.ser\".");
    EXPECT_EQ(TSeriesResultForm::OpenFailureMessage(F::Header, name),
              "Ошибка при открытии файла \"/data/серия 4.ser\".\r\nФайл содержит неверный или неполный заголовок.");
    EXPECT_EQ(TSeriesResultForm::OpenFailureMessage(F::Entries, name),
              "Ошибка при чтении данных из файла \"/data/серия 4.ser\".");
}

TEST_F(OpenSeriesFileTest, AMissingFileShowsItsBoxAndKeepsTheShownSeries)
{
    const std::string path = dir.File("a.ser");
    WriteSeries(path, Header(), {Entry("a.dat")});
    // The first open must succeed so that a series is already shown when the later open fails.
    ASSERT_TRUE(form.OpenSeriesFile(path));
    ScriptedMessageBoxes boxes;
    const std::string missing = dir.File("нет.ser");
    boxes.ExpectText("Ошибка", "Файл \"" + missing + "\" не найден.");
    // The failed open shows the NotFound box and leaves WorkingList with the earlier a.dat entry.
    EXPECT_FALSE(form.OpenSeriesFile(missing));
    EXPECT_EQ(FileNames(form.WorkingList), std::vector<std::string>{"a.dat"});
}

TEST_F(OpenSeriesFileTest, ABadSignatureOrANewerVersionIsABadHeader)
{
    // Bytes 0 to 3 hold the signature and byte 4 the version, which is 7 for a new file. The first
    // string has a wrong signature with version 7; the second has the right signature with version
    // 8, above 7.
    for (const std::string& bytes : {std::string("serx\x07", 5), std::string("ser \x08", 5)}) {
        const std::string path = dir.File("bad.ser");
        // The zero padding keeps the rest of the file the same for both cases, so only the first
        // five bytes change between them.
        std::ofstream(path, std::ios::binary) << bytes << std::string(3100, '\0');
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", TSeriesResultForm::OpenFailureMessage(TSeriesResultForm::OpenFailure::Header, path));
        EXPECT_FALSE(form.OpenSeriesFile(path));
        // Nothing was open before, so a rejected header leaves the list empty.
        EXPECT_EQ(form.WorkingList.GetCount(), 0);
    }
}

TEST_F(OpenSeriesFileTest, AFileThatCannotBeOpenedShowsTheOpenBox)
{
    // The superuser ignores mode bits, so the open would succeed and no box would appear.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    const std::string path = dir.File("locked.ser");
    WriteSeries(path, Header(), {Entry("a.dat")});
    // Mode 0 leaves the file present, so this is not NotFound, but it can't be opened, so the Open
    // message is expected.
    chmod(path.c_str(), 0);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось открыть файл \"" + path + "\".");
    EXPECT_FALSE(form.OpenSeriesFile(path));
}

TEST_F(OpenSeriesFileTest, BothCopiesHoldTheFileAndNothingCountsAsChanged)
{
    const std::string path = dir.File("s.ser");
    SeriesParameters header = Header(7);
    // Typed values as a file stores them: read back, their texts are rebuilt from 32-bit floats.
    header.Temperature = {true, "20,123", 20.123L};
    header.WorkSpeed = {true, "12,7", 12.7L};
    WriteSeries(path, header, {Entry("a.dat", 1), Entry("b.dat", 2)});
    // Changed is set first to show that a successful open clears it.
    form.Changed = true;
    ASSERT_TRUE(form.OpenSeriesFile(path));
    // RefreshAll fills the controls from the parameters, which the cbTemperature and IsModified
    // checks below depend on.
    form.SeriesOpen = true;
    form.RefreshAll();
    EXPECT_FALSE(form.Changed);
    EXPECT_EQ(form.SeriesFileVersion, 7);
    EXPECT_EQ(form.WorkingParams.SeriesNum, 7);
    // After opening, the saved copy equals the working copy, so IsModified starts false.
    EXPECT_TRUE(form.SavedParams.IsEqual(form.WorkingParams));
    EXPECT_EQ(FileNames(form.SavedList), FileNames(form.WorkingList));
    EXPECT_EQ(form.Controls.Text("cbTemperature"), form.SavedParams.Temperature.Text);
    EXPECT_FALSE(form.IsModified());
    // An edit of a box is a change; putting the text back is none.
    form.Controls.SetTextFromView("cbOperator", "Сидоров");
    EXPECT_TRUE(form.IsModified());
    form.Controls.SetTextFromView("cbOperator", "Петров");
    EXPECT_FALSE(form.IsModified());
}

TEST_F(OpenSeriesFileTest, TestsAreOrderedBySpecimenNumberOrByStartTimeKeepingTheFileOrderOfEqualKeys)
{
    const std::string path = dir.File("s.ser");
    // specimen numbers 2, 1, 2, none; start times late, early, early, middle
    WriteSeries(path, Header(), {Entry("a.dat", 2, 45003), Entry("b.dat", 1, 45001), Entry("c.dat", 2, 45001),
                                 Entry("d.dat", 0, 45002)});
    // By specimen number, with 0 (no number) first: d(0), b(1), a(2), c(2). a stays before c
    // because it comes first in the file, even though c starts earlier.
    form.OrderBySpecimenNum = true;
    ASSERT_TRUE(form.OpenSeriesFile(path));
    EXPECT_EQ(FileNames(form.WorkingList), (std::vector<std::string>{"d.dat", "b.dat", "a.dat", "c.dat"}));
    // The saved list is sorted the same way, so the ordering alone doesn't count as a change.
    EXPECT_EQ(FileNames(form.SavedList), FileNames(form.WorkingList));
    form.OrderBySpecimenNum = false;
    // By start time: b and c (45001, kept in file order), then d (45002), then a (45003).
    ASSERT_TRUE(form.OpenSeriesFile(path));
    EXPECT_EQ(FileNames(form.WorkingList), (std::vector<std::string>{"b.dat", "c.dat", "d.dat", "a.dat"}));
}

TEST_F(OpenSeriesFileTest, MissingDataFilesArePointedToTheirNamesBesideTheSeriesFile)
{
    std::filesystem::create_directories(dir.Path() / "moved");
    std::filesystem::create_directories(dir.Path() / "kept");
    const std::string moved = (dir.Path() / "moved").string() + "/";
    WriteFileBytes(moved + "a.dat", "x");
    WriteFileBytes(moved + "b.dat", "x");
    const std::string kept = (dir.Path() / "kept" / "b.dat").string();
    WriteFileBytes(kept, "x");
    const std::string path = moved + "s.ser";
    // a.dat is missing at its stored path but exists beside the series, so its path is replaced.
    // kept exists where it is stored and stays, even though moved/b.dat also exists. c.dat exists
    // nowhere and keeps its stored name.
    WriteSeries(path, Header(), {Entry("C:\\Испытания\\a.dat", 1, 45001), Entry(kept, 2, 45002),
                                 Entry("C:\\Испытания\\c.dat", 3, 45003)});
    ASSERT_TRUE(form.OpenSeriesFile(path));
    EXPECT_EQ(FileNames(form.WorkingList),
              (std::vector<std::string>{moved + "a.dat", kept, "C:\\Испытания\\c.dat"}));
}

TEST_F(OpenSeriesFileTest, TheForceRangeIsTheSmallestOfTheIncludedTestsAndFollowsTheWorkingList)
{
    const std::string path = dir.File("s.ser");
    // The force ranges are 2000, 500 and 1000. b.dat is excluded, so the range is the smallest of
    // 2000 and 1000, which is 1000.
    WriteSeries(path, Header(), {Entry("a.dat", 1, 45001, 2000), Entry("b.dat", 2, 45002, 500, true),
                                 Entry("c.dat", 3, 45003, 1000)});
    ASSERT_TRUE(form.OpenSeriesFile(path));
    EXPECT_EQ(form.Rounding.GetForceRange(), 1000.0f);
    // The recalculation takes the tests now in the series.
    form.WorkingList.SetExcluded(2, true);
    // With c.dat also excluded, only a.dat remains, so the recalculation gives 2000.
    form.miCalcClick();
    EXPECT_EQ(form.Rounding.GetForceRange(), 2000.0f);
    form.WorkingList.SetAllExcluded(true);
    form.CalculateSeries();
    // With every test excluded the range falls to 0. Starting a new series or closing one also
    // resets it to 0.
    EXPECT_EQ(form.Rounding.GetForceRange(), 0.0f);
    ASSERT_TRUE(form.OpenSeriesFile(path));
    form.miNewClick();
    EXPECT_EQ(form.Rounding.GetForceRange(), 0.0f);
    ASSERT_TRUE(form.OpenSeriesFile(path));
    form.CloseSeries();
    EXPECT_EQ(form.Rounding.GetForceRange(), 0.0f);
}

TEST_F(OpenSeriesFileTest, AHeaderWithoutATestTypeOpensWithNone)
{
    // A series saved before its first test: its header's choices are -1, one byte each (255).
    const std::string path = dir.File("empty.ser");
    // A default header with only the series number set.
    SeriesParameters header;
    header.SeriesNum = 3;
    WriteSeries(path, header, {});
    // Byte 4 holds version 7, then SeriesNum 3 as four little-endian bytes, then three 0xFF bytes
    // for the -1 choices.
    ASSERT_EQ(ReadFileBytes(path).substr(4, 8), std::string("\x07\x03\x00\x00\x00\xFF\xFF\xFF", 8));
    ASSERT_TRUE(form.OpenSeriesFile(path));
    EXPECT_EQ(form.WorkingParams.TestTypeId, -1);
    EXPECT_EQ(form.WorkingParams.ModelIndex, -1);
    EXPECT_EQ(form.WorkingParams.Configuration, -1);
    EXPECT_EQ(form.WorkingList.GetCount(), 0);
}

TEST_F(OpenSeriesFileTest, ADamagedFileOpensWithTheTestsBeforeTheDamageAndWarns)
{
    const std::string path = dir.File("damaged.ser");
    WriteSeries(path, Header(), {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002), Entry("c.dat", 3, 45003)});
    // Cutting 10 bytes damages only the last entry, so a.dat and b.dat can still be read.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 10);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Файл серии испытаний \"" + path
                                     + "\" поврежден: часть его записей не читается.\r\n"
                                       "Показаны испытания до поврежденной записи.");
    // The damaged file still opens, with a warning box instead of an error.
    form.OpenSeriesAndSelect(path, "b.dat", true);
    EXPECT_TRUE(form.SeriesOpen);
    EXPECT_TRUE(form.SeriesFileDamaged);
    EXPECT_EQ(FileNames(form.WorkingList), (std::vector<std::string>{"a.dat", "b.dat"}));
    // b.dat is the second test and sits at row 2, so test rows in the grid start at 1.
    EXPECT_EQ(form.sgResultsSelection.Top, 2);
    // A sound file opened next has no damage.
    WriteSeries(path, Header(), {Entry("a.dat")});
    form.OpenSeriesAndSelect(path, "a.dat", true);
    // SeriesFileDamaged is reset on each open, not carried over from the damaged file.
    EXPECT_FALSE(form.SeriesFileDamaged);
}

struct EntryTest : SeriesWindowTest {
    EntryTest()
    {
        shown = dir.File("shown.ser");
        WriteSeries(shown, Header(1), {Entry("x.dat")});
        // Each EntryTest starts with shown.ser open in a hidden window.
        form.OpenSeriesAndSelect(shown, "x.dat", false);
    }
    std::string shown;
};

TEST_F(EntryTest, SelectsTheRowOfTheDataFileWithoutRegardToLetterCase)
{
    const std::string path = dir.File("s.ser");
    WriteSeries(path, Header(), {Entry("C:\\Данные\\Обр1.dat", 1, 45001), Entry("C:\\Данные\\ОБРАЗЕЦ.DAT", 2, 45002)});
    // The match ignores letter case, Cyrillic letters and the extension included.
    form.OpenSeriesAndSelect(path, "c:\\данные\\образец.dat", true);
    EXPECT_TRUE(view.visible);
    EXPECT_TRUE(form.SeriesOpen);
    EXPECT_FALSE(form.NewSeries);
    EXPECT_EQ(form.SeriesFileName, path);
    EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, "Серия испытаний - s.ser");
    EXPECT_EQ(form.sgResultsSelection.Top, 2);
    EXPECT_EQ(form.sgResultsSelection.Bottom, 2);
    // A name of no record leaves the selection as it was.
    form.OpenSeriesAndSelect(path, "другой.dat", true);
    EXPECT_EQ(form.sgResultsSelection.Top, 2);
}

TEST_F(EntryTest, AMissingFileEmptiesAHiddenWindowWithoutAMessage)
{
    ScriptedMessageBoxes boxes;
    // No box is expected here. A hidden window with a missing file is cleared without any message.
    form.OpenSeriesAndSelect(dir.File("нет.ser"), "x.dat", false);
    EXPECT_FALSE(form.SeriesOpen);
    EXPECT_EQ(form.WorkingList.GetCount(), 0);
    EXPECT_EQ(form.SeriesFileName, "");
    EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, "Серия испытаний");
    EXPECT_FALSE(form.Controls.Visible("pnResults"));
}

TEST_F(EntryTest, AMissingFileLeavesAVisibleWindowItsSeriesAndShowsIt)
{
    ScriptedMessageBoxes boxes;
    view.visible = true;
    // A visible window keeps the series it had when the file is missing.
    form.OpenSeriesAndSelect(dir.File("нет.ser"), "x.dat", true);
    EXPECT_TRUE(form.SeriesOpen);
    EXPECT_EQ(form.SeriesFileName, shown);
    EXPECT_EQ(FileNames(form.WorkingList), std::vector<std::string>{"x.dat"});
}

TEST_F(EntryTest, AFailedReadShowsItsBoxThenEmptiesOnlyAHiddenWindow)
{
    const std::string bad = dir.File("bad.ser");
    WriteFileBytes(bad, "not a series");
    // In both cases the header error box appears, but only a hidden window loses its series.
    for (const bool visible : {true, false}) {
        view.visible = visible;
        ScriptedMessageBoxes boxes;
        boxes.ExpectTextContaining("Ошибка", "неверный или неполный заголовок");
        form.OpenSeriesAndSelect(bad, "x.dat", false);
        EXPECT_EQ(form.SeriesOpen, visible);
        EXPECT_EQ(form.WorkingList.GetCount(), visible ? 1 : 0);
    }
}

TEST_F(EntryTest, TheEntryReplacesUnsavedChangesWithoutAQuestion)
{
    // Deleting the entry and setting Changed stand in for unsaved edits; no question box is
    // expected before the reload.
    form.WorkingList.Delete(0);
    form.Changed = true;
    ScriptedMessageBoxes boxes;
    form.OpenSeriesAndSelect(shown, "x.dat", true);
    EXPECT_FALSE(form.Changed);
    EXPECT_EQ(form.WorkingList.GetCount(), 1);
}

TEST_F(EntryTest, ReloadIfOpenTakesOnlyTheOpenFileByItsExactName)
{
    WriteSeries(shown, Header(1), {Entry("x.dat"), Entry("y.dat", 2, 45001)});
    std::string otherCase = shown;
    // "shown" is the last nine characters minus ".ser", so this name differs from the open file
    // only in letter case.
    otherCase.replace(otherCase.size() - 9, 5, "SHOWN");
    form.ReloadIfOpen(otherCase, "y.dat");
    EXPECT_EQ(form.WorkingList.GetCount(), 1);
    form.ReloadIfOpen(shown, "y.dat");
    EXPECT_EQ(form.WorkingList.GetCount(), 2);
    EXPECT_EQ(form.sgResultsSelection.Top, 2);
    // A reload updates the list and selection without showing the window.
    EXPECT_FALSE(view.visible);
    // A closed window reloads nothing.
    form.CloseSeries();
    form.ReloadIfOpen(shown, "y.dat");
    EXPECT_EQ(form.WorkingList.GetCount(), 0);
}

TEST_F(EntryTest, OpenStartsInTheDataFolderOrAtTheOpenFileAndACancelledDialogKeepsTheSeries)
{
    ScriptedFileDialogs dialogs;
    const std::string other = dir.File("other.ser");
    WriteSeries(other, Header(2), {Entry("a.dat"), Entry("b.dat", 2, 45001)});
    // The empty answer stands for a cancelled dialog, which leaves shown.ser open. The second call
    // gets other.ser.
    dialogs.Answer("").Answer(other);
    form.miOpenClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].Request.FileName, shown);
    // With a file open, the dialog starts at that file and gives no folder.
    EXPECT_EQ(dialogs.shown[0].Request.Folder, "");
    EXPECT_EQ(dialogs.shown[0].Request.Title, "Открыть файл серии испытаний");
    EXPECT_EQ(dialogs.shown[0].Request.Filter, "Серия испытаний (*.ser)|*.ser|Все файлы|*.*");
    EXPECT_EQ(dialogs.shown[0].Request.DefaultExt, "ser");
    EXPECT_EQ(form.SeriesFileName, shown);
    form.miOpenClick();
    EXPECT_EQ(form.SeriesFileName, other);
    EXPECT_EQ(form.WorkingList.GetCount(), 2);
    // Without an open file the dialog starts in the data folder, made when missing.
    form.miCloseClick();
    form.DataFolder = "Data/Серии";
    form.miOpenClick();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].Request.FileName, "");
    EXPECT_EQ(dialogs.shown[2].Request.Folder, form.ProgramFolder + "Data/Серии/");
    EXPECT_TRUE(std::filesystem::is_directory(form.ProgramFolder + "Data/Серии"));
}

TEST_F(EntryTest, CloseEmptiesBothCopiesAndNewStartsAVersion7Series)
{
    // Both are set first so that closing can be seen to clear them.
    form.NewSeriesFileName = "x";
    form.Changed = true;
    form.miCloseClick();
    EXPECT_FALSE(form.SeriesOpen || form.NewSeries || form.Changed);
    EXPECT_EQ(form.SeriesFileName + form.NewSeriesFileName, "");
    EXPECT_EQ(form.WorkingList.GetCount() + form.SavedList.GetCount(), 0);
    EXPECT_EQ(form.WorkingParams.TestTypeId, -1);
    EXPECT_EQ(form.SavedParams.SeriesNum, 0);
    EXPECT_EQ(form.Controls.Text("edSeries"), "");
    // Closing again gives the same empty window.
    form.CloseSeries();
    EXPECT_FALSE(form.Controls.Visible("pnResults"));

    form.OpenSeriesAndSelect(shown, "x.dat", false);
    // An older version is set so that starting a new series can be seen to reset it to 7.
    form.SeriesFileVersion = 3;
    form.miNewClick();
    EXPECT_TRUE(form.NewSeries);
    EXPECT_FALSE(form.SeriesOpen || form.Changed);
    EXPECT_EQ(form.SeriesFileVersion, 7);
    EXPECT_EQ(form.WorkingList.GetCount() + form.SavedList.GetCount(), 0);
    EXPECT_EQ(form.WorkingParams.TestTypeId, -1);
    EXPECT_EQ(form.SavedParams.TestTypeId, -1);
    EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, "Серия испытаний - Новая");
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "0");
}

}  // namespace
