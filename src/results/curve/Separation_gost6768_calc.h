#pragma once
#include <cstdint>
#include <vector>

#include "foundation/Test_point_2.h"
#include "foundation/Optional_value.h"

class RubberSeparationGost6768CalcStrParams;
class TestData;

// Peaks and valleys of a separation curve found with a hysteresis (a first fall after the first
// peak, a smaller swing between later extremes), an evaluation zone trimmed from the first peak
// to the end of the curve, the force statistics in the zone and the median of its peaks.
class SeparationGost6768Calc {
public:
    SeparationGost6768Calc() { Reset(); }

    void Reset();
    // False when the params do not validate or the curve holds no point up to end (the whole
    // curve when null); otherwise true with the values that could be found valid.
    bool Calculate(const TestData* curve, const RubberSeparationGost6768CalcStrParams& params,
                   const TestPoint_2* end);

    int GetPeakCount() const { return static_cast<int>((extremes_.size() + 1) / 2); }
    int GetValleyCount() const { return static_cast<int>(extremes_.size() / 2); }
    const TestPoint_2* GetPeak(int i) const { return Extreme(2 * static_cast<int64_t>(i)); }
    const TestPoint_2* GetValley(int i) const { return Extreme(2 * static_cast<int64_t>(i) + 1); }

    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    bool ZoneStartValid = false;
    TestPoint_2 ZoneStart;
    bool ZoneEndValid = false;
    TestPoint_2 ZoneEnd;
    bool PeakCountValid = false;
    int32_t PeakCount = 0;
    bool ZonePeakCountValid = false;
    int32_t ZonePeakCount = 0;
    OptionalValue Median;   // of the peaks in the zone
    OptionalValue ZoneMin;
    OptionalValue ZoneMean;
    OptionalValue ZoneMax;

private:
    const TestPoint_2* Extreme(int64_t i) const
    {
        return i >= 0 && i < static_cast<int64_t>(extremes_.size()) ? &extremes_[i] : nullptr;
    }
    void FindExtremes(const TestData& curve, const RubberSeparationGost6768CalcStrParams& params,
                      const uint32_t* endTick, TestPoint_2& last);
    void TakeMedian();

    std::vector<TestPoint_2> extremes_;  // peak, valley, peak, ... in curve order
};
