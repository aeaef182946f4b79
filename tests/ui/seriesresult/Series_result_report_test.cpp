/*
 * Runs the series window's report commands end to end against real files in a temporary folder and
 * checks what lands on disk. The fixture writes a three-test series and its default template, then
 * opens the series. Each test queues the message boxes and file dialogs it expects, then calls
 * miSeriesReportClick or miSeriesReportByTemplateClick. Checks read back the merged report, the
 * data file in the txt folder, the paths handed to the recording opener and the recorded disk
 * syncs. The cases cover refusals, the overwrite question, lock files, failed merges, folders that
 * cannot be made, pictures, and the sizes a report takes after switching series.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/File_name.h"
#include "foundation/User_test_type_list.h"
#include "platform/Cp1251.h"
#include "support/File_bytes.h"
#include "support/Recording_disk_sync.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_file_dialogs.h"
#include "support/User_test_types.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

// Merge template for the fixture: each #name# is filled from the data file, and the body between
// the pair of #2# markers repeats once per counted row of table 2. With tests 1 and 3 counted and
// b.dat excluded, it yields the fixture's merged string, type name;2;(1:a.dat)(3:c.dat).
const char kTemplate[] = "#sTestType#;#NumOfTests#;#2#(#n#:#DataFile#)#2#";

// Exact text of the Yes/No/Cancel question shown when the report already exists. The tests pass
// the report's file name without its folder, and the text must match the shown box character for
// character.
std::string ExistsQuestion(const std::string& name)
{
    return "Протокол серии испытаний \"" + name +
           "\" был создан ранее.\r\n\r\n"
           "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый протокол серии испытаний.\r\n"
           "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее протокол серии испытаний (новый протокол не "
           "создается).\r\n"
           "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать протокол серии испытаний.";
}

// A view whose summary chart can be drawn, for the report picture.
class PictureViewStandIn : public SeriesViewStandIn {
public:
    // Fills a width by height image with a single colour value and reports success, so the report
    // path has a picture to save. With the fixture's own view, the save of the picture fails, as
    // the first half of the pictures test shows.
    bool RenderChartPicture(RgbImage& image, int width, int height) override
    {
        image.Width = width;
        image.Height = height;
        // Each factor is widened to size_t before multiplying, so a large width times height
        // cannot overflow int.
        image.Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFu);
        return true;
    }
};

// An open series of three compression tests, the second excluded, of the user type "Сжатие бетона",
// with its default template in the program's template folder.
struct SeriesReportFlowTest : SeriesWindowTest {
    // Header(4) gives series number 4, which is why every derived file name below carries the
    // number 4. The extra arguments to b.dat mark it excluded, so two of the three tests count in
    // the report.
    SeriesReportFlowTest()
    {
        SeriesParameters header = Header(4);
        header.Name = "Сжатие бетона";
        WriteSeries(series, header,
                    {Entry("a.dat", 1, 45000.5), Entry("b.dat", 2, 45000.6, 1000, true), Entry("c.dat", 3, 45000.7)});
        form.OpenSeriesAndSelect(series, "", true);
        // The Template folder is made first so the default template has a folder to be written
        // into.
        std::filesystem::create_directories(dir.File("Template"));
        WriteFileBytes(templateFile, kTemplate);
    }

    // Raw bytes of the report file, compared against CP1251 text since that is how the merge
    // writes it.
    std::string Report() const { return ReadFileBytes(report); }

    // The report, data and template names all derive from the series: the report sits beside the
    // series with .rtf, the data file goes in the txt subfolder with .txt, and the template is the
    // series name after a fixed prefix, in the Template folder.
    const std::string series = dir.File("серия 4.ser");
    const std::string report = dir.File("серия 4.rtf");
    const std::string data = dir.File("txt/серия 4.txt");
    const std::string templateFile = dir.File("Template/Серия. Сжатие бетона.rtf");
    // Expected merge of kTemplate: the type name, 2 counted tests, and one bracketed group per
    // counted row, converted to CP1251 to match the file bytes.
    const std::string merged = Utf8ToCp1251("Сжатие бетона;2;(1:a.dat)(3:c.dat)");
    // Records each path the window asks to open instead of starting a viewer; setting fails makes
    // the open report failure.
    RecordingDocumentOpener opener;
};

}  // namespace

TEST_F(SeriesReportFlowTest, ReportMergesTheDataIntoTheDefaultTemplateAndOpensIt)
{
    // No boxes are queued: a clean run shows none.
    ScriptedMessageBoxes boxes;
    form.miSeriesReportClick();
    EXPECT_EQ(Report(), merged);
    EXPECT_EQ(opener.opened, std::vector<std::string>{report});
    const std::string text = ReadFileBytes(data);
    // rfind with start 0 only matches at offset 0, so this checks the data file begins with the
    // type name field.
    EXPECT_EQ(text.rfind(Utf8ToCp1251("|0:sTestType:Сжатие бетона\r\n"), 0), 0u);
    // Compression: its unit lines, its values, the compression set's sizes, its statistics at the end.
    EXPECT_NE(text.find("|0:Diag:\r\n|0:Fu:"), std::string::npos);
    // Values the bare entries do not carry are written as a dash, one field per unit of table 1.
    EXPECT_NE(text.find("\r\n|1:n:1|1:SpNum:1|1:Fmax:-|1:smax:-|1:dlmax:-|1:emax:-|1:TestType:"), std::string::npos);
    EXPECT_NE(text.find("|1:DataFile:a.dat|1:h:-|1:H:-|1:F:-|1:Area:-|1:d:-"), std::string::npos);
    EXPECT_NE(text.find("|0:void:\r\n|2:n:1|2:SpNum:1|"), std::string::npos);
    // The last line break before the final two bytes starts the last line, so equality means the
    // emaxMeanVar statistic is the file's final line.
    EXPECT_EQ(text.rfind("\r\n|0:emaxMeanVar:"), text.rfind("\r\n", text.size() - 3));
    // The excluded test has no line in table 2.
    EXPECT_EQ(text.find("|2:n:2|"), std::string::npos);
}

TEST_F(SeriesReportFlowTest, RefusalsBeforeTheTemplate)
{
    // One refusal: a label for failure output, a step that spoils the form's state, and the
    // expected error text, or null for the description-validation text.
    struct Refusal {
        const char* name;
        void (*prepare)(TSeriesResultForm& form);
        const char* message;
    };
    const Refusal refusals[] = {
        {"no series", [](TSeriesResultForm& f) { f.CloseSeries(); }, "Серия испытаний не выбрана."},
        {"new series without tests", [](TSeriesResultForm& f) { f.miNewClick(); },
         "Серия испытаний не содержит ни одного результата испытания."},
        {"new series never saved",
         [](TSeriesResultForm& f) {
             // A test is added so the new series is refused for being unsaved rather than for
             // being empty.
             f.miNewClick();
             f.WorkingList.Add(Entry("x.dat"));
         },
         "Файл серии испытаний не сохранен.\r\nСохраните серию испытаний перед созданием протокола."},
        {"invalid description", [](TSeriesResultForm& f) { f.Controls.SetText("edSeries", "четыре"); },
         nullptr},
        {"no template name",
         [](TSeriesResultForm& f) {
             // An empty name with type and model values for which no template name can be built.
             f.WorkingParams.Name.clear();
             f.WorkingParams.TestTypeId = 500;
             f.WorkingParams.ModelIndex = 500;
         },
         "Не удалось определить имя шаблона протокола серии испытаний."},
    };
    // Each case gets a fresh form over the same series file, so one case's spoiled state cannot
    // leak into the next.
    for (const Refusal& r : refusals) {
        SeriesViewStandIn view2;
        TSeriesResultForm other;
        other.View = &view2;
        // Sharing the program folder keeps the template lookup the same as the fixture's.
        other.ProgramFolder = form.ProgramFolder;
        {
            // Boxes raised while opening go to their own scope and are not counted against the
            // refusal.
            ScriptedMessageBoxes opening;
            other.OpenSeriesAndSelect(series, "", false);
        }
        ScriptedMessageBoxes boxes;
        if (r.message != nullptr)
            boxes.ExpectText("Ошибка", r.message);
        else
            boxes.ExpectText("Ошибка", SeriesParameters::ValidateMessage(1));
        {
            // Any question the preparing step raises is answered in its own scope, away from the
            // refusal's count.
            ScriptedMessageBoxes questions;
            r.prepare(other);
        }
        other.miSeriesReportClick();
        // Exactly one error box, and neither the report nor the data file is written: the refusal
        // comes before the template is looked up.
        EXPECT_EQ(boxes.Pending(), 0) << r.name;
        EXPECT_EQ(boxes.Shown().size(), 1u) << r.name;
        EXPECT_FALSE(CFileName(report).FileExists()) << r.name;
        EXPECT_FALSE(CFileName(data).FileExists()) << r.name;
    }
}

TEST_F(SeriesReportFlowTest, MissingTemplateIsNamedAfterTheFoldersAreMade)
{
    // Removing the template makes the lookup fail only after the report and data folders have been
    // prepared.
    std::filesystem::remove(templateFile);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не найден шаблон протокола серии испытаний\r\n\"" + templateFile + "\".");
    form.miSeriesReportClick();
    // The txt folder exists although nothing was written into it: folders are made before the
    // template is sought.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("txt")));
    EXPECT_FALSE(CFileName(data).FileExists());
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(SeriesReportFlowTest, TemplateNameDiffersOnlyInCase)
{
    // Only the case of the prefix and the extension changes, yet the template is still found and
    // merged.
    std::filesystem::rename(templateFile, dir.File("Template/СЕРИЯ. Сжатие бетона.RTF"));
    ScriptedMessageBoxes boxes;
    form.miSeriesReportClick();
    EXPECT_EQ(Report(), merged);
}

TEST_F(SeriesReportFlowTest, ExistingReportAsksAndEachAnswerDoesItsOwn)
{
    struct Answer {
        int button;
        bool opensOld;
        bool replaces;
    };
    // No opens the old report without writing anything, Cancel does nothing at all, and Yes writes
    // a fresh data file and report and opens the new one.
    for (const Answer a : {Answer{IDNO, true, false}, Answer{IDCANCEL, false, false}, Answer{IDYES, false, true}}) {
        // Each pass restores the same starting point: an old report, no data folder and an empty
        // open record.
        WriteFileBytes(report, "old report");
        std::filesystem::remove_all(dir.File("txt"));
        opener.opened.clear();
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", ExistsQuestion("серия 4.rtf"), a.button);
        form.miSeriesReportClick();
        EXPECT_EQ(boxes.Shown().size(), 1u) << a.button;
        EXPECT_EQ(Report(), a.replaces ? merged : "old report") << a.button;
        EXPECT_EQ(CFileName(data).FileExists(), a.replaces) << a.button;
        // The opener is called once for both No and Yes, and never for Cancel.
        EXPECT_EQ(opener.opened.size(), a.opensOld || a.replaces ? 1u : 0u) << a.button;
    }
}

TEST_F(SeriesReportFlowTest, ReportInUseIsKeptAndNamed)
{
    WriteFileBytes(report, "old report");
    // A lock file of the form .~lock.<name># beside the report makes the replacement refuse after
    // Yes.
    WriteFileBytes(dir.File(".~lock.серия 4.rtf#"), "lock");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", ExistsQuestion("серия 4.rtf"), IDYES)
        .ExpectText("Ошибка", "Не удалось удалить созданный ранее протокол серии испытаний\r\n\"" + report +
                                  "\".\r\nВозможно сейчас он используется программой для просмотра.");
    form.miSeriesReportClick();
    // The old report is kept and nothing is opened, because the delete failed before any merge.
    EXPECT_EQ(Report(), "old report");
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(SeriesReportFlowTest, FailedMergeLeavesTheOldReportByteForByte)
{
    // The old report holds CP1251-free and Cyrillic bytes alike, so a byte-for-byte compare
    // catches any rewrite.
    const std::string old = "{\\rtf1 старый протокол}\r\n";
    WriteFileBytes(report, old);
    // A lone # leaves the template malformed, so the merge throws after the Yes answer.
    WriteFileBytes(templateFile, "a#b");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", ExistsQuestion("серия 4.rtf"), IDYES)
        .ExpectText("Ошибка", "Исключение при создании протокола серии испытаний.\r\n"
                              "Ошибка в структуре файла шаблона и/или данных");
    form.miSeriesReportClick();
    // The failed merge leaves the old report intact. The sync test below shows the report is
    // written to a .~tmp file beside it and renamed into place.
    EXPECT_EQ(Report(), old);
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(SeriesReportFlowTest, DataFileFailures)
{
    {
        // Held by another program.
        std::filesystem::create_directories(dir.File("txt"));
        // An old data file with its own lock file beside it cannot be removed, so the run stops
        // with that error and the old bytes stay.
        WriteFileBytes(data, "old data");
        WriteFileBytes(dir.File("txt/.~lock.серия 4.txt#"), "lock");
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Не удалось удалить созданный ранее файл данных для протокола\r\n\"" + data + "\".");
        form.miSeriesReportClick();
        EXPECT_EQ(ReadFileBytes(data), "old data");
    }
    {
        // Not written: a folder stands where the file goes.
        std::filesystem::remove_all(dir.File("txt"));
        // A folder at the data file's own path makes writing the data fail.
        std::filesystem::create_directories(data);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Исключение при создании файла данных для протокола.");
        form.miSeriesReportClick();
    }
    {
        // Its folder cannot be made.
        std::filesystem::remove_all(dir.File("txt"));
        // A plain file named txt blocks the data folder from being made.
        WriteFileBytes(dir.File("txt"), "a file");
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Не удалось создать отсутствующий каталог для данных протоколов испытаний\r\n\"" +
                                       dir.File("txt") + "\".");
        form.miSeriesReportClick();
    }
    // After all three failures, no report exists and nothing is opened: the data file is handled
    // before the report.
    EXPECT_FALSE(CFileName(report).FileExists());
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(SeriesReportFlowTest, ReportFolderThatCannotBeMadeIsNamed)
{
    // The series file's folder is gone with its parent: one level is made, no more.
    form.SeriesFileName = dir.File("ушла/серии/серия 4.ser");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось создать отсутствующий каталог для протоколов испытаний\r\n\"" +
                                   dir.File("ушла/серии") + "\".");
    form.miSeriesReportClick();
    EXPECT_EQ(boxes.Pending(), 0);
    // Nothing is made, neither the missing parent nor the txt folder, so the report folder is
    // checked before the data folder.
    EXPECT_FALSE(std::filesystem::exists(dir.File("ушла")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("txt")));
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(SeriesReportFlowTest, ViewerThatCannotBeStartedIsReported)
{
    // The report is merged first, and only the viewer call fails, with its own error.
    opener.fails = true;
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Ошибка при вызове программы для просмотра протокола.");
    form.miSeriesReportClick();
    EXPECT_EQ(Report(), merged);
}

TEST_F(SeriesReportFlowTest, ByTemplateRemembersTheChoiceAndStartsThereNextTime)
{
    ScriptedFileDialogs dialogs;
    ScriptedMessageBoxes boxes;
    // Cancelled: nothing.
    form.miSeriesReportByTemplateClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].Request.Title, "Выбрать шаблон для протокола испытания");
    // The first dialog starts in the program's Template folder, given with a trailing separator.
    EXPECT_EQ(dialogs.shown[0].Request.Folder, dir.File("Template/"));
    EXPECT_TRUE(form.TemplateFileName.empty());

    // A chosen template that is gone: remembered all the same.
    const std::string chosen = dir.File("Свои/мой шаблон.rtf");
    std::filesystem::create_directories(dir.File("Свои"));
    // The chosen template does not exist: the error names it, but TemplateFileName already holds
    // it.
    dialogs.Answer(chosen);
    boxes.ExpectText("Ошибка", "Не найден шаблон протокола серии испытаний\r\n\"" + chosen + "\".");
    form.miSeriesReportByTemplateClick();
    EXPECT_EQ(form.TemplateFileName, chosen);

    WriteFileBytes(chosen, "#NumOfTestsAll#");
    dialogs.Answer(chosen);
    form.miSeriesReportByTemplateClick();
    // The third dialog opens in the remembered file's folder with its bare name preselected.
    EXPECT_EQ(dialogs.shown[2].Request.Folder, dir.File("Свои/"));
    EXPECT_EQ(dialogs.shown[2].Request.FileName, "мой шаблон.rtf");
    // #NumOfTestsAll# counts every test, the excluded b.dat included, so the report is 3.
    EXPECT_EQ(Report(), "3");
}

TEST_F(SeriesReportFlowTest, TemplateThatIsTheReportItselfIsRefused)
{
    WriteFileBytes(report, "#NumOfTests#");
    ScriptedFileDialogs dialogs;
    // The ./ spelling names the report itself; the check sees through it and refuses before the
    // merge.
    dialogs.Answer(dir.File("./серия 4.rtf"));
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Имена файлов шаблона и отчета совпадают.");
    form.miSeriesReportByTemplateClick();
    // The report, which here doubles as the chosen template, keeps its bytes.
    EXPECT_EQ(Report(), "#NumOfTests#");
}

TEST_F(SeriesReportFlowTest, UserTypeSeriesTemplateOnlyWhenNameTypeAndModelMatch)
{
    UserTestTypeList types;
    // A user type matching the series' name, compression type and model 1 supplies its own series
    // template name.
    UserTestType3 type = UserType("Сжатие бетона", kCompression, 1);
    type.SeriesTemplateFileName = "Бетон: серия.rtf";
    types.Add(type);
    form.UserTypes = &types;
    std::string name;
    ASSERT_TRUE(form.DefaultSeriesTemplateName(name));
    EXPECT_EQ(name, "Бетон: серия.rtf");
    // Once the model differs, the user type no longer applies and the default prefix-plus-name
    // form is used.
    types.At(0)->ModelIndex = 2;
    ASSERT_TRUE(form.DefaultSeriesTemplateName(name));
    EXPECT_EQ(name, "Серия. Сжатие бетона.rtf");
    // Characters that cannot appear in file names, here colon, slash and question mark, are each
    // replaced by an underscore: the name becomes Бетон_ куб_призма_.
    form.WorkingParams.Name = "Бетон: куб/призма?";
    ASSERT_TRUE(form.DefaultSeriesTemplateName(name));
    EXPECT_EQ(name, "Серия. Бетон_ куб_призма_.rtf");
}

TEST_F(SeriesReportFlowTest, PicturesTakeTheirTemplateFolderAndAFailedPictureLetsTheReportGoOn)
{
    // The picture template folder is relative to the program folder, and the template there holds
    // a single Diag field inside RTF.
    form.PictureTemplateFolder = "Template/с рисунками испытаний";
    std::filesystem::create_directories(dir.File("Template/с рисунками испытаний"));
    WriteFileBytes(dir.File("Template/с рисунками испытаний/Серия. Сжатие бетона.rtf"), "{\\rtf1 #Diag#}");
    form.ReportWithPicture = true;
    // The picture sits beside the report and takes the series' base name with _report.emf added.
    const std::string picture = dir.File("серия 4_report.emf");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка",
                         "Не удалось сохранить рисунок серии испытаний для протокола\r\n\"" + picture + "\".");
        form.miSeriesReportClick();
        // Even with the picture unsaved, the report is merged and still refers to the picture's
        // name.
        EXPECT_NE(Report().find("4_report.emf"), std::string::npos);
    }
    PictureViewStandIn drawing;
    form.View = &drawing;
    ScriptedMessageBoxes boxes;
    // The second run finds the first run's report, so Yes is queued to let it be replaced.
    boxes.ExpectText("Внимание", ExistsQuestion("серия 4.rtf"), IDYES);
    form.miSeriesReportClick();
    EXPECT_TRUE(CFileName(picture).FileExists());
    // With a picture saved, the Diag field of the data file carries an RTF INCLUDEPICTURE field.
    EXPECT_NE(ReadFileBytes(data).find("|0:Diag:{\\field{\\*\\fldinst {INCLUDEPICTURE \""), std::string::npos);
}

// Each of the three files reaches the disk before it is renamed into place; the folder of the
// picture and the report is synced once, after both are in place, and the data file's folder once.
// A failing merge still syncs the folder of the picture it leaves.
TEST_F(SeriesReportFlowTest, APictureAndItsReportShareOneSyncOfTheirFolder)
{
    form.PictureTemplateFolder = "Template/с рисунками испытаний";
    std::filesystem::create_directories(dir.File("Template/с рисунками испытаний"));
    WriteFileBytes(dir.File("Template/с рисунками испытаний/Серия. Сжатие бетона.rtf"), "{\\rtf1 #Diag#}");
    form.ReportWithPicture = true;
    PictureViewStandIn drawing;
    form.View = &drawing;
    const std::string picture = dir.File("серия 4_report.emf");
    RecordingDiskSync disk;
    // Sync paths are compared in the recorder's system form, so the expected folder is converted
    // the same way.
    const std::string folder = RecordingDiskSync::SystemPath(dir.Path().string());
    bool bothInPlace = false;
    // At the moment the shared folder is synced, both the picture and the report must already be
    // in their final places.
    disk.OnSync = [&](const RecordingDiskSync::Synced& sync) {
        if (sync.Kind == DiskSyncKind::Folder && sync.Path == folder)
            bothInPlace = CFileName(picture).FileExists() && CFileName(report).FileExists();
    };
    {
        ScriptedMessageBoxes boxes;
        form.miSeriesReportClick();
    }
    std::vector<RecordingDiskSync::Synced> syncs = disk.Syncs();
    // Five syncs in all: three temporary files and two folders.
    ASSERT_EQ(syncs.size(), 5u);
    // A file sync counts as beside a target when its path starts with the target's system path
    // followed by .~tmp.
    const auto beside = [](const RecordingDiskSync::Synced& sync, const std::string& path) {
        return sync.Kind == DiskSyncKind::File && sync.Path.rfind(RecordingDiskSync::SystemPath(path) + ".~tmp", 0) == 0;
    };
    EXPECT_TRUE(beside(syncs[0], data)) << syncs[0].Path;
    EXPECT_EQ(syncs[1], (RecordingDiskSync::Synced{DiskSyncKind::Folder, RecordingDiskSync::SystemPath(dir.File("txt"))}));
    EXPECT_TRUE(beside(syncs[2], picture)) << syncs[2].Path;
    EXPECT_TRUE(beside(syncs[3], report)) << syncs[3].Path;
    EXPECT_EQ(syncs[4], (RecordingDiskSync::Synced{DiskSyncKind::Folder, folder}));
    EXPECT_TRUE(bothInPlace);

    // A folder stands where the report goes: the merge fails after the picture is in place, whose
    // folder is synced all the same.
    std::filesystem::remove(report);
    // A folder at the report's path makes the rename of the merged report fail after the picture
    // is in place.
    std::filesystem::create_directory(report);
    disk.Clear();
    bothInPlace = false;
    {
        ScriptedMessageBoxes boxes;
        // Any error box is accepted here, since only the syncs matter.
        boxes.Expect("Ошибка");
        form.miSeriesReportClick();
    }
    syncs = disk.Syncs();
    // The failing run still records all five syncs, the report's temporary file and the shared
    // folder among them.
    ASSERT_EQ(syncs.size(), 5u);
    EXPECT_TRUE(beside(syncs[2], picture)) << syncs[2].Path;
    EXPECT_TRUE(beside(syncs[3], report)) << syncs[3].Path;
    EXPECT_EQ(syncs[4], (RecordingDiskSync::Synced{DiskSyncKind::Folder, folder}));
}

namespace {

// A nonwovens test: 23 has the clamp length and the width, 25 and 32 the width alone, 27 the
// number of fibres; size is the width or the number.
TestResult_2 SizedNonwovenEntry(int testTypeId, const std::string& fileName, const char* size, double startTime)
{
    // Every entry is specimen 1 with model -1 and the given type, and the start time keeps the
    // entries in order.
    TestResult_2 e = Entry(fileName, 1, startTime);
    e.StartConfig.TestTypeId = testTypeId;
    e.StartConfig.ModelIndex = -1;
    e.Result.TestType = testTypeId;
    // Type 23 takes a clamp length of 100 with the size as width. Type 27 takes the size as fibre
    // count, and every other type takes it as width.
    if (testTypeId == 23) {
        e.SpecimenParams.Block<10>().WLen.Text = "100";
        e.SpecimenParams.Block<10>().Width.Text = size;
    } else if (testTypeId == 27) {
        e.SpecimenParams.Block<13>().NumOfFibers.Text = size;
    } else {
        e.SpecimenParams.Block<12>().Width.Text = size;
    }
    // Parse turns the text fields just set into values; without it the sizes stay unread.
    e.SpecimenParams.Parse();
    return e;
}

}  // namespace

// The delamination and fibre-fixing grids show no size column: their reports still take the sizes
// of the series on show, not those left behind by the nonwovens series shown before.
TEST_F(SeriesWindowTest, ReportsAfterANonwovensSeriesCarryTheirOwnSizes)
{
    // Each series header is series 1 with no model and the given type id.
    const auto header = [](int testTypeId) {
        SeriesParameters p = Header(1);
        p.TestTypeId = testTypeId;
        p.ModelIndex = -1;
        return p;
    };
    const std::string tension = dir.File("серия 1.ser");
    // Two type-23 tests sized 50 with a clamp length of 100 leave these values in the window
    // before each case's own series opens.
    WriteSeries(tension, header(23),
                {SizedNonwovenEntry(23, "t1.dat", "50", 45000.5), SizedNonwovenEntry(23, "t2.dat", "50", 45000.6)});
    struct Case {
        int TestTypeId;
        const char* Sizes[2];  // the fields after the common ones, of block 1, for each test
    };
    const Case cases[] = {
        {25, {"|1:Width:25|1:b:25\r\n", "|1:Width:30|1:b:30\r\n"}},
        {32, {"|1:Width:25|1:b:25\r\n", "|1:Width:30|1:b:30\r\n"}},
        {27, {"|1:N:25\r\n", "|1:N:30\r\n"}},
    };
    for (const Case& c : cases) {
        // The tension series is reopened each pass so the case always follows a nonwovens series.
        form.OpenSeriesAndSelect(tension, "", true);
        std::string text;
        form.WriteReportResultTables(23, text);
        // Type 23's line carries the clamp length and the width under several field names, all 100
        // or 50.
        ASSERT_NE(text.find("|1:DataFile:t1.dat|1:WLen:100|1:L0:100|1:A:100|1:Width:50|1:b:50|1:B:50|"),
                  std::string::npos);

        const std::string own = dir.File("серия " + std::to_string(c.TestTypeId) + ".ser");
        WriteSeries(own, header(c.TestTypeId),
                    {SizedNonwovenEntry(c.TestTypeId, "s1.dat", "25", 45001.5),
                     SizedNonwovenEntry(c.TestTypeId, "s2.dat", "30", 45001.6)});
        // Both own tests start later than the tension tests and are sized 25 and 30.
        form.OpenSeriesAndSelect(own, "", true);
        text.clear();
        form.WriteReportResultTables(c.TestTypeId, text);
        EXPECT_NE(text.find(std::string("|1:DataFile:s1.dat") + c.Sizes[0]), std::string::npos) << c.TestTypeId;
        EXPECT_NE(text.find(std::string("|1:DataFile:s2.dat") + c.Sizes[1]), std::string::npos) << c.TestTypeId;
        EXPECT_NE(text.find("|2:DataFile:s2.dat|2:"), std::string::npos) << c.TestTypeId;
        // Neither 50 nor 100 may appear anywhere, so no size from the previous series survives.
        EXPECT_EQ(text.find(":50"), std::string::npos) << c.TestTypeId;
        EXPECT_EQ(text.find(":100"), std::string::npos) << c.TestTypeId;
    }
}
