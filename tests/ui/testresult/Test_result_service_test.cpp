/*
 * Tests the test-result window's service functions: whether the debug menu shows, the data-file
 * info report, correcting every point of a dat file by factors, cutting a file at its break point,
 * and the tangent diagnostics. Each file test writes a recorded compression test into a temporary
 * folder and loads it into a TFTestResult. The window's view is a ServiceView, which fills in the
 * service dialogs and presses their buttons, while ScriptedMessageBoxes lists the expected boxes
 * and their answers. After each action the tests compare the file's bytes, the backup beside it,
 * the folder's listing and the points the window shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <unistd.h>

#include "foundation/Const.h"
#include "platform/Tick.h"
#include "results/files/Test_data_file.h"
#include "support/File_bytes.h"
#include "support/File_size_limit.h"
#include "support/Le_bytes.h"
#include "support/Recording_disk_sync.h"
#include "support/Scripted_message_boxes.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

// The service dialogs answered by the test: each edits its form as the operator would and ends
// with the form's own button.
class ServiceView : public ITestResultView {
public:
    // The window's own modal run is answered with cancel. Only the two service dialogs below carry
    // behaviour the tests depend on.
    int ShowModal() override { return mrCancel; }
    void CloseModal(int) override {}
    // Counts each opening and records the setting the dialog starts from. With no texts set it
    // returns false, as a cancelled dialog would. Otherwise it types both texts into the form and
    // returns whatever the form's save button decides.
    bool ShowTangentParamsDialog(TDebugTangentParamsForm& form) override
    {
        ++tangentShown;
        // Read before FormShow, so it holds the value the window put into the form.
        shownToMax = form.skoToMax;
        form.FormShow();
        if (!tangentTexts)
            return false;
        form.edSkoToMax = tangentTexts->first;
        form.edSkoInterval = tangentTexts->second;
        return form.btSaveClick();
    }
    // Types the four factor texts in the order force factor, force addend, elongation factor,
    // strain factor. The result is whatever the form's correct button decides, so refusing bad
    // input is left to the form.
    bool ShowCorrectDatFileDialog(TDebugCorrectDatFileForm& form) override
    {
        if (factors.empty())
            return false;
        // A non-empty list must hold all four texts, because indexes 0 to 3 are read unchecked.
        form.edForceK = factors[0];
        form.edForceAdd = factors[1];
        form.edElongK = factors[2];
        form.edStrainK = factors[3];
        return form.btCorrectClick();
    }

    // A null pointer cancels the tangent dialog. A test switches to OK by pointing this at a local
    // pair, which must outlive the calls that use it.
    const std::pair<std::string, std::string>* tangentTexts = nullptr;
    // The texts are parsed by the form, so a test can use the comma decimal separator, as in
    // "0,5".
    std::vector<std::string> factors;  // empty: the dialog is cancelled
    // Counts every opening of the tangent dialog, including cancelled ones.
    int tangentShown = 0;
    float shownToMax = 0;
};

// Ticks start at 1, so the break is the 30th recorded point, Recorded()[29]. Cutting at the break
// keeps exactly 30 points.
const uint32_t kBreakTick = 30;

// A version-21 compression test of 50 points, its break at tick 30.
std::vector<TestPoint_2> Recorded()
{
    // Point t has force 100t, position 0.1t and strain 0.05t. The last point, t = 50, gives 5000,
    // 5 and 2.5, the maxima the range tests rely on.
    std::vector<TestPoint_2> points;
    for (uint32_t t = 1; t <= 50; ++t)
        points.push_back(TestPoint_2{t, 100.0f * static_cast<float>(t), 0.1f * static_cast<float>(t),
                                     0.05f * static_cast<float>(t)});
    return points;
}

// The compression test of the recorded points as a file of the version, read every 100 ms.
StoredTest RecordedServiceTest(int version)
{
    StoredTest test = CompressionTest(0, version);
    // Both periods are set to 100 to match the reading period named above.
    test.Config.SavePeriod = 100;
    test.Config.DeviceCountPeriod = 100;
    test.Result.TestType = 9;
    for (const TestPoint_2& p : Recorded())
        test.Data.AddPoint(p);
    return test;
}

// With withBreak set, the 30th point is marked as the break. The version defaults to 21, the
// version that most tests expect to find at byte 16 afterwards.
void WriteServiceTest(const std::string& path, bool withBreak, int version = 21)
{
    StoredTest test = RecordedServiceTest(version);
    if (withBreak) {
        TestPoint_2 p = Recorded()[kBreakTick - 1];
        test.Result.SetBreakPoint(&p);
    }
    WriteStoredTest(path, test);
}

// The point area as the format lays it out: per point u32 tick, f32 force, position, strain.
std::string PointBytes(const std::vector<TestPoint_2>& points)
{
    // Each point takes 16 bytes: a 4-byte tick and three 4-byte floats, written through LeBytes.
    // Fifty points take 800 bytes, the 50u * 16u used in the size checks.
    LeBytes bytes;
    for (const TestPoint_2& p : points)
        bytes.U32(p.Tick).F32(p.Force).F32(p.Position).F32(p.Strain);
    return bytes.str();
}

// The window's messages put file names in double quotes, so expected texts are built with this.
std::string Q(const std::string& path) { return "\"" + path + "\""; }

// Names are sorted so the comparison does not depend on directory order. The tests use this to
// prove that no backup or temporary file was left behind.
std::vector<std::string> FilesIn(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the window's shown points so they can be compared with a whole vector.
std::vector<TestPoint_2> ShownPoints(const TFTestResult& form)
{
    const TestPointList& points = form.shownData->GetPoints();
    return std::vector<TestPoint_2>(points.begin(), points.end());
}

// The view is declared before the form, so it is constructed first and outlives the form that
// holds its address.
struct LoadedWindow {
    ServiceView view;
    TFTestResult form{&view};

    LoadedWindow(const std::string& path, bool afterBreak)
    {
        // Set before loading: false makes the window keep only the points up to the break, as the
        // 30-point check in the first correction test shows.
        form.markers[TFTestResult::ShowAfterBreakingPoints] = afterBreak;
        // No box is expected during the load, so any message box raised by loading shows up as a
        // failure.
        ScriptedMessageBoxes none;
        EXPECT_TRUE(form.LoadDataFile(path, false));
    }
};

// Corrects the file with factors that change nothing: it then holds the recorded points behind a
// header of headerSize bytes of the version given, and the window shows them.
void ExpectIdentityRewrite(const std::string& path, std::size_t headerSize, int version)
{
    // The factors 1, 0, 1, 1 give force * 1 + 0 and leave position and strain as they were. A
    // version-5 file with a 1024-byte header must then be 1024 + 800 = 1824 bytes long.
    LoadedWindow w(path, true);
    w.view.factors = {"1", "0", "1", "1"};
    {
        ScriptedMessageBoxes boxes;
        // Only the caption and the yes answer of the confirmation are checked. The second box is
        // the success report.
        boxes.Expect("Внимание", IDYES).ExpectText("Внимание", "Исправлен файл " + Q(path));
        w.form.miDebugCorrectDatFileClick();
    }
    const std::string after = ReadFileBytes(path);
    ASSERT_EQ(after.size(), headerSize + 50u * 16u);
    // Byte 16 holds the file version, the same byte the hand-built version-13 file writes.
    EXPECT_EQ(static_cast<int>(after[16]), version);
    EXPECT_EQ(after.substr(headerSize), PointBytes(Recorded()));
    EXPECT_EQ(ShownPoints(w.form), Recorded());
}

}  // namespace

TEST(TestResultDebugMenu, ShownOnlyInServiceModeWhereTheBuildAllowsIt)
{
    // The menu shows only when debug is on and the build does not hide it. Three of the four
    // combinations leave it hidden.
    const struct {
        bool debug;
        bool hides;
        bool visible;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases)
        EXPECT_EQ(TFTestResult::DebugMenuVisible(c.debug, c.hides), c.visible);

    TFTestResult form;
    // With DebugNoPortOn set, FormShow must turn the menu off even though it was made visible just
    // before.
    form.projectConfig.DebugNoPortOn = true;
    form.Controls.SetVisible("miDebug", true);
    form.FormShow();
    EXPECT_FALSE(form.Controls.Visible("miDebug"));  // this build hides it
}

TEST(TestResultDataFileInfo, ReportsTheVersionAndEachSectionAgainstItsRoom)
{
    // The room of each section depends on the version. For example, version 13 gives the texts
    // 1672 bytes and the results 700, and from version 14 the start configuration gets 380.
    const struct {
        int version;
        int start, specimen, texts, results;
    } capacities[] = {
        {0, 180, 500, 0, 500},  {5, 180, 500, 0, 500},   {6, 180, 500, 1872, 500},  {12, 180, 500, 1872, 500},
        {13, 180, 500, 1672, 700}, {14, 380, 500, 1472, 700}, {18, 380, 500, 1472, 700}, {19, 380, 500, 2496, 700},
        {21, 380, 500, 2496, 700},
    };
    for (const auto& c : capacities) {
        TestDataFile file;
        file.Version = static_cast<uint8_t>(c.version);
        file.StartConfigLength = 11;
        file.SpecimenLength = 22;
        file.TextsLength = 33;
        file.ResultsLength = 44;
        // Up to version 5 the report shows 0 for the extra texts, even though TextsLength holds
        // 33.
        const std::string texts = c.version > 5 ? "33" : "0";
        EXPECT_EQ(TFTestResult::DataFileInfoText(file),
                  "Версия файла диаграммы испытания = " + std::to_string(c.version) +
                      "\r\nКонфигурации в начале испытания = 11 байт (из " + std::to_string(c.start) +
                      ")\r\nПараметры образца = 22 байт (из " + std::to_string(c.specimen) +
                      ")\r\nДополнительные параметры образца = " + texts + " байт (из " + std::to_string(c.texts) +
                      ")\r\nРезультаты испытания = 44 байт (из " + std::to_string(c.results) + ")")
            << c.version;
    }
}

TEST(TestResultDataFileInfo, ReadsTheFileWithoutChangingItAndNamesItOnFailure)
{
    TempDir dir;
    const std::string path = dir.File("a.dat");
    const std::string damaged = dir.File("damaged.dat");
    WriteServiceTest(path, false);
    WriteFileBytes(damaged, std::string(3000, 'x'));
    const std::string before = ReadFileBytes(path);
    // Only the owner may read the file, so the info report must succeed by reading alone.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);

    TFTestResult form;
    ScriptedMessageBoxes boxes;
    // The four boxes answer, in order, a missing name, a file that does not exist, 3000 bytes of
    // 'x' that do not parse, and the good file, whose report is checked only by its opening lines.
    boxes.ExpectText("Ошибка", "Файл диаграммы испытания не задан.")
        .ExpectText("Ошибка", "Файл диаграммы испытания не найден:\r\n" + Q(dir.File("none.dat")) + ".")
        .ExpectText("Ошибка", "Ошибка при чтении из файла диаграммы испытания\r\n" + Q(damaged) + ".")
        .ExpectTextContaining("Внимание", "Версия файла диаграммы испытания = 21\r\n"
                                          "Конфигурации в начале испытания = 342 байт (из 380)\r\n");
    // The form's file name is not set yet, which gives the "not set" error.
    form.miDataFileInfoClick();
    form.dataFileName = dir.File("none.dat");
    form.miDataFileInfoClick();
    form.dataFileName = damaged;
    form.miDataFileInfoClick();
    form.dataFileName = path;
    form.miDataFileInfoClick();
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST(TestResultCorrectDatFile, EveryPointOfTheFileIsCorrectedAndTheOldFileKept)
{
    // The window holds the points up to the break only; the file's later points are corrected too.
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteServiceTest(path, true);
    const std::string before = ReadFileBytes(path);
    // afterBreak is false, so the window holds 30 points while the file holds all 50.
    LoadedWindow w(path, false);
    ASSERT_EQ(w.form.shownData->GetPointCount(), static_cast<int>(kBreakTick));
    w.view.factors = {"2", "-10", "0.5", "3"};

    std::vector<TestPoint_2> expected = Recorded();
    for (TestPoint_2& p : expected) {
        // The expectation is computed in long double and then rounded to float, so each value must
        // match byte for byte. For t = 1: force 2 * 100 - 10 = 190, position 0.05 and strain 0.15.
        p.Force = static_cast<float>(2.0L * static_cast<long double>(p.Force) - 10.0L);
        p.Position = static_cast<float>(0.5L * static_cast<long double>(p.Position));
        p.Strain = static_cast<float>(3.0L * static_cast<long double>(p.Strain));
    }
    {
        ScriptedMessageBoxes boxes;
        // The confirmation prints the factors with the comma decimal separator, so 0.5 appears as
        // "0,5".
        boxes.ExpectText("Внимание", "Исправить файл " + Q(path) + "\r\nс коэффициентами kF = 2, F0 = -10, kL = 0,5, kE = 3?",
                         IDYES)
            .ExpectText("Внимание", "Исправлен файл " + Q(path));
        w.form.miDebugCorrectDatFileClick();
    }
    const std::string after = ReadFileBytes(path);
    // A version-21 file keeps a 4096-byte header area followed by 50 points of 16 bytes each, 4896
    // bytes in all.
    ASSERT_EQ(after.size(), 4096u + 50u * 16u);
    EXPECT_EQ(after.substr(0, 16), before.substr(0, 16));  // the signature
    EXPECT_EQ(static_cast<int>(after[16]), 21);
    EXPECT_EQ(after.substr(4096), PointBytes(expected));
    // The backup holds the old file byte for byte, and the folder holds nothing besides the file
    // and its backup.
    EXPECT_EQ(ReadFileBytes(path + ".bak"), before);
    EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"a.dat", "a.dat.bak"}));
    // The window shows what the file holds, up to the break.
    EXPECT_EQ(ShownPoints(w.form), std::vector<TestPoint_2>(expected.begin(), expected.begin() + kBreakTick));
}

TEST(TestResultCorrectDatFile, IdentityFactorsRewriteAnOldFileWithItsPointsUnchanged)
{
    TempDir dir;
    const std::string path = dir.File("old.dat");
    // A version-5 file keeps its version and its 1024-byte header. A version-13 file, by contrast,
    // is rewritten as version 21.
    WriteServiceTest(path, false, 5);
    ExpectIdentityRewrite(path, 1024, 5);
}

TEST(TestResultCorrectDatFile, CancelNoAndAFailedWriteLeaveTheFileAsItWas)
{
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteServiceTest(path, false);
    const std::string before = ReadFileBytes(path);
    const std::vector<TestPoint_2> recorded = Recorded();
    LoadedWindow w(path, true);

    {
        // The factors are still empty here, so the first call cancels the dialog and must raise no
        // box. The second call is answered no.
        ScriptedMessageBoxes none;
        w.form.miDebugCorrectDatFileClick();  // dialog cancelled
        w.view.factors = {"2", "0", "1", "1"};
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDNO);
        w.form.miDebugCorrectDatFileClick();
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(ShownPoints(w.form), recorded);

    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES).ExpectText("Ошибка", "Ошибка при записи данных в файл " + Q(path) + ".");
        // The limit lasts until the end of this block. The 4096-byte header fits under 4200, but
        // the full 4896 bytes do not, so the write fails partway.
        const FileSizeLimit limit(4200);  // the header fits, the points do not
        w.form.miDebugCorrectDatFileClick();
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    // Neither a backup nor a temporary file may remain after the failed write.
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"a.dat"});
}

TEST(TestResultCorrectDatFile, TheNewPointsReachTheDiskBeforeTheBackupIsMadeAndEachRenameSyncsItsFolder)
{
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteServiceTest(path, false);
    const std::string before = ReadFileBytes(path);
    LoadedWindow w(path, true);
    w.view.factors = {"2", "0", "1", "1"};
    // The folder is spelled as the sync hook records it, so the path comparisons match.
    const std::string folder = RecordingDiskSync::SystemPath(dir.Path().string());
    // True for a sync of the given kind whose path starts with the folder, the name and ".~tmp",
    // that is, a temporary file beside the target. rfind with position 0 is a prefix test.
    const auto beside = [&](const RecordingDiskSync::Synced& sync, DiskSyncKind kind, const std::string& name) {
        return sync.Kind == kind && sync.Path.rfind(folder + "/" + name + ".~tmp", 0) == 0;
    };
    {
        RecordingDiskSync disk;
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES).ExpectText("Внимание", "Исправлен файл " + Q(path));
        w.form.miDebugCorrectDatFileClick();
        const std::vector<RecordingDiskSync::Synced> syncs = disk.Syncs();
        // The header's write and the points each reach the disk, then the backup and the new file
        // are renamed into place.
        ASSERT_EQ(syncs.size(), 6u) << testing::PrintToString(syncs);
        EXPECT_TRUE(beside(syncs[0], DiskSyncKind::Data, "a.dat")) << syncs[0].Path;
        // The same temporary file is synced twice: once after the header and once after the
        // points.
        EXPECT_EQ(syncs[1], syncs[0]);
        EXPECT_TRUE(beside(syncs[2], DiskSyncKind::File, "a.dat.bak")) << syncs[2].Path;
        EXPECT_EQ(syncs[3], (RecordingDiskSync::Synced{DiskSyncKind::Folder, folder}));
        // The temporary file with the new points is synced as a file before it takes the dat
        // file's name, and then the folder is synced again.
        EXPECT_EQ(syncs[4], (RecordingDiskSync::Synced{DiskSyncKind::File, syncs[0].Path}));
        EXPECT_EQ(syncs[5], (RecordingDiskSync::Synced{DiskSyncKind::Folder, folder}));
    }
    // Points that do not reach the disk leave the file and make no backup.
    WriteFileBytes(path, before);
    std::filesystem::remove(path + ".bak");
    RecordingDiskSync disk;
    // The second recorded sync fails with EIO. That is the data sync after the points were
    // written, so no backup may be made.
    disk.FailAt(1, EIO);
    ScriptedMessageBoxes boxes;
    boxes.Expect("Внимание", IDYES).ExpectText("Ошибка", "Ошибка при записи данных в файл " + Q(path) + ".");
    w.form.miDebugCorrectDatFileClick();
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"a.dat"});
}

TEST(TestResultCorrectDatFile, AFactorAppliesAlsoAtTickZeroAndToEveryTick)
{
    // Ticks that do not rise are corrected like any other.
    TestData data;
    // Ticks 0, 3, 3, 2 never rise strictly, yet every point must still be corrected.
    const std::vector<TestPoint_2> points = {{0, 5, 1, 2}, {3, 6, 1, 2}, {3, 7, 1, 2}, {2, 8, 1, 2}};
    for (const TestPoint_2& p : points)
        data.AddPoint(p);
    TDebugCorrectDatFileForm factors;
    // Only the addend is set, and the expected forces 5..8 turning into -5..-2 show that the
    // form's other default factors leave the force unscaled.
    factors.forceAdd = -10;
    TFTestResult::CorrectPoints(data, factors);
    std::vector<float> forces;
    for (const TestPoint_2& p : data.GetPoints())
        forces.push_back(p.Force);
    EXPECT_EQ(forces, (std::vector<float>{-5, -4, -3, -2}));
}

TEST(TestResultCorrectDatFile, TheTestHeldInMemoryIsTheMainWindowsOwn)
{
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteServiceTest(path, false);
    TestData mainPoints;
    for (const TestPoint_2& p : Recorded())
        mainPoints.AddPoint(p);
    ServiceView view;
    TFTestResult form{&view};
    {
        ScriptedMessageBoxes none;
        ASSERT_TRUE(form.LoadDataFile(path, false));
    }
    // The window is switched to the main window's points after the load, as if it showed the test
    // held in memory.
    form.shownData = &mainPoints;
    form.inMemoryTest = true;
    view.factors = {"1", "0", "1", "2"};
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES).ExpectText("Внимание", "Исправлен файл " + Q(path));
        form.miDebugCorrectDatFileClick();
    }
    EXPECT_EQ(form.shownData, &mainPoints);
    EXPECT_TRUE(form.inMemoryTest);
    // The main window's points are corrected in place: index 9 is tick 10, whose strain of 0.5 is
    // doubled to 1.0. The window still points at the same list.
    EXPECT_FLOAT_EQ(mainPoints.GetPoints()[9].Strain, 1.0f);
    std::vector<TestPoint_2> expected = Recorded();
    for (TestPoint_2& p : expected)
        p.Strain = static_cast<float>(2.0L * static_cast<long double>(p.Strain));
    EXPECT_EQ(ReadFileBytes(path).substr(4096), PointBytes(expected));
}

TEST(TestResultCutDatFile, TheFileEndsAtTheBreakWhateverTheWindowHeld)
{
    // The file is cut to 30 points whether the window held all 50 or only those up to the break.
    // The expected size is 4096 + 30 * 16 = 4576 bytes.
    for (bool afterBreak : {true, false}) {
        TempDir dir;
        const std::string path = dir.File("a.dat");
        WriteServiceTest(path, true);
        const std::string before = ReadFileBytes(path);
        LoadedWindow w(path, afterBreak);
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Внимание", "Обрезать dat-файл до точки разрушения?", IDYES)
                .ExpectText("Внимание", "Обрезан файл " + Q(path));
            w.form.miDebugCutDatFileClick();
        }
        const std::vector<TestPoint_2> recorded = Recorded();
        const std::vector<TestPoint_2> kept(recorded.begin(), recorded.begin() + kBreakTick);
        const std::string after = ReadFileBytes(path);
        ASSERT_EQ(after.size(), 4096u + kBreakTick * 16u);
        EXPECT_EQ(after.substr(4096), PointBytes(kept));
        EXPECT_EQ(ReadFileBytes(path + ".bak"), before);
        EXPECT_EQ(ShownPoints(w.form), kept);
    }
}

TEST(TestResultCutDatFile, NoOrNoBreakPointChangesNothing)
{
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteServiceTest(path, false);
    const std::string before = ReadFileBytes(path);
    LoadedWindow w(path, true);
    {
        ScriptedMessageBoxes boxes;
        // The first call is answered no. The second is answered yes but finds no break point in
        // the file, so it reports an error instead.
        boxes.Expect("Внимание", IDNO)
            .Expect("Внимание", IDYES)
            .ExpectText("Ошибка", "Нет данных или точки разрушения.");
        w.form.miDebugCutDatFileClick();
        w.form.miDebugCutDatFileClick();
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(ShownPoints(w.form), Recorded());
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"a.dat"});
}

TEST(TestResultCutDatFile, AFileThatCannotBeReadIsNamedAndLeftAlone)
{
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteServiceTest(path, true);
    LoadedWindow w(path, true);
    // The file is replaced only after loading, so the window still holds 50 points while the file
    // cannot be parsed.
    WriteFileBytes(path, "broken");
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES).ExpectText("Ошибка", "Ошибка при чтении из файла " + Q(path) + ".");
        w.form.miDebugCutDatFileClick();
    }
    EXPECT_EQ(ReadFileBytes(path), "broken");
    EXPECT_EQ(w.form.shownData->GetPointCount(), 50);  // nothing cut before the file was known good
    // With the file gone, the cut fails at open, and the empty folder shows that it made no backup
    // or temporary file.
    std::filesystem::remove(path);
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES).ExpectText("Ошибка", "Не удалось открыть файл " + Q(path) + ".");
        w.form.miDebugCutDatFileClick();
    }
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{});
}

TEST(TestResultTangentDiagnostics, TheDialogSetsTheSettingsAndOnlyOkBuildsTheCurves)
{
    TestData data;
    // The forces are 2i, raised by 1 at every third point.
    for (uint32_t i = 0; i < 300; ++i)
        data.AddPoint(TestPoint_2{i, 2.0f * static_cast<float>(i) + (i % 3 == 0 ? 1.0f : 0.0f),
                                  0.1f * static_cast<float>(i), 0.5f * static_cast<float>(i)});
    ServiceView view;
    TFTestResult form{&view};
    form.shownData = &data;
    // texts is still null, so the dialog is cancelled. The window keeps its default setting of 5
    // and builds no curves.
    form.miSko_lClick();  // cancelled
    EXPECT_EQ(view.tangentShown, 1);
    EXPECT_EQ(view.shownToMax, 5);
    EXPECT_TRUE(form.serviceCurve1.empty());
    EXPECT_EQ(form.rmsAllowedPercent, 5);

    // The allowed percentage uses the comma decimal separator and parses as 0.5. Only an accepted
    // dialog builds both service curves.
    const std::pair<std::string, std::string> texts{"0,5", "20"};
    view.tangentTexts = &texts;
    form.miSko_lClick();
    EXPECT_EQ(form.rmsAllowedPercent, 0.5f);
    EXPECT_EQ(form.rmsWindowPercent, 20);
    EXPECT_FALSE(form.serviceCurve1.empty());
    EXPECT_FALSE(form.serviceCurve2.empty());
    form.miSko_lClick();
    EXPECT_EQ(view.shownToMax, 0.5f);  // the dialog starts from the window's settings
}

TEST(TestResultTangentDiagnostics, TheSearchRunsOnlyForAMeasuredStrainAndReportsItsTime)
{
    TestData data;
    // x = 0.01i. The force rises with slope 1000 up to x = 2, where it reaches 2000, and then with
    // slope 100, which puts a knee at the 200th point.
    for (uint32_t i = 0; i < 400; ++i) {
        const float x = 0.01f * static_cast<float>(i);
        data.AddPoint(TestPoint_2{i, i < 200 ? 1000 * x : 2000 + 100 * (x - 2), x, x});
    }
    // The manual tick source is never advanced, so the reported calculation time is 0,000 s.
    ManualTickSource ticks(1000);
    SetTickSource(&ticks);
    for (int mode : {0, 1}) {
        TFTestResult form;
        form.shownData = &data;
        form.startConfig.StrainMeasMode = mode;
        // A stale curve point and a valid tangent are put in first. Where strain is not measured,
        // both must be cleared, and no box is raised.
        form.serviceCurve1.push_back(TestPoint_2{});
        form.serviceTangent.Valid = true;
        ScriptedMessageBoxes boxes;
        if (IsStrainMeasured(mode)) {
            boxes.ExpectText("Внимание", "Время расчета = 0,000 с\r\n");
        }
        form.miSko_l2Click();
        // The two curves always end up the same length, whether both were built or both cleared.
        EXPECT_EQ(form.serviceCurve1.size(), form.serviceCurve2.size());
        EXPECT_EQ(form.serviceCurve1.empty(), !IsStrainMeasured(mode)) << mode;
        EXPECT_EQ(form.serviceTangent.Valid, IsStrainMeasured(mode)) << mode;
    }
    // Detached before ticks goes out of scope, so no later code uses it.
    SetTickSource(nullptr);
}

TEST(TestResultCorrectDatFile, AFileThatMayNotBeWrittenIsOnlyReported)
{
    // File permissions do not stop root, so the read-only case cannot be produced.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteServiceTest(path, true);
    const std::string before = ReadFileBytes(path);
    LoadedWindow w(path, true);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    w.view.factors = {"2", "0", "1", "1"};
    {
        ScriptedMessageBoxes boxes;
        // Correcting and cutting are each confirmed and then report that the file cannot be
        // opened. The info report still works because it only reads.
        boxes.Expect("Внимание", IDYES)
            .ExpectText("Ошибка", "Не удалось открыть файл " + Q(path) + ".")
            .Expect("Внимание", IDYES)
            .ExpectText("Ошибка", "Не удалось открыть файл " + Q(path) + ".")
            .ExpectTextContaining("Внимание", "Версия файла диаграммы испытания = 21\r\n");
        w.form.miDebugCorrectDatFileClick();
        w.form.miDebugCutDatFileClick();
        w.form.miDataFileInfoClick();  // only reads
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(ShownPoints(w.form), Recorded());
}

TEST(TestResultCorrectDatFile, FactorsGivingValuesNoFloatHoldsAreRefused)
{
    // The recorded forces reach 5000, positions 5 and strains 2.5; a float holds up to about 3.4e38.
    const struct {
        std::vector<std::string> factors;
        bool refused;
    } cases[] = {
        {{"1e36", "0", "1", "1"}, true},   {{"-1e36", "0", "1", "1"}, true}, {{"1", "1e39", "1", "1"}, true},
        {{"1", "0", "1e38", "1"}, true},   {{"1", "0", "1", "2e38"}, true},  {{"1", "3e38", "1", "1"}, false},
        {{"6e34", "0", "1", "1"}, false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.File("a.dat");
        WriteServiceTest(path, false);
        const std::string before = ReadFileBytes(path);
        LoadedWindow w(path, true);
        w.view.factors = c.factors;
        {
            ScriptedMessageBoxes boxes;
            boxes.Expect("Внимание", IDYES);
            // A refused correction names the file and must leave the file, the folder and the
            // shown points as they were.
            if (c.refused) {
                boxes.ExpectText("Ошибка",
                                 "С такими коэффициентами значения точек выходят за пределы чисел, которые можно "
                                 "записать в файл. Файл не исправлен:\r\n" +
                                     Q(path) + ".");
            } else {
                boxes.ExpectText("Внимание", "Исправлен файл " + Q(path));
            }
            w.form.miDebugCorrectDatFileClick();
        }
        if (c.refused) {
            EXPECT_EQ(ReadFileBytes(path), before) << c.factors[0];
            EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"a.dat"});
            EXPECT_EQ(ShownPoints(w.form), Recorded());
        } else {
            // An accepted correction must leave every shown force finite and the file at its full
            // 4896 bytes.
            for (const TestPoint_2& p : ShownPoints(w.form)) {
                EXPECT_TRUE(std::isfinite(p.Force)) << c.factors[0];
            }
            EXPECT_EQ(ReadFileBytes(path).size(), 4096u + 50u * 16u);
        }
    }
}

TEST(TestResultCorrectDatFile, ValuesBeyondTheFloatRangeAreFoundInEveryChannel)
{
    TestData data;
    // The single point has force 2, position 3 and strain 4, so each case scales one channel past
    // or just within the float range.
    data.AddPoint(TestPoint_2{1, 2, 3, 4});
    const struct {
        long double kF, F0, kL, kE;
        bool finite;
    } cases[] = {
        {1, 0, 1, 1, true},
        {1.7e38L, 0, 1, 1, true},       // 3.4e38
        {1.8e38L, 0, 1, 1, false},      // 3.6e38
        {1, -3.5e38L, 1, 1, false},
        {1, 0, 1.2e38L, 1, false},      // 3.6e38
        {1, 0, 1, -0.9e38L, false},     // -3.6e38
        {1, 0, 1, 1e-4000L, true},      // becomes 0
    };
    for (const auto& c : cases) {
        TDebugCorrectDatFileForm factors;
        factors.forceK = c.kF;
        factors.forceAdd = c.F0;
        factors.elongK = c.kL;
        factors.strainK = c.kE;
        // The factors are long double, so a product such as 1.8e38 * 2 is formed without overflow
        // before it is checked against the float range.
        EXPECT_EQ(TFTestResult::CorrectionStaysFinite(data, factors), c.finite)
            << static_cast<double>(c.kF) << " " << static_cast<double>(c.F0);
    }
}

TEST(TestResultCorrectDatFile, AMiddleVersionFileBecomesVersion21WithItsPointsAt4096)
{
    // A version-13 file: header area of 3072 bytes, the points from there on.
    TempDir dir;
    const std::string path = dir.File("v13.dat");
    {
        const StoredTest test = RecordedServiceTest(13);
        TestDataFile file;
        ASSERT_TRUE(file.Create(path));
        file.Version = 13;
        // The whole 3072-byte header area is written first, so the points start at 3072 whatever
        // the sections' lengths.
        ASSERT_TRUE(file.WriteFillAt(0, 0, 3072));
        // The 16-byte signature is kept by the correction: the comparison of the first 16 bytes in
        // the first correction test depends on it.
        ASSERT_TRUE(file.WriteAt(0, "Kestrovale-KB   ", 16));
        ASSERT_TRUE(file.WriteU8At(16, 13));
        ASSERT_TRUE(file.Seek(20));
        ASSERT_TRUE(file.WriteStartConfig(test.Config));
        ASSERT_TRUE(file.WriteSpecimen(test.Specimen, 9, true));
        ASSERT_TRUE(file.WriteResults(test.Result, 9, true));
        // Version 13 keeps its points at 3072, which gives a file of 3072 + 800 bytes.
        ASSERT_TRUE(file.Seek(3072));
        std::vector<TestPoint_2> points = Recorded();
        ASSERT_TRUE(file.WritePoints(TestPointList(points.begin(), points.end())));
    }
    ASSERT_EQ(ReadFileBytes(path).size(), 3072u + 50u * 16u);
    ASSERT_EQ(static_cast<int>(ReadFileBytes(path)[16]), 13);
    // Wrapped in ASSERT_NO_FATAL_FAILURE so that a failed assertion inside the helper ends this
    // test before the backup is read.
    ASSERT_NO_FATAL_FAILURE(ExpectIdentityRewrite(path, 4096, 21));
    // The backup keeps version 13, while the rewritten file is version 21 with its points at 4096.
    EXPECT_EQ(static_cast<int>(ReadFileBytes(path + ".bak")[16]), 13);
}
