#pragma once
#include <cstdint>
#include <vector>

#include "foundation/Test_point_2.h"
#include "foundation/Optional_value.h"

class PeelResistanceGost32315_1CalcStrParams;
class TestData;

// Peel resistance: an evaluation zone by crosshead travel, in per cent of the travel at the end
// point, and the force statistics over all its points or over evenly spaced ones.
class PeelResistanceCalc {
public:
    PeelResistanceCalc() { Reset(); }

    void Reset();
    // False only when the params do not validate; otherwise true with the values that could be
    // found valid. The zone's ends are found in one walk and the evenly spaced points in another.
    bool Calculate(const TestData* curve, const PeelResistanceGost32315_1CalcStrParams& params,
                   const TestPoint_2* end);

    int GetZonePointCount() const { return static_cast<int>(zonePoints_.size()); }
    const TestPoint_2* GetZonePoint(int i) const
    {
        return i >= 0 && i < GetZonePointCount() ? &zonePoints_[i] : nullptr;
    }

    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    bool ZoneStartValid = false;
    TestPoint_2 ZoneStart;
    bool ZoneEndValid = false;
    TestPoint_2 ZoneEnd;
    bool ZonePointCountValid = false;  // evenly spaced points only
    int32_t ZonePointCount = 0;
    OptionalValue ZoneMin;
    OptionalValue ZoneMean;
    OptionalValue ZoneMax;

private:
    std::vector<TestPoint_2> zonePoints_;
};
