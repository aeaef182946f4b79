/*
 * Exercises how the series window saves: the QuerySaveChanges question and its answers, SaveSeries
 * with and without a file dialog, WriteSeriesFile's byte layout and failures, and the copies
 * between working and saved state. The fixture writes s.ser with three tests whose maximum forces
 * enter the statistics, and most tests open it first. Results are checked on disk by reading the
 * file back, and on the form through its Working and Saved members, its Changed flag and its
 * caption. Further cases cover entries written into the file meanwhile, damaged files,
 * out-of-memory copies and the length limits of the description boxes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "kinds/Statistics_families.h"
#include "results/files/Series_results_file_header.h"
#include "results/statistics/Test_result_filter.h"
#include "support/Failing_allocations.h"
#include "support/File_bytes.h"
#include "support/File_size_limit.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Stored_test_files.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

// Tail of the replace question, which starts with the word for file and the quoted path.
const char kAskReplaceTail[] = "\" уже существует.\r\nВы хотите его заменить?";

// Every member of the series header, extended values compared as they are.
void ExpectSameParams(const SeriesParameters& a, const SeriesParameters& b)
{
    EXPECT_EQ(a.SeriesNum, b.SeriesNum);
    EXPECT_EQ(a.Configuration, b.Configuration);
    EXPECT_EQ(a.TestTypeId, b.TestTypeId);
    EXPECT_EQ(a.ModelIndex, b.ModelIndex);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Operator, b.Operator);
    EXPECT_EQ(a.Date, b.Date);
    EXPECT_EQ(a.ProductName, b.ProductName);
    EXPECT_EQ(a.Material, b.Material);
    // Each of the three value slots is reached through a pointer to member. Value is compared with
    // == so that any rounding of the long double in a copy shows.
    for (auto slot : {&SeriesParameters::Temperature, &SeriesParameters::WorkSpeed, &SeriesParameters::GrDist}) {
        EXPECT_EQ((a.*slot).Valid, (b.*slot).Valid);
        EXPECT_EQ((a.*slot).Text, (b.*slot).Text);
        EXPECT_TRUE((a.*slot).Value == (b.*slot).Value);
    }
    EXPECT_EQ(a.Comment, b.Comment);
    EXPECT_EQ(a.Environment, b.Environment);
    // The free-text members are compared the same way, through pointers to string members.
    for (auto text : {&SeriesParameters::MachineNum, &SeriesParameters::SpecimenMark, &SeriesParameters::MaterialMark,
                      &SeriesParameters::EnvDescr, &SeriesParameters::Client, &SeriesParameters::OrderNum,
                      &SeriesParameters::SpecimenTypeDescr, &SeriesParameters::TestName, &SeriesParameters::NormDoc,
                      &SeriesParameters::Conclusion})
        EXPECT_EQ(a.*text, b.*text);
    EXPECT_EQ(a.SpecimenDir, b.SpecimenDir);
    EXPECT_EQ(a.SpecimenPos, b.SpecimenPos);
    EXPECT_EQ(a.ProdDate.Valid, b.ProdDate.Valid);
    EXPECT_EQ(a.ProdDate.Text, b.ProdDate.Text);
    EXPECT_EQ(a.ProdDate.Value, b.ProdDate.Value);
}

// Every statistics record of every calculation kind: count, and each statistic with its flag.
void ExpectSameStatistics(const TestResultStatistics& a, const TestResultStatistics& b)
{
    // Covers calculation kinds 0 to 40 inclusive, each with as many records as BlockCount gives
    // for that kind.
    for (int kind = 0; kind <= 40; ++kind)
        for (int i = 0; i < TestResultStatistics::BlockCount(kind); ++i) {
            const ResultStatistics* x = a.Block(kind, i);
            const ResultStatistics* y = b.Block(kind, i);
            // A missing record on either side stops the comparison of this kind.
            ASSERT_TRUE(x != nullptr && y != nullptr);
            EXPECT_EQ(x->Count(), y->Count()) << kind << "/" << i;
            // Both the flag GetValue returns and the value it stores are compared for each of the
            // ten statistic types, so an unset statistic must be unset on both sides.
            for (StatisticType type = 0; type < 10; ++type) {
                float vx = 0, vy = 0;
                EXPECT_EQ(x->GetValue(vx, type), y->GetValue(vy, type));
                EXPECT_EQ(vx, vy) << kind << "/" << i << "/" << type;
            }
        }
}

// A test whose maximum force enters the series statistics.
TestResult_2 Measured(const std::string& fileName, int specimenNum, double startTime, float force)
{
    // Setting MaxPointValid makes the force count, so the statistics record of the compression
    // kind sees this test.
    TestResult_2 e = Entry(fileName, specimenNum, startTime);
    e.Result.Compression.MaxPointValid = true;
    e.Result.Compression.MaxPoint.Force = force;
    return e;
}

// A filter that accepts everything, used to show the state copy leaves the filter pointer behind.
struct AcceptAll : ITestResultFilter {
    bool Accept(const TestResult_2*) const override { return true; }
};

// The window with a series file s.ser of three tests open.
struct SaveTest : SeriesWindowTest {
    SaveTest()
    {
        // Registers the statistics families before any series is written or opened in the test.
        RegisterStatisticsFamilies();
        // Forces 100, 200 and 300 on specimens 1 to 3, with start times one apart.
        WriteSeries(path, Header(),
                    {Measured("a.dat", 1, 45001, 100), Measured("b.dat", 2, 45002, 200), Measured("c.dat", 3, 45003, 300)});
    }
    void Open() { form.OpenSeriesAndSelect(path, "", true); }
    // The series file as it stands, read back.
    SeriesResultsFileHeader ReadBack(const std::string& file, TestResultList& list)
    {
        SeriesResultsFileHeader header;
        EXPECT_TRUE(ReadSeriesFile(file, header, list).Ok());
        return header;
    }
    std::string AskSave(const std::string& name)
    {
        return "Сохранить изменения в файле серии испытаний \"" + name + "\"?";
    }

    std::string path = dir.File("s.ser");
    ScriptedFileDialogs dialogs;
};

TEST_F(SaveTest, NoSeriesOrNoChangeAsksNothingAndTheGridWidthsAreStoredOnEveryCall)
{
    IniFile ini(dir.File("k.ini"));
    form.IniFile = &ini;
    ScriptedMessageBoxes boxes;
    // With no series open, the query lets the caller go on and SaveSeries does nothing; the ini
    // file gets no widths.
    EXPECT_TRUE(form.QuerySaveChanges());
    EXPECT_FALSE(form.SaveSeries(false));
    EXPECT_EQ(ini.ReadString("SeriesResultForm", "ResultsGridColWidths1", "-"), "-");
    Open();
    EXPECT_TRUE(form.QuerySaveChanges());
    EXPECT_FALSE(form.ColWidthsText.empty());
    // The key's suffix follows the series' model, 1 for this header.
    EXPECT_EQ(ini.ReadString("SeriesResultForm", "ResultsGridColWidths1", ""), form.ColWidthsText);
    EXPECT_TRUE(dialogs.shown.empty());
    // The window takes them back for the series' test model.
    ini.WriteString("SeriesResultForm", "ResultsGridColWidths1", "77;66");
    // With automatic widths off, RefreshAll applies the stored text 77;66 to columns 0 and 1.
    form.AutoColWidth = false;
    form.RefreshAll();
    EXPECT_EQ(form.sgResults.ColWidth(0), 77);
    EXPECT_EQ(form.sgResults.ColWidth(1), 66);
}

TEST_F(SaveTest, TheQuestionNamesTheFileOrTheNewSeries)
{
    Open();
    // The quoted name is shown as it stands, quotes included. A path ending in a separator has no
    // file name, so the question names no file.
    const struct {
        std::string fileName;
        std::string question;
    } cases[] = {
        {path, AskSave("s.ser")},
        {dir.File("a\"b\".ser"), AskSave("a\"b\".ser")},
        {dir.Path().string() + "/", "Сохранить изменения в файле серии испытаний?"},
    };
    for (const auto& c : cases) {
        form.SeriesFileName = c.fileName;
        form.Changed = true;
        ScriptedMessageBoxes boxes;
        // Cancel makes the query return false, and the box must offer Yes, No and Cancel.
        boxes.ExpectText("Внимание", c.question, IDCANCEL);
        EXPECT_FALSE(form.QuerySaveChanges());
        EXPECT_EQ(boxes.Shown().at(0).buttons, MsgBoxButtons::YesNoCancel);
    }
    // An edited description counts as a change though no test changed.
    form.SeriesFileName = path;
    form.Changed = false;
    // Only the operator box changes, yet it counts as a change.
    form.Controls.SetText("cbOperator", "Иванов");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", AskSave("s.ser"), IDCANCEL);
        EXPECT_FALSE(form.QuerySaveChanges());
    }
    // Restoring the saved operator clears the difference, so miNewClick asks nothing.
    form.Controls.SetText("cbOperator", "Петров");
    form.miNewClick();  // nothing changed: no question
    form.Changed = true;
    ScriptedMessageBoxes boxes;
    // With no file behind the series, the question names a new file.
    boxes.ExpectText("Внимание", "Сохранить изменения в новом файле серии испытаний?", IDCANCEL);
    EXPECT_FALSE(form.QuerySaveChanges());
}

TEST_F(SaveTest, TheTabsCompareWithTheSavedHeaderTextForText)
{
    Open();
    // The saved header: operator "Петров", material "Бетон", no comment.
    const struct {
        const char* box;
        std::string text;
        bool asks;
    } cases[] = {
        {"cbOperator", " Петров ", false},  // the operator is taken without its blanks
        {"cbMaterial", "Бетон", false},     {"cbMaterial", "бетон", true}, {"cbMaterial", "Бетон ", true},
        {"cbComment", " ", true},
    };
    for (const auto& c : cases) {
        const std::string before = form.Controls.Text(c.box);
        form.Controls.SetText(c.box, c.text);
        ScriptedMessageBoxes boxes;
        if (c.asks)
            boxes.ExpectText("Внимание", AskSave("s.ser"), IDCANCEL);
        EXPECT_EQ(form.QuerySaveChanges(), !c.asks) << c.box << " [" << c.text << "]";
        EXPECT_EQ(boxes.Shown().size(), c.asks ? 1u : 0u) << c.box << " [" << c.text << "]";
        // Each box is restored so the next case starts from the saved header.
        form.Controls.SetText(c.box, before);
    }
}

TEST_F(SaveTest, NoGoesOnWithoutSavingEveryOtherAnswerStops)
{
    Open();
    const std::string before = ReadFileBytes(path);
    form.Changed = true;
    const struct {
        int answer;
        bool result;
    } cases[] = {{IDNO, true}, {IDCANCEL, false}, {IDOK, false}};
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", c.answer);
        EXPECT_EQ(form.QuerySaveChanges(), c.result) << c.answer;
        // Neither answer saves: Changed stays set and the file keeps its bytes.
        EXPECT_TRUE(form.Changed);
        EXPECT_EQ(ReadFileBytes(path), before);
    }
    // Cancel at the close query keeps the window and the series.
    ScriptedMessageBoxes boxes;
    boxes.Expect("Внимание", IDCANCEL);
    form.miCloseClick();
    // A cancelled close keeps the series open.
    EXPECT_TRUE(form.SeriesOpen);
}

TEST_F(SaveTest, YesWritesTheOpenFileAndTheSavedCopyFollows)
{
    Open();
    form.Controls.SetText("cbOperator", "Иванов");
    // Excluding b.dat leaves two tests counted.
    form.WorkingList.SetExcluded(1, true);
    form.Changed = true;
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", AskSave("s.ser"), IDYES);
    EXPECT_TRUE(form.QuerySaveChanges());
    TestResultList list;
    // The file, the saved copy and the form all reflect the save, and the statistics count the two
    // tests that remain included.
    EXPECT_EQ(ReadBack(path, list).Params.Operator, "Иванов");
    EXPECT_EQ(FileNames(list), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    EXPECT_TRUE(list.Get(1)->Excluded);
    EXPECT_EQ(form.SavedParams.Operator, "Иванов");
    EXPECT_TRUE(form.SavedList.Get(1)->Excluded);
    EXPECT_FALSE(form.Changed);
    EXPECT_FALSE(form.IsModified());
    EXPECT_EQ(form.WorkingStatistics.Block(TestTypeToCalcKind(kCompression), 0)->Count(), 2);
}

TEST_F(SaveTest, YesWithAnInvalidDescriptionAsksWhetherToGoOn)
{
    Open();
    const std::string before = ReadFileBytes(path);
    // An empty series number fails validation and is read as 0.
    form.Controls.SetText("edSeries", "");
    const std::string goOn =
        "Параметры серии испытаний заданы неверно.\r\nПродолжить сохранение файла серии испытаний?";
    {
        ScriptedMessageBoxes boxes;
        // Yes to saving, then No to going on with an invalid description, which ends with the
        // series-number error.
        boxes.Expect("Внимание", IDYES).ExpectText("Внимание", goOn, IDNO);
        boxes.ExpectText("Ошибка", "Номер серии задан неверно.\r\nНомер серии должен быть задан числом больше 0.");
        EXPECT_FALSE(form.QuerySaveChanges());
        // The go-on question offers only Yes and No.
        EXPECT_EQ(boxes.Shown().at(1).buttons, MsgBoxButtons::YesNo);
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    // The description is taken into WorkingParams as typed, and the description tab is brought
    // forward.
    EXPECT_EQ(form.WorkingParams.SeriesNum, 0);  // the description as typed stays
    EXPECT_EQ(form.Controls.ActivePage("pcResults"), "tsSeriesDescr");
    ScriptedMessageBoxes boxes;
    boxes.Expect("Внимание", IDYES).ExpectText("Внимание", goOn, IDYES);
    // Answering Yes twice writes the invalid description, with series number 0.
    EXPECT_TRUE(form.QuerySaveChanges());
    TestResultList list;
    EXPECT_EQ(ReadBack(path, list).Params.SeriesNum, 0);
}

TEST_F(SaveTest, SaveRefusesAnInvalidDescriptionAndLeavesTheWorkingHeader)
{
    Open();
    const std::string before = ReadFileBytes(path);
    // SaveSeries asks no question: an invalid temperature is refused outright.
    form.Controls.SetText("cbTemperature", "тепло");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Температура задана неверно.");
    EXPECT_FALSE(form.SaveSeries(false));
    // The refused text is not taken into the working header, the file is untouched and no dialog
    // opens.
    EXPECT_EQ(form.WorkingParams.Temperature.Text, "");
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Builds the header area of version 7 by the format's table: offsets of the fields in order.
struct HeaderBytes {
    // The header area is 3072 bytes, zero unless a field is put.
    std::string bytes = std::string(3072, '\0');
    void Put(std::size_t at, const std::string& b) { bytes.replace(at, b.size(), b); }
    // A text field is one length byte followed by the CP1251 bytes.
    void Text(std::size_t at, const std::string& cp1251) { Put(at, std::string(1, char(cp1251.size())) + cp1251); }
};

TEST_F(SaveTest, TheHeaderIsVersionSevenWithTheWorkingDescriptionAndEveryEntryFollows)
{
    Open();
    SeriesParameters& p = form.WorkingParams;
    p.Date = 45000.5;
    // Sets the fields that the expected bytes below check, including a temperature with its text
    // and value.
    p.Temperature = {true, "20,5", 20.5L};
    p.Comment = "ok";
    p.Environment = 1;
    p.SpecimenDir = 2;
    form.WorkingList.SetExcluded(0, true);
    const SeriesParameters savedBefore = form.SavedParams;
    ScriptedMessageBoxes boxes;
    const std::string other = dir.File("w.ser");
    // WriteSeriesFile writes the working state to another file without switching the window to it.
    ASSERT_TRUE(form.WriteSeriesFile(other));

    HeaderBytes h;
    h.Put(0, "ser \x07");
    h.Put(5, Bytes({4, 0, 0, 0, 2, 9, 1}));  // series 4, configuration 2, type 9, model 1
    h.Text(12, "\xCF\xE5\xF2\xF0\xEE\xE2");  // Петров
    h.Put(63, Bytes({0x00, 0x00, 0x00, 0x00, 0x10, 0xF9, 0xE5, 0x40}));  // 45000.5
    h.Text(122, "\xC1\xE5\xF2\xEE\xED");  // Бетон
    h.Put(173, Bytes({1, 0x00, 0x00, 0xA4, 0x41}));  // temperature 20.5
    h.Text(183, "ok");
    h.Put(384, Bytes({1}));
    h.Put(1795, Bytes({2}));
    h.Put(2002, Bytes({0xFF}));  // no specimen position
    const std::string written = ReadFileBytes(other);
    ASSERT_GE(written.size(), 3072u);
    // Hex form makes a mismatch readable in the failure output.
    EXPECT_EQ(HexBytes(written.substr(0, 3072)), HexBytes(h.bytes));
    TestResultList list;
    ReadBack(other, list);
    // Every entry follows the header, the exclusion of a.dat included.
    EXPECT_EQ(FileNames(list), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    EXPECT_TRUE(list.Get(0)->Excluded);
    // The window is as it was.
    EXPECT_EQ(form.SeriesFileName, path);
    EXPECT_EQ(form.SavedParams.Date, savedBefore.Date);
    EXPECT_FALSE(form.SavedList.Get(0)->Excluded);
}

TEST_F(SaveTest, TheWriterNamesEachFailure)
{
    Open();
    const std::string missing = dir.File("нет/s.ser");
    ScriptedMessageBoxes boxes;
    // An empty name and a missing folder each give their own message, in that order, and nothing
    // is created.
    boxes.ExpectText("Ошибка", "Не удалось сохранить файл.\r\nИмя файла не задано.");
    boxes.ExpectText("Ошибка", "Ошибка при создании файла \"" + missing + "\".");
    EXPECT_FALSE(form.WriteSeriesFile(""));
    EXPECT_FALSE(form.WriteSeriesFile(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(SaveTest, AReadOnlyFileGetsTheCreateMessageAndStays)
{
    // The superuser can write a read-only file, so the check would prove nothing there.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    Open();
    chmod(path.c_str(), 0444);
    const std::string before = ReadFileBytes(path);
    form.Changed = true;
    ScriptedMessageBoxes boxes;
    // A read-only file fails at creation, and its bytes stay as they were.
    boxes.ExpectText("Ошибка", "Ошибка при создании файла \"" + path + "\".");
    EXPECT_FALSE(form.SaveSeries(false));
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(SaveTest, AFailingWriteLeavesTheOldFileByteForByteAndTheChangesKept)
{
    Open();
    const std::string before = ReadFileBytes(path);
    form.WorkingList.Delete(0);
    form.Changed = true;
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Ошибка при записи в файл \"" + path + "\".");
    bool saved = true;
    {
        // The limit lets the 3072-byte header be written but not the first entry, so the write
        // fails partway; it is lifted when the scope ends.
        FileSizeLimit limit(3100);  // the header fits, the first entry does not
        saved = form.SaveSeries(false);
    }
    EXPECT_FALSE(saved);
    // The old file keeps its bytes, and no other file is left in the folder, which would mean a
    // leftover temporary file.
    EXPECT_EQ(ReadFileBytes(path), before);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        files += entry.path().filename() != "s.ser";
    EXPECT_EQ(files, 0) << "the temporary file stays behind";
    // A failed write keeps the unsaved changes: the saved copy still has three tests and the
    // working list two.
    EXPECT_TRUE(form.Changed);
    EXPECT_EQ(form.SavedList.GetCount(), 3);
    EXPECT_EQ(form.WorkingList.GetCount(), 2);
}

TEST_F(SaveTest, ANewSeriesIsOfferedItsNameInTheDataFolder)
{
    // A file standing where the data folder would be keeps the proposal in the program folder.
    const struct {
        int seriesNum;
        std::string proposed;
        bool dataBlocked;
        std::string expected;
    } cases[] = {
        {12, "", false, dir.File("Data/серия 12.ser")},
        {0, "", false, dir.File("Data/серия не задана.ser")},
        {12, dir.File("x/серия 1. Сжатие.ser"), false, dir.File("x/серия 1. Сжатие.ser")},
        {12, "", true, dir.File("серия 12.ser")},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir.File("Data"));
        // The blocking file is written before miNewClick so the proposal sees it.
        if (c.dataBlocked)
            WriteFileBytes(dir.File("Data"), "file");
        form.miNewClick();
        form.Controls.SetText("edSeries", c.seriesNum > 0 ? std::to_string(c.seriesNum) : "");
        form.NewSeriesFileName = c.proposed;
        ScriptedMessageBoxes boxes;
        // Without a number, SaveSeries refuses with an error. The query instead answers Yes to
        // saving and Yes to going on, which reaches the dialog.
        if (c.seriesNum <= 0)
            boxes.Expect("Ошибка");  // Save refuses the missing number; the question lets it through
        form.Changed = true;
        if (c.seriesNum <= 0) {
            EXPECT_FALSE(form.SaveSeries(false));
            boxes.Expect("Внимание", IDYES).Expect("Внимание", IDYES);
            // No answer is queued, so the dialog is cancelled and the query returns false.
            EXPECT_FALSE(form.QuerySaveChanges());  // the dialog cancelled
        } else {
            EXPECT_FALSE(form.SaveSeries(false));
        }
        const FileDialogRequest& request = dialogs.shown.back().Request;
        EXPECT_EQ(request.FileName, c.expected);
        // The proposal is a full path, so no separate folder is given.
        EXPECT_EQ(request.Folder, "");
        EXPECT_EQ(request.Title, "Сохранить файл серии испытаний");
        EXPECT_EQ(request.Filter, "Серия испытаний|*.ser;*.SER|Все файлы|*.*");
        EXPECT_EQ(request.DefaultExt, "ser");
        EXPECT_TRUE(dialogs.shown.back().Save);
        // Cancelled: still a new series without a file.
        EXPECT_TRUE(form.NewSeries);
        EXPECT_FALSE(form.SeriesOpen);
        EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, "Серия испытаний - Новая");
        // Resets the folder, the number and the flag for the next case.
        std::filesystem::remove(dir.File("Data"));
        form.Controls.SetText("edSeries", "");
        form.Changed = false;
    }
}

TEST_F(SaveTest, ANewSeriesSavedBecomesItsOpenFile)
{
    form.miNewClick();
    form.WorkingParams = Header(12);
    // The test is added as stored, so it counts as part of the series.
    form.WorkingList.AddAsStored(Entry("a.dat", 1, 45001));
    form.RefreshAll();
    form.Changed = true;
    const std::string chosen = dir.File("моя серия");
    dialogs.Answer(chosen);
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(form.SaveSeries(false));
    // The chosen name gets the .ser extension added.
    const std::string file = chosen + ".ser";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(form.NewSeries);
    EXPECT_TRUE(form.SeriesOpen);
    EXPECT_EQ(form.SeriesFileName, file);
    EXPECT_FALSE(form.Changed);
    EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, "Серия испытаний - моя серия.ser");
    // Equal but separate records: an exclusion afterwards stays out of the saved list.
    form.WorkingList.SetExcluded(0, true);
    EXPECT_FALSE(form.SavedList.Get(0)->Excluded);
    // The next save writes the file without a dialog.
    form.Changed = true;
    EXPECT_TRUE(form.SaveSeries(false));
    // The second save writes the now-open file, so still only one dialog has been shown.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(SaveTest, TheChosenNameAlwaysEndsInTheSeriesExtension)
{
    const struct {
        std::string typed;
        std::string saved;
    } cases[] = {{"x", "x.ser"}, {"x.txt", "x.txt.ser"}, {"X.SER", "X.SER"}, {"y.Ser", "y.Ser"}};
    for (const auto& c : cases) {
        form.miNewClick();
        form.WorkingParams = Header();
        form.RefreshAll();
        dialogs.Answer(dir.File(c.typed));
        ScriptedMessageBoxes boxes;
        ASSERT_TRUE(form.SaveSeries(false)) << c.typed;
        EXPECT_EQ(form.SeriesFileName, dir.File(c.saved));
        EXPECT_TRUE(std::filesystem::exists(dir.File(c.saved)));
    }
}

TEST_F(SaveTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    form.miNewClick();
    form.WorkingParams = Header(7);
    form.RefreshAll();
    // The new series is saved onto the fixture's existing file.
    const std::string before = ReadFileBytes(path);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Файл \"" + path + kAskReplaceTail, IDNO);
    dialogs.Answer(path);
    // No keeps the old file and leaves the series new.
    EXPECT_FALSE(form.SaveSeries(false));
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_TRUE(form.NewSeries);
    EXPECT_EQ(boxes.Shown().at(0).buttons, MsgBoxButtons::YesNo);
    boxes.ExpectText("Внимание", "Файл \"" + path + kAskReplaceTail, IDYES);
    dialogs.Answer(path);
    EXPECT_TRUE(form.SaveSeries(false));
    TestResultList list;
    // After Yes, the file holds series 7 and no entries.
    EXPECT_EQ(ReadBack(path, list).Params.SeriesNum, 7);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(SaveTest, SaveAsSwitchesToTheChosenFile)
{
    Open();
    const std::string before = ReadFileBytes(path);
    form.Controls.SetText("cbOperator", "Сидоров");
    const std::string other = dir.File("другая.ser");
    dialogs.Answer(other);
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(form.SaveSeries(true));
    // Save As proposes the open file's own path.
    EXPECT_EQ(dialogs.shown.back().Request.FileName, path);
    // The old file is untouched, while the chosen one gets the edited operator and becomes the
    // open file.
    EXPECT_EQ(ReadFileBytes(path), before);
    TestResultList list;
    EXPECT_EQ(ReadBack(other, list).Params.Operator, "Сидоров");
    EXPECT_EQ(form.SeriesFileName, other);
    EXPECT_TRUE(form.SeriesOpen);
    EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, "Серия испытаний - другая.ser");

    // Its own name as typed: no question. Another spelling of an existing file: the question.
    dialogs.Answer(other);
    // The open file's own name, spelled the same way, asks nothing.
    EXPECT_TRUE(form.SaveSeries(true));
    // The same file spelled through ./ is seen as another existing file, so the replace question
    // comes up; No keeps the open file.
    const std::string spelled = dir.Path().string() + "/./другая.ser";
    boxes.ExpectText("Внимание", "Файл \"" + spelled + kAskReplaceTail, IDNO);
    dialogs.Answer(spelled);
    EXPECT_FALSE(form.SaveSeries(true));
    EXPECT_EQ(form.SeriesFileName, other);
    // An empty answer saves nothing.
    dialogs.Answer("");
    EXPECT_FALSE(form.SaveSeries(true));
}

TEST_F(SaveTest, ANewSeriesGoesToItsFirstFileWhateverTheSaveAsFlag)
{
    form.miNewClick();
    form.Controls.SetText("edSeries", "12");
    ScriptedMessageBoxes boxes;
    // A new series always needs a file, so the dialog opens even with the save-as flag set,
    // proposing the Data folder path.
    EXPECT_FALSE(form.SaveSeries(true));  // the dialog cancelled
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.back().Request.FileName, dir.File("Data/серия 12.ser"));
    const std::string chosen = dir.File("первая.ser");
    dialogs.Answer(chosen);
    ASSERT_TRUE(form.SaveSeries(true));
    EXPECT_TRUE(form.SeriesOpen);
    EXPECT_FALSE(form.NewSeries);
    EXPECT_EQ(form.SeriesFileName, chosen);
}

TEST_F(SaveTest, AFailedFirstSaveOrSaveAsLeavesTheWindowAsItWas)
{
    // The folder does not exist, so creating the file fails.
    const std::string unwritable = dir.File("нет/x.ser");
    const std::string createFailed = "Ошибка при создании файла \"" + unwritable + "\".";
    // A new series with a test added.
    form.miNewClick();
    form.WorkingParams = Header(12);
    form.WorkingList.AddAsStored(Entry("a.dat"));
    form.RefreshAll();
    form.Changed = true;
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", createFailed);
        dialogs.Answer(unwritable);
        EXPECT_FALSE(form.SaveSeries(false));
        EXPECT_EQ(boxes.Pending(), 0);
    }
    // The failed first save leaves everything as it was: still new, no file, changes kept and an
    // empty saved copy.
    EXPECT_TRUE(form.NewSeries);
    EXPECT_FALSE(form.SeriesOpen);
    EXPECT_EQ(form.SeriesFileName, "");
    EXPECT_TRUE(form.Changed);
    EXPECT_EQ(form.SavedList.GetCount(), 0);
    EXPECT_EQ(form.SavedParams.SeriesNum, 0);
    EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, "Серия испытаний - Новая");

    // An open series saved as a file that cannot be made stays on its own file.
    Open();
    form.Controls.SetText("cbOperator", "Сидоров");
    form.WorkingList.Delete(0);
    form.Changed = true;
    const std::string before = ReadFileBytes(path);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", createFailed);
    dialogs.Answer(unwritable);
    // A failed Save As keeps the open file, the saved copy, the old bytes and the caption
    // unchanged.
    EXPECT_FALSE(form.SaveSeries(true));
    EXPECT_EQ(boxes.Pending(), 0);
    EXPECT_EQ(form.SeriesFileName, path);
    EXPECT_TRUE(form.SeriesOpen);
    EXPECT_TRUE(form.Changed);
    EXPECT_EQ(form.SavedParams.Operator, "Петров");
    EXPECT_EQ(form.SavedList.GetCount(), 3);
    EXPECT_EQ(form.WorkingList.GetCount(), 2);
    EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, "Серия испытаний - s.ser");
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(SaveTest, TheStateCopyGoesWholeBothWaysAndCarriesNoFilter)
{
    Open();
    AcceptAll filter;
    SeriesParameters& p = form.WorkingParams;
    // Long double values carry digits beyond the text, so only a copy of the whole value passes
    // ExpectSameParams.
    p.Temperature = {false, "было 20", 19.999999999999999999L};
    p.WorkSpeed = {true, "5", 5.000000000000000001L};
    p.GrDist = {true, "50", 50.1L};
    p.ProdDate = {true, "01.02.2024", 45323};
    p.SpecimenMark = "M";
    p.Name = "Своя";
    form.WorkingList.Delete(2);
    form.WorkingList.SetExcluded(0, true);
    // With c.dat deleted and a.dat excluded, only b.dat counts: a count of 1.
    form.CalculateSeries();
    ASSERT_EQ(form.WorkingStatistics.Block(TestTypeToCalcKind(kCompression), 0)->Count(), 1);
    form.WorkingList.Filter = &filter;
    // CommitSavedState copies working to saved, the statistics included, but the saved list keeps
    // a null filter while the working list keeps its own.
    form.CommitSavedState();
    ExpectSameParams(form.SavedParams, form.WorkingParams);
    EXPECT_EQ(FileNames(form.SavedList), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_TRUE(form.SavedList.Get(0)->Excluded);
    EXPECT_EQ(form.SavedList.Filter, nullptr);
    EXPECT_EQ(form.WorkingList.Filter, &filter);
    ExpectSameStatistics(form.SavedStatistics, form.WorkingStatistics);

    // Working from saved, as cancelling does.
    const SeriesParameters saved = form.SavedParams;
    // Emptying every working part first shows that the copy back replaces them all.
    form.WorkingParams.Reset();
    form.WorkingList.Clear();
    form.WorkingList.AddAsStored(Entry("z.dat"));
    form.WorkingStatistics.Reset();
    // AssignSeriesState copies working from saved, as cancelling does; the filter is not carried
    // this way either.
    TSeriesResultForm::AssignSeriesState(form.WorkingState(), form.SavedState());
    ExpectSameParams(form.WorkingParams, saved);
    EXPECT_EQ(FileNames(form.WorkingList), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_EQ(form.WorkingList.Filter, nullptr);
    ExpectSameStatistics(form.WorkingStatistics, form.SavedStatistics);
    // The copied records are separate, so an exclusion afterwards does not reach the saved list.
    form.WorkingList.SetExcluded(1, true);
    EXPECT_FALSE(form.SavedList.Get(1)->Excluded);
}

TEST_F(SaveTest, ACopyThatRunsOutOfMemoryLeavesTheTargetWhole)
{
    Open();
    form.WorkingList.Delete(0);
    form.WorkingParams.Operator = "Иванов";
    bool done = false;
    // Each pass gives FailingAllocations a larger allowance until the commit completes; the bound
    // of 10000 keeps the loop finite.
    for (long allowed = 0; !done && allowed < 10000; ++allowed) {
        try {
            FailingAllocations failing(allowed);
            form.CommitSavedState();
            done = true;
        } catch (const std::bad_alloc&) {
            EXPECT_EQ(FileNames(form.SavedList), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"})) << allowed;
            EXPECT_EQ(form.SavedParams.Operator, "Петров") << allowed;
        }
    }
    ASSERT_TRUE(done);
    // The completed copy takes both the deletion and the new operator.
    EXPECT_EQ(FileNames(form.SavedList), (std::vector<std::string>{"b.dat", "c.dat"}));
    EXPECT_EQ(form.SavedParams.Operator, "Иванов");
}

TEST_F(SaveTest, TestsWrittenToTheFileMeanwhileAreTakenInBeforeItIsWritten)
{
    Open();
    form.WorkingList.SetExcluded(0, true);  // the operator excludes a.dat
    form.WorkingList.Delete(2);             // and deletes c.dat
    form.Changed = true;
    // Meanwhile the result window rewrites a.dat and the main window records d.dat and e.dat.
    TestResult_2 rewritten = Entry("a.dat", 1, 45001);
    rewritten.SpecimenParams.Common.Operator = "пересохранено";
    // The file now holds five entries, with d.dat started between a.dat and b.dat and e.dat last.
    WriteSeries(path, Header(), {rewritten, Entry("b.dat", 2, 45002), Entry("c.dat", 3, 45003),
                                 Entry("e.dat", 5, 45005), Entry("d.dat", 4, 45001.5)});
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Файл серии испытаний \"" + path
                                       + "\" был изменен после открытия.\r\n"
                                         "Испытания, добавленные или пересохраненные в нем, внесены в серию и сохранены.");
    ASSERT_TRUE(form.SaveSeries(false));
    // c.dat stays deleted since it was neither added nor rewritten. The new tests join in
    // start-time order: a 45001, d 45001.5, b 45002, e 45005.
    const std::vector<std::string> expected{"a.dat", "d.dat", "b.dat", "e.dat"};
    EXPECT_EQ(FileNames(form.WorkingList), expected);
    EXPECT_EQ(form.WorkingList.Get(0)->SpecimenParams.Common.Operator, "пересохранено");
    // The rewritten a.dat brings its new data, while the window's exclusion of it is kept.
    EXPECT_TRUE(form.WorkingList.Get(0)->Excluded);
    TestResultList list;
    ReadBack(path, list);
    EXPECT_EQ(FileNames(list), expected);
    EXPECT_TRUE(list.Get(0)->Excluded);
    EXPECT_EQ(FileNames(form.SavedList), expected);
    // 3 counted of 4, with 1 excluded.
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "3 (всего 4, искл. 1)");
    // The window's own write is no change by another: the next save asks nothing.
    form.Changed = true;
    // Nothing was queued for this save, so it must ask nothing, since the file was written by the
    // window itself.
    ASSERT_TRUE(form.SaveSeries(false));
}

TEST_F(SaveTest, SaveAsOntoTheOpenFileUnderAnotherSpellingTakesInWhatWasWrittenMeanwhile)
{
    Open();
    form.WorkingList.Delete(2);  // the operator deletes c.dat
    form.Changed = true;
    // Meanwhile the main window records d.dat, whose points are on the disk.
    const std::string recorded = dir.File("d.dat");
    WriteStoredTest(recorded, CompressionTest(20));
    WriteSeries(path, Header(), {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002), Entry("c.dat", 3, 45003),
                                 Entry(recorded, 4, 45004)});
    // No points are loaded yet, so the chart starting empty shows the merge loads them.
    ASSERT_EQ(form.LineSeries.GetCount(), 0);  // no test of the series has its points at hand
    const std::string spelled = dir.Path().string() + "/./s.ser";
    ScriptedMessageBoxes boxes;
    // The other spelling first brings the replace question, then the notice that the file changed
    // meanwhile.
    boxes.ExpectText("Внимание", "Файл \"" + spelled + kAskReplaceTail, IDYES);
    boxes.ExpectText("Внимание", "Файл серии испытаний \"" + spelled
                                       + "\" был изменен после открытия.\r\n"
                                         "Испытания, добавленные или пересохраненные в нем, внесены в серию и сохранены.");
    dialogs.Answer(spelled);
    ASSERT_TRUE(form.SaveSeries(true));
    EXPECT_EQ(boxes.Pending(), 0);
    const std::vector<std::string> expected{"a.dat", "b.dat", recorded};
    EXPECT_EQ(FileNames(form.WorkingList), expected);
    TestResultList list;
    ReadBack(path, list);
    EXPECT_EQ(FileNames(list), expected);
    // The window keeps the spelling it was given.
    EXPECT_EQ(form.SeriesFileName, spelled);
    // The test taken in is drawn on the summary chart too.
    EXPECT_EQ(form.LineSeries.GetCount(), 1);
}

TEST_F(SaveTest, TestsFoundBesideTheSeriesAreNotTakenInTwice)
{
    // A series brought from another computer: its entries name a folder that is not here, and the
    // tests' files lie beside the series file, where the opening finds them.
    for (const char* name : {"a.dat", "b.dat"})
        WriteStoredTest(dir.File(name), CompressionTest(5));
    // Entries name a folder that is not here, while the tests' files lie beside the series file.
    const std::vector<TestResult_2> brought{Entry("C:\\Испытания\\a.dat", 1, 45001),
                                            Entry("C:\\Испытания\\b.dat", 2, 45002)};
    WriteSeries(path, Header(), brought);
    Open();
    // Opening resolves each entry to the file found beside the series.
    ASSERT_EQ(FileNames(form.WorkingList), (std::vector<std::string>{dir.File("a.dat"), dir.File("b.dat")}));
    form.WorkingList.SetExcluded(1, true);
    form.Changed = true;
    // Meanwhile the main window records c.dat into the file, which keeps the names it had.
    std::vector<TestResult_2> grown = brought;
    grown.push_back(Entry(dir.File("c.dat"), 3, 45003));
    // The file keeps the foreign names for a and b and adds c.dat with a local path.
    WriteSeries(path, Header(), grown);
    ScriptedMessageBoxes boxes;
    boxes.ExpectTextContaining("Внимание", "был изменен после открытия");
    ASSERT_TRUE(form.SaveSeries(false));
    const std::vector<std::string> expected{dir.File("a.dat"), dir.File("b.dat"), dir.File("c.dat")};
    // The foreign names match the resolved entries, so a and b are not added a second time, and
    // b's exclusion is kept.
    EXPECT_EQ(FileNames(form.WorkingList), expected);
    EXPECT_TRUE(form.WorkingList.Get(1)->Excluded);
    TestResultList list;
    ReadBack(path, list);
    EXPECT_EQ(FileNames(list), expected);
}

TEST_F(SaveTest, ADamagedFileIsWrittenOverOnlyAfterYes)
{
    // Cutting 10 bytes from the end damages the last record; opening warns about it.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 10);
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание");
        Open();
    }
    const std::string before = ReadFileBytes(path);
    const std::string question = "Файл серии испытаний \"" + path
                                 + "\" поврежден: часть его записей не читается.\r\n"
                                   "Эти записи будут потеряны при сохранении.\r\nСохранить серию в этот файл?";
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", question, IDNO);
    EXPECT_FALSE(form.SaveSeries(false));
    EXPECT_EQ(ReadFileBytes(path), before);
    boxes.ExpectText("Внимание", question, IDYES);
    // Yes writes only the two readable tests and clears the damage flag.
    EXPECT_TRUE(form.SaveSeries(false));
    EXPECT_FALSE(form.SeriesFileDamaged);
    TestResultList list;
    ReadBack(path, list);
    EXPECT_EQ(FileNames(list), (std::vector<std::string>{"a.dat", "b.dat"}));
    // Damage found at the save itself asks as well.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 10);
    boxes.ExpectText("Внимание", question, IDNO);
    EXPECT_FALSE(form.SaveSeries(false));
}

}  // namespace

namespace {

TEST(SeriesDescriptionLimits, ShortTextsTakeFiftyCharactersTheRestTwoHundred)
{
    // The short description boxes allow 50 characters.
    for (const char* box : {"cbOperator", "cbProductName", "cbMaterial", "cbMachineNum", "cbMaterialMark", "cbOrderNum"})
        EXPECT_EQ(TSeriesResultForm::DescriptionMaxLength(box), 50) << box;
    // The longer description boxes allow 200.
    for (const char* box : {"cbEnvDescr", "cbClient", "cbTestName", "cbNormDoc", "cbComment", "cbConclusion",
                            "cbSpecimenTypeDescr"})
        EXPECT_EQ(TSeriesResultForm::DescriptionMaxLength(box), 200) << box;
    // The series number box gets no limit here, given as 0.
    EXPECT_EQ(TSeriesResultForm::DescriptionMaxLength("edSeries"), 0);
}

}  // namespace
