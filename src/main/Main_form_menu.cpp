/*
 * Handles the main window's menu commands. Most editors work on a copy of a setting and write it
 * back only when the dialog reports success; the shift, port and discrete-input editors then save
 * the configuration. Each use of Dialogs first checks that it is present. Menu enablement is
 * recomputed from the run state and the settings-unlock flag whenever that flag changes. The help
 * commands check a configured file's extension and existence before opening it, and the debug
 * command stores a chosen recorded-test file name in the debug configuration and writes that file.
 */
#include <filesystem>
#include <string>

#include "foundation/Num_converter.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "main/Update_menu_items.h"
#include "platform/File_dialog_service.h"
#include "platform/Open_document.h"
#include "platform/Program_folder.h"

namespace {

// Label and pattern pairs separated by '|', passed as the open dialog's filter.
const char* const RecordedTestFilter =
    "Диаграмма испытания (*.rez)|*.rez|Диаграмма испытания (*.dat)|*.dat|Все файлы|*.*";

// Lowercases only ASCII A to Z and leaves every other byte as it is, so multibyte characters pass
// through unchanged; for example "PDF" becomes "pdf".
std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

void TFMainKestrovaleMorvane::UpdateMenuItems()
{
    // The namespace-level function of the same name computes each item's state from the run state
    // and the unlock flag; this method only pushes those states into the view.
    for (const MenuItemState& item : ::UpdateMenuItems(TestData.RunState, SettingsUnlocked)) {
        View.SetEnabled(item.Name, item.Enabled);
        View.SetVisible(item.Name, item.Visible);
    }
}

void TFMainKestrovaleMorvane::miReportParamsClick()
{
    ::ReportParams copy = ReportParams;
    // Because the dialog edits a copy, cancelling leaves ReportParams untouched; nothing is saved
    // to the configuration here.
    if (Dialogs && Dialogs->EditReportParams(copy))
        ReportParams = copy;
}

void TFMainKestrovaleMorvane::miShiftClick()
{
    ShiftList copy = Shifts;
    // A missing dialog service or a cancelled dialog returns before anything is committed or
    // saved.
    if (!Dialogs || !Dialogs->EditShifts(copy))
        return;
    Shifts = copy;
    SaveConfigOrWarn();
}

void TFMainKestrovaleMorvane::miUnitsClick()
{
    // Committed only on success and, unlike shifts, not saved here.
    UnitsConfig copy = Units;
    if (Dialogs && Dialogs->EditUnits(copy))
        Units = copy;
}

void TFMainKestrovaleMorvane::miAboutClick()
{
    if (Dialogs)
        Dialogs->ShowAbout(IdentRead);
}

void TFMainKestrovaleMorvane::miAboutDeviceClick()
{
    if (Dialogs)
        Dialogs->ShowAboutDevice(IdentRead, Ident);
}

// Machine dialogs.
void TFMainKestrovaleMorvane::miComPortClick()
{
    std::string port = PortName;
    int baud = BaudRate;
    // Port and baud are edited together and committed as a pair only on success, followed by the
    // ChangedPort flag and a configuration save.
    if (!Dialogs || !Dialogs->EditComPort(ComPortFormOutAdapter, port, baud))
        return;
    PortName = port;
    BaudRate = baud;
    ChangedFlags[ChangedPort] = true;
    SaveConfigOrWarn();
}

// The states of di4..di8, the control inputs after the emergency input.
DiscreteInputStates TFMainKestrovaleMorvane::DiscreteInputStatesNow() const
{
    // ControlInputs[0] is left out; indices 1 to 5 map in order onto the five states.
    return {ControlInputs[1], ControlInputs[2], ControlInputs[3], ControlInputs[4], ControlInputs[5]};
}

void TFMainKestrovaleMorvane::miControlFromDiscrInputsClick()
{
    DiscrInputFuncList functions = DiscrInputFunctions;
    StringList names;
    // The speed range names are offered in the dialog as a plain string list.
    SpeedRanges.NamesToStrings(&names);
    if (!Dialogs || !Dialogs->EditDiscrInputFunctions(functions, names, DiscreteInputStatesNow()))
        return;
    DiscrInputFunctions = functions;
    SaveConfigOrWarn();
}

void TFMainKestrovaleMorvane::RefreshDiscreteInputsDialog()
{
    if (Dialogs)
        Dialogs->ShowDiscreteInputs(DiscreteInputStatesNow());
}

void TFMainKestrovaleMorvane::miEnableConfigClick()
{
    // If settings are already unlocked, this returns without asking. A wrong or cancelled code
    // leaves the lock unchanged and the menu as it was.
    if (SettingsUnlocked || !Dialogs || !Dialogs->EnterAccessCode(SettingsAccessCode))
        return;
    SettingsUnlocked = true;
    UpdateMenuItems();
}

void TFMainKestrovaleMorvane::miDisableConfigClick()
{
    // Locking again needs no code. The menu is recomputed so that items tied to the unlock flag
    // change at once.
    SettingsUnlocked = false;
    UpdateMenuItems();
}

// The check marks kept with the page controls are the ones a save reads back; the menu shows
// the same.
void TFMainKestrovaleMorvane::ShowOptionItems()
{
    // Only the view's menu is set here; ToggleOptionItem also updates the page controls.
    View.SetChecked("miWriteIdenticalTp", TestConfig.WriteIdenticalTp);
    View.SetChecked("miGroupByProdDate", TestConfig.GroupByProdDate);
    View.SetChecked("miGroupByTestTypeAndSeries", TestConfig.GroupByTestTypeAndSeries);
    View.SetChecked("miShowAboutFormOnStart", TestConfig.ShowAboutFormOnStart);
}

void TFMainKestrovaleMorvane::ToggleOptionItem(const char* item, bool& field)
{
    // The field, the page control and the menu check mark all take the same new value, so a later
    // ControlsToParams reads back what the menu shows.
    field = !field;
    Controls.SetChecked(item, field);
    View.SetChecked(item, field);
}

// The help file: the program's own name with the extension, or the configured name in the
// program's folder when it has that extension.
void TFMainKestrovaleMorvane::OpenHelpFile(const std::string& extension, const std::string& configured)
{
    // The default when nothing is configured is ProgramFolder, then the program name, then the
    // extension, joined by plain string concatenation.
    std::string path = ProgramFolder + ProgramName() + "." + extension;
    if (!configured.empty()) {
        const std::string::size_type dot = configured.rfind('.');
        // Everything after the last dot, compared case-insensitively. For example, with "pdf" and
        // "Manual.PDF", the file is accepted as ProgramFolder + "Manual.PDF". A name with no dot
        // yields an empty extension and is rejected with an error box.
        const std::string given = dot == std::string::npos ? std::string() : configured.substr(dot + 1);
        if (LowerAscii(given) != extension) {
            ShowErrorBox(BoxOwner, "Файл помощи задан неверно: " + QuoteTextDouble(configured) + ".\r\n" +
                                       "Файл помощи должен иметь расширение \"" + extension + "\".");
            return;
        }
        path = ProgramFolder + configured;
    }
    // The error_code overload does not throw; any error while checking is treated as the file not
    // being found.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        ShowErrorBox(BoxOwner, "Файл помощи не найден: " + QuoteTextDouble(path));
        return;
    }
    OpenDocument(path);
}

void TFMainKestrovaleMorvane::miHelpDocClick() { OpenHelpFile("doc", TestConfig.HelpDoc); }

void TFMainKestrovaleMorvane::miHelpPdfClick() { OpenHelpFile("pdf", TestConfig.HelpPdf); }

void TFMainKestrovaleMorvane::miDebugSelectDatFileClick()
{
    // Opens in ProgramFolder with the current debug file name preselected; an empty result means
    // the dialog was cancelled.
    const std::string chosen = GetFileDialogService()->OpenFile(
        BoxOwner.Handle(), {RecordedTestFilter, ProgramFolder, ServiceSwitches.DebugFileName, "", ""});
    if (chosen.empty())
        return;
    // Only the file name is kept and the chosen folder is dropped.
    ServiceSwitches.DebugFileName = std::filesystem::path(chosen).filename().string();
    ChangedFlags[ChangedServiceSwitches] = true;
    ServiceSwitches.Save(&DebugConfig);
    // If writing fails, an error box is shown, but the in-memory switch and the change flag stay
    // set.
    if (!DebugConfig.UpdateFile())
        ShowErrorBox(BoxOwner, "При сохранении файла \"debug.ini\" произошла ошибка");
}
