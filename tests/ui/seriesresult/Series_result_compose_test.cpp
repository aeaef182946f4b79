/*
 * Tests the series result form's commands for building a series. They cover reading a test data
 * file into an entry and a proposed series header, adding files through the open dialog, and
 * deleting, excluding and including rows in the plain and grouped layouts. They also cover
 * refreshing from the files, cancelling back to the saved state, and opening diagrams, folders,
 * templates, help and pictures. The ComposeTest fixture writes compression tests as data files in
 * the temporary folder and scripts the file dialog's answers and the expected message boxes in the
 * order the form shows them. It then checks the form's working list through file names and
 * excluded flags.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/File_name.h"
#include "foundation/Ini_file.h"
#include "platform/Program_folder.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Stored_test_files.h"
#include "ui/seriesresult/Series_fixture.h"
#include "ui/testresult/Test_result_form.h"

using namespace series_fixture;

namespace {

// Closing part of the question asked when an added file's test kind differs from the series;
// KindQuestion puts the file's name in quotes between the opening part and this tail.
const char kKindQuestionTail[] =
    "\"\r\nотличается от вида испытания серии.\r\nВы действительно хотите добавить это испытание в серию?";

std::string KindQuestion(const std::string& name) { return "Вид испытания диаграммы \"" + name + kKindQuestionTail; }

// Expected error text when a data file cannot be opened at all, for example because it does not
// exist.
std::string NotOpened(const std::string& path)
{
    return "Не удалось открыть файл диаграммы испытания\r\n\"" + path + "\".";
}

// Expected error text when a file opens but its results cannot be read from it, as with the
// damaged and the one-byte-changed files below.
std::string BadHeader(const std::string& path)
{
    return "Ошибка при чтении результатов испытания из файла \"" + path + "\".";
}

// The base fixture supplies the form, the temporary folder dir and the view counters. dialogs
// answers the form's file dialogs and boxes checks and answers its message boxes.
struct ComposeTest : SeriesWindowTest {
    // A compression test of the numbers given, written as a data file of the temporary folder.
    std::string Dat(const std::string& name, int specimenNum, int seriesNum = 7, int modelIndex = 1, int testType = 9,
                    const std::string& userName = std::string())
    {
        // The defaults of series 7, model 1 and type 9 match the header that OpenSeriesOf writes,
        // so a default file joins an open series without the kind question. The first test shows
        // 21 coming back as the entry's Version.
        StoredTest test = CompressionTest(3, 21, seriesNum);
        MakeCompressionSpecimen(test.Specimen, specimenNum, seriesNum);
        test.Config.ModelIndex = modelIndex;
        test.Config.TestTypeId = testType;
        test.Config.Name = userName;
        // Writing the same name again replaces the file, which the refresh test uses to change a
        // test behind the series' back.
        const std::string path = dir.File(name);
        WriteStoredTest(path, test);
        return path;
    }

    // The queued files are handed out by the next file dialog the command shows, so each Add needs
    // its own call.
    void Add(const std::vector<std::string>& files)
    {
        dialogs.AnswerFiles(files);
        form.miAddResultsClick();
    }

    // A new series of these files, added without a question.
    void NewSeriesOf(const std::vector<std::string>& files)
    {
        // The count check proves that every file was taken, with no file skipped as a duplicate or
        // refused on a kind question.
        form.miNewClick();
        Add(files);
        ASSERT_EQ(form.WorkingList.GetCount(), static_cast<int>(files.size()));
    }

    // An open series file of these data files, in this order.
    void OpenSeriesOf(const std::vector<std::string>& files, const std::vector<bool>& excluded = {})
    {
        // Entries are read with the variant that shows no box. The excluded flags are set
        // afterwards by index, and any index past the given flags stays included.
        std::vector<TestResult_2> entries;
        for (std::size_t i = 0; i < files.size(); ++i) {
            TestResult_2 e;
            ASSERT_TRUE(TSeriesResultForm::RereadTestResult(files[i], e));
            e.Excluded = i < excluded.size() && excluded[i];
            entries.push_back(e);
        }
        // Series 7, type 9 and model 1 equal the defaults of Dat, so files made by Dat belong to
        // this series' kind.
        SeriesParameters header = Header(7);
        header.TestTypeId = 9;
        header.ModelIndex = 1;
        WriteSeries(dir.File("s.ser"), header, entries);
        form.OpenSeriesAndSelect(dir.File("s.ser"), std::string(), false);
        ASSERT_TRUE(form.SeriesOpen);
        ASSERT_EQ(form.WorkingList.GetCount(), static_cast<int>(files.size()));
    }

    // Five tests numbered 1..5 in an open series.
    std::vector<std::string> OpenFive()
    {
        std::vector<std::string> files;
        for (int i = 1; i <= 5; ++i)
            files.push_back(Dat("t" + std::to_string(i) + ".dat", i));
        OpenSeriesOf(files);
        return files;
    }

    // Picks column 1 from row top to row bottom. In the plain layout, row 0 is the title, row n
    // holds test n, and the rows after the last test hold statistics, so with five tests rows 6
    // and up are no tests.
    void Select(int top, int bottom) { form.sgResultsSelection = {1, top, 1, bottom}; }

    // Lists the working entries by file name with extension, in list order, which is the order the
    // grid shows.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const TestResult_2& e : form.WorkingList)
            names.push_back(CFileName(e.FileName).GetName());
        return names;
    }

    std::vector<bool> ExcludedFlags() const
    {
        std::vector<bool> flags;
        for (const TestResult_2& e : form.WorkingList)
            flags.push_back(e.Excluded);
        return flags;
    }

    ScriptedFileDialogs dialogs;
    ScriptedMessageBoxes boxes;
};

// ReadTestResult fills the entry and also proposes a series header from the same file. The entry's
// old Excluded flag of true must be cleared, and the header takes the series number, kind, model
// and operator.
TEST_F(ComposeTest, ReadTestResultTakesTheHeaderAndProposesTheSeriesHeader)
{
    StoredTest test = CompressionTest(3, 21, 5);
    MakeCompressionSpecimen(test.Specimen, 4, 5);
    test.Specimen.Common.SpecimenMark = "М-1";
    test.Specimen.Common.Operator = "Иванов";
    test.Config.ModelIndex = 2;
    test.Config.GrDistValid = false;
    test.Config.GrDist = 55;
    const std::string path = dir.File("a.dat");
    WriteStoredTest(path, test);

    TestResult_2 entry;
    entry.Excluded = true;
    SeriesParameters header;
    ASSERT_TRUE(form.ReadTestResult(path, entry, header));
    EXPECT_EQ(entry.FileName, path);
    EXPECT_EQ(entry.Version, 21);
    EXPECT_FALSE(entry.Excluded);
    EXPECT_EQ(entry.StartConfig.TestTypeId, 9);
    EXPECT_EQ(entry.StartConfig.ModelIndex, 2);
    EXPECT_EQ(entry.SpecimenParams.Common.SpecimenNum.Value, 4);
    EXPECT_EQ(header.SeriesNum, 5);
    EXPECT_EQ(header.TestTypeId, 9);
    EXPECT_EQ(header.ModelIndex, 2);
    EXPECT_EQ(header.Operator, "Иванов");
    // The test's own mark stays out of the series header; a test without a grip distance gives
    // none, though the number is kept.
    EXPECT_EQ(header.SpecimenMark, "");
    EXPECT_FALSE(header.GrDist.Valid);
    EXPECT_EQ(header.GrDist.Text, "");
    EXPECT_TRUE(header.GrDist.Value == 55);

    // Without a valid series number the series is number 0.
    test.Specimen.Common.SeriesNum = {};
    WriteStoredTest(path, test);
    ASSERT_TRUE(form.ReadTestResult(path, entry, header));
    EXPECT_EQ(header.SeriesNum, 0);
}

// Each case starts from an entry read from the good file and a header with old values. A failed
// read must show its one box, leave the entry as it was and reset the header to an empty one.
TEST_F(ComposeTest, AFailedReadShowsItsBoxKeepsTheEntryAndResetsTheHeader)
{
    const std::string good = Dat("good.dat", 3);
    const std::string missing = dir.File("missing.dat");
    const std::string damaged = dir.File("damaged.dat");
    WriteFileBytes(damaged, "не диаграмма");
    // The copy differs from the good file in a single byte at a fixed offset. It still opens, but
    // it must be rejected with the read-error text rather than the open-error text.
    std::string newerBytes = ReadFileBytes(good);
    newerBytes[16] = 22;
    const std::string newer = dir.File("newer.dat");
    WriteFileBytes(newer, newerBytes);
    const struct {
        std::string path;
        std::string text;
    } cases[] = {{missing, NotOpened(missing)}, {damaged, BadHeader(damaged)}, {newer, BadHeader(newer)}};
    for (const auto& c : cases) {
        TestResult_2 entry;
        ASSERT_TRUE(TSeriesResultForm::RereadTestResult(good, entry));
        entry.Excluded = true;
        SeriesParameters header;
        header.SeriesNum = 9;
        header.Operator = "прежний";
        boxes.ExpectText("Ошибка", c.text);
        EXPECT_FALSE(form.ReadTestResult(c.path, entry, header)) << c.path;
        EXPECT_EQ(entry.FileName, good);
        EXPECT_TRUE(entry.Excluded);
        EXPECT_EQ(header.SeriesNum, 0);
        EXPECT_EQ(header.Operator, "");
        // The refresh variant says nothing and leaves the entry alone too.
        EXPECT_FALSE(TSeriesResultForm::RereadTestResult(c.path, entry));
        EXPECT_EQ(entry.FileName, good);
    }
}

// Adding several files at once must sort them by specimen number, skip duplicates silently and
// carry on after a file that fails or is refused.
TEST_F(ComposeTest, AddingTakesSeveralFilesBySpecimenNumberAndGoesOnPastFailures)
{
    const std::string a = Dat("a.dat", 3);
    const std::string damaged = dir.File("damaged.dat");
    WriteFileBytes(damaged, "не диаграмма");
    const std::string other = Dat("other.dat", 2, 7, 4);
    const std::string b = Dat("b.dat", 1);
    const std::string c = Dat("c.dat", 3);
    form.miNewClick();
    // The boxes are expected in order. First comes the damaged file's error, then the kind
    // question for other.dat answered no in the first add. The second add asks twice, answered yes
    // both times.
    boxes.ExpectText("Ошибка", BadHeader(damaged))
        .ExpectText("Внимание", KindQuestion("other.dat"), IDNO)
        .ExpectText("Внимание", KindQuestion("other.dat"), IDYES)
        // Of another kind and in the series already: asked, then skipped without a word.
        .ExpectText("Внимание", KindQuestion("other.dat"), IDYES);
    // Trace: a (specimen 3) enters, damaged fails, other is refused, b (1) and c (3) enter, and
    // the second a is already there, so it is skipped. That makes three entries, with two expected
    // boxes still unused.
    Add({a, damaged, other, b, c, a});
    EXPECT_EQ(boxes.Pending(), 2);
    // The first other is accepted on yes. The second is asked about again, yes, and then dropped
    // as already in the series.
    Add({other, other});
    EXPECT_EQ(boxes.Pending(), 0);

    // One dialog is shown per add, and each one allows several files.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const FileDialogRequest& request = dialogs.shown[0].Request;
    EXPECT_TRUE(dialogs.shown[0].Multiple);
    EXPECT_EQ(request.Title, "Открыть файл диаграммы испытаний");
    EXPECT_EQ(request.Filter, "Диаграмма испытания (*.dat)|*.dat|Все файлы|*.*");
    EXPECT_EQ(request.DefaultExt, "dat");
    // A new series starts in the data folder, made when missing.
    EXPECT_EQ(request.Folder, form.ProgramFolder + "Data/");
    EXPECT_TRUE(std::filesystem::is_directory(form.ProgramFolder + "Data"));
    EXPECT_EQ(request.FileName, "");

    // Equal numbers keep the order of adding; the other kind entered on the second answer, once.
    EXPECT_EQ(Names(), (std::vector<std::string>{"b.dat", "other.dat", "a.dat", "c.dat"}));
    // The header still comes from the first test added, a, which has model 1 and series 7, even
    // though other.dat of model 4 joined later.
    EXPECT_EQ(form.WorkingParams.ModelIndex, 1);
    EXPECT_EQ(form.WorkingParams.SeriesNum, 7);
    EXPECT_TRUE(form.Changed);
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "4");
    // Cells are addressed as column then row. Column 1 of row 1 shows the first entry's specimen
    // number, which is b's 1.
    EXPECT_EQ(form.sgResults.Cell(1, 1), "1");
}

// The first test of a new series sets the header, fills the empty text boxes and proposes a series
// file name next to the data file.
TEST_F(ComposeTest, TheFirstTestSetsTheHeaderTheDescriptionAndTheProposedName)
{
    StoredTest test = CompressionTest(3, 21, 7);
    MakeCompressionSpecimen(test.Specimen, 2, 7);
    test.Config.ModelIndex = 1;
    test.Config.Name = "Бетон: куб/кольцо";
    test.Specimen.Common.Operator = "Иванов";
    test.Specimen.Common.Comment = "из файла";
    const std::string first = dir.File("first.dat");
    WriteStoredTest(first, test);
    form.miNewClick();
    form.Controls.SetText("cbComment", "своё");
    Add({first});
    EXPECT_EQ(form.WorkingParams.Name, "Бетон: куб/кольцо");
    // The proposed name is the series number followed by the header's user name. The colon and the
    // slash of that name become underscores, so the name is usable as a file name.
    EXPECT_EQ(form.NewSeriesFileName, dir.File("серия 7. Бетон_ куб_кольцо.ser"));
    EXPECT_EQ(form.ProposedNewFileName(), form.NewSeriesFileName);
    EXPECT_EQ(form.Controls.Text("edSeries"), "7");
    // Only empty boxes take the test's texts.
    EXPECT_EQ(form.Controls.Text("cbComment"), "своё");
    EXPECT_EQ(form.Controls.Text("cbOperator"), "Иванов");

    // Deleting every test keeps the header until a test of another kind comes in without a question.
    boxes.Expect("Внимание", IDYES);
    form.miDeleteAllResultsClick();
    EXPECT_EQ(form.WorkingList.GetCount(), 0);
    EXPECT_EQ(form.WorkingParams.Name, "Бетон: куб/кольцо");
    // other.dat has no user name, series 8 and model 3. With the list empty it becomes the first
    // test again: no kind question is asked, and it takes over the header.
    const std::string other = Dat("other.dat", 1, 8, 3);
    Add({other});
    EXPECT_EQ(form.WorkingParams.ModelIndex, 3);
    EXPECT_EQ(form.WorkingParams.SeriesNum, 8);
    EXPECT_EQ(form.NewSeriesFileName, dir.File("серия 8. " + form.WorkingParams.GetTestName() + ".ser"));
}

// The user name, not the test name, goes into the proposed file name. When a name is taken, (2) up
// to (100) are tried in turn.
TEST_F(ComposeTest, TheProposedNameIsNumberedWhenTakenUpToTheHundredth)
{
    const std::string data = dir.File("x.dat");
    SeriesParameters header;
    header.SeriesNum = 7;
    header.TestName = "Сжатие";
    header.Name = "Кубы";
    const std::string base = dir.File("серия 7. Кубы");
    EXPECT_EQ(TSeriesResultForm::ProposeSeriesFileName(data, header), base + ".ser");
    WriteFileBytes(base + ".ser", "x");
    // The plain name is taken, so the first free numbered name is (2).
    EXPECT_EQ(TSeriesResultForm::ProposeSeriesFileName(data, header), base + "(2).ser");
    for (int j = 2; j <= 99; ++j)
        WriteFileBytes(base + "(" + std::to_string(j) + ").ser", "x");
    EXPECT_EQ(TSeriesResultForm::ProposeSeriesFileName(data, header), base + "(100).ser");
    WriteFileBytes(base + "(100).ser", "x");
    // Even with (100) taken the search ends there and returns (100), so the proposal can name an
    // existing file.
    EXPECT_EQ(TSeriesResultForm::ProposeSeriesFileName(data, header), base + "(100).ser");
    header.SeriesNum = 0;
    // Series 0 is written as a number too.
    EXPECT_EQ(TSeriesResultForm::ProposeSeriesFileName(data, header), dir.File("серия 0. Кубы.ser"));
}

// Each add decides for itself whether it brought the first test: a later add keeps the operator's
// column widths.
TEST_F(ComposeTest, OnlyTheAddOfTheFirstTestLoadsTheStoredWidths)
{
    // Column widths are read from the given ini file only when AutoColWidth is off. The stored
    // value lists widths separated by semicolons, and the second value, 140, belongs to column 1.
    IniFile ini{std::string()};
    form.IniFile = &ini;
    form.AutoColWidth = false;
    ini.WriteString("SeriesResultForm", "ResultsGridColWidths1", "70;140");
    form.miNewClick();
    Add({Dat("a.dat", 1)});
    EXPECT_EQ(form.sgResults.ColWidth(1), 140);
    // The operator's later width must survive the second add, which brings no first test.
    form.sgResults.SetColWidth(1, 200);
    Add({Dat("b.dat", 2)});
    EXPECT_EQ(form.sgResults.ColWidth(1), 200);
}

// An open series starts the add dialog in its own folder, with a trailing slash.
TEST_F(ComposeTest, ACancelledDialogChangesNothingAnOpenSeriesStartsInItsFolder)
{
    OpenSeriesOf({Dat("a.dat", 1)});
    // No files are queued, so the dialog returns none and the form stays unchanged.
    form.miAddResultsClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].Request.Folder, dir.Path().string() + "/");
    EXPECT_FALSE(form.Changed);
    // Files that all fail still count as a change.
    const std::string missing = dir.File("none.dat");
    boxes.ExpectText("Ошибка", NotOpened(missing));
    Add({missing});
    EXPECT_TRUE(form.Changed);
    EXPECT_EQ(form.WorkingList.GetCount(), 1);
}

// One selected row asks with that row's number. Answering no leaves the list and the changed flag
// alone.
TEST_F(ComposeTest, DeletingOneRowAsksWithItsNumber)
{
    OpenFive();
    Select(3, 3);
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии испытание №3?", IDNO);
    form.miDeleteResultsClick();
    EXPECT_EQ(form.WorkingList.GetCount(), 5);
    EXPECT_FALSE(form.Changed);
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии испытание №3?", IDYES);
    form.miDeleteResultsClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"t1.dat", "t2.dat", "t4.dat", "t5.dat"}));
    EXPECT_TRUE(form.Changed);
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "4");
    // A statistics row below the tests is no test.
    Select(7, 7);
    form.miDeleteResultsClick();
    form.miExcludeResultsClick();
    EXPECT_EQ(form.WorkingList.GetCount(), 4);
    EXPECT_EQ(ExcludedFlags(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ComposeTest, ARangeIsDeletedFromTheLastRowUpAndClampedToTheTests)
{
    OpenFive();
    // Rows 2 to 4 go, and the row numbers in column 0 are renumbered, so t5 now shows as 2.
    Select(2, 4);
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии испытания №2-4?", IDYES);
    form.miDeleteResultsClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"t1.dat", "t5.dat"}));
    EXPECT_EQ(form.sgResults.Cell(0, 1), "1");
    EXPECT_EQ(form.sgResults.Cell(0, 2), "2");

    // From the last two tests down into the statistics rows: the question names the last test.
    OpenFive();
    // The selection from 4 to 9 is clamped to the last test, 5, and both the question and the
    // deletion cover tests 4 and 5 only.
    Select(4, 9);
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии испытания №4-5?", IDYES);
    form.miDeleteResultsClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"t1.dat", "t2.dat", "t3.dat"}));
}

TEST_F(ComposeTest, ARangeThatReachesTheTitleRowStopsAtTheFailureAndStillRefreshes)
{
    OpenFive();
    // The question takes the number shown in the top row's first cell, so the title row's blank
    // gives "№ -2".
    Select(0, 2);
    // The title row's first cell holds a blank.
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии испытания № -2?", IDYES)
        .ExpectText("Ошибка", "Не удалось удалить из серии испытание № .");
    // Deletion runs from the bottom row up: test 2, then test 1, then the title row fails with its
    // own error and stops the loop. The count and the changed flag are still refreshed.
    form.miDeleteResultsClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"t3.dat", "t4.dat", "t5.dat"}));
    EXPECT_TRUE(form.Changed);
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "3");
}

// The grouped layout: rows come from the map, title and group rows hold no test.
TEST_F(ComposeTest, GroupedDeletionFollowsTheRowMapFromTheHighestRecordDown)
{
    OpenFive();
    // Type 92 makes the form use the grouped layout, where each grid row maps to a record through
    // RowRecordMap. A value of -1 there marks a title or group row.
    form.WorkingParams.TestTypeId = 92;
    // Sets the grid's row count, fills the map and writes "№" plus the record number, counted from
    // one, in column 0. Title and group rows get a blank.
    const auto layOut = [&](const std::vector<int>& records) {
        form.RowRecordMap.Clear();
        form.sgResults.SetRowCount(static_cast<int>(records.size()));
        for (std::size_t r = 0; r < records.size(); ++r) {
            form.RowRecordMap.Add(records[r]);
            form.sgResults.SetCell(0, static_cast<int>(r), records[r] < 0 ? "" : "№" + std::to_string(records[r] + 1));
        }
    };
    // A group row and one test: the one-test question.
    layOut({-1, -1, 0, 1, -1, 2, 3, 4});
    // Row 4 is a group row and row 5 holds record 2, so only one test is selected and the one-test
    // question names its cell text.
    Select(4, 5);
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии испытание №№3?", IDNO);
    form.miDeleteResultsClick();
    // Tests of two groups: one question, the entries deleted from the highest index.
    layOut({-1, -1, 0, 1, -1, 2, 3, 4});
    // Rows 3 to 6 hold records 1, 2 and 3. There is a single general question, and the deletion
    // goes 3, 2, 1, so an index never shifts before its own turn. t1 and t5 remain.
    Select(3, 6);
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии выделенные испытания?", IDYES);
    form.miDeleteResultsClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"t1.dat", "t5.dat"}));
    // Only group rows: nothing at all.
    layOut({-1, -1, 0, -1, 1});
    Select(0, 1);
    form.miDeleteResultsClick();
    EXPECT_EQ(form.WorkingList.GetCount(), 2);
    // A record beyond the list fails first and stops the deletion.
    layOut({-1, 0, 7, 1});
    Select(1, 3);
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии выделенные испытания?", IDYES)
        .ExpectText("Ошибка", "Не удалось удалить из серии испытание №№8.");
    form.miDeleteResultsClick();
    EXPECT_EQ(form.WorkingList.GetCount(), 2);
}

TEST_F(ComposeTest, DeleteAllAsksOnceAndKeepsTheHeader)
{
    OpenFive();
    // Answering no leaves everything as it was. Answering yes empties the list but keeps the
    // header's test type.
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии все испытания?", IDNO);
    form.miDeleteAllResultsClick();
    EXPECT_EQ(form.WorkingList.GetCount(), 5);
    EXPECT_FALSE(form.Changed);
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии все испытания?", IDYES);
    form.miDeleteAllResultsClick();
    EXPECT_EQ(form.WorkingList.GetCount(), 0);
    EXPECT_EQ(form.WorkingParams.TestTypeId, 9);
    EXPECT_EQ(form.sgResults.RowCount(), 2);
    // An empty list: no question.
    form.miDeleteAllResultsClick();
}

TEST_F(ComposeTest, ExcludingAndIncludingFollowTheSelectionWithoutAQuestion)
{
    OpenFive();
    // One row: the current row.
    Select(2, 2);
    form.miExcludeResultsClick();
    EXPECT_EQ(ExcludedFlags(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_TRUE(form.Changed);
    // The count shows the included tests, followed by the total and the excluded count in
    // brackets.
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "4 (всего 5, искл. 1)");
    // Excluding it again changes no flag and still counts as a change.
    form.Changed = false;
    form.miExcludeResultsClick();
    EXPECT_TRUE(form.Changed);
    // Several rows, some of them statistics rows.
    Select(4, 8);
    form.miExcludeResultsClick();
    EXPECT_EQ(ExcludedFlags(), (std::vector<bool>{false, true, false, true, true}));
    form.miIncludeAllResultsClick();
    EXPECT_EQ(ExcludedFlags(), (std::vector<bool>(5, false)));
    form.miExcludeAllResultsClick();
    // After excluding all, including row 3 leaves only t3 included, which gives 1 of 5 with 4
    // excluded.
    Select(3, 3);
    form.miIncludeResultsClick();
    EXPECT_EQ(ExcludedFlags(), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "1 (всего 5, искл. 4)");
    // Only statistics rows: nothing changes.
    form.Changed = false;
    Select(7, 9);
    form.miIncludeResultsClick();
    EXPECT_FALSE(form.Changed);
    // None of these commands asked anything.
    EXPECT_EQ(boxes.Shown().size(), 0u);
}

// Refresh rereads each entry from its file in place. An entry whose file fails keeps its old
// result, and all such files are named in one warning.
TEST_F(ComposeTest, RefreshRereadsInPlaceAndNamesTheFilesItCouldNotTake)
{
    const std::string a = Dat("a.dat", 1);
    const std::string b = Dat("b.dat", 2);
    const std::string c = Dat("c.dat", 3);
    const std::string d = Dat("d.dat", 4);
    OpenSeriesOf({a, b, c, d}, {false, true, false, false});
    // b now holds specimen 9, c is gone, d holds a test of another type.
    Dat("b.dat", 9);
    std::filesystem::remove(c);
    Dat("d.dat", 4, 7, 1, 10);
    boxes.ExpectText("Внимание", "Не удалось обновить результаты испытаний из файлов:\r\n\"" + c + "\"\r\n\"" + d
                                     + "\"\r\nВ серии оставлены прежние результаты этих испытаний.");
    form.miRefreshClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "d.dat"}));
    // b takes the new specimen number but keeps its excluded flag from the series.
    EXPECT_EQ(form.WorkingList.Get(1)->SpecimenParams.Common.SpecimenNum.Value, 9);
    EXPECT_TRUE(form.WorkingList.Get(1)->Excluded);
    // d was refused, so it keeps its earlier type 9.
    EXPECT_EQ(form.WorkingList.Get(3)->StartConfig.TestTypeId, 9);
    EXPECT_TRUE(form.Changed);
    EXPECT_EQ(form.sgResults.Cell(1, 2), "9");

    // Files unchanged, or no tests at all: no message, and still a change.
    Dat("d.dat", 4);
    Dat("c.dat", 3);
    form.Changed = false;
    form.miRefreshClick();
    EXPECT_TRUE(form.Changed);
    boxes.Expect("Внимание", IDYES);
    form.miDeleteAllResultsClick();
    form.Changed = false;
    form.miRefreshClick();
    EXPECT_TRUE(form.Changed);
}

TEST_F(ComposeTest, CancelReturnsToTheFileStateOnlyForAnOpenFile)
{
    // Four edits are made: a comment typed in, test 2 excluded, test 4 deleted after a yes, and a
    // new test f added.
    const std::vector<std::string> files = OpenFive();
    form.Controls.SetText("cbComment", "набрано");
    Select(2, 2);
    form.miExcludeResultsClick();
    boxes.Expect("Внимание", IDYES);
    Select(4, 4);
    form.miDeleteResultsClick();
    Add({Dat("f.dat", 6)});
    ASSERT_EQ(Names(), (std::vector<std::string>{"t1.dat", "t2.dat", "t3.dat", "t5.dat", "f.dat"}));
    // Cancel reloads the open series file, so all four edits disappear. Doing it twice gives the
    // same state.
    for (int twice = 0; twice < 2; ++twice) {
        form.miCancelChangeClick();
        EXPECT_EQ(Names(), (std::vector<std::string>{"t1.dat", "t2.dat", "t3.dat", "t4.dat", "t5.dat"}));
        EXPECT_EQ(ExcludedFlags(), (std::vector<bool>(5, false)));
        EXPECT_FALSE(form.Changed);
        EXPECT_FALSE(form.IsModified());
        EXPECT_EQ(form.Controls.Text("cbComment"), "");
        EXPECT_EQ(form.Controls.Text("edNumOfTests"), "5");
        EXPECT_TRUE(form.SeriesOpen);
    }

    // A new series has nothing to return to.
    form.miNewClick();
    Add({files[0]});
    form.miCancelChangeClick();
    EXPECT_EQ(form.WorkingList.GetCount(), 1);
    EXPECT_TRUE(form.Changed);
}

TEST_F(ComposeTest, TheDiagramCommandOpensTheTestOfTheTopSelectedRowInTheResultWindow)
{
    const std::vector<std::string> files = OpenFive();
    TFTestResult result;
    form.FTestResult = &result;
    form.WindowUnits.MaxStressUnit = 3;
    // With rows 3 and 4 selected, the diagram command uses the top row, so it opens test 3, which
    // is record index 2. The form hands its working list, adapter and units to the result window.
    Select(3, 4);
    form.miDiagramClick();
    EXPECT_EQ(result.dataFileName, files[2]);
    EXPECT_EQ(result.seriesRecordIndex, 2);
    EXPECT_EQ(result.seriesWorkingList, &form.WorkingList);
    EXPECT_EQ(result.seriesAdapter, &form.Adapter);
    EXPECT_EQ(result.resultUnits.MaxStressUnit, 3);
    EXPECT_EQ(view.resultWindowShown, 1);
    EXPECT_EQ(view.resultWindowRestored, 1);

    // A statistics row opens nothing.
    Select(7, 7);
    form.miDiagramClick();
    EXPECT_EQ(view.resultWindowRestored, 1);

    // A test whose file is gone: the result window says so and comes forward restored, not shown.
    std::filesystem::remove(files[0]);
    Select(1, 1);
    boxes.ExpectText("Ошибка", "Файл диаграммы испытания не найден:\r\n\"" + files[0] + "\".");
    form.miDiagramClick();
    EXPECT_EQ(view.resultWindowShown, 1);
    EXPECT_EQ(view.resultWindowRestored, 2);
    EXPECT_EQ(result.dataFileName, files[2]);

    // A double click on the title row, on the fixed column or beside the cells opens nothing.
    Select(2, 2);
    // Double clicks take column then row. The title row, the fixed column 0 and positions outside
    // the cells open nothing, while cell 1,2 opens test 2.
    for (const auto& cell : {std::pair{1, 0}, std::pair{0, 2}, std::pair{-1, -1}, std::pair{1, -1}})
        form.sgResultsDblClick(cell.first, cell.second);
    EXPECT_EQ(view.resultWindowRestored, 2);
    form.sgResultsDblClick(1, 2);
    EXPECT_EQ(result.dataFileName, files[1]);
    EXPECT_EQ(view.resultWindowShown, 2);

    // The grouped layout: the row's record from the map; a group row opens nothing.
    form.WorkingParams.TestTypeId = 92;
    form.RowRecordMap.Clear();
    for (int record : {-1, -1, 3})
        form.RowRecordMap.Add(record);
    Select(2, 2);
    form.miDiagramClick();
    EXPECT_EQ(result.dataFileName, files[3]);
    EXPECT_EQ(result.seriesRecordIndex, 3);
    Select(1, 2);
    form.miDiagramClick();
    EXPECT_EQ(view.resultWindowShown, 3);
}

TEST_F(ComposeTest, FolderCommandsOpenAnExistingFolderOrNameTheMissingOne)
{
    RecordingDocumentOpener opener;
    // The data folder is always the program folder's Data. When it is missing, its path is shown
    // in an error, and it is neither made nor opened.
    const std::string data = form.ProgramFolder + "Data/";
    boxes.ExpectText("Ошибка", "Папка не найдена: \"" + data + "\".");
    form.miDataDirClick();
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_TRUE(opener.opened.empty());
    // Always "Data", whatever folder the result window handed in.
    std::filesystem::create_directories(data);
    form.DataFolder = "Результаты";
    form.miDataDirClick();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{data}));
}

// ReportWithPicture chooses which folder is opened: the picture template folder when set, the
// plain one when cleared.
TEST_F(ComposeTest, TheTemplateFolderCommandFollowsReportsWithPictures)
{
    RecordingDocumentOpener opener;
    form.TemplateFolder = "Шаблоны";
    form.PictureTemplateFolder = "Шаблоны с рисунками";
    const std::string plain = form.ProgramFolder + "Шаблоны/";
    const std::string pictures = form.ProgramFolder + "Шаблоны с рисунками/";
    std::filesystem::create_directories(plain);
    std::filesystem::create_directories(pictures);
    form.ReportWithPicture = true;
    form.miTemplateDirClick();
    form.ReportWithPicture = false;
    form.miTemplateDirClick();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{pictures, plain}));
}

// The report template dialog starts at the remembered template, else in the plain template folder
// (also for reports with pictures), else where the dialog starts by itself.
TEST_F(ComposeTest, TheTemplateDialogStartsAtTheRememberedTemplateOrThePlainTemplateFolder)
{
    const std::string own = dir.File("мои") + "/";
    std::filesystem::create_directories(own);
    WriteFileBytes(own + "a.rtf", "{\\rtf1}");
    form.TemplateFolder = "Template";
    form.PictureTemplateFolder = "Template2";
    form.ReportWithPicture = true;
    std::filesystem::create_directories(form.ProgramFolder + "Template2");
    const std::string plain = form.ProgramFolder + "Template/";
    // Cases in order: the remembered template exists; only its folder exists; neither it nor the
    // plain folder exists; the plain folder exists; nothing is remembered. The plain folder made
    // in the fourth case is still there in the fifth.
    const struct {
        std::string remembered;
        bool plainExists;
        std::string folder;
        std::string file;
    } cases[] = {{own + "a.rtf", false, own, "a.rtf"},
                 {own + "b.rtf", false, own, ""},
                 {dir.File("нет/a.rtf"), false, "", ""},
                 {dir.File("нет/a.rtf"), true, plain, ""},
                 {"", true, plain, ""}};
    for (const auto& c : cases) {
        if (c.plainExists)
            std::filesystem::create_directories(plain);
        form.TemplateFileName = c.remembered;
        const FileDialogRequest request = form.PrepareTemplateDialog();
        EXPECT_EQ(request.Folder, c.folder) << c.remembered;
        EXPECT_EQ(request.FileName, c.file) << c.remembered;
        EXPECT_EQ(request.Title, "Выбрать шаблон для протокола испытания");
        EXPECT_EQ(request.Filter, "Шаблон в формате RTF (*.rtf)|*.rtf|Все файлы|*.*");
        EXPECT_EQ(request.DefaultExt, "rtf");
    }
}

TEST_F(ComposeTest, HelpIsTheProgramsNameWithItsExtensionOrNamedWhenMissing)
{
    RecordingDocumentOpener opener;
    // The help files sit in the program folder, named after the program. The missing doc file gets
    // an error naming it, while the existing pdf is opened with no box.
    const std::string doc = form.ProgramFolder + ProgramName() + ".doc";
    const std::string pdf = form.ProgramFolder + ProgramName() + ".pdf";
    WriteFileBytes(pdf, "%PDF");
    boxes.ExpectText("Ошибка", "Файл помощи не найден: \"" + doc + "\"");
    form.miHelpDocClick();
    form.miHelpPdfClick();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{pdf}));
    EXPECT_EQ(boxes.Pending(), 0);
}

// The data dialog of an open series starts in the series' folder, made again with its parents
// when it has gone.
TEST_F(ComposeTest, TheDataDialogMakesTheSeriesFolderWithItsParents)
{
    // The series' folder and its parent are both missing, and the call must make them. It replaces
    // the old folder value, adds a trailing slash and clears the name.
    form.SeriesFileName = dir.File("a/b/s.ser");
    std::string name;
    std::string folder = "прежняя";
    form.GetDataDialogStart(name, folder);
    EXPECT_EQ(folder, dir.File("a/b") + "/");
    EXPECT_EQ(name, "");
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("a/b")));
}

// A picture the desktop cannot show is named as such.
TEST_F(ComposeTest, APictureThatCannotBeShownSaysSo)
{
    RecordingDocumentOpener opener;
    opener.fails = true;
    // The picture is the series file's name with the emf extension. The first box is answered no
    // before the viewer is called, and its text is not checked. The failing viewer then gives the
    // error box.
    form.SeriesFileName = dir.File("s.ser");
    WriteFileBytes(dir.File("s.emf"), "x");
    boxes.Expect("Внимание", IDNO).ExpectText("Ошибка", "Ошибка при вызове программы для просмотра рисунка.");
    form.miPictureClick();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{dir.File("s.emf")}));
    EXPECT_EQ(boxes.Pending(), 0);
}

}  // namespace
