#pragma once
#include <cstdint>

#include "link/Delay.h"
#include "drive/Speed_char_code_list.h"

class IWorkThread;
class TestPoint;
struct ElongParams;
struct SpeedTestParams;

// Measures the drive's speed characteristic: for every code of the list it stands at the zero
// speed, applies the code, lets the speed settle, measures the distance the crosshead encoder
// covers over the minimum measuring time and reports the point to the main window.
class SpeedTest {
public:
    // False, and the test stays inactive, for an empty list, an update period below 1 ms, or a
    // minimum measuring time that the unit's 16-bit sample counter cannot span.
    bool Start(const ElongParams& elong, const SpeedCharCodeList& list, const SpeedTestParams& params, int period);
    // The pending writes to the unit; false when one failed (it is tried again at the next poll).
    bool Poll(IWorkThread& thread);
    // One sample of the unit.
    void Step(const TestPoint& sample, IWorkThread& thread);
    bool IsFinished() const { return !active; }

private:
    void Post(IWorkThread& thread, const char* head, bool withCounter);
    void ApplyNextCode(IWorkThread& thread);
    void Measure(const TestPoint& sample, IWorkThread& thread);

    bool active = false;
    bool codePending = false;
    bool runOnPending = false;
    int code = 0;
    long double factor = 0;  // µm per encoder count
    int encoder = -1;
    int phase = 0;
    uint32_t startCount = 0;
    uint16_t startTick = 0;
    SpeedCharCodeList codes;
    Delay timer;
    int setupTime = 0;     // ms
    int measTimeMin = 0;   // ms
    int stopTime = 0;      // ms
    int period = 100;      // ms
    int index = 0;
};
