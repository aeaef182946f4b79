/*
 * Hands the shown test to an external analysis program by writing its points to a .rez file beside
 * the data file. The button path looks up the analyzer settings for the test type, picks the
 * program, parses the force ranges, writes the file and then starts the program with the file's
 * path. The program comes straight from the settings, or from a selection dialog when
 * SelectByMaterial is set. The debug command takes the same steps with a built-in default record
 * when none exists, and only reports the created file. Both paths read shared form state:
 * shownData, startConfig and dataFileName.
 */
#include <filesystem>

#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "foundation/Sample.h"
#include "measure/Ext_analyzer_force_sensors.h"
#include "measure/Rez_file.h"
#include "platform/Atomic_file.h"
#include "platform/Process_start.h"
#include "results/test_specimens/Sample_from_specimen.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

// The hand-over of the shown test to the external analysis program through a .rez point file.

namespace {

// Where the service command looks when the test type has no settings record of its own.
const char* const kDefaultAnalyzerFolder = "Analyzer";
const char* const kDefaultAnalyzerFile = "analyzer";

// Builds message-box text by putting the double-quoted path after the given text.
std::string Quoted(const char* text, const std::string& path) { return text + QuoteTextDouble(path); }

}  // namespace

// Only reports whether a program is named for this test type. When SelectByMaterial is set, any
// one of the three material program files is enough.
bool TFTestResult::IsAnalyzerConfigured() const
{
    if (analyzerParams == nullptr)
        return false;
    const ExtAnalyzerList* record = analyzerParams->GetForTestType(startConfig.ModelIndex);
    if (record == nullptr)
        return false;
    if (!record->SelectByMaterial)
        return !record->ProgramFile.empty();
    return !record->MetalsProgramFile.empty() || !record->PlasticsProgramFile.empty() ||
           !record->RubberProgramFile.empty();
}

std::string TFTestResult::RezFileName() const
{
    CFileName name(dataFileName);
    name.ChangeExt("rez");
    return name.FullName();
}

// Without SelectByMaterial the folder and file are copied from the settings and the call always
// succeeds. Otherwise the settings are lent to the dialog, and false comes back when there is no
// view or nothing was chosen.
bool TFTestResult::ChooseAnalyzer(const ExtAnalyzerList& settings, std::string& folder, std::string& file)
{
    if (!settings.SelectByMaterial) {
        folder = settings.ProgramDir;
        file = settings.ProgramFile;
        return true;
    }
    FSelectAnalyzer.analysisSettings = &settings;
    FSelectAnalyzer.BoxOwner = msgOwner;
    const bool chosen = View != nullptr && View->SelectAnalyzer(FSelectAnalyzer);
    // Cleared so the dialog object does not keep pointing at the caller's settings, which in the
    // debug command are a local that dies on return.
    FSelectAnalyzer.analysisSettings = nullptr;
    if (!chosen)
        return false;
    folder = FSelectAnalyzer.programFolder;
    file = FSelectAnalyzer.programFile;
    return true;
}

// The file is written under a temporary name and renamed over the old one, so that a failed write
// leaves the earlier file (or none) and never a cut one.
bool TFTestResult::WriteRezFile(const std::string& rezFileName, const ExtAnalyzerList& settings)
{
    if (shownData == nullptr)
        return false;
    if (shownData->GetPointCount() <= 0) {
        ShowInfoBox(msgOwner, "Диаграмма испытания не содержит точек.");
        return false;
    }
    // A normalized copy is used, so the caller's record is left unchanged.
    ExtAnalyzerList steps = settings;
    steps.Normalize();
    std::error_code error;
    // Checked before writing so that a failed replace can be reported as an undeletable earlier
    // file, not as a write error.
    const bool earlier = std::filesystem::exists(rezFileName, error);
    const std::string temp = CreateFileBeside(rezFileName);
    RezFile file;
    // A temp file that was made but could not be opened is removed, so no empty file is left
    // beside the target.
    if (temp.empty() || !file.Create(temp)) {
        if (!temp.empty())
            RemoveFile(temp);
        ShowErrorBox(msgOwner, Quoted("Не удалось создать файл ", rezFileName) + ".");
        return false;
    }
    Sample sample;
    SpecimenToSample(startConfig, specimenParams, testResult, sample, steps);
    const TestPoint_2 maxForce = shownData->FindMaxForceDecimated(startConfig.SavePeriod);
    // The header, the seek and the points are written in that order, and the first failure skips
    // the rest.
    const bool written = file.WriteHeader(sample, *shownData, startConfig, maxForce) && file.SeekToPoints() &&
                         file.WritePoints(*shownData, startConfig, steps);
    // Closed before the rename or removal in both the success and failure cases.
    file.Close();
    if (written && ReplaceFile(temp, rezFileName))
        return true;
    RemoveFile(temp);
    if (written && earlier)
        ShowErrorBox(msgOwner, Quoted("Не удалось удалить созданный ранее файл \r\n", rezFileName) +
                                   ".\r\nВозможно сейчас он используется программой для просмотра.");
    else
        ShowErrorBox(msgOwner, Quoted("Ошибка при записи в файл ", rezFileName) + ".");
    return false;
}

