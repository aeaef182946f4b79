/*
 * Helpers shared by the test-type edit dialogs. They fill, show, read and keep in step the six
 * parameter-action combo boxes and the common cbAllParamsAction box through a ControlStateStore.
 * They also locate, pick, copy and open the template folder. ActionOf maps a combo's position in
 * ParamsActionCombos to the matching field of a UserTestType3, so showing and reading walk the
 * same order. ChooseTemplate builds the folder from the program folder and sub-folder, runs the
 * platform open-file dialog and returns either a name inside that folder or the combo text
 * unchanged.
 */
#include "ui/dialogs/Test_type_form_fields.h"

#include <filesystem>
#include <system_error>

#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"
#include "foundation/User_test_type.h"
#include "platform/File_dialog_service.h"
#include "platform/Open_document.h"

namespace fs = std::filesystem;

namespace {

const char* const TemplateFilter = "Шаблон в формате RTF (*.rtf)|*.rtf|Все файлы|*.*";

// Index i follows ParamsActionCombos, 0 being the test parameters and 5 the end conditions; i must
// lie in 0 to 5, as the array holds six fields.
int* ActionOf(UserTestType3& type, int i)
{
    int* fields[6] = {&type.TestParamsAction,   &type.SpecimenParamsAction, &type.DescrParamsAction,
                      &type.CalcParamsAction,   &type.ReturnParamsAction,   &type.TestEndConditionsParamsAction};
    return fields[i];
}

// An empty path counts as no folder; the error_code overload makes a failed check yield false
// instead of throwing.
bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// The error_code form gives false for a missing or unreadable path instead of an exception.
bool IsFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

void FillParamsActionItems(ControlStateStore& controls)
{
    const StringList items = {"Оставить без изменений", "Установить последнее значение",
                              "Установить постоянное значение"};
    for (const char* combo : ParamsActionCombos)
        controls.SetItems(combo, items);
    controls.SetItems("cbAllParamsAction", items);
}

// Works on a copy so the const entry can pass through ActionOf, which takes a non-const reference.
// With no entry every combo gets -1 (no selection), and ParamsActionChange then finds all six
// equal at -1 and clears the common box too.
void ShowParamsActions(ControlStateStore& controls, const UserTestType3* type)
{
    UserTestType3 copy = type ? *type : UserTestType3();
    for (int i = 0; i < 6; ++i)
        controls.SetItemIndex(ParamsActionCombos[i], type ? *ActionOf(copy, i) : -1);
    ParamsActionChange(controls);
}

// Stores each combo's item index as the action; a combo without a selection writes -1.
void ReadParamsActions(const ControlStateStore& controls, UserTestType3& type)
{
    for (int i = 0; i < 6; ++i)
        *ActionOf(type, i) = controls.ItemIndex(ParamsActionCombos[i]);
}

// Starts from the first combo's index and drops to -1 at the first mismatch: indices 1,1,2,1,1,1
// give -1, six 1s give 1.
void ParamsActionChange(ControlStateStore& controls)
{
    int common = controls.ItemIndex(ParamsActionCombos[0]);
    for (const char* combo : ParamsActionCombos)
        if (controls.ItemIndex(combo) != common)
            common = -1;
    controls.SetItemIndex("cbAllParamsAction", common);
}

// The common box's index, -1 included, is copied into all six.
void AllParamsActionChange(ControlStateStore& controls)
{
    const int value = controls.ItemIndex("cbAllParamsAction");
    for (const char* combo : ParamsActionCombos)
        controls.SetItemIndex(combo, value);
}

// No separator goes between programDir and templateSubDir, so programDir has to end with one:
// "C:/Prog/" and "Templates" give "C:/Prog/Templates/".
std::string TemplateFolder(const std::string& programDir, const std::string& templateSubDir)
{
    return programDir + templateSubDir + "/";
}

std::string ChooseTemplate(const MsgBoxOwner& owner, const std::string& programDir, const std::string& templateSubDir,
                           const std::string& comboText, bool series)
{
    const std::string folder = TemplateFolder(programDir, templateSubDir);
    // The trimmed combo text is taken relative to the template folder; an absolute path in the
    // combo replaces the folder, as std::filesystem's operator/ does.
    const fs::path full = fs::path(folder) / TrimText(comboText);
    FileDialogRequest request{TemplateFilter, "", "",
                              series ? "Выбрать шаблон для протокола серии испытаний"
                                     : "Выбрать шаблон для протокола испытания",
                              "rtf"};
    // Dialog start: the combo file's own folder when it exists (preselecting the file if it is
    // there), else the template folder, else the program folder.
    if (IsFolder(full.parent_path())) {
        request.Folder = full.parent_path().string();
        if (IsFile(full))
            request.FileName = full.filename().string();
    } else {
        request.Folder = IsFolder(folder) ? folder : programDir;
    }
    const std::string chosen = GetFileDialogService()->OpenFile(owner.Handle(), request);
    // A cancelled dialog gives an empty string, and the combo keeps its text.
    if (chosen.empty())
        return comboText;
    const fs::path path(chosen);
    const std::string name = path.filename().string();
    std::error_code error;
    // equivalent compares the actual locations, so two spellings of the template folder match;
    // when it reports an error it returns false and the copy question follows.
    if (IsFolder(folder) && fs::equivalent(path.parent_path(), folder, error))
        return name;
    // Only a file in the template folder is found again by its name.
    if (!AskWarningYesNo(owner, "Шаблон " + QuoteTextDouble(name) +
                                    " находится вне папки шаблонов.\r\nСкопировать его в папку шаблонов?"))
        return comboText;
    // The copy never overwrites: an existing file of that name ends the choice with an error box.
    const fs::path target = fs::path(folder) / name;
    if (fs::exists(target, error)) {
        ShowErrorBox(owner, "В папке шаблонов уже есть файл " + QuoteTextDouble(name) + ".");
        return comboText;
    }
    // Creates the template folder when it is missing; if this fails, the copy below fails and is
    // reported.
    fs::create_directories(folder, error);
    if (!fs::copy_file(path, target, fs::copy_options::none, error)) {
        ShowErrorBox(owner, "Скопировать шаблон " + QuoteTextDouble(name) + " в папку шаблонов не удалось.");
        return comboText;
    }
    // The bare name, which now resolves inside the template folder.
    return name;
}

// The folder goes to OpenDocument when it exists; otherwise its full path is shown in an error
// box.
void OpenTemplateFolder(const MsgBoxOwner& owner, const std::string& programDir, const std::string& templateSubDir)
{
    const std::string folder = TemplateFolder(programDir, templateSubDir);
    if (IsFolder(folder))
        OpenDocument(folder);
    else
        ShowErrorBox(owner, "Папка не найдена: " + QuoteTextDouble(folder) + ".");
}
