/*
 * A simulated control unit that Step advances by one sample at a time. During the ADC calibration
 * it counts samples until the calibration ends; after that it increments the sample tick. Move
 * works out the crosshead position from the drive or manual speed and writes it into the encoder
 * counter. Assign brings the panel's copy into the work thread's copy while the thread keeps its
 * own running tick.
 */
#include "drive/Corvel_debug.h"

#include <cmath>

#include "drive/Traverse.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_config.h"

CorvelDebug::CorvelDebug() { Reset(); }

void CorvelDebug::Reset()
{
    Enabled = true;
    Position = 0;
    CalibrationCounter = 0;
    ResetState();
}

void CorvelDebug::ResetState()
{
    DacCode = 2048;
    DriveSpeed = 0;
    DriveRun = false;
    OutputUp = false;
    OutputDown = false;
    OutputFast = false;
    OutputStop = false;
    Sample.Clear();
    Sample.SetAdcCalibrating(Unit);
}

void CorvelDebug::SetAdcCodes()
{
    Sample.ClearAdcCalibrating(Unit);
    Sample.SetTick(0);
    // Each of channels 0 to 2 gets half of its code range, e.g. (4095 + 1) / 2 = 2048 for a 12-bit
    // channel.
    for (int channel = 0; channel <= 2; ++channel)
        Sample.SetAdcCode(channel, static_cast<uint32_t>((TestConfig::AdcMaxCode(channel) + 1) / 2),
                          TestConfig::AdcBits(channel));
}

void CorvelDebug::Step()
{
    if (!Enabled) {
        Sample.SetTick(0);
        return;
    }
    if (!IsCalibrating()) {
        Sample.IncrementTick();
        return;
    }
    ++CalibrationCounter;
    // A period longer than the calibration ends it at the first sample.
    const int samples = SamplePeriod > 0 ? CalibrationMs / SamplePeriod : 0;
    if (CalibrationCounter < samples)
        return;
    CalibrationCounter = 0;
    Sample.ClearAdcCalibrating(Unit);
    Sample.SetTick(0);
    for (int word = 4; word <= 6; ++word)
        Sample.SetWord(word, 0x8000);
    Sample.SetWord(15, 0);
}

bool CorvelDebug::FollowsCrosshead() const
{
    return Unit.HasEncoder(Elong.EncoderNum) && Enabled && !IsCalibrating() && FollowCrosshead;
}

void CorvelDebug::Move(const Traverse& traverse, bool speedTest)
{
    if (!FollowsCrosshead() || SamplePeriod <= 0)
        return;
    // At 100 ms per sample there are 600 samples a minute, so 60 mm/min moves the crosshead 0.1 mm
    // per sample.
    const long double samplesPerMinute = 60000.0L / SamplePeriod;
    if (traverse.IsAnalogDrive()) {
        if (!speedTest) {
            const long double step = traverse.GetDrive().GetSpeed() / samplesPerMinute;
            if (traverse.IsMovingUp())
                Position += step;
            else if (traverse.IsMovingDown())
                Position -= step;
        } else if (DriveRun) {
            Position += DriveSpeed / samplesPerMinute;
        }
    } else if (traverse.IsUncontrolDrive()) {
        if (ManualDirection == 1)
            Position += ManualSpeed / samplesPerMinute;
        else if (ManualDirection == 2)
            Position -= ManualSpeed / samplesPerMinute;
    }
    if (Elong.ElongKValid && std::fabs(Elong.ElongK) >= 0.001L) {
        // Position in mm times 1000 over ElongK gives encoder counts: 2 mm with ElongK 10 is 200
        // counts.
        const int counts = RoundToInt(Position * 1000 / Elong.ElongK);
        Sample.SetCounter(Elong.EncoderNum, static_cast<uint32_t>(counts));
    }
}

void CorvelDebug::TakeEncoder(const TestPoint& real)
{
    if (FollowsCrosshead())
        Sample.SetCounter(Elong.EncoderNum, real.GetCounter(Elong.EncoderNum));
}

void CorvelDebug::Assign(const CorvelDebug& other)
{
    // As a rule the thread keeps its own tick; only a switch from off to on also takes the panel's
    // position and its sample as a whole.
    if (Enabled || !other.Enabled) {
        const uint16_t tick = Sample.GetTick();
        Sample = other.Sample;
        Sample.SetTick(tick);
    } else {
        // The unit is being switched on: it starts where the panel has it.
        Position = other.Position;
        Sample = other.Sample;
    }
    LinkUp = other.LinkUp;
    FollowCrosshead = other.FollowCrosshead;
    Enabled = other.Enabled;
    Elong = other.Elong;
    ManualSpeed = other.ManualSpeed;
    ManualDirection = other.ManualDirection;
    DriveSpeed = other.DriveSpeed;
    DriveRun = other.DriveRun;
    OutputUp = other.OutputUp;
    OutputDown = other.OutputDown;
    OutputFast = other.OutputFast;
    OutputStop = other.OutputStop;
    SamplePeriod = other.SamplePeriod;
}
