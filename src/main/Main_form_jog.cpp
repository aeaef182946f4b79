/*
 * Moves the crosshead by hand: jog up or down, faster or slower, and stop, and keeps the drive
 * buttons in step with the Traverse shadow. Each action first checks the drive kind: an
 * uncontrolled drive ignores jog and speed requests, an analog drive gets its speed from the
 * cmSpeed text or as a work-thread message, and a discrete drive is called directly.
 * UpdateDriveButtons is called after jogs and stops to set which buttons are enabled and pressed.
 */
#include "foundation/Drive_type.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "work/Work_thread_msg.h"

void TFMainKestrovaleMorvane::sbUpClick() { Jog(1); }

void TFMainKestrovaleMorvane::sbDownClick() { Jog(2); }

// Direction 1 is up and 2 is down. For an analog drive a speed that cannot be set puts focus back
// on cmSpeed for correction.
void TFMainKestrovaleMorvane::Jog(int direction)
{
    if (Traverse.IsUncontrolDrive() || !CanStartJog(direction))
        return;
    if (Traverse.IsAnalogDrive()) {
        if (!SetSpeedFromText(View.GetText("cmSpeed"), direction))
            View.SetFocus("cmSpeed");
    } else if (Traverse.IsDiscreteDrive()) {
        Traverse.GetDrive().Slower(direction);
    } else {
        ShowErrorBox(BoxOwner, "Нет реализации");
    }
    UpdateDriveButtons();
}

// Direction 0 is refused. The text is parsed as shown with a (6, 3) converter; unparsable or
// negative text fails. Error boxes appear only while the main view is active, so calls made while
// another window is active fail without a box.
bool TFMainKestrovaleMorvane::SetSpeedFromText(const std::string& text, int direction)
{
    if (direction == 0)
        return false;
    const CNumConverter converter(6, 3);
    long double speed = 0;
    if (!converter.TextToFloatAsShown(text, speed) || speed < 0) {
        if (View.IsActive())
            ShowErrorBox(BoxOwner, "Скорость задана неверно");
        return false;
    }
    if (!Traverse.GetDrive().SetSpeed(speed, direction)) {
        if (View.IsActive())
            ShowErrorBox(BoxOwner, "Не удалось установить скорость " + converter.FixedToText(speed));
        return false;
    }
    return true;
}

void TFMainKestrovaleMorvane::sbFastClick() { ChangeSpeed(true); }

void TFMainKestrovaleMorvane::sbSlowClick() { ChangeSpeed(false); }

// Analog drives change speed through a message to the work thread; discrete drives are called
// directly.
void TFMainKestrovaleMorvane::ChangeSpeed(bool faster)
{
    if (Traverse.IsUncontrolDrive() || !CanChangeSpeed(true))
        return;
    if (Traverse.IsAnalogDrive())
        OutCommands.AddClone(WorkThreadMsg(faster ? WorkThreadMsgFaster : WorkThreadMsgSlower));
    else if (Traverse.IsDiscreteDrive())
        faster ? Traverse.GetDrive().Faster() : Traverse.GetDrive().Slower();
    else
        ShowErrorBox(BoxOwner, "Нет реализации");
}

void TFMainKestrovaleMorvane::StopCrosshead()
{
    // The stop is logged only when the crosshead was moving and no test runs (RunState 0).
    if (!Traverse.IsStopped() && TestData.RunState == 0)
        AddDiagLine("Стоп");
    // The work thread has stopped its own crosshead: the shadow only follows.
    Traverse.Stop();
    Traverse.ClearPending();
    UpdateDriveButtons();
    // Clearing the maximum-speed flag marks the speed range as changed.
    CurrentSpeedRange.MaxSpeedOn = false;
    ChangedFlags[ChangedSpeedRange] = true;
}

void TFMainKestrovaleMorvane::UpdateDriveButtons()
{
    const int type = Enabled.DriveTypeList.CheckType(TestConfig.DriveType);
    const bool up = Traverse.IsMovingUp();
    const bool down = Traverse.IsMovingDown();
    const bool moving = up || down;
    const bool coded = type == DriveType_t::Analog || type == DriveType_t::DigitalRs485 ||
                       type == DriveType_t::DigitalPulse;
    const bool discrete = type == DriveType_t::Discrete;
    const bool steered = coded || discrete;
    View.SetEnabled("cmSpeed", coded);
    // Up is disabled while moving down and Down while moving up, so a reversal needs a stop first.
    View.SetEnabled("sbUp", steered && !down);
    View.SetEnabled("sbDown", steered && !up);
    View.SetEnabled("sbStop", steered || type == DriveType_t::Uncontrolled);
    View.SetEnabled("sbFast", steered && moving);
    View.SetEnabled("sbSlow", steered && moving);
    // One of the three speed buttons is pressed; the discrete drive shows only its stop.
    if (coded || (discrete && !moving)) {
        View.SetChecked("sbUp", up);
        View.SetChecked("sbDown", down);
        View.SetChecked("sbStop", !moving);
    }
    View.SetEnabled("bbReturn", steered && ReturnAvailable && TestData.RunState == 0);
    // This last step wins: fast and slow stay disabled whenever CanChangeSpeed refuses without
    // messages, for example while stopped.
    if (!CanChangeSpeed(false)) {
        View.SetEnabled("sbFast", false);
        View.SetEnabled("sbSlow", false);
    }
}

// The zeroing and positioning controls are enabled only when no test runs (RunState 0).
void TFMainKestrovaleMorvane::UpdateRunControls()
{
    UpdateMenuItems();
    const bool idle = TestData.RunState == 0;
    for (const char* control :
         {"btZeroForce", "bbZeroPosition", "bbZeroPosition2", "bbWlenPosition", "bbZeroStrain", "bbTestResult",
          "bbPosition", "btZeroForceConfig", "btZeroTensoStrainConfig", "btPosUp", "btPosDown", "btAbsPos",
          "btGrDistPos", "btPositionSetup", "btGrDistVal", "btGrDistPos2"})
        View.SetEnabled(control, idle);
}
