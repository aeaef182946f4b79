/*
 * Shows the live readings on the main form. ShowLiveValues takes one TestData snapshot and a
 * single validity (link up and no ADC calibration) and hands them to one method per display; each
 * shows the value, a code prefixed with # when only the ADC code is valid, or NoValue. Text copies
 * such as ForceText, StrainText and the rate texts are kept for other windows. The file also fills
 * the speed boxes, filters keys in the speed box and decides whether jogging or a speed change is
 * allowed now.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "link/Value_texts.h"
#include "main/Additional_values_window.h"
#include "main/Main_form.h"
#include "main/Main_view.h"

namespace {
// What a display shows while it has no valid value.
const char* const NoValue = "• • • • •";

std::string CodeText(int32_t code) { return std::to_string(code); }
}

void TFMainKestrovaleMorvane::ClearLiveValues()
{
    // Code labels are emptied rather than given NoValue.
    for (const char* display : {"pnForce", "pnElong", "pnStrain", "lbSpeedMeasure", "lblTestTime"})
        View.SetText(display, NoValue);
    ForceRateText = NoValue;
    StressRateText = NoValue;
    View.SetText("lblFixForceAdcCode", "");
    View.SetText("lblFixTensoStrainAdcCode", "");
}

bool TFMainKestrovaleMorvane::AreValuesValid() const
{
    // Uses the last stored sample; ShowLiveValues applies the same test to its snapshot instead.
    return LinkOk && !TestData.LastSample.IsAdcCalibrating(Corvel);
}

void TFMainKestrovaleMorvane::ShowLiveValues(const ::TestData& snapshot)
{
    const bool valid = LinkOk && !snapshot.LastSample.IsAdcCalibrating(Corvel);
    ShowForce(snapshot, valid);
    ShowDisplacement(snapshot, valid);
    ShowStrain(snapshot, valid);
    ShowMeasuredSpeed(valid);
    ShowTestTime(snapshot, valid);
    ShowForceRate(valid);
}

// A valid code with a valid force shows the force rounded by Rounding in the force unit; a valid
// code of 1234 without a force shows #1234; no valid code shows NoValue.
void TFMainKestrovaleMorvane::ShowForce(const ::TestData& snapshot, bool valid)
{
    const Readings& r = snapshot.Readings;
    const bool codeValid = valid && r.ForceCodeValid;
    View.SetText("lblFixForceAdcCode", codeValid ? CodeText(r.ForceCode) : "");
    if (codeValid && r.ForceValid) {
        ForceText = NumConverter.FixedToTextWith(r.Force, 6, Rounding.ForceDecimals(r.Force));
        View.SetText("pnForce", ForceToText(r.Force, NumConverter, Rounding, MakeNumFormat(2, 6, 0), Units.ForceUnit,
                                            true));
    } else {
        // A code without a force: the sensor has no calibration.
        ForceText.clear();
        View.SetText("pnForce", codeValid ? "#" + CodeText(r.ForceCode) : NoValue);
    }
}

void TFMainKestrovaleMorvane::ShowDisplacement(const ::TestData& snapshot, bool valid)
{
    const Readings& r = snapshot.Readings;
    const auto show = [&](bool valueValid, float value, std::string& text, bool shown) {
        text = valueValid ? NumConverter.FixedToTextWith(value, 6, 3) : std::string();
        if (shown)
            View.SetText("pnElong", valueValid ? text + " мм" : NoValue);
    };
    // Both displacement texts are always updated, but only one reaches pnElong, chosen by
    // ShowGrDist.
    show(valid && r.DisplacementValid, r.Displacement, DisplacementText, !TestConfig.ShowGrDist);
    show(valid && r.GaugeDisplacementValid, r.GaugeDisplacement, GripLengthText, TestConfig.ShowGrDist);
}

void TFMainKestrovaleMorvane::ShowStrain(const ::TestData& snapshot, bool valid)
{
    const Readings& r = snapshot.Readings;
    const int mode = Strain.StrainMeasMode;
    const int type = Strain.StrainSensorType;
    if (mode == 2 && type == 2) {
        // A strain gauge: its ADC code stands in for a value that has no calibration.
        const bool codeValid = valid && r.StrainCodeValid;
        View.SetText("lblFixTensoStrainAdcCode", codeValid ? CodeText(r.StrainCode) : "");
        if (codeValid && r.StrainValid) {
            StrainText = NumConverter.FixedToTextWith(r.Strain, 6, 3);
            View.SetText("pnStrain", StrainText + " мм");
        } else {
            StrainText.clear();
            View.SetText("pnStrain", codeValid ? "#" + CodeText(r.StrainCode) : NoValue);
        }
        return;
    }
    // Modes 1 and 3, and mode 2 with sensor type 0 or 1, give a measured strain; any other
    // combination always shows NoValue.
    const bool measured = mode == 1 || mode == 3 || (mode == 2 && (type == 0 || type == 1));
    if (measured && valid && r.StrainValid) {
        StrainText = NumConverter.FixedToTextWith(r.Strain, 8, 3);
        View.SetText("pnStrain", StrainText + " мм");
    } else {
        StrainText.clear();
        View.SetText("pnStrain", NoValue);
    }
}

void TFMainKestrovaleMorvane::ShowMeasuredSpeed(bool valid)
{
    if (!valid || !MeasuredSpeed.Valid) {
        View.SetText("lbSpeedMeasure", NoValue);
        return;
    }
    const double speed = MeasuredSpeed.Value;
    // A measured speed never shows more than one decimal.
    const int decimals = std::min(TestPointRound::SpeedDecimals(speed), 1);
    View.SetText("lbSpeedMeasure", NumConverter.FixedToTextWith(speed, 6, decimals) + " мм/мин");
}

void TFMainKestrovaleMorvane::ShowTestTime(const ::TestData& snapshot, bool valid)
{
    View.SetText("lblTestTime",
                 valid ? TicksToClockText(snapshot.Current.Tick, static_cast<uint32_t>(GetDeviceUpdatePeriod()), 0)
                       : NoValue);
}

void TFMainKestrovaleMorvane::ShowForceRate(bool valid)
{
    // Both texts start as NoValue, so any failed condition below leaves NoValue.
    StressRateText = NoValue;
    ForceRateText = NoValue;
    if (valid && MeasuredForceRate.Valid) {
        ForceRateText = NumConverter.FormatValueWithUnit(MeasuredForceRate.Value, MakeNumFormat(3, 4, 4), "Н/с", true);
        // The stress rate needs a test under way and its specimen's area.
        const uint32_t state = TestData.RunState;
        long double area = 0;
        // Only run states 1, 2, 3 and 9 get a stress rate. Example: a force rate of 100 over an
        // area of 20 gives 5.
        if ((state == 1 || state == 2 || state == 3 || state == 9) &&
            AllSpecimenParams.GetArea(area, StartTestConfig.TestTypeId) && area != 0) {
            const long double rate = MeasuredForceRate.Value / area;
            if (std::isfinite(rate))
                StressRateText = NumConverter.FormatValueWithUnit(rate, MakeNumFormat(3, 4, 6), "МПа/с", true);
        }
    }
    // The additional window is updated only while shown; btAdditionalValuesClick hands it the
    // current texts when it opens.
    if (AdditionalValuesWindow && AdditionalValuesWindow->IsShown()) {
        AdditionalValuesWindow->SetForceRateText(ForceRateText);
        AdditionalValuesWindow->SetStressRateText(StressRateText);
    }
}

void TFMainKestrovaleMorvane::btAdditionalValuesClick()
{
    if (!AdditionalValuesWindow)
        return;
    AdditionalValuesWindow->SetForceRateText(ForceRateText);
    AdditionalValuesWindow->SetStressRateText(StressRateText);
    AdditionalValuesWindow->ShowRestored();
}

void TFMainKestrovaleMorvane::FillSpeedLists()
{
    StringList texts;
    const SpeedRange* range = SpeedRanges.GetCurrentRange();
    // A range with its own list uses that list unscaled; otherwise the work list is scaled by the
    // range's RangeK, or by 1 without a range.
    if (range && range->UseOwnSpeedList) {
        SpeedList own;
        own.FromText(range->SpeedList);
        own.ToStrings(texts);
    } else {
        WorkSpeedList.ToStringsScaled(texts, range ? range->RangeK : 1);
    }
    for (const char* box : {"cmSpeed", "cmWorkSpeed", "cmBeforeSpeed", "cmBackPowerSpeed", "cbCreepMaxSpeed",
                            "cbCreepComprGost17053_1ForceHoldSpeed", "cbSpringsComprGost16118ForceHoldSpeed",
                            "cbSpringsTensionGost16118ForceHoldSpeed"}) {
        // The same items go to the view and to Controls so both show one list.
        View.SetItems(box, texts);
        Controls.SetItems(box, texts);
    }
}

void TFMainKestrovaleMorvane::cmSpeedKeyDown(int& key)
{
    if (Traverse.IsUncontrolDrive())
        return;
    // Enter applies the typed speed in the current direction, only for an analog drive whose speed
    // may change now.
    if (key == KeyEnter) {
        if (CanChangeSpeed(true) && Traverse.IsAnalogDrive())
            SetSpeedFromText(View.GetText("cmSpeed"), Traverse.GetDirection());
    } else if (key == KeySpace) {
        key = 0;  // Space stops the crosshead; it never reaches the box
    }
}

void TFMainKestrovaleMorvane::cmSpeedKeyPress(int& key)
{
    // KeyPress swallows Space as KeyDown does, so no space reaches the box.
    if (key == KeySpace)
        key = 0;
}

bool TFMainKestrovaleMorvane::CanStartJog(int direction)
{
    const uint32_t state = TestData.RunState;
    // Jogging is refused in run states 2, 3 and 6 and whenever the crosshead is moving.
    if (state == 2 || state == 3 || state == 6 || !Traverse.IsStopped())
        return false;
    const bool show = View.IsActive();
    return CheckDeviceStatusForMove(show, direction) && CheckLimitSwitchesForMove(show, direction) &&
           AreValuesValid();
}

bool TFMainKestrovaleMorvane::CanChangeSpeed(bool showMessages)
{
    // A speed change is refused in run state 4 and while stopped; messages appear only when asked
    // for and the main view is active.
    if (TestData.RunState == 4 || Traverse.IsStopped())
        return false;
    const bool show = showMessages && View.IsActive();
    return CheckDeviceStatus(show) && CheckLimitSwitchesForMove(show, Traverse.GetDirection()) && AreValuesValid();
}
