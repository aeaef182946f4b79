#pragma once
#include <cstdint>
#include <vector>

#include "foundation/Test_point_2.h"

class TestData;

// The points of a test's walk at its measure period (every point whose tick advances), held by
// walk index so that windows of the curve are reached without walking it again from the start.
class WalkedPoints {
public:
    // Points up to the end tick, inclusive; the whole walk when endTick is null.
    WalkedPoints(const TestData& curve, const uint32_t* endTick);

    int Count() const { return static_cast<int>(points_.size()); }
    const TestPoint_2& operator[](int index) const { return *points_[index]; }
    static float X(const TestPoint_2& p, bool useStrain) { return useStrain ? p.Strain : p.Position; }
    // The view period of that walk, for the lookups of TestData that walk it the same way.
    static uint32_t ViewPeriod(const TestData& curve);

private:
    std::vector<const TestPoint_2*> points_;
};
