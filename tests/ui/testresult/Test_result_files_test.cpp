/*
 * Tests the result window's file commands: renaming or moving a test's data file, deleting it, the
 * folders its open dialogs start in, today's results folder and the folder commands. Each test
 * builds a FileWindow, which is a temporary folder holding T.dat with the text "test" and a form
 * aimed at that file. Before calling a click handler, the test creates the scripted file dialogs
 * and message boxes that will answer the form. Afterwards it checks the files on disk, the form's
 * dataFileName and the series file entries, which are written with CreateSeriesFile and read back
 * header first, then entry by entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/Test_file_names.h"
#include "platform/Message_box_service.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const std::string& path, const std::string& text) { WriteFileBytes(path, text); }

// A window showing the test of "T.dat" (contents "test") in a folder of its own, series 3.
struct FileWindow {
    TempDir dir;
    TFTestResult form;

    // programDir ends in "/", so expected folders are built by plain concatenation, as in
    // programDir + "results/". A default window holds a test in memory; the delete tests pass
    // false to get a loaded test instead.
    explicit FileWindow(bool inMemory = true)
    {
        form.programDir = dir.Path().string() + "/";
        form.resultsSubDir = "results";
        form.dataFileName = dir.File("T.dat");
        form.inMemoryTest = inMemory;
        // Type 9 matches the type that WriteSeries gives every entry, and the delete test checks
        // it against the start config afterwards.
        form.startConfig.TestTypeId = 9;
        form.specimenParams.Common.SeriesNum.Text = "3";
        // The series number is given as text and then parsed, so the field holds series 3 in both
        // forms.
        form.specimenParams.Common.SeriesNum.Parse();
        WriteText(form.dataFileName, "test");
    }
    // After WriteSeries has stored the name, that stored name wins over whatever the form would
    // report now. SeriesNames therefore still reads the file the test started in after a rename or
    // delete has changed dataFileName.
    std::string Series() const { return series.empty() ? form.GetSeriesFileName() : series; }
    // Writes one entry per path, keeping the given order, each with version 21 and type 9. An
    // ASSERT failure inside this void helper returns only from the helper, and the test then goes
    // on.
    void WriteSeries(const std::vector<std::string>& paths)
    {
        series = form.GetSeriesFileName();
        TestResultList list;
        for (const std::string& path : paths) {
            TestResult_2 entry;
            entry.Version = 21;
            entry.FileName = path;
            entry.StartConfig.TestTypeId = 9;
            list.AddAsStored(entry);
        }
        ASSERT_TRUE(CreateSeriesFile(Series(), SeriesParameters(), list).Ok());
    }
    // The series file as named before the test moved or went.
    std::string series;
    // Reads the header, seeks to the entries and collects entry file names in stored order until
    // no bytes remain or a read fails. EXPECT is used instead of ASSERT, so a file that cannot be
    // opened yields an empty or partial list rather than aborting.
    std::vector<std::string> SeriesNames() const
    {
        SeriesResultsFile file;
        SeriesResultsFileHeader header;
        std::vector<std::string> out;
        EXPECT_TRUE(file.Open(Series(), true, false));
        EXPECT_TRUE(file.ReadHeader(header));
        EXPECT_TRUE(file.SeekToEntries());
        int64_t left = 0;
        while (file.Remaining(left) && left > 0) {
            TestResult_2 e;
            if (!file.ReadEntry(e))
                break;
            out.push_back(e.FileName);
        }
        return out;
    }
};

}  // namespace

// Each case uses a fresh window. The cases are: a name with '?', which shows an error box; the
// file's own name, which shows nothing; a target two folders deep that cannot be created, which
// shows an error; and a cancelled dialog. In every case dataFileName and T.dat's contents stay
// unchanged.
TEST(TestResultFiles, RenameRefusalsAndQuietCases)
{
    struct Case {
        const char* target;  // below the window's folder
        const char* box;     // "" none
        const char* text;
    };
    const Case cases[] = {
        {"a?.dat", "Ошибка", "Имя файла задано неверно."},
        {"T.dat", "", ""},
        {"x/y/z.dat", "Ошибка", "Не удалось создать каталог \"<dir>/x/y\"."},
        {"", "", ""},  // cancelled
    };
    for (const Case& c : cases) {
        FileWindow w;
        ScriptedFileDialogs dialogs;
        // An empty target scripts the dialog to return "", which the form treats as a cancel.
        dialogs.Answer(*c.target ? w.dir.File(c.target) : "");
        ScriptedMessageBoxes boxes;
        std::string text = c.text;
        // The expected text holds "<dir>" as a placeholder for the temporary folder, which differs
        // from run to run; 5 is the length of "<dir>".
        if (const std::size_t at = text.find("<dir>"); at != std::string::npos)
            text.replace(at, 5, w.dir.Path().string());
        if (*c.box)
            boxes.ExpectText(c.box, text);
        w.form.RenameClick();
        // Pending 0 means each expected box was shown. The Shown count proves that the quiet cases
        // showed no box at all.
        EXPECT_EQ(boxes.Pending(), 0) << c.target;
        EXPECT_EQ(boxes.Shown().size(), *c.box ? 1u : 0u) << c.target;
        EXPECT_EQ(w.form.dataFileName, w.dir.File("T.dat"));
        EXPECT_EQ(ReadFileBytes(w.dir.File("T.dat")), "test");
    }
}

// The target differs from the current name only by case. Unlike the same-name case above, which
// does nothing, this renames the file on disk and calls renamedHook exactly once.
TEST(TestResultFiles, ACaseOnlyRenameRenames)
{
    FileWindow w;
    ScriptedFileDialogs dialogs;
    dialogs.Answer(w.dir.File("t.dat"));
    int renamed = 0;
    w.form.renamedHook = [&renamed] { ++renamed; };
    w.form.RenameClick();
    EXPECT_EQ(w.form.dataFileName, w.dir.File("t.dat"));
    EXPECT_TRUE(fs::exists(w.dir.File("t.dat")));
    EXPECT_FALSE(fs::exists(w.dir.File("T.dat")));
    EXPECT_EQ(renamed, 1);
}

// IDYES replaces old.dat with the test's contents and removes T.dat. IDNO leaves old.dat holding
// "old" and keeps T.dat.
TEST(TestResultFiles, RenameOntoAnExistingFileByTheAnswer)
{
    for (int answer : {IDYES, IDNO}) {
        FileWindow w;
        WriteText(w.dir.File("old.dat"), "old");
        ScriptedFileDialogs dialogs;
        dialogs.Answer(w.dir.File("old.dat"));
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание",
                         "Каталог \"" + w.dir.Path().string() +
                             "\" уже содержит файл \"old.dat\".\r\nВы хотите заменить этот файл?",
                         answer);
        w.form.RenameClick();
        EXPECT_EQ(ReadFileBytes(w.dir.File("old.dat")), answer == IDYES ? "test" : "old");
        EXPECT_EQ(fs::exists(w.dir.File("T.dat")), answer == IDNO);
    }
}

// The sub folder does not exist, so the move must create it. In the series file, the T.dat entry
// is replaced by sub/N.dat at the same position, after other.dat.
TEST(TestResultFiles, AMoveMakesOneFolderAndTakesTheSeriesEntryAlong)
{
    FileWindow w;
    w.WriteSeries({w.dir.File("other.dat"), w.dir.File("T.dat")});
    ScriptedFileDialogs dialogs;
    dialogs.Answer(w.dir.File("sub/N.dat"));
    w.form.RenameClick();
    EXPECT_EQ(w.form.dataFileName, w.dir.File("sub/N.dat"));
    EXPECT_EQ(ReadFileBytes(w.dir.File("sub/N.dat")), "test");
    EXPECT_EQ(w.SeriesNames(), (std::vector<std::string>{w.dir.File("other.dat"), w.dir.File("sub/N.dat")}));
}

// A test in memory shows only the delete confirmation and no series question, so exactly one box
// appears. The start config keeps type 9, and Save and Rename are disabled once the file is gone.
TEST(TestResultFiles, DeleteOfTheTestInMemoryKeepsItShown)
{
    FileWindow w;
    TestData data;
    data.AddPoint(TestPoint_2{1, 1, 1, 1});
    w.form.shownData = &data;
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить файл \"" + w.dir.File("T.dat") + "\"?", IDYES);
    w.form.DeleteClick();
    EXPECT_FALSE(fs::exists(w.dir.File("T.dat")));
    EXPECT_EQ(w.form.startConfig.TestTypeId, 9);
    EXPECT_FALSE(w.form.Controls.Enabled("btSave"));
    EXPECT_FALSE(w.form.Controls.Enabled("miRename"));
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

// A loaded test is asked twice: first the confirmation, whose text is not checked, then whether to
// drop it from the series file. That second question names only the series file's filename. IDYES
// leaves just other.dat in the series; IDNO keeps both entries in order. In both cases the start
// config falls back to a default StartTestConfig's type.
TEST(TestResultFiles, DeleteOfALoadedTestOffersItsSeriesEntry)
{
    for (int answer : {IDYES, IDNO}) {
        FileWindow w(false);
        w.WriteSeries({w.dir.File("T.dat"), w.dir.File("other.dat")});
        const std::string series = w.Series();
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES);
        boxes.ExpectText("Внимание",
                         "Удалить испытание также из файла серии испытаний\r\n\"" + fs::path(series).filename().string() +
                             "\"?",
                         answer);
        w.form.DeleteClick();
        EXPECT_EQ(boxes.Pending(), 0);
        EXPECT_FALSE(fs::exists(w.dir.File("T.dat")));
        EXPECT_EQ(w.form.startConfig.TestTypeId, StartTestConfig().TestTypeId);
        w.form.startConfig.TestTypeId = 9;
        const std::vector<std::string> expected =
            answer == IDYES ? std::vector<std::string>{w.dir.File("other.dat")}
                            : std::vector<std::string>{w.dir.File("T.dat"), w.dir.File("other.dat")};
        EXPECT_EQ(w.SeriesNames(), expected);
    }
}

// An open point list of a loaded test is refilled when the deleted test's points are cleared, so
// that it no longer lists points that are gone.
TEST(TestResultFiles, DeleteOfALoadedTestEmptiesTheOpenPointList)
{
    // A stub view whose point list is a real TFTestChartPoints owned by the form. ShowModal
    // returns at once with mrCancel, and both showing and refreshing the list refill its rows from
    // the form.
    struct ListView : ITestResultView {
        explicit ListView(TFTestResult& owner) : list(&owner) {}
        int ShowModal() override { return mrCancel; }
        void CloseModal(int) override {}
        TFTestChartPoints* PointList() override { return &list; }
        bool IsPointListVisible() const override { return visible; }
        void ShowPointList() override
        {
            visible = true;
            list.Refresh();
        }
        void RefreshPointList() override { list.Refresh(); }
        TFTestChartPoints list;
        bool visible = false;
    };
    FileWindow w(false);
    ListView view(w.form);
    w.form.View = &view;
    for (uint32_t t = 1; t <= 5; ++t)
        w.form.ownData.AddPoint(TestPoint_2{t, 10.0f * t, 0.1f * t, 0});
    w.form.shownData = &w.form.ownData;
    // Opening the point list fills it from five points: 2 + 5 rows, five for the points plus two
    // more.
    w.form.btTestChartPointsClick();
    const int shownRows = view.list.RowCount();
    ScriptedMessageBoxes boxes;
    boxes.Expect("Внимание", IDYES);
    w.form.DeleteClick();
    EXPECT_EQ(boxes.Pending(), 0);
    EXPECT_EQ(w.form.ownData.GetPointCount(), 0);
    EXPECT_EQ(shownRows, 2 + 5);
    // Fewer rows after the delete show that clearing ownData refreshed the open list.
    EXPECT_LT(view.list.RowCount(), shownRows);
    // view is destroyed before w, because locals go out in reverse order, so the form must not
    // keep pointing at it.
    w.form.View = nullptr;
}

// When the file is already gone, the only box is the "not found" error; no confirmation is asked.
TEST(TestResultFiles, DeleteOfAMissingFile)
{
    FileWindow w;
    fs::remove(w.dir.File("T.dat"));
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Файл \"" + w.dir.File("T.dat") + "\" не найден.");
    w.form.DeleteClick();
    EXPECT_EQ(boxes.Pending(), 0);
}

// dataFileName points to d/T.dat. The dialog starts in d/ with T.dat selected if the file exists.
// If only d/ exists, it starts there with no name. Otherwise it starts in results/ if that exists,
// and failing that in programDir itself.
TEST(TestResultFiles, OpenDialogStartFolders)
{
    struct Case {
        bool fileThere;
        bool folderThere;
        bool resultsThere;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {true, true, true, "d/", "T.dat"},
        {false, true, true, "d/", ""},
        {false, false, true, "results/", ""},
        {false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        FileWindow w;
        if (c.folderThere)
            fs::create_directory(w.dir.File("d"));
        if (c.fileThere)
            WriteText(w.dir.File("d/T.dat"), "x");
        if (c.resultsThere)
            fs::create_directory(w.dir.File("results"));
        w.form.dataFileName = w.dir.File("d/T.dat");
        const FileDialogRequest request = w.form.PrepareOpenDialog();
        EXPECT_EQ(request.Folder, w.form.programDir + c.folder);
        EXPECT_EQ(request.FileName, c.name);
    }
}

// The open dialog (both open commands) and the save dialog of a rename.
TEST(TestResultFiles, DataFileDialogs)
{
    // The today folder does not exist, so the open-today command shows its error box yet still
    // shows a dialog, giving three dialogs in the order open, open today, rename. Only the third
    // is a save dialog. It starts in the file's own folder, with a trailing "/", and offers the
    // current name T.dat.
    FileWindow w;
    ScriptedFileDialogs dialogs;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Ошибка");  // no folder of today
    w.form.OpenClick();
    w.form.miOpenTodayClick();
    w.form.RenameClick();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    const char* const titles[] = {"Открыть файл диаграммы испытания", "Открыть файл диаграммы испытания",
                                  "Сохранить файл диаграммы испытания"};
    for (std::size_t i = 0; i < 3; ++i) {
        const FileDialogRequest& request = dialogs.shown[i].Request;
        EXPECT_EQ(dialogs.shown[i].Save, i == 2);
        EXPECT_EQ(request.Title, titles[i]);
        EXPECT_EQ(request.Filter, "Диаграмма испытания (*.dat)|*.dat|Все файлы|*.*");
        EXPECT_EQ(request.DefaultExt, "dat");
    }
    EXPECT_EQ(dialogs.shown[2].Request.Folder, w.dir.Path().string() + "/");
    EXPECT_EQ(dialogs.shown[2].Request.FileName, "T.dat");
}

// 5 March 2018 gives the month folder "03.2018" and the day folder "05.03.2018". The dialog starts
// in the deepest existing level of results/03.2018/05.03.2018, falling back to programDir. The
// error box appears unless the day folder itself exists, and it always names the full day path.
TEST(TestResultFiles, TodaysFolderAndItsMessage)
{
    const TDateTime day = EncodeDateTime({2018, 3, 5, 10, 0, 0, 0});
    EXPECT_EQ(MonthFolderName(day), "03.2018");
    EXPECT_EQ(DayFolderName(day), "05.03.2018");
    struct Case {
        const char* made;
        const char* folder;
        bool message;
    };
    const Case cases[] = {
        {"results/03.2018/05.03.2018", "results/03.2018/05.03.2018/", false},
        {"results/03.2018", "results/03.2018/", true},
        {"results", "results/", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        FileWindow w;
        if (*c.made)
            fs::create_directories(w.dir.File(c.made));
        ScriptedMessageBoxes boxes;
        if (c.message)
            boxes.ExpectText("Ошибка", "Не найден каталог с результатами испытаний за сегодня\r\n\"" +
                                           w.form.programDir +
                                           "results/03.2018/05.03.2018\".\r\nВозможно сегодня испытания еще не проводились.");
        const FileDialogRequest request = w.form.PrepareOpenTodayDialog(day);
        EXPECT_EQ(request.Folder, w.form.programDir + c.folder);
        EXPECT_EQ(boxes.Pending(), 0);
        EXPECT_EQ(boxes.Shown().size(), c.message ? 1u : 0u);
    }
}

// With reportWithPicture set, the template command opens the pictures subfolder; without it, the
// template folder. The explorer command opens the data file's folder, without a trailing slash.
TEST(TestResultFiles, FolderCommands)
{
    FileWindow w;
    w.form.templateSubDir = "Template";
    w.form.templatePictureSubDir = "Template/pictures";
    fs::create_directories(w.dir.File("Template/pictures"));
    RecordingDocumentOpener opener;
    w.form.reportWithPicture = true;
    w.form.miTemplateDirClick();
    w.form.reportWithPicture = false;
    w.form.miTemplateDirClick();
    w.form.btExplorerClick();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{w.form.programDir + "Template/pictures",
                                                        w.form.programDir + "Template", w.dir.Path().string()}));
    ScriptedMessageBoxes boxes;
    // An existing folder the desktop cannot show is not called missing.
    opener.fails = true;
    boxes.ExpectText("Ошибка", "Не удалось открыть папку \"" + w.dir.Path().string() + "\".");
    w.form.btExplorerClick();
    // The failed attempt is recorded too, making a fourth entry.
    EXPECT_EQ(opener.opened.size(), 4u);
    const TDateTime day = EncodeDateTime({2018, 3, 5, 10, 0, 0, 0});
    boxes.ExpectText("Ошибка", "Папка не найдена: \"" + w.form.programDir + "results/03.2018/05.03.2018\".");
    // The day folder was never created, so this command reports the folder as not found and opens
    // nothing.
    w.form.OpenTodayDataDir(day);
    EXPECT_EQ(boxes.Pending(), 0);
}
