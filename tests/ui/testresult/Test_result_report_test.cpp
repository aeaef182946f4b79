/*
 * Exercises the report flow of TFTestResult. btReportClick picks an RTF template from the test
 * name and fills its #key# fields. It writes the report next to the data file with an .rtf
 * extension, saves a data file under the program's txt folder, and opens the report through the
 * document opener. TestReportFlow builds a program folder with template subfolders in a temporary
 * directory, points the form at it and gives it a one-pixel picture renderer. ScriptedMessageBoxes
 * and ScriptedFileDialogs supply the user's answers, and RecordingDocumentOpener records which
 * files were opened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/User_test_type_list.h"
#include "platform/Cp1251.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"

namespace fs = std::filesystem;

namespace {

// Fixed tail of the question shown when the report already exists; TheExistingReportQuestion puts
// the quoted report name in front of it.
const std::string kQuestionTail =
    " был создан ранее.\r\n\r\n"
    "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый протокол испытания.\r\n"
    "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее протокол испытания (новый протокол не создается).\r\n"
    "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать протокол испытания.\r\n";

class TestReportFlow : public ::testing::Test {
protected:
    TestReportFlow()
    {
        // programDir ends with a slash, so template and txt paths are built by plain
        // concatenation.
        program = dir.Path().string() + "/prog/";
        fs::create_directories(program + "Template/с рисунками испытаний");
        fs::create_directories(dir.Path() / "tests");
        w.programDir = program;
        w.templateSubDir = "Template";
        w.templatePictureSubDir = "Template\\с рисунками испытаний";
        w.dataFileName = dir.File("tests/t1.dat");
        w.startConfig.TestTypeId = 9;
        w.startConfig.Name = "Сжатие/пластмасс";
        w.Controls.SetText("edTest", "Сжатие/пластмасс");
        w.Controls.SetText("cbMaterial", "Сталь");
        w.reportParams = {"УММ", "Лаб"};
        // Produces a 1x1 white image and reports success, so picture reports work without drawing
        // a chart.
        w.renderReportPicture = [](RgbImage& image) {
            image = {1, 1, {0xFFFFFF}};
            return true;
        };
    }

    // The report takes the data file's name and folder with the extension changed to .rtf.
    std::string Report() const { return dir.File("tests/t1.rtf"); }
    // The report data file takes the data file's base name and goes under the program's txt
    // folder.
    std::string Data() const { return program + "txt/t1.txt"; }
    void Template(const std::string& folder, const std::string& name, const std::string& text) const
    {
        WriteFileBytes(program + folder + name, text);
    }

    TempDir dir;
    std::string program;
    TFTestResult w;
    // The paths handed to the viewer collect in opened; ViewerFailureAndSettings swaps in another
    // opener with SetDocumentOpener and then puts this one back.
    RecordingDocumentOpener opener;
};

}  // namespace

TEST_F(TestReportFlow, StandardTemplateMakesOpensAndKeepsItsFiles)
{
    ScriptedMessageBoxes boxes;
    // The '/' in the test name becomes '_' in the template name. The report is written in CP1251
    // with #Material# and #MachName# replaced by the material box and the first report parameter.
    Template("Template/", "Сжатие_пластмасс.rtf", "{\\rtf1 #Material# #MachName#}");
    w.btReportClick();
    EXPECT_EQ(ReadFileBytes(Report()), Utf8ToCp1251("{\\rtf1 Сталь УММ}"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{Report()});
    // The data file stores each key as a "|0:Key:value" line ending in CR LF.
    EXPECT_NE(ReadFileBytes(Data()).find(Utf8ToCp1251("|0:Material:Сталь\r\n")), std::string::npos);
    // Without reportWithPicture no .emf picture is written beside the report.
    EXPECT_FALSE(fs::exists(dir.File("tests/t1_report.emf")));
}

TEST_F(TestReportFlow, PicturesComeFromTheirFolderAndTheWindowsPicture)
{
    ScriptedMessageBoxes boxes;
    w.reportWithPicture = true;
    // With reportWithPicture the template comes from the picture subfolder, and #Diag# becomes an
    // INCLUDEPICTURE field linking t1_report.emf, saved next to the report.
    Template("Template/с рисунками испытаний/", "Сжатие_пластмасс.rtf", "{\\rtf1 #Diag#}");
    w.btReportClick();
    EXPECT_EQ(ReadFileBytes(Report()),
              "{\\rtf1 {\\field{\\*\\fldinst {INCLUDEPICTURE \"t1_report.emf\" \\\\* MERGEFORMAT \\\\d }}"
              "{\\fldrslt \\picwgoal9000\\pichgoal6300 }}}");
    // Bytes 40 to 43 of an EMF header hold its " EMF" signature, so a real metafile must have been
    // written.
    EXPECT_EQ(ReadFileBytes(dir.File("tests/t1_report.emf")).substr(40, 4), " EMF");

    // A picture that cannot be drawn is reported, and the report is still made.
    fs::remove(Report());
    // With no renderer the picture cannot be drawn; the error box is expected and the report must
    // still exist afterwards.
    w.renderReportPicture = nullptr;
    boxes.ExpectText("Ошибка", "Не удалось сохранить рисунок испытания для протокола\r\n\"" +
                                   dir.File("tests/t1_report.emf") + "\".");
    w.btReportClick();
    EXPECT_TRUE(fs::exists(Report()));
}

TEST_F(TestReportFlow, AnOldPictureThatCannotBeReplacedIsReportedAndTheReportIsStillMade)
{
    w.reportWithPicture = true;
    Template("Template/с рисунками испытаний/", "Сжатие_пластмасс.rtf", "{\\rtf1 #Material#}");
    WriteFileBytes(dir.File("tests/t1_report.emf"), "old");
    // The lock file beside the old picture makes deleting it fail. The form then reports this,
    // keeps the old bytes, and still writes and opens the report.
    WriteFileBytes(dir.File("tests/.~lock.t1_report.emf#"), "");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось удалить созданный ранее рисунок испытания для протокола\r\n\"" +
                                   dir.File("tests/t1_report.emf") +
                                   "\".\r\nВозможно сейчас он используется программой для просмотра.");
    w.btReportClick();
    EXPECT_EQ(ReadFileBytes(dir.File("tests/t1_report.emf")), "old");
    EXPECT_EQ(ReadFileBytes(Report()), Utf8ToCp1251("{\\rtf1 Сталь}"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{Report()});
}

TEST_F(TestReportFlow, UserTestTypeTemplateOnlyWhenNameAndTypeMatch)
{
    UserTestTypeList types;
    UserTestType3 own;
    own.Name = "Сжатие/пластмасс";
    own.TestTypeId = 9;
    own.ModelIndex = 3;
    own.TemplateFileName = "свой.rtf";
    types.Add(own);
    w.userTestTypes = &types;
    std::string name;
    struct Case {
        int testTypeId, modelIndex;
        const char* name;
    };
    // The user type's own template is used only when name, TestTypeId and ModelIndex all match;
    // another model index or test type falls back to the standard name.
    for (const Case& c : {Case{9, 3, "свой.rtf"}, Case{9, 4, "Сжатие_пластмасс.rtf"}, Case{8, 3, "Сжатие_пластмасс.rtf"}}) {
        w.startConfig.TestTypeId = c.testTypeId;
        w.startConfig.ModelIndex = c.modelIndex;
        ASSERT_TRUE(w.GetReportTemplateName(name));
        EXPECT_EQ(name, c.name);
    }
    w.startConfig.Name = ".a\\b:c*d?e\"f<g>h|";
    ASSERT_TRUE(w.GetReportTemplateName(name));
    EXPECT_EQ(name, "_a_b_c_d_e_f_g_h_.rtf");
}

TEST_F(TestReportFlow, TheExistingReportQuestion)
{
    Template("Template/", "Сжатие_пластмасс.rtf", "new");
    const std::string question = "Протокол испытания \"t1.rtf\"" + kQuestionTail;
    struct Case {
        int answer;
        const char* report;
        std::size_t opened;
    };
    // No keeps and opens the old report, Cancel keeps it and opens nothing, and Yes writes the new
    // one. The data file is removed before each case, so only Yes recreates it.
    for (const Case& c : {Case{IDNO, "old", 1}, Case{IDCANCEL, "old", 0}, Case{IDYES, "new", 1}}) {
        WriteFileBytes(Report(), "old");
        fs::remove(Data());
        opener.opened.clear();
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", question, c.answer);
        w.btReportClick();
        EXPECT_EQ(ReadFileBytes(Report()), c.report) << c.answer;
        EXPECT_EQ(opener.opened.size(), c.opened) << c.answer;
        EXPECT_EQ(fs::exists(Data()), c.answer == IDYES) << c.answer;
    }
}

TEST_F(TestReportFlow, FailuresKeepTheEarlierReport)
{
    WriteFileBytes(Report(), "old");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string message;
    };
    const std::string templ = program + "Template/Сжатие_пластмасс.rtf";
    // Arrangements build on each other: no template, then a template with an unmatched '#', then a
    // valid template with a lock file on the report. Every case answers Yes to replacing, so the
    // old report must survive each error unopened.
    const Case cases[] = {
        {"missing template", [] {}, "Не найден шаблон протокола испытания \"" + templ + "\"."},
        {"broken template", [&] { WriteFileBytes(templ, "a#b"); },
         "Исключение при создании протокола испытания.\r\nОшибка в структуре файла шаблона и/или данных"},
        {"report held by a word processor",
         [&] {
             WriteFileBytes(templ, "x");
             WriteFileBytes(dir.File("tests/.~lock.t1.rtf#"), "");
         },
         "Не удалось удалить созданный ранее протокол испытания\r\n\"" + Report() +
             "\".\r\nВозможно сейчас он используется программой для просмотра."},
    };
    for (const Case& c : cases) {
        c.arrange();
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES).ExpectText("Ошибка", c.message);
        w.btReportClick();
        EXPECT_EQ(ReadFileBytes(Report()), "old") << c.name;
        EXPECT_TRUE(opener.opened.empty()) << c.name;
    }
}

TEST_F(TestReportFlow, FolderAndNameFailures)
{
    {
        ScriptedMessageBoxes boxes;
        w.startConfig.Name.clear();
        // An empty name with a negative type id gives GetReportTemplateName nothing to name the
        // template by.
        w.startConfig.TestTypeId = -5;
        boxes.ExpectText("Ошибка", "Не удалось определить имя шаблона протокола испытания.");
        w.btReportClick();
    }
    {
        ScriptedMessageBoxes boxes;
        w.dataFileName = dir.File("no/such/t1.dat");
        boxes.ExpectText("Ошибка", "Не удалось создать отсутствующий каталог для протоколов испытаний\r\n\"" +
                                       dir.File("no/such") + "\".");
        // MakeTestReport is called directly with a template path, so only the folder checks are
        // exercised; a report folder that cannot be created stops it with the folder named.
        w.MakeTestReport(program + "Template/x.rtf");
    }
    {
        ScriptedMessageBoxes boxes;
        w.dataFileName = dir.File("tests/t1.dat");
        // A programDir under a missing parent makes its txt folder for report data fail the same
        // way.
        w.programDir = dir.File("gone/prog/");
        boxes.ExpectText("Ошибка", "Не удалось создать отсутствующий каталог для данных протоколов испытаний\r\n\"" +
                                       dir.File("gone/prog/txt") + "\".");
        w.MakeTestReport(program + "Template/x.rtf");
    }
}

TEST_F(TestReportFlow, TemplateNameInAnotherLetterCase)
{
    ScriptedMessageBoxes boxes;
    // The template is found even though its file name differs in letter case.
    Template("Template/", "сжатие_ПЛАСТМАСС.RTF", "ok");
    w.btReportClick();
    EXPECT_EQ(ReadFileBytes(Report()), "ok");
}

TEST_F(TestReportFlow, ChosenTemplateIsRememberedAndTheDialogStartsFromIt)
{
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    IniFile ini(dir.File("k.ini"));
    w.iniFile = &ini;
    const std::string chosen = dir.File("tests/мой.rtf");
    WriteFileBytes(chosen, "#Material#");
    // The first dialog is cancelled and makes no report, the second picks chosen, and the third is
    // cancelled so only its start can be checked.
    dialogs.Answer("").Answer(chosen).Answer("");
    w.miReportByTemplateClick();
    EXPECT_FALSE(fs::exists(Report()));
    w.miReportByTemplateClick();
    EXPECT_EQ(ReadFileBytes(Report()), Utf8ToCp1251("Сталь"));
    EXPECT_EQ(ini.ReadString("TestResultForm", "TemplateFileName", ""), chosen);
    w.miReportByTemplateClick();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    const FileDialogRequest& first = dialogs.shown[0].Request;
    EXPECT_EQ(first.Title, "Выбрать шаблон для протокола испытания");
    EXPECT_EQ(first.Filter, "Шаблон в формате RTF (*.rtf)|*.rtf|Все файлы|*.*");
    EXPECT_EQ(first.DefaultExt, "rtf");
    EXPECT_TRUE(first.NonNative);
    EXPECT_EQ(first.Folder, program + "Template/");
    EXPECT_EQ(first.FileName, "");
    // After a choice, the ini file remembers the template, and the next dialog starts in its
    // folder with its name.
    EXPECT_EQ(dialogs.shown[2].Request.Folder, dir.File("tests/"));
    EXPECT_EQ(dialogs.shown[2].Request.FileName, "мой.rtf");
}

TEST_F(TestReportFlow, TemplateDialogStart)
{
    struct Case {
        std::string remembered, folder, file;
    };
    const std::string tests = dir.File("tests/");
    WriteFileBytes(tests + "a.rtf", "");
    // An existing remembered file gives its folder and name. A missing file in an existing folder
    // gives only the folder. A missing folder or nothing remembered falls back to the Template
    // folder, and without that folder to the program folder.
    const Case cases[] = {
        {tests + "a.rtf", tests, "a.rtf"},
        {tests + "gone.rtf", tests, ""},
        {dir.File("nowhere/a.rtf"), program + "Template/", ""},
        {"", program + "Template/", ""},
    };
    for (const Case& c : cases) {
        const FileDialogRequest r = w.PrepareTemplateDialog(c.remembered);
        EXPECT_EQ(r.Folder, c.folder) << c.remembered;
        EXPECT_EQ(r.FileName, c.file) << c.remembered;
    }
    fs::remove_all(program + "Template");
    EXPECT_EQ(w.PrepareTemplateDialog("").Folder, program);
}

TEST_F(TestReportFlow, ViewerFailureAndSettings)
{
    struct FailingOpener : IDocumentOpener {
        // Open fails for every path, so OpenWithViewer must show the error and return false.
        bool Open(const std::string&) override { return false; }
    } failing;
    SetDocumentOpener(&failing);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Ошибка при вызове программы для просмотра файла\r\n\"/x/a.rtf\"");
    EXPECT_FALSE(w.OpenWithViewer("/x/a.rtf"));
    SetDocumentOpener(&opener);

    IniFile ini(dir.File("k.ini"));
    w.iniFile = &ini;
    // UnitsInReport defaults to true when the ini file has no value. The clicks then toggle both
    // switches, and SaveSettings writes false.
    w.LoadSettings(&ini);
    EXPECT_TRUE(w.unitsInReport);
    w.miUnitsInReportClick();
    w.miReportWithPictureClick();
    EXPECT_FALSE(w.Controls.Checked("miUnitsInReport"));
    EXPECT_TRUE(w.Controls.Checked("miReportWithPicture"));
    w.SaveSettings(&ini);
    EXPECT_FALSE(ini.ReadBool("TestResultForm", "UnitsInReport", true));
}

TEST_F(TestReportFlow, ResultKeysInTheWindowsUnitsAndForceRange)
{
    ScriptedMessageBoxes boxes;
    w.testResult.Compression.MaxPointValid = true;
    w.testResult.Compression.MaxPoint.Force = 1234.56f;
    w.testResult.Compression.Strength.Set(80.0f);
    // With this force range and these units, Fmax 1234.56 prints as "1234,6 Н" and strength 80 as
    // 8,163 with its unit. #su# gives the unit alone, and #emax#, never set, gives "-".
    w.pointRound.SetForceRange(1000);
    w.resultUnits.ApplyUnits(UnitsConfig{0, 4});
    Template("Template/", "Сжатие_пластмасс.rtf", "{\\rtf1 #Fmax#;#smax#;#su#;#emax#}");
    w.btReportClick();
    EXPECT_EQ(ReadFileBytes(Report()),
              Utf8ToCp1251("{\\rtf1 1234,6 Н;8,163 кгс/мм\\u178\\'3f;кгс/мм\\u178\\'3f;-}"));
    // With unitsInReport off, values lose their units, but #su# still prints the unit.
    w.unitsInReport = false;
    fs::remove(Report());
    w.btReportClick();
    EXPECT_EQ(ReadFileBytes(Report()), Utf8ToCp1251("{\\rtf1 1234,6;8,163;кгс/мм\\u178\\'3f;-}"));
}
