/*
 * Tests saving and loading the program's INI configuration through the main form, with the file
 * dialogs and message boxes scripted. The fixture writes a working configuration with a port
 * section and another window's section, then loads it. It installs ScriptedFileDialogs, where each
 * Answer queues the path the next dialog returns and shown records every request. Save-as copies
 * the whole configuration to the chosen file and rewrites the working file. Load replaces the
 * configuration with the chosen file and rewrites the working file. Neither may target the working
 * file itself, and a failed load must leave everything as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "Main_form_fixture.h"
#include "main/Config_copy_name.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Scripted_message_boxes.h"

namespace {

std::string ReadFile(const std::string& path)
{
    // Reads the whole file as bytes so that the CRLF line ends compare exactly; a missing file
    // reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream truncates the file and writes the text as bytes, with no line-end
// translation.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const char* const WorkingFileText = "Заданный файл конфигурации является рабочим файлом конфигурации программы";

}  // namespace

TEST(ConfigCopyName, ProgramNameDateAndTime)
{
    // The name holds day.month.year and then hours-minutes-seconds, all zero-padded; the
    // milliseconds, 999 here, leave no trace.
    EXPECT_EQ(ConfigCopyName("X", EncodeDateTime({2024, 3, 5, 14, 7, 9, 0})), "X_05.03.2024_14-07-09.ini");
    EXPECT_EQ(ConfigCopyName("kestrovale", EncodeDateTime({1999, 12, 31, 0, 0, 0, 999})),
              "kestrovale_31.12.1999_00-00-00.ini");
}

class ConfigFilesTest : public MainFormTest {
protected:
    ConfigFilesTest()
    {
        // CRLF line ends, as in the files the form writes, so the substring checks in the tests
        // match the saved text.
        WriteConfig("[COM-порт]\r\nCOM-порт=/dev/ttyUSB1\r\n[TestResultForm]\r\nLeft=10\r\n");
        Form().LoadConfig();
    }
    ScriptedFileDialogs files;
};

TEST_F(ConfigFilesTest, SaveAsCopiesEverySectionUnderANewName)
{
    const std::string copy = dir.File("copy.ini");
    files.Answer(copy);
    Form().miSaveAsConfigClick();

    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_TRUE(files.shown[0].Save);
    EXPECT_EQ(files.shown[0].Request.Folder, Form().ProgramFolder);
    EXPECT_EQ(files.shown[0].Request.Title, "Сохранить настройки программы");
    EXPECT_EQ(files.shown[0].Request.DefaultExt, "ini");
    // The suggested name is ProgramName followed by the current date and time in ConfigCopyName's
    // pattern.
    EXPECT_TRUE(std::regex_match(files.shown[0].Request.FileName,
                                 std::regex(ProgramName() + "_\\d\\d\\.\\d\\d\\.\\d{4}_\\d\\d-\\d\\d-\\d\\d\\.ini")));
    const std::string saved = ReadFile(copy);
    EXPECT_NE(saved.find("[TestResultForm]\r\nLeft=10\r\n"), std::string::npos);
    EXPECT_NE(saved.find("COM-порт=/dev/ttyUSB1"), std::string::npos);
    // Save-as also rewrites the working file with the same contents as the copy, while the form
    // keeps the working path as its file name.
    EXPECT_EQ(ReadConfigFile(), saved);
    EXPECT_EQ(Form().Config.FileName(), ConfigPath());
    EXPECT_EQ(view.DiagLines.back(), "Сохранены настройки \"copy.ini\"");
}

TEST_F(ConfigFilesTest, SaveAsOverAnExistingFileAsksFirst)
{
    const std::string copy = dir.File("copy.ini");
    WriteFile(copy, "[Old]\r\n");
    const std::string workingBefore = ReadConfigFile();
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание",
                         "Заданный файл конфигурации уже существует.\r\nВы действительно хотите его заменить?", IDNO);
        files.Answer(copy);
        Form().miSaveAsConfigClick();
    }
    EXPECT_EQ(ReadFile(copy), "[Old]\r\n");
    EXPECT_EQ(ReadConfigFile(), workingBefore);
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES);
        files.Answer(copy);
        Form().miSaveAsConfigClick();
    }
    EXPECT_NE(ReadFile(copy).find("[TestResultForm]"), std::string::npos);
}

TEST_F(ConfigFilesTest, TheWorkingFileIsRefusedByAnyPathThatNamesIt)
{
    ASSERT_TRUE(Form().SaveConfig());
    const std::string link = dir.File("link.ini");
    // A symbolic link and a path through "/./" both lead to the working file and must be refused
    // like its plain path.
    std::filesystem::create_symlink(ConfigPath(), link);
    const std::string dotted = dir.Path().string() + "/./" + ProgramName() + ".ini";
    for (const std::string& path : {ConfigPath(), dotted, link}) {
        SCOPED_TRACE(path);
        ScriptedMessageBoxes boxes;
        // Each path is refused twice per pass, once by save-as and once by load, so two error
        // boxes are expected.
        boxes.ExpectText("Ошибка", WorkingFileText).ExpectText("Ошибка", WorkingFileText);
        files.Answer(path).Answer(path);
        Form().miSaveAsConfigClick();
        Form().miLoadConfigClick();
    }
    // Another letter case names another file here.
    std::string upper = ConfigPath();
    // Subtracting 32 upper-cases the ASCII letters of the "ini" extension. On this case-sensitive
    // file system the result names another file, which save-as creates.
    std::transform(upper.end() - 3, upper.end(), upper.end() - 3, [](char c) { return static_cast<char>(c - 32); });
    ScriptedMessageBoxes boxes;
    files.Answer(upper);
    Form().miSaveAsConfigClick();
    EXPECT_TRUE(std::filesystem::exists(upper));
}

TEST_F(ConfigFilesTest, LoadReplacesTheConfigurationAndWritesTheWorkingFile)
{
    std::filesystem::create_directory(dir.File("other"));
    const std::string other = dir.File("other/lab.ini");
    WriteFile(other, "[COM-порт]\r\nCOM-порт=/dev/ttyACM0\r\n");
    files.Answer(other);
    Form().miLoadConfigClick();

    // The port comes from the loaded file, but the form keeps writing to the working path and only
    // remembers the loaded one in LastLoadedConfig.
    EXPECT_EQ(Form().PortName, "/dev/ttyACM0");
    EXPECT_EQ(Form().Config.FileName(), ConfigPath());
    EXPECT_EQ(Form().LastLoadedConfig, other);
    EXPECT_EQ(view.DiagLines.back(), "Загружены настройки \"lab.ini\"");
    const std::string working = ReadConfigFile();
    EXPECT_NE(working.find("COM-порт=/dev/ttyACM0"), std::string::npos);
    // The loaded file's sections only: the other window's section is gone.
    EXPECT_EQ(working.find("[TestResultForm]"), std::string::npos);
    // The loaded file itself is not written.
    EXPECT_EQ(ReadFile(other), "[COM-порт]\r\nCOM-порт=/dev/ttyACM0\r\n");

    // The next dialog starts in the folder of that file.
    Form().miLoadConfigClick();
    ASSERT_EQ(files.shown.size(), 2u);
    EXPECT_EQ(files.shown[0].Request.Folder, Form().ProgramFolder);
    // The first dialog started in the program folder. The second starts in the folder of the last
    // loaded file and proposes no name.
    EXPECT_EQ(files.shown[1].Request.Folder, dir.File("other"));
    EXPECT_EQ(files.shown[1].Request.FileName, "");
    EXPECT_EQ(files.shown[1].Request.Title, "Загрузить настройки программы");
    EXPECT_EQ(files.shown[1].Request.DefaultExt, "ini");
}

TEST_F(ConfigFilesTest, AMissingFileIsRefusedAndNotRemembered)
{
    ScriptedMessageBoxes boxes;
    // A path that does not exist is refused before anything is loaded, so neither the port nor
    // LastLoadedConfig changes.
    boxes.ExpectText("Ошибка", "Заданный файл конфигурации не существует");
    files.Answer(dir.File("none.ini"));
    Form().miLoadConfigClick();
    EXPECT_EQ(Form().LastLoadedConfig, "");
    EXPECT_EQ(Form().PortName, "/dev/ttyUSB1");
}

TEST_F(ConfigFilesTest, AFailedLoadLeavesTheWorkingConfigurationAsItWas)
{
    ASSERT_TRUE(Form().SaveConfig());
    const std::string workingFile = ReadConfigFile();
    const std::string other = dir.File("bad.ini");
    WriteFile(other, "[COM-порт]\r\nCOM-порт=/dev/ttyACM0\r\n[Broken]\r\n");
    // A step that fails while the other file is loaded, after the port was already taken.
    TFMainKestrovaleMorvane& f = Form();
    for (auto& step : f.ConfigSteps)
        if (step.Name == "ReportParams") {
            // The old step is captured by value because step.Load is overwritten on the next line;
            // captured by reference, the new step would call itself.
            auto load = step.Load;
            step.Load = [load](IniFile& ini) {
                // Only a file that has the Broken section throws; any other load runs the original
                // step.
                if (ini.SectionExists("Broken"))
                    throw std::runtime_error("damaged");
                load(ini);
            };
        }
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "При чтении файла конфигурации произошла ошибка");
    files.Answer(other);
    f.miLoadConfigClick();

    // After the exception, the port, file name and sections are those of the working configuration
    // again, and the working file on disk is untouched.
    EXPECT_EQ(f.PortName, "/dev/ttyUSB1");
    EXPECT_EQ(f.Config.FileName(), ConfigPath());
    EXPECT_FALSE(f.Config.SectionExists("Broken"));
    EXPECT_TRUE(f.Config.SectionExists("TestResultForm"));
    EXPECT_EQ(ReadConfigFile(), workingFile);
    // A later save writes the working configuration, not the other file's.
    ASSERT_TRUE(f.SaveConfig());
    EXPECT_NE(ReadConfigFile().find("COM-порт=/dev/ttyUSB1"), std::string::npos);
}

// A file that exists but cannot be read would load as an empty configuration and be written over
// the working one: it is refused and the working configuration stays.
TEST_F(ConfigFilesTest, AFileThatCannotBeReadIsRefused)
{
    // The superuser can read a file whatever its permissions, so the unreadable case could not be
    // produced.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    ASSERT_TRUE(Form().SaveConfig());
    const std::string workingFile = ReadConfigFile();
    const std::string other = dir.File("locked.ini");
    WriteFile(other, "[COM-порт]\r\nCOM-порт=/dev/ttyACM0\r\n");
    // Removing every permission makes the existing file unreadable, so the load has to fail rather
    // than read it as empty.
    std::filesystem::permissions(other, std::filesystem::perms::none);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "При чтении файла конфигурации произошла ошибка");
    files.Answer(other);
    Form().miLoadConfigClick();
    // Owner permissions come back as soon as the load has been tried, before any of the checks
    // run.
    std::filesystem::permissions(other, std::filesystem::perms::owner_all);

    EXPECT_EQ(Form().PortName, "/dev/ttyUSB1");
    EXPECT_EQ(Form().Config.FileName(), ConfigPath());
    EXPECT_TRUE(Form().Config.SectionExists("TestResultForm"));
    EXPECT_EQ(ReadConfigFile(), workingFile);
}
