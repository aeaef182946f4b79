/*
 * Runs the keep-or-restore questions shown before the operator leaves a configuration page of the
 * main page control. Each AskSave method compares what is on the page with its snapshot, so an
 * untouched page asks nothing. Each then hands the box's answer to AskKeepOrRestore, which runs
 * the page's keep or restore step. AskSaveConfigPages picks the question from the active page. The
 * menu handlers call it first, open their page only when it returns true, and do nothing when
 * their page is already shown.
 */
#include <string>

#include "foundation/Msg_box.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "platform/Message_box_service.h"

namespace {

// The answer of an ask-to-save question: Yes runs keep, No runs restore; Cancel (or closing the
// box) abandons the caller's action.
bool AskKeepOrRestore(const MsgBoxOwner& owner, const char* text, bool unchanged, const std::function<bool()>& keep,
                      const std::function<void()>& restore)
{
    // Nothing to save: no box is shown and the caller goes on as if the answer were No.
    if (unchanged)
        return true;
    switch (AskWarningYesNoCancel(owner, text)) {
    // The keep step's own result is passed back, so a keep that rejects the page's values also
    // stops the caller's action.
    case IDYES: return keep();
    case IDNO: restore(); return true;
    default: return false;
    }
}

}  // namespace

bool TFMainKestrovaleMorvane::AskSaveConfigPages()
{
    // Pages not named below need no question and fall through to true.
    const std::string page = View.GetActivePage("pcMain");
    if (page == "tsForceConfig")
        return AskSaveForceSensors();
    if (page == "tsElongAndStrainConfig")
        return AskSaveElongAndStrain();
    if (page == "tsDrive")
        return AskSaveDrive();
    // A sub-page asks twice: its own question, then the measurement page's.
    if (page == "tsTensoStrainConfig" || page == "tsTableStrainConfig") {
        if (!(page == "tsTensoStrainConfig" ? AskSaveStrainSensors() : AskSaveStrainTables()))
            return false;
        // The main page stays switched to the measurement page even when its question is then
        // cancelled and false is returned.
        View.SetActivePage("pcMain", "tsElongAndStrainConfig");
        return AskSaveElongAndStrain();
    }
    return true;
}

bool TFMainKestrovaleMorvane::AskSaveForceSensors()
{
    // A sensor chosen in the edit list but not in the working list counts as a change even when
    // the unsaved flag is clear.
    const bool unchanged =
        !ForceSensorUnsaved && ForceSensors.GetActiveIndex() == EditForceSensors.GetActiveIndex();
    return AskKeepOrRestore(
        BoxOwner, "Сохранить настройки датчиков силы?", unchanged,
        [this] {
            KeepForceConfig();
            return true;
        },
        [this] { RestoreForceConfig(); });
}

bool TFMainKestrovaleMorvane::AskSaveStrainSensors()
{
    const bool unchanged = !StrainSensorUnsaved && AdcSensors.GetActiveIndex() == EditAdcSensors.GetActiveIndex();
    return AskKeepOrRestore(
        BoxOwner, "Сохранить настройки датчиков деформации?", unchanged,
        [this] {
            KeepStrainSensorConfig();
            return true;
        },
        [this] { RestoreStrainSensorConfig(); });
}

bool TFMainKestrovaleMorvane::AskSaveStrainTables()
{
    const bool unchanged =
        !TableStrainUnsaved && TableStrainSensors.GetActiveIndex() == EditTableStrainSensors.GetActiveIndex();
    return AskKeepOrRestore(
        BoxOwner, "Сохранить настройки таблиц для измерения деформации?", unchanged,
        [this] {
            KeepTableStrainConfig();
            return true;
        },
        [this] { RestoreTableStrainConfig(); });
}

bool TFMainKestrovaleMorvane::AskSaveElongAndStrain()
{
    ElongStrParams elong;
    StrainStrParams strain;
    ControlsToElongParams(elong);
    ControlsToStrainParams(strain);
    // The page's controls are read fresh and compared with EditElong and EditStrain. The strain
    // sensor and table selections are checked too, so a sensor picked on a sub-page also brings up
    // this question.
    const bool unchanged = IsElongPageUnchanged(elong, EditElong) && IsStrainPageUnchanged(strain, EditStrain) &&
                           AdcSensors.GetActiveIndex() == EditAdcSensors.GetActiveIndex() &&
                           TableStrainSensors.GetActiveIndex() == EditTableStrainSensors.GetActiveIndex();
    return AskKeepOrRestore(
        BoxOwner, "Сохранить параметры измерения перемещения и деформации?", unchanged,
        [&] { return ApplyElongAndStrainParams(elong, strain, AdcSensors); },
        [this] { RestoreElongAndStrainParams(); });
}

void TFMainKestrovaleMorvane::miElongClick()
{
    const std::string page = View.GetActivePage("pcMain");
    if (page == "tsElongAndStrainConfig")
        return;
    // From a sub-page only its own question, back to the measurement page as it was left.
    if (page == "tsTensoStrainConfig" || page == "tsTableStrainConfig") {
        // On Cancel the sub-page stays shown; no second question follows.
        if (page == "tsTensoStrainConfig" ? AskSaveStrainSensors() : AskSaveStrainTables())
            View.SetActivePage("pcMain", "tsElongAndStrainConfig");
        return;
    }
    if (!AskSaveConfigPages())
        return;
    OpenElongAndStrainConfig();
}

void TFMainKestrovaleMorvane::miStrainClick()
{
    const std::string page = View.GetActivePage("pcMain");
    // Unlike miElongClick, this handler does nothing from a sub-page, so the operator stays where
    // they are.
    if (page == "tsElongAndStrainConfig" || page == "tsTensoStrainConfig" || page == "tsTableStrainConfig" ||
        !AskSaveConfigPages())
        return;
    OpenElongAndStrainConfig();
}

bool TFMainKestrovaleMorvane::AskSaveDrive()
{
    DriveParams page;
    PageToDriveParams(page);
    // A measured or inverted characteristic sets SpeedCharChanged without touching the compared
    // fields, so the flag alone makes the question appear.
    const bool unchanged = !SpeedCharChanged && SameDriveParams(page, DriveSnapshot);
    return AskKeepOrRestore(
        BoxOwner, "Сохранить настройки электропривода?", unchanged, [&] { return ApplyDriveParams(page); },
        [this] { RestoreDriveParams(); });
}

void TFMainKestrovaleMorvane::miDriveClick()
{
    if (View.GetActivePage("pcMain") == "tsDrive" || !AskSaveConfigPages())
        return;
    OpenDriveConfig();
}

void TFMainKestrovaleMorvane::miForceClick()
{
    if (View.GetActivePage("pcMain") == "tsForceConfig" || !AskSaveConfigPages())
        return;
    OpenForceConfig();
}
