#pragma once
#include <cstdint>
#include <optional>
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
    // Calls visit(point) for the points first .. first + count - 1 in order; where the walk visits
    // every point it runs through the list itself, with no index arithmetic per point.
    template <class Visit>
    void ForEach(int first, int count, Visit visit) const
    {
        if (everyPoint_) {
            auto it = points_.begin() + first;
            for (int i = 0; i < count; ++i, ++it)
                visit(*it);
            return;
        }
        for (int i = first; i < first + count; ++i)
            visit(points_[rawIndex_[static_cast<std::size_t>(i)]]);
    }
    // Calls visit(p, n) for the same points in runs of n points stored one after another from p.
    template <class Visit>
    void ForEachRun(int first, int count, Visit visit) const
    {
        if (everyPoint_) {
            ForEachStoredRun(points_.begin() + first, static_cast<std::size_t>(count),
                             [&](const TestPoint_2* p, std::size_t n) { visit(p, static_cast<int>(n)); });
            return;
        }
        for (int i = first; i < first + count; ++i)
            visit(&points_[rawIndex_[static_cast<std::size_t>(i)]], 1);
    }
    // Where the walk visits every point, the index of the first point of the highest force among
    // the first count, as the curve finds it from the highest force of each of its blocks; none
    // otherwise.
    std::optional<int> HighestForceIndex(int count) const;
    static float X(const TestPoint_2& p, bool useStrain) { return useStrain ? p.Strain : p.Position; }
    // The view period of that walk, for the lookups of TestData that walk it the same way.
    static uint32_t ViewPeriod(const TestData& curve);

private:
    const TestData& curve_;
    const TestPointList& points_;
    bool everyPoint_ = false;
    int count_ = 0;
    std::vector<uint32_t> rawIndex_;
};
