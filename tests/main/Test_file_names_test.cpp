/*
 * Checks the helpers that name and place a test's files. These cover data file names built from
 * the start time and type suffix, series file names, the description line and the dated folder
 * chain under the program folder. They also cover the free-number choice on a name collision and
 * how many folder levels lie between a file and the program folder. Folder and collision cases run
 * in a temporary folder and inspect the disk afterwards.
 */
#include "main/Test_file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "measure/Data_file.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Temp_dir.h"

namespace {

// A fixed start time shared by the name and folder tests, so expected names can be spelled out.
TDateTime March5() { return EncodeDateTime({2018, 3, 5, 14, 7, 9, 0}); }

TEST(TestFileNames, NameFollowsTheStartTimeAndTheTypeSuffix)
{
    // The name is day.month.year_hour-minute-second. An empty suffix adds nothing; otherwise the
    // suffix follows an underscore, with ':' and '/' turned into '_'.
    EXPECT_EQ(MakeTestFileName(March5(), ""), "05.03.2018_14-07-09.dat");
    EXPECT_EQ(MakeTestFileName(March5(), "растяжение"), "05.03.2018_14-07-09_растяжение.dat");
    EXPECT_EQ(MakeTestFileName(March5(), "a:b/c"), "05.03.2018_14-07-09_a_b_c.dat");
    // Every field is zero-padded to two digits, midnight included.
    EXPECT_EQ(MakeTestFileName(EncodeDateTime({2024, 12, 31, 0, 0, 0, 0}), ""), "31.12.2024_00-00-00.dat");
}

TEST(TestFileNames, SeriesFileNameIsSanitised)
{
    // The number and type name follow "серия ", and a ':' in the name becomes '_'.
    EXPECT_EQ(MakeSeriesFileName("/p/", 3, "Растяжение"), "/p/серия 3. Растяжение.ser");
    EXPECT_EQ(MakeSeriesFileName("/p/", 1, "Сталь: ГОСТ"), "/p/серия 1. Сталь_ ГОСТ.ser");
}

TEST(TestFileNames, DescriptionNamesTestSeriesSpecimenAndFile)
{
    StartTestConfig config;
    config.Name = "Сталь";
    AllSpecimenParams specimen;
    specimen.Common.SeriesNum.Value = 3;
    specimen.Common.SpecimenNum.Value = 7;
    EXPECT_EQ(MakeTestDescription(config, specimen, "x.dat"), "Сталь. Серия: 3. Образец: 7. Имя файла: x.dat");
}

TEST(TestFileNames, FolderChainGoesAsDeepAsItCan)
{
    TempDir dir;
    const std::string root = dir.Path().string() + "/";
    // The chain is a month folder, then a day folder, below the sub-folder when one is given; the
    // folders are created on disk.
    EXPECT_EQ(MakeTestFolder(root, "", March5()), root + "03.2018/05.03.2018/");
    EXPECT_EQ(MakeTestFolder(root, "Данные", March5()), root + "Данные/03.2018/05.03.2018/");
    EXPECT_TRUE(std::filesystem::is_directory(root + "Данные/03.2018/05.03.2018"));

    // A file where the month folder should be: the test goes into the sub-folder itself.
    std::filesystem::create_directory(root + "blocked");
    std::ofstream(root + "blocked/03.2018") << "x";
    EXPECT_EQ(MakeTestFolder(root, "blocked", March5()), root + "blocked/");
    // Not even the sub-folder: the program folder.
    std::ofstream(root + "file") << "x";
    EXPECT_EQ(MakeTestFolder(root, "file", March5()), root);
}

TEST(TestFileNames, ACollisionTakesTheNextFreeNumber)
{
    TempDir dir;
    std::string path = dir.File("05.03.2018_14-07-09.dat");
    std::ofstream(path) << "earlier test";
    std::ofstream(dir.File("05.03.2018_14-07-09_2.dat")) << "earlier test";
    DataFile file;
    // The plain name and its _2 variant are taken, so the file is created as _3 and the path
    // argument is rewritten to it.
    ASSERT_TRUE(CreateTestDataFile(file, path));
    EXPECT_EQ(path, dir.File("05.03.2018_14-07-09_3.dat"));
    file.Close();
    std::ifstream earlier(dir.File("05.03.2018_14-07-09.dat"));
    std::string text;
    std::getline(earlier, text);
    // The earlier file keeps its contents.
    EXPECT_EQ(text, "earlier test");

    std::string fresh = dir.File("new.dat");
    ASSERT_TRUE(CreateTestDataFile(file, fresh));
    // A free name is used unchanged.
    EXPECT_EQ(fresh, dir.File("new.dat"));
    file.Close();

    std::string missingFolder = dir.File("no/such.dat");
    // A missing folder is not created by this call, which returns false.
    EXPECT_FALSE(CreateTestDataFile(file, missingFolder));
}

}  // namespace

TEST(TestFileNames, FolderLevelsReachBackToTheProgramFolder)
{
    struct Case {
        const char* program;
        const char* file;
        int levels;
    };
    const Case cases[] = {
        {"/p/", "/p/03.2018/05.03.2018/t.dat", 3},
        {"/p", "/p/03.2018/05.03.2018/t.dat", 3},
        {"/p/", "/p/Результаты/2018/03.2018/05.03.2018/t.dat", 5},
        {"/p/", "/p/./a/../03.2018/t.dat", 2},
        {"/p/", "/p/t.dat", 1},
        {"/p/", "/q/03.2018/t.dat", 1},
        {"/p/a/", "/p/t.dat", 1},
        {"", "/p/t.dat", 1},
    };
    // Levels count the folders between the program folder and the file, plus one:
    // /p/03.2018/05.03.2018/t.dat gives 3. A trailing slash makes no difference, and "." and ".."
    // are resolved. A file outside the program folder, a program folder below the file, or an
    // empty program path gives 1.
    for (const Case& c : cases)
        EXPECT_EQ(TestFolderLevels(c.program, c.file), c.levels) << c.program << " " << c.file;

    // The chain a test's folder is made of, sub-folder included.
    TempDir dir;
    const std::string program = dir.Path().string() + "/";
    const std::string file = MakeTestFolder(program, "Результаты/Сталь", March5()) + "t.dat";
    ASSERT_EQ(file, program + "Результаты/Сталь/03.2018/05.03.2018/t.dat");
    // Two sub-folders, month and day make four folders, so 5.
    EXPECT_EQ(TestFolderLevels(program, file), 5);
}
