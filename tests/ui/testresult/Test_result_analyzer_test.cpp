/*
 * Checks how TFTestResult hands a finished test to an external analyzer program. The tests cover
 * whether the command is configured for the model's settings record and how the .rez file is
 * named, written and replaced. They also cover which program starts with which arguments and which
 * messages the operator sees on each failure. AnalyzerWindow builds a temporary program folder
 * with a data file and one test point, and ChoiceView answers the material choice.
 * RecordingProcessStarter and ScriptedMessageBoxes are created before a command and afterwards
 * report the processes it started and the messages it showed.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "measure/Ext_analyzer_force_sensors.h"
#include "support/File_bytes.h"
#include "support/Recording_process_starter.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace fs = std::filesystem;

namespace {

// The choice dialog as the operator answers it: a material button, or the close box (-1).
class ChoiceView : public ITestResultView {
public:
    int ShowModal() override { return mrCancel; }
    void CloseModal(int) override {}
    // Shows the choice, records which of the three material buttons were enabled, then presses the
    // chosen one. An answer of -1 closes the choice and returns false.
    bool SelectAnalyzer(TFSelectAnalyzer& form) override
    {
        form.FormShow();
        offered.push_back(form.buttonEnabled);
        return answer >= 0 && form.MaterialClick(static_cast<TFSelectAnalyzer::Material>(answer));
    }

    // -1 means the close box; any other value is a TFSelectAnalyzer::Material.
    int answer = -1;
    std::vector<std::array<bool, 3>> offered;
};

// A tension test (model index 23, which has a settings record) in "T.dat" of a folder of its own,
// with one point of 1234.5 N at 12.3456 mm.
struct AnalyzerWindow {
    TempDir dir;
    ExtAnalyzerParams params;
    // record refers into params, so it must follow params in declaration order. Later edits to it
    // change what the form reads.
    ExtAnalyzerList& record = *params.GetForTestType(23);
    TestData data;
    ChoiceView view;
    TFTestResult form{&view};

    AnalyzerWindow()
    {
        // The trailing slash lets sub-folder names be joined onto programDir.
        form.programDir = dir.Path().string() + "/";
        form.dataFileName = dir.File("T.dat");
        form.analyzerParams = &params;
        form.startConfig.TestTypeId = 8;
        form.startConfig.ModelIndex = 23;
        form.startConfig.ForceSensorNominal = 5000;
        form.shownData = &data;
        data.AddPoint(TestPoint_2{1, 1234.5f, 12.3456f, -0.3f});
        // The data file must exist for the command to run; the points themselves come from
        // shownData.
        WriteFileBytes(form.dataFileName, "test");
        record.ProgramDir = "Analyzer";
        record.ProgramFile = "run.sh";
        // A single range of 10000 N, against which the point's force is coded.
        record.ForceRanges = "10000";
    }
    // The program file in its sub-folder below the program folder.
    std::string MakeProgram(const std::string& subFolder, const std::string& file)
    {
        fs::create_directories(dir.File(subFolder));
        const std::string path = (fs::path(dir.File(subFolder)) / file).string();
        WriteFileBytes(path, "#!/bin/sh\n");
        return path;
    }
    std::string Rez() const { return dir.File("T.rez"); }
    // Names in the folder other than the data file, the .rez and program folders.
    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            // Directories, such as program folders or a directory made at the .rez name, are
            // skipped.
            if (name != "T.dat" && name != "T.rez" && !entry.is_directory())
                names.push_back(name);
        }
        return names;
    }
};

// The header bytes that hold the settings record's code (127) and the force range (131), then the
// only point: 1234.5 N at the factor 1 of the 10000 N range is 1235, 12.3456 mm in steps of 0.001 is
// 12346, -0.3 mm is 0, and the closing zero byte.
void ExpectRezOfTheTestPoint(const std::string& bytes, int code)
{
    // The file is 547 header bytes plus 9 per point.
    ASSERT_EQ(bytes.size(), 547u + 9u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[127]), code);
    EXPECT_EQ(static_cast<uint8_t>(bytes[131]), 0);
    EXPECT_EQ(HexBytes(bytes.substr(547)), HexBytes(Bytes({0x04, 0xD3, 0x00, 0x30, 0x3A, 0x00, 0x00, 0x00, 0x00})));
}

}  // namespace

TEST(TestResultAnalyzer, ConfiguredWhenTheTypesRecordNamesAProgram)
{
    struct Case {
        int modelIndex;
        bool byMaterial;
        const char* single;
        const char* rubber;
        bool configured;
    };
    // SelectByMaterial decides which name counts: ProgramFile when false, a material program such
    // as RubberProgramFile when true. Model 8 has no record at all.
    const Case cases[] = {
        {23, false, "run.sh", "", true},
        {23, false, "", "r", false},
        {23, true, "run.sh", "", false},
        {23, true, "", "r", true},
        {8, false, "run.sh", "", false},  // no record for the type
    };
    for (const Case& c : cases) {
        AnalyzerWindow w;
        w.form.startConfig.ModelIndex = c.modelIndex;
        w.record.SelectByMaterial = c.byMaterial;
        w.record.ProgramFile = c.single;
        w.record.RubberProgramFile = c.rubber;
        EXPECT_EQ(w.form.IsAnalyzerConfigured(), c.configured) << c.modelIndex << c.byMaterial << c.single;
        w.form.UpdateFileControls();
        EXPECT_EQ(w.form.Controls.Enabled("btAnalyzer"), c.configured);
        // Without the data file the button is disabled even when the analyzer is configured.
        fs::remove(w.form.dataFileName);
        w.form.UpdateFileControls();
        EXPECT_FALSE(w.form.Controls.Enabled("btAnalyzer"));
    }
    AnalyzerWindow w;
    // Without analyzer parameters nothing counts as configured.
    w.form.analyzerParams = nullptr;
    EXPECT_FALSE(w.form.IsAnalyzerConfigured());
}

TEST(TestResultAnalyzer, TheRezFileIsNamedAfterTheDataFile)
{
    // Only a final ".dat", in any letter case, is replaced. A name without it gets ".rez"
    // appended, and dots in folder names are ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"/d/T.dat", "/d/T.rez"}, {"/d/a.b.dat", "/d/a.b.rez"}, {"/d/T", "/d/T.rez"},
        {"/d.x/T", "/d.x/T.rez"}, {"/d/T.DAT", "/d/T.rez"}, {"/d/.dat", "/d/.rez"}};
    for (const auto& [data, rez] : cases) {
        TFTestResult form;
        form.dataFileName = data;
        EXPECT_EQ(form.RezFileName(), rez);
    }
}

TEST(TestResultAnalyzer, TheTestGoesToTheProgramThroughANewRezFile)
{
    AnalyzerWindow w;
    w.record.AnalyzerCode.Valid = true;
    w.record.AnalyzerCode.Value = 7;
    const std::string program = w.MakeProgram("Analyzer", "run.sh");
    // An earlier .rez is replaced before the program starts.
    WriteFileBytes(w.Rez(), "an earlier file");
    RecordingProcessStarter starter;
    ScriptedMessageBoxes boxes;
    w.form.btAnalyzerClick();
    EXPECT_EQ(boxes.Shown().size(), 0u);
    // The program receives the .rez path as its only argument.
    EXPECT_EQ(starter.started, (std::vector<std::vector<std::string>>{{program, w.Rez()}}));
    ExpectRezOfTheTestPoint(ReadFileBytes(w.Rez()), 7);
    // No temporary file is left beside the .rez.
    EXPECT_TRUE(w.Leftovers().empty());
}

TEST(TestResultAnalyzer, WithoutAProgramTheCommandEndsSilently)
{
    struct Case {
        int modelIndex;
        bool byMaterial;
        const char* file;
    };
    const Case cases[] = {
        {8, false, "run.sh"},  // no record
        {23, false, ""},       // no file name
        {23, true, ""},        // the choice closed by its close box
    };
    for (const Case& c : cases) {
        AnalyzerWindow w;
        w.MakeProgram("Analyzer", "run.sh");
        w.form.startConfig.ModelIndex = c.modelIndex;
        w.record.SelectByMaterial = c.byMaterial;
        w.record.ProgramFile = c.file;
        // A metals program name makes the choice appear in the third case, where the close box
        // then cancels it.
        w.record.MetalsProgramFile = "m";
        RecordingProcessStarter starter;
        ScriptedMessageBoxes boxes;
        w.form.btAnalyzerClick();
        EXPECT_EQ(boxes.Shown().size(), 0u);
        EXPECT_TRUE(starter.started.empty());
        EXPECT_FALSE(fs::exists(w.Rez()));
    }
}

TEST(TestResultAnalyzer, TheChoiceOffersTheNamedProgramsAndStartsTheChosenOne)
{
    AnalyzerWindow w;
    w.record.SelectByMaterial = true;
    w.record.RubberProgramDir = "Rubber";
    w.record.RubberProgramFile = "rubber.sh";
    const std::string program = w.MakeProgram("Rubber", "rubber.sh");
    w.view.answer = TFSelectAnalyzer::Rubber;
    RecordingProcessStarter starter;
    w.form.btAnalyzerClick();
    // Only the rubber button is enabled, because only RubberProgramFile is named.
    EXPECT_EQ(w.view.offered, (std::vector<std::array<bool, 3>>{{false, false, true}}));
    EXPECT_EQ(starter.started, (std::vector<std::vector<std::string>>{{program, w.Rez()}}));
}

TEST(TestResultAnalyzer, StartRulesAndTheirMessages)
{
    struct Case {
        const char* made;       // program made below the program folder, "" none
        const char* subFolder;  // of the record
        bool refused;           // the program does not start
        const char* message;    // "" none; <dir> is the program folder
    };
    const Case cases[] = {
        {"", "Analyzer", false, "Каталог \"<dir>/Analyzer\" не найден."},
        {"Analyzer/other.sh", "Analyzer", false, "Анализатор не найден (\"<dir>/Analyzer/run.sh\")."},
        {"run.sh", "", false, ""},  // an empty sub-folder: the program folder itself
        {"Analyzer/run.sh", "Analyzer", true, "Не удалось запустить анализатор (\"<dir>/Analyzer/run.sh\")."},
    };
    for (const Case& c : cases) {
        AnalyzerWindow w;
        // made holds the program's path below the program folder, split here into sub-folder and
        // file name.
        if (*c.made) {
            const fs::path made(c.made);
            w.MakeProgram(made.parent_path().string(), made.filename().string());
        }
        w.record.ProgramDir = c.subFolder;
        RecordingProcessStarter starter(c.refused);
        ScriptedMessageBoxes boxes;
        std::string message = c.message;
        // "<dir>" is replaced with the temporary folder path, which differs on every run.
        if (const std::size_t at = message.find("<dir>"); at != std::string::npos)
            message.replace(at, 5, w.dir.Path().string());
        if (!message.empty())
            boxes.ExpectText("Ошибка", message);
        w.form.btAnalyzerClick();
        EXPECT_EQ(boxes.Pending(), 0) << c.made;
        EXPECT_EQ(boxes.Shown().size(), message.empty() ? 0u : 1u) << c.made;
        // The .rez is written before the folder and program checks, so it exists in every case.
        EXPECT_TRUE(fs::exists(w.Rez()));
    }
    AnalyzerWindow w;
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Файл \"" + w.dir.File("X.rez") + "\" не найден.");
    // StartAnalyzer checks the .rez path it is given and reports a missing file.
    w.form.StartAnalyzer("", "run.sh", w.dir.File("X.rez"));
    EXPECT_EQ(boxes.Pending(), 0);
}

TEST(TestResultAnalyzer, AMissingDataFileOrAnEmptyDiagramWritesNothing)
{
    {
        AnalyzerWindow w;
        // Without the data file the command reports it before anything is written.
        fs::remove(w.form.dataFileName);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Файл \"" + w.dir.File("T.dat") + "\" не найден.");
        w.form.btAnalyzerClick();
        EXPECT_EQ(boxes.Pending(), 0);
    }
    {
        AnalyzerWindow w;
        w.MakeProgram("Analyzer", "run.sh");
        // An empty point list gives a warning, with neither a .rez file nor a started program.
        w.data.ClearPoints();
        RecordingProcessStarter starter;
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Диаграмма испытания не содержит точек.");
        w.form.btAnalyzerClick();
        EXPECT_EQ(boxes.Pending(), 0);
        EXPECT_TRUE(starter.started.empty());
        EXPECT_FALSE(fs::exists(w.Rez()));
    }
    AnalyzerWindow w;
    // With no shown data WriteRezFile returns false and shows no message.
    w.form.shownData = nullptr;
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(w.form.WriteRezFile(w.Rez(), w.record));
    EXPECT_EQ(boxes.Shown().size(), 0u);
}

TEST(TestResultAnalyzer, AFileThatCannotBeCreatedOrReplacedIsReported)
{
    {
        AnalyzerWindow w;
        // A .rez inside a folder that does not exist cannot be created.
        const std::string rez = w.dir.File("missing/T.rez");
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Не удалось создать файл \"" + rez + "\".");
        EXPECT_FALSE(w.form.WriteRezFile(rez, w.record));
        EXPECT_EQ(boxes.Pending(), 0);
    }
    // Something that is no file holds the name: it stays, and the program is not started.
    AnalyzerWindow w;
    w.MakeProgram("Analyzer", "run.sh");
    // A non-empty directory at the .rez name cannot be removed, so the command reports it and
    // stops.
    fs::create_directories(fs::path(w.Rez()) / "inside");
    RecordingProcessStarter starter;
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось удалить созданный ранее файл \r\n\"" + w.Rez() +
                                   "\".\r\nВозможно сейчас он используется программой для просмотра.");
    w.form.btAnalyzerClick();
    EXPECT_EQ(boxes.Pending(), 0);
    EXPECT_TRUE(starter.started.empty());
    EXPECT_TRUE(fs::is_directory(fs::path(w.Rez()) / "inside"));
    EXPECT_TRUE(w.Leftovers().empty());
}

// A write that fails part-way (here at a file-size limit) leaves the earlier file whole and no
// cut file or temporary file behind.
TEST(TestResultAnalyzer, AFailedWriteKeepsTheEarlierFile)
{
    AnalyzerWindow w;
    // 199 more points make 547 + 200·9 = 2347 bytes, above the 1000-byte limit set below.
    for (uint32_t t = 2; t <= 200; ++t)
        w.data.AddPoint(TestPoint_2{t, 10.0f * t, 0.01f * t, 0});
    WriteFileBytes(w.Rez(), "an earlier file");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ keeps the process alive at the limit, so the write fails with an error
    // instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool written = true;
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Ошибка при записи в файл \"" + w.Rez() + "\".");
        // WriteRezFile is called directly here, so the record's force ranges are parsed first.
        ExtAnalyzerForceSensors::Parse(w.record.ForceRanges);
        written = w.form.WriteRezFile(w.Rez(), w.record);
    }
    // The limit and the handler are restored before any expectation is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFileBytes(w.Rez()), "an earlier file");
    EXPECT_TRUE(w.Leftovers().empty());
}

TEST(TestResultAnalyzer, TheServiceCommandWritesOnlyTheFile)
{
    // A type without a record: the default record, code 0, range "10000", steps 0.001.
    AnalyzerWindow w;
    // Model 8 has no record, so the default record is used. Its bytes match the configured case
    // except for the code.
    w.form.startConfig.ModelIndex = 8;
    RecordingProcessStarter starter;
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Создан файл \"" + w.Rez() + "\"");
        // The service command writes the file and reports it, but starts nothing.
        w.form.miDebugCreateRezFileClick();
        EXPECT_EQ(boxes.Pending(), 0);
    }
    ExpectRezOfTheTestPoint(ReadFileBytes(w.Rez()), 0);
    EXPECT_TRUE(starter.started.empty());
    fs::remove(w.Rez());
    // The choice by material with only the rubber program: only its button; closed, nothing.
    w.form.startConfig.ModelIndex = 23;
    w.record.SelectByMaterial = true;
    w.record.RubberProgramFile = "r";
    ScriptedMessageBoxes boxes;
    // The view's default answer of -1 closes the choice, so no file is written.
    w.form.miDebugCreateRezFileClick();
    EXPECT_EQ(w.view.offered, (std::vector<std::array<bool, 3>>{{false, false, true}}));
    EXPECT_FALSE(fs::exists(w.Rez()));
    w.form.analyzerParams = nullptr;
    // Without analyzer parameters the command does nothing and shows nothing.
    w.form.miDebugCreateRezFileClick();
    EXPECT_EQ(boxes.Shown().size(), 0u);
    fs::remove(w.form.dataFileName);
    boxes.ExpectText("Ошибка", "Файл \"" + w.dir.File("T.dat") + "\" не найден.");
    w.form.miDebugCreateRezFileClick();
    EXPECT_EQ(boxes.Pending(), 0);
}

// Of two points with the same highest force the first is the maximum-force point of the header:
// its force code (2000 N at the factor 10 of the nominal 5000 N) and its displacement.
TEST(TestResultAnalyzer, TheFirstOfEqualMaximaDescribesTheMaximum)
{
    AnalyzerWindow w;
    // Both 2000 N points follow the 1234.5 N point. The first one, at 1.5 mm, must describe the
    // maximum rather than the later one at 2.5 mm.
    w.data.AddPoint(TestPoint_2{2, 2000.0f, 1.5f, 0});
    w.data.AddPoint(TestPoint_2{3, 2000.0f, 2.5f, 0});
    ExtAnalyzerForceSensors::Parse(w.record.ForceRanges);
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(w.form.WriteRezFile(w.Rez(), w.record));
    const std::string bytes = ReadFileBytes(w.Rez());
    // Three points give 547 + 3·9 bytes.
    ASSERT_EQ(bytes.size(), 547u + 3u * 9u);
    // The force code at offset 148 and the displacement bytes at 173 are compared as hex text, so
    // a mismatch prints readable bytes.
    EXPECT_EQ(HexBytes(bytes.substr(148, 4)), HexBytes(Bytes({0x20, 0x4E, 0, 0})));
    EXPECT_EQ(HexBytes(bytes.substr(173, 8)), HexBytes(Bytes({0, 0, 0xC0, 0x3F, 0, 0, 0, 0})));
    EXPECT_EQ(boxes.Shown().size(), 0u);
}
