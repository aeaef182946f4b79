/*
 * Builds the names and folders a test start writes to: a file name from the start time, month and
 * day folders under a sub-folder of the program folder, a series file name and a description line.
 * CreateTestDataFile then creates the data file, adding a numeric suffix when the name is already
 * taken.
 */
#include "main/Test_file_names.h"

#include <filesystem>

#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "measure/Data_file.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// The largest suffix tried on a collision; far beyond what one second of starts can give.
constexpr int MaxCollisionSuffix = 999;

}  // namespace

// The name has the form DD.MM.YYYY_hh-mm-ss[_suffix].dat; SanitizeFileName runs last, so
// characters from the suffix are cleaned as well.
std::string MakeTestFileName(TDateTime start, const std::string& suffix)
{
    const DateTimeParts t = DecodeDateTime(start);
    std::string name = IntToZeroPaddedText(t.day, 2) + "." + IntToZeroPaddedText(t.month, 2) + "." +
                       std::to_string(t.year) + "_" + IntToZeroPaddedText(t.hour, 2) + "-" +
                       IntToZeroPaddedText(t.minute, 2) + "-" + IntToZeroPaddedText(t.second, 2);
    if (!suffix.empty())
        name += "_" + suffix;
    name += ".dat";
    SanitizeFileName(name);
    return name;
}

std::string MonthFolderName(TDateTime date)
{
    const DateTimeParts d = DecodeDateTime(date);
    return IntToZeroPaddedText(d.month, 2) + "." + std::to_string(d.year);
}

std::string DayFolderName(TDateTime date)
{
    return IntToZeroPaddedText(DecodeDateTime(date).day, 2) + "." + MonthFolderName(date);
}

// Falls back step by step: if the sub-folder tree cannot be made, the program folder is returned;
// otherwise the result is the deepest of sub-folder, month and day that was made.
std::string MakeTestFolder(const std::string& programFolder, const std::string& subDir, TDateTime date)
{
    const std::string month = MonthFolderName(date);
    const std::string day = DayFolderName(date);
    std::string taken = programFolder;
    CFileName path(programFolder, "");
    path.AppendFolder(subDir);
    if (!path.MakePathTree())
        return taken;
    taken = path.GetPath();
    for (const std::string& folder : {month, day}) {
        path.AppendFolder(folder);
        if (!path.MakePath())
            break;
        taken = path.GetPath();
    }
    return taken;
}

// Counts folder levels below the program folder, the folder itself being 1, so a file in
// program/a/b gives 3. A file outside the folder, or an empty path, gives 1.
int TestFolderLevels(const std::string& programFolder, const std::string& testFile)
{
    const auto folder = [](const std::filesystem::path& path) {
        std::filesystem::path normal = path.lexically_normal();
        // "a/b/" names the folder b as "a/b" does.
        return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
    };
    const std::filesystem::path top = folder(programFolder);
    const std::filesystem::path below =
        folder(std::filesystem::path(testFile).parent_path()).lexically_relative(top);
    if (below.empty() || top.empty())
        return 1;
    int levels = 1;
    for (const std::filesystem::path& part : below) {
        if (part == "..")
            return 1;
        if (part != "." && !part.empty())
            ++levels;
    }
    return levels;
}

std::string MakeTestDescription(const StartTestConfig& config, const AllSpecimenParams& specimen,
                                const std::string& fileName)
{
    return config.GetTestName() + ". Серия: " + std::to_string(specimen.Common.SeriesNum.Value) +
           ". Образец: " + std::to_string(specimen.Common.SpecimenNum.Value) + ". Имя файла: " + fileName;
}

std::string MakeSeriesFileName(const std::string& folder, int seriesNum, const std::string& testName)
{
    std::string name = "серия " + std::to_string(seriesNum) + ". " + testName + ".ser";
    SanitizeFileName(name);
    return folder + name;
}

// Tries the path as given, then stem_2, stem_3 and so on up to 999. It gives up at once when
// creation fails and no file of that name exists. On success, path holds the name that was
// created.
bool CreateTestDataFile(DataFile& file, std::string& path)
{
    CFileName name(path);
    const std::string stem = name.NameWithoutExt();
    const std::string ext = name.Ext();
    for (int n = 1; n <= MaxCollisionSuffix; ++n) {
        if (n > 1)
            name.SetName(stem + "_" + std::to_string(n) + (ext.empty() ? "" : "." + ext));
        if (file.CreateNew(name.FullName())) {
            path = name.FullName();
            return true;
        }
        if (!name.FileExists())
            return false;  // not a collision: the folder refuses the file
    }
    return false;
}
