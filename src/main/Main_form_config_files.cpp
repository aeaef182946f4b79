/*
 * Handles the save-as and load of whole configuration files from the menu. Both reuse the working
 * IniFile Config: it is renamed to the chosen path, saved or loaded, and renamed back to
 * ConfigFileName, so the copy holds exactly the working set of sections. The working file itself
 * is refused as the chosen file in both directions.
 */
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/Num_converter.h"
#include "main/Config_copy_name.h"
#include "main/Main_form.h"
#include "platform/File_dialog_service.h"
#include "platform/Program_folder.h"

namespace {

const char* const ConfigFilter = "Файл конфигурации (*.ini)|*.ini|Все файлы|*.*";
const char* const WorkingFileText = "Заданный файл конфигурации является рабочим файлом конфигурации программы";
const char* const ReadFailedText = "При чтении файла конфигурации произошла ошибка";
const char* const WorkingSaveFailedText = "При сохранении рабочего файла конфигурации программы произошла ошибка";

bool IsFile(const std::string& path)
{
    // Uses the error_code overloads, so a missing or unreadable path gives false instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    // An empty path is never treated as a folder.
    return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

void TFMainKestrovaleMorvane::miSaveAsConfigClick()
{
    // Suggests a name in the program folder built from the program name and the current date and
    // time.
    const std::string chosen = GetFileDialogService()->SaveFile(
        BoxOwner.Handle(), {ConfigFilter, ProgramFolder, ConfigCopyName(ProgramName(), NowDateTime()),
                            "Сохранить настройки программы", "ini"});
    if (chosen.empty())
        return;
    // An existing target is refused when it is the working file; otherwise it is replaced only
    // after the operator agrees.
    if (IsFile(chosen)) {
        if (SameConfigFile(chosen, ConfigFileName)) {
            ShowErrorBox(BoxOwner, WorkingFileText);
            return;
        }
        if (!AskWarningYesNo(BoxOwner,
                             "Заданный файл конфигурации уже существует.\r\nВы действительно хотите его заменить?"))
            return;
    }
    // The working file is saved first; if that save fails, no copy is written.
    if (!SaveConfig()) {
        ShowErrorBox(BoxOwner, WorkingSaveFailedText);
        return;
    }
    // The same object written under the other name: every section, the other windows' too.
    Config.Rename(chosen, false);
    const bool saved = SaveConfig();
    // Renamed back whatever the outcome, so later saves go to the working file.
    Config.Rename(ConfigFileName, false);
    if (saved)
        AddDiagLine("Сохранены настройки " + QuoteTextDouble(NameOf(chosen)));
    else
        ShowErrorBox(BoxOwner, "При сохранении файла конфигурации произошла ошибка");
}

void TFMainKestrovaleMorvane::miLoadConfigClick()
{
    FileDialogRequest request{ConfigFilter, "", "", "Загрузить настройки программы", "ini"};
    // The dialog opens in the folder of the last loaded file, otherwise in the program folder,
    // otherwise in the dialog's own default.
    const std::string lastFolder =
        LastLoadedConfig.empty() ? std::string() : std::filesystem::path(LastLoadedConfig).parent_path().string();
    if (IsFolder(lastFolder))
        request.Folder = lastFolder;
    else if (IsFolder(ProgramFolder))
        request.Folder = ProgramFolder;
    const std::string chosen = GetFileDialogService()->OpenFile(BoxOwner.Handle(), request);
    if (chosen.empty())
        return;
    if (!IsFile(chosen)) {
        ShowErrorBox(BoxOwner, "Заданный файл конфигурации не существует");
        return;
    }
    // Remembered before the checks below, so the next dialog opens in this folder even if this
    // load is refused.
    LastLoadedConfig = chosen;
    if (SameConfigFile(chosen, ConfigFileName)) {
        ShowErrorBox(BoxOwner, WorkingFileText);
        return;
    }
    // A file that cannot be read would load as an empty configuration, which the save below would
    // then write over the working file.
    if (!std::ifstream(chosen, std::ios::binary)) {
        ShowErrorBox(BoxOwner, ReadFailedText);
        return;
    }
    // Kept so that a load that fails half-way leaves the working configuration as it was.
    const IniFile working = Config;
    // Config points at the chosen file while LoadConfig runs.
    Config.Rename(chosen, true);
    const bool loaded = LoadConfig();
    // Renamed back before saving, so the loaded settings are written to the working file.
    Config.Rename(ConfigFileName, false);
    if (loaded) {
        AddDiagLine("Загружены настройки " + QuoteTextDouble(NameOf(chosen)));
        if (!SaveConfig())
            ShowErrorBox(BoxOwner, WorkingSaveFailedText);
        return;
    }
    // Restores the kept copy and loads it again, undoing the values the failed load had already
    // set.
    Config = working;
    LoadConfig();
    ShowErrorBox(BoxOwner, ReadFailedText);
}
