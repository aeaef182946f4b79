/*
 * Drives the main view's readouts and position fields. The elongation panel switches between grip
 * length and displacement, and position texts are copied both ways between PositionParams and
 * their edits. In debug mode the simulator is fed samples and given its speed characteristic.
 */
#include "main/Main_form.h"
#include "main/Main_view.h"

namespace {
// Placeholder shown in pnElong when the chosen readout text is empty.
const char* const NoReadout = "• • • • •";
}

void TFMainKestrovaleMorvane::UpdateReadoutCaptions()
{
    View.SetText("gpElong", TestConfig.ShowGrDist ? "Зажимная длина" : "Перемещение");
    View.SetText("gpStrain", "Деформация");
}

void TFMainKestrovaleMorvane::pnElongClick()
{
    // The caption and the panel are both updated from the new flag. For example, with ShowGrDist
    // now true and GripLengthText "12.5", the panel shows "12.5 мм".
    TestConfig.ShowGrDist = !TestConfig.ShowGrDist;
    UpdateReadoutCaptions();
    // Shown at once, not at the next tick.
    const std::string& text = TestConfig.ShowGrDist ? GripLengthText : DisplacementText;
    View.SetText("pnElong", text.empty() ? NoReadout : text + " мм");
}

void TFMainKestrovaleMorvane::PositionParamsToControls()
{
    View.SetText("edRelPosition", PositionParams.RelElongPos);
    View.SetText("edAbsPosition", PositionParams.AbsElongPos);
    View.SetText("edGrDistPos", PositionParams.AbsGrDistPos);
    View.SetText("edPositionSetup", PositionParams.ElongVal);
    View.SetText("edGrDistVal", PositionParams.GrDistVal);
}

void TFMainKestrovaleMorvane::ControlsToPositionParams()
{
    PositionParams.RelElongPos = View.GetText("edRelPosition");
    PositionParams.AbsElongPos = View.GetText("edAbsPosition");
    PositionParams.AbsGrDistPos = View.GetText("edGrDistPos");
    PositionParams.ElongVal = View.GetText("edPositionSetup");
    PositionParams.GrDistVal = View.GetText("edGrDistVal");
}

void TFMainKestrovaleMorvane::UpdateSimulatorSample(const TestPoint& sample)
{
    // Samples reach the simulator only while the debug switch is on.
    if (!ServiceSwitches.IsDebug())
        return;
    Simulator.TakeEncoder(sample);
    RefreshSimulatorPanel(true);
}

void TFMainKestrovaleMorvane::SetSimulatorUseBuiltInSpeedChar(bool use)
{
    DebugSpeedCharacteristics.SetUseBuiltIn(use);
    // SetUseBuiltIn comes first, so the speed is recomputed from the current DAC code with the
    // newly active characteristic before the params are sent.
    Simulator.DriveSpeed = DebugSpeedCharacteristics.GetActiveSpeedChar().CodeToSpeed(Simulator.DacCode);
    SendSimulatorParams();
}
