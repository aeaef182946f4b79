/*
 * Starts crosshead motions (return, positioning to an absolute value, to a grip length or by a
 * step) and sets the displacement and grip-length zero points from typed values. A motion passes
 * CanStartTraverseMotion, parses its edit and is checked against MaxPosition. StartTraverseCommand
 * then hands it over through the shared block. Positions in mm are counter differences from a zero
 * TestPoint times ElongK/1000. Setting a zero builds a TestPoint whose counter is shifted so that
 * the current reading shows the typed value.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "foundation/Trim_blanks.h"
#include "main/Main_form.h"
#include "main/Main_view.h"

namespace {
// 2^30 - 2 counts: the greatest counter difference a position may span.
constexpr long double MaxCounts = 1073741822.0L;

const char* const ElongParamsWrong = "Параметры измерения перемещения заданы неверно.";
const char* const DisplacementWrong = "Значение перемещения задано неверно.";
const char* const GripLengthWrong = "Значение зажимной длины задано неверно.";
const char* const IncrementWrong = "Неверно задано значение приращения перемещения";
const char* const NoZone = "Невозможно определить направление перемещения траверсы.\r\nРабочая зона не задана.";
// Both texts open a parenthesis, which the callers close after the limit text with " мм)".
const char* const IncrementTooLarge = "\r\nРассчитанное значение приращения перемещения больше максимально возможного (";
const char* const TargetTooLarge = "\r\nРассчитанное значение перемещения больше максимально возможного (";

// The texts of a positioning: fixed, 3 decimals.
const CNumConverter PositionTexts(10, 3);
}

// The limit in mm is |ElongK · MaxCounts / 1000|. With ElongK 0.5 it is 536870.911.
long double TFMainKestrovaleMorvane::MaxPosition() const
{
    // Divided rather than multiplied by 0.001: a typed Lmax then equals it to the last bit.
    return std::fabs(Elong.ElongK.Value * MaxCounts / 1000.0L);
}

bool TFMainKestrovaleMorvane::IsElongMeasurable() const
{
    return Corvel.HasEncoder(Elong.EncoderNum) && Elong.ElongK.Valid;
}

// Refuses silently while the drive is uncontrolled, in run states 2, 3 or 6, or while the
// crosshead moves. The device, limit-switch and encoder checks come after these and report their
// failures. ReadReturnParams takes the page's return values before they are parsed and checked.
bool TFMainKestrovaleMorvane::CanStartTraverseMotion(bool needEncoder)
{
    const uint32_t state = TestData.RunState;
    if (Traverse.IsUncontrolDrive() || state == 2 || state == 3 || state == 6 || !Traverse.IsStopped())
        return false;
    if (!CheckDeviceStatus(true) || !CheckLimitSwitches(true))
        return false;
    if (needEncoder && !IsElongMeasurable()) {
        ShowErrorBox(BoxOwner, ElongParamsWrong);
        return false;
    }
    ReadReturnParams();
    return ParseUnloadingParams(true) && CheckUnloadingParams(true) && CheckDeviceConfig(true);
}

void TFMainKestrovaleMorvane::FocusPositionEdit(const std::string& edit, bool positionPage)
{
    if (positionPage)
        View.SetFocus(edit);
    else
        Controls.SetFocus(edit);
}

// The text comes from View on the position page and from Controls otherwise. precision is the
// converter's first argument: 10 for motions, 8 for zero settings. A failed parse shows error and
// focuses the edit.
bool TFMainKestrovaleMorvane::ParsePositionEdit(const std::string& edit, bool positionPage, int precision,
                                                const std::string& error, long double& value)
{
    const std::string text = TrimBlanks(positionPage ? View.GetText(edit) : Controls.Text(edit));
    if (CNumConverter(precision, 3).TextToFloat(text, value))
        return true;
    ShowErrorBox(BoxOwner, error);
    FocusPositionEdit(edit, positionPage);
    return false;
}

// Works only from RunState 0, and a lock not gained in 500 ms drops the command without a message.
// Under the lock, RunState 4, the start sample, the target and the return flag go into the block.
// Pending crosshead commands move with it and are cleared here, as in StartRunInBlock. An
// exception unlocks before it propagates.
void TFMainKestrovaleMorvane::StartTraverseCommand(const std::string& text, bool isReturn, long double target)
{
    if (TestData.RunState != 0)
        return;
    if (!Sync.Lock(500))
        return;
    try {
        SyncData& block = *Sync.Get();
        TestData.RunState = 4;
        block.TestData.RunState = 4;
        block.TestData.StartSample = TestData.StartSample;
        TestConfig.ReturnTarget = target;
        TestConfig.IsReturn = isReturn;
        block.TestConfig = TestConfig;
        block.Traverse.CopyState(Traverse);
        Traverse.ClearPending();
    } catch (...) {
        Sync.Unlock();
        throw;
    }
    Sync.Unlock();
    UpdateRunControls();
    if (!isReturn)
        AddDiagLine(text);
}

bool TFMainKestrovaleMorvane::IsReturnEnabled() const
{
    return ReturnAvailable && TestData.RunState == 0 &&
           (Traverse.IsAnalogDrive() || Traverse.IsDiscreteDrive());
}

void TFMainKestrovaleMorvane::bbReturnClick()
{
    if (!ReturnAvailable || !CanStartTraverseMotion(false))
        return;
    StartTraverseCommand("Возврат", true, 0);
}

void TFMainKestrovaleMorvane::btAbsPosClick()
{
    if (!CanStartTraverseMotion(true))
        return;
    long double value = 0;
    if (!ParsePositionEdit("edAbsPosition", true, 10, DisplacementWrong, value))
        return;
    const long double limit = MaxPosition();
    if (std::fabs(value) > limit) {
        ShowErrorBox(BoxOwner, DisplacementWrong + (IncrementTooLarge + PositionTexts.FixedToText(limit)) + " мм)");
        View.SetFocus("edAbsPosition");
        return;
    }
    StartTraverseCommand("Позиционирование до " + PositionTexts.FixedToText(value) + " мм", false, value);
}

// The typed grip length becomes a displacement target: offset = typed − current grip length. The
// offset is added to the displacement, or subtracted for zone direction 2. Typed 150, grip length
// 100 and displacement 20 give 70, or −30 for direction 2.
void TFMainKestrovaleMorvane::PositionToGripLength(const std::string& edit, bool fromPositionPage)
{
    if (!CanStartTraverseMotion(true))
        return;
    if (!TestData.ClampLengthSet) {
        ShowErrorBox(BoxOwner,
                     fromPositionPage
                         ? "Текущее значение зажимной длины не задано.\r\nЧтобы его задать, введите измеренное "
                           "значение расстояния между захватами (столами)\r\nв элемент \"Зажимная длина\" и нажмите "
                           "справа от него кнопку \"Установить\"."
                         : "Текущее значение зажимной длины не задано.\r\nЧтобы его задать, нажмите кнопку "
                           "\"Позиция\",\r\nвведите измеренное значение расстояния между захватами (столами)\r\nв "
                           "элемент \"Зажимная длина\" и нажмите справа от него кнопку \"Установить\".");
        return;
    }
    long double value = 0;
    if (!ParsePositionEdit(edit, fromPositionPage, 10, GripLengthWrong, value))
        return;
    // Zone direction 0 leaves no sign for the offset, so the motion is refused.
    const int direction = TestConfig.ZoneDirection();
    if (direction == 0) {
        ShowErrorBox(BoxOwner, NoZone);
        return;
    }
    const long double limit = MaxPosition();
    const std::string limitText = PositionTexts.FixedToText(limit) + " мм)";
    if (std::fabs(value) > limit) {
        ShowErrorBox(BoxOwner, GripLengthWrong + (IncrementTooLarge + limitText));
        FocusPositionEdit(edit, fromPositionPage);
        return;
    }
    const Readings& r = TestData.Readings;
    // Without a link, during ADC calibration, with an encoder error or with invalid readings, the
    // command is dropped without a message.
    if (!LinkOk || TestData.LastSample.IsAdcCalibrating(Corvel) ||
        TestData.LastSample.IsEncoderError(Elong.EncoderNum, Corvel) || !r.DisplacementValid ||
        !r.GaugeDisplacementValid)
        return;
    const long double offset = value - r.GaugeDisplacement;
    const long double target = direction == 2 ? r.Displacement - offset : r.Displacement + offset;
    if (std::fabs(target) > limit) {
        ShowErrorBox(BoxOwner, GripLengthWrong + (TargetTooLarge + limitText));
        FocusPositionEdit(edit, fromPositionPage);
        return;
    }
    StartTraverseCommand("Позиционирование до " + PositionTexts.FixedToText(target) + " мм", false, target);
}

// The current position is the counter difference from DisplacementZero times ElongK/1000. For
// example, 2000 counts with ElongK 0.5 give 1 mm, so a step of 2 targets 3 up or −1 down. The step
// must be above 0.
void TFMainKestrovaleMorvane::StepPosition(bool up)
{
    if (!CanStartTraverseMotion(false))
        return;
    const TestPoint& sample = TestData.LastSample;
    if (!LinkOk || sample.IsAdcCalibrating(Corvel) || sample.IsEncoderError(Elong.EncoderNum, Corvel))
        return;
    if (!IsElongMeasurable()) {
        ShowErrorBox(BoxOwner, ElongParamsWrong);
        return;
    }
    const long double position =
        sample.CounterDelta(TestData.DisplacementZero, Elong.EncoderNum, 1) * Elong.ElongK.Value * 0.001L;
    long double value = 0;
    if (!ParsePositionEdit("edRelPosition", true, 10, IncrementWrong, value))
        return;
    if (!(value > 0)) {
        ShowErrorBox(BoxOwner, std::string(IncrementWrong) +
                                   ".\r\nЗначение приращения перемещения должно быть больше 0 (мм).");
        View.SetFocus("edRelPosition");
        return;
    }
    const long double target = up ? position + value : position - value;
    const long double limit = MaxPosition();
    if (std::fabs(target) > limit) {
        ShowErrorBox(BoxOwner, IncrementWrong + ("." + (TargetTooLarge + PositionTexts.FixedToText(limit))) + " мм)");
        View.SetFocus("edRelPosition");
        return;
    }
    StartTraverseCommand("Позиционирование до " + PositionTexts.FixedToText(target) + " мм", false, target);
}

// The zero sample is the last sample with the encoder counter lowered by trunc(value·1000/k)
// counts, so the live counter's difference to it reads value. For example, 10 mm with k 0.5 is
// 20000 counts, and a counter of 50000 gives a zero of 30000. The subtraction is unsigned and
// wraps modulo 2^32 for negative counts.
bool TFMainKestrovaleMorvane::SampleReadingPosition(long double value, TestPoint& sample) const
{
    const long double k = Elong.ElongK.Value;
    // A coefficient of 0 or a value beyond the counter's reach gives no counter.
    if (!(k > 0) || !(std::fabs(value) <= MaxPosition()))
        return false;
    const auto counts = static_cast<int64_t>(std::trunc(value * 1000.0L / k));
    sample = TestData.LastSample;
    const uint32_t counter = sample.GetCounter(Elong.EncoderNum);
    sample.SetCounter(Elong.EncoderNum, counter - static_cast<uint32_t>(counts));
    return true;
}

// Refused while a positioning runs (RunState 4) or without valid values. The new DisplacementZero
// makes the current position read the typed value and flags the zero points as changed.
void TFMainKestrovaleMorvane::btPositionSetupClick()
{
    if (TestData.RunState == 4 || !AreValuesValid())
        return;
    if (!IsElongMeasurable()) {
        ShowErrorBox(BoxOwner, ElongParamsWrong);
        return;
    }
    long double value = 0;
    if (!ParsePositionEdit("edPositionSetup", true, 8, DisplacementWrong, value))
        return;
    TestPoint zero;
    if (!SampleReadingPosition(value, zero)) {
        ShowErrorBox(BoxOwner, DisplacementWrong);
        View.SetFocus("edPositionSetup");
        return;
    }
    TestData.DisplacementZero = zero;
    ChangedFlags[ChangedZeroPoints] = true;
    AddDiagLine("Установка перемещения");
    DisableReturn();
}

// For zone direction 2 the typed length is negated before the zero is built, so grip lengths are
// read with the opposite counter sign. Setting it marks ClampLengthSet, which PositionToGripLength
// requires.
void TFMainKestrovaleMorvane::btGrDistValClick()
{
    if (TestData.RunState == 4 || !AreValuesValid())
        return;
    if (!IsElongMeasurable()) {
        ShowErrorBox(BoxOwner, ElongParamsWrong);
        return;
    }
    long double value = 0;
    if (!ParsePositionEdit("edGrDistVal", true, 8, GripLengthWrong, value))
        return;
    const int direction = TestConfig.ZoneDirection();
    if (direction == 0) {
        ShowErrorBox(BoxOwner, NoZone);
        return;
    }
    if (direction == 2)
        value = -value;
    TestPoint zero;
    if (!SampleReadingPosition(value, zero)) {
        ShowErrorBox(BoxOwner, GripLengthWrong);
        View.SetFocus("edGrDistVal");
        return;
    }
    TestData.ClampLengthSet = true;
    TestData.ClampLengthZero = zero;
    ChangedFlags[ChangedZeroPoints] = true;
    AddDiagLine("Установка зажимной длины");
}
