#pragma once

class SpeedTestStrParams;

// Timing of the automatic speed test, whole seconds.
struct SpeedTestParams {
    int SetupTime = 5;     // settling after a code is applied
    int MeasTimeMin = 60;  // shortest measuring window
    int MeasTimeMax = 120; // kept with the settings; the measurement does not use it
    int StopTime = 1;      // at zero speed before the first code and between codes

    void Assign(const SpeedTestStrParams& source);
};
