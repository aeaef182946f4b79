#pragma once
#include <string>

#include "platform/Date_time.h"

class AllSpecimenParams;
class DataFile;
struct StartTestConfig;

// Names and folders of a test's files.

// "dd.mm.yyyy_hh-nn-ss" of the start, "_" and the user test type's suffix when it has one, ".dat";
// sanitised as every data file name.
std::string MakeTestFileName(TDateTime start, const std::string& suffix);
// The month folder "mm.yyyy" and the day folder "dd.mm.yyyy" of a date.
std::string MonthFolderName(TDateTime date);
std::string DayFolderName(TDateTime date);
// The folder a test's data file goes to: the program folder, the sub-folder subDir, the month
// folder "mm.yyyy" and the day folder "dd.mm.yyyy" of the date, each taken only when it exists or
// could be made; so the file lands in the deepest folder of the chain there is. Ends with '/'.
std::string MakeTestFolder(const std::string& programFolder, const std::string& subDir, TDateTime date);
// How many folders hold the chain from the program folder to the data file: the file's folder, the
// folders above it, the program folder; 1 when the file lies outside the program folder. A folder
// the test made lives only once the folder above it has reached the disk.
int TestFolderLevels(const std::string& programFolder, const std::string& testFile);
// The test name, ". Серия: ", the series number, ". Образец: ", the specimen number, ". Имя файла: "
// and the file name.
std::string MakeTestDescription(const StartTestConfig& config, const AllSpecimenParams& specimen,
                                const std::string& fileName);
// "серия " + number + ". " + test name + ".ser" in the folder, the name sanitised.
std::string MakeSeriesFileName(const std::string& folder, int seriesNum, const std::string& testName);
// Creates the file of that name only when none exists: a file there already (a test started in the
// same second, or a clock set back) keeps its name, and the new one takes the first free name with
// "_2", "_3" ... before its extension. path receives the name taken. False when no file could be made.
bool CreateTestDataFile(DataFile& file, std::string& path);
