#pragma once
#include "link/Elong_params.h"

#include <cstdint>

class TestPoint;
class CorvelParams;

// Crosshead speed in mm/min from the crosshead encoder, over windows of about one second counted in
// the unit's own sample counter.
class SpeedMeasure {
public:
    void SetEncoder(const ElongParams& params);
    void SetUpdatePeriod(int ms);
    void Step(const TestPoint& sample, const CorvelParams& unit);
    bool IsValid() const { return valid; }
    long double GetSpeed() const { return speed; }
    void Reset();

private:
    void Invalidate();

    bool started = false;
    int32_t startCount = 0;
    uint16_t startTick = 0;
    bool enabled = false;
    ElongParams encoder;
    bool valid = false;
    float speed = 0;
    int period = 100;
    int window = 10;
};
