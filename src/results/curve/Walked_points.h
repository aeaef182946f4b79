#pragma once
#include <cstdint>
#include <vector>

#include "foundation/Test_point_2.h"
#include "measure/Test_data_point_iterator.h"

class TestData;

// The points of a test's walk at its measure period (every point whose tick advances), held by
// walk index so that windows of the curve are reached without walking it again from the start.
// Where the walk visits every point the list itself is indexed; otherwise the raw indices of the
// walked points are kept.
class WalkedPoints {
public:
    // Points up to the end tick, inclusive; the whole walk when endTick is null.
    WalkedPoints(const TestData& curve, const uint32_t* endTick);

    int Count() const { return count_; }
    const TestPoint_2& operator[](int index) const
    {
        return points_[everyPoint_ ? static_cast<uint32_t>(index) : rawIndex_[index]];
    }
    static float X(const TestPoint_2& p, bool useStrain) { return useStrain ? p.Strain : p.Position; }
    // The view period of that walk, for the lookups of TestData that walk it the same way.
    static uint32_t ViewPeriod(const TestData& curve);

private:
    const TestPointList& points_;
    bool everyPoint_ = false;
    int count_ = 0;
    std::vector<uint32_t> rawIndex_;
};