void TFTestResult::btAnalyzerClick()
{
    if (!CFileName(dataFileName).FileExists()) {
        ShowErrorBox(msgOwner, Quoted("Файл ", dataFileName) + " не найден.");
        return;
    }
    const ExtAnalyzerList* record =
        analyzerParams != nullptr ? analyzerParams->GetForTestType(startConfig.ModelIndex) : nullptr;
    std::string folder;
    std::string file;
    // Returns silently when there is no record, the dialog was cancelled or no file name was
    // given.
    if (record == nullptr || !ChooseAnalyzer(*record, folder, file) || file.empty())
        return;
    // The record's force ranges are parsed before the .rez file is written, in the same order as
    // in the debug command.
    ExtAnalyzerForceSensors::Parse(record->ForceRanges);
    const std::string rez = RezFileName();
    if (WriteRezFile(rez, *record))
        StartAnalyzer(folder, file, rez);
}

void TFTestResult::StartAnalyzer(const std::string& subFolder, const std::string& programFile, const std::string& rez)
{
    if (!CFileName(rez).FileExists()) {
        ShowErrorBox(msgOwner, Quoted("Файл ", rez) + " не найден.");
        return;
    }
    // The program folder is the subfolder under programDir; the error text shows it without a
    // trailing separator.
    CFileName folder(programDir, "");
    folder.AppendFolder(subFolder);
    if (!folder.PathExists()) {
        const std::string shown = CFileName(programDir, "").GetPath() + CFileName(subFolder, "").PathWithoutSeparator();
        ShowErrorBox(msgOwner, Quoted("Каталог ", shown) + " не найден.");
        return;
    }
    const CFileName program(folder.GetPath() + programFile);
    if (!program.FileExists()) {
        ShowErrorBox(msgOwner, "Анализатор не найден (" + QuoteTextDouble(program.FullName()) + ").");
        return;
    }
    // The window does not wait for the program.
    if (!StartProcess({program.FullName(), rez}))
        ShowErrorBox(msgOwner, "Не удалось запустить анализатор (" + QuoteTextDouble(program.FullName()) + ").");
}

void TFTestResult::miDebugCreateRezFileClick()
{
    if (!CFileName(dataFileName).FileExists()) {
        ShowErrorBox(msgOwner, Quoted("Файл ", dataFileName) + " не найден.");
        return;
    }
    if (analyzerParams == nullptr)
        return;
    ExtAnalyzerList settings;
    // With no record for the test type, a default record is built from the constants above, with
    // material selection turned off.
    if (const ExtAnalyzerList* record = analyzerParams->GetForTestType(startConfig.ModelIndex)) {
        settings = *record;
    } else {
        settings.SetDefaults();
        settings.SelectByMaterial = false;
        settings.ProgramDir = kDefaultAnalyzerFolder;
        settings.ProgramFile = kDefaultAnalyzerFile;
        settings.ForceRanges = "10000";
        settings.Normalize();
    }
    std::string folder;
    std::string file;
    if (!ChooseAnalyzer(settings, folder, file) || file.empty())
        return;
    ExtAnalyzerForceSensors::Parse(settings.ForceRanges);
    const std::string rez = RezFileName();
    if (WriteRezFile(rez, settings))
        ShowInfoBox(msgOwner, Quoted("Создан файл ", rez));
}
