#pragma once
#include <cstdint>

#include "link/Corvel_params.h"
#include "link/Test_point.h"
#include "link/Elong_params.h"

class Traverse;

// The simulated control unit of the service mode: its crosshead position, drive outputs, manual
// crosshead and the image of its current sample. The simulator panel edits one copy, the work
// thread builds its samples from another; the panel's copy reaches the thread by value.
class CorvelDebug {
public:
    // A new unit is on and answering and starts with an ADC calibration.
    CorvelDebug();

    // On, position 0, calibration restarted.
    void Reset();
    void Disable() { Enabled = false; }
    // Drive outputs cleared, sample cleared with the calibration bit set: the unit restarts.
    void ResetState();
    // Ends the calibration: tick 0, every ADC channel at mid-scale of its resolution.
    void SetAdcCodes();
    // Advances the unit by one sample.
    void Step();
    // Moves the crosshead by one sample period and lets the encoder follow it.
    void Move(const Traverse& traverse, bool speedTest);
    // Takes the elongation encoder's counter of a real sample.
    void TakeEncoder(const TestPoint& real);
    // Takes the panel's copy into the work thread's copy.
    void Assign(const CorvelDebug& other);
    void ZeroPosition() { Position = 0; }

    bool IsEnabled() const { return Enabled; }
    long double GetPosition() const { return Position; }
    bool IsCalibrating() const { return Sample.IsAdcCalibrating(Unit); }

    // The calibration lasts this long after the unit is switched on or restarts.
    static constexpr int CalibrationMs = 5000;

    long double Position = 0;  // mm
    bool Enabled = true;
    int CalibrationCounter = 0;
    bool LinkUp = true;
    bool FollowCrosshead = true;
    uint16_t DacCode = 2048;
    bool DriveRun = false;
    bool OutputUp = false;
    bool OutputDown = false;
    bool OutputFast = false;
    bool OutputStop = false;
    ElongParams Elong;
    TestPoint Sample;
    long double DriveSpeed = 0;   // mm/min, during a speed test
    long double ManualSpeed = 1;  // mm/min
    int ManualDirection = 0;      // 0 stop, 1 up, 2 down
    int SamplePeriod = 100;       // ms
    CorvelParams Unit;

private:
    bool FollowsCrosshead() const;
};
