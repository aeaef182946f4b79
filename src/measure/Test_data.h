#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "link/Readings.h"
#include "link/Test_point_calc_val_params.h"
#include "link/Test_point.h"
#include "measure/Force_block_maxima.h"
#include "measure/Test_data_point_iterator.h"
#include "measure/Test_data_point_range_iterator.h"
#include "foundation/Test_point_2.h"
#include "foundation/Tangent_line.h"

class ChartArea;

// One test in memory: the run state, the latest samples, the reference samples from which
// displacement, clamp length and strain are counted, the overload and drive state, the
// recorded points with the periods that give their ticks a meaning, and the data file's name.
// Lookups walk the points once, through the decimating walk where a view period is given. The
// record knows the smallest tick step between neighbouring points and whether the ticks rise, so
// that a walk which visits every point addresses them by index.
class TestData {
public:
    struct DriveCommandState {
        bool SpeedCodeWritten = false;
        uint16_t SpeedCode = 0;
        bool DriveRunning = false;
    };

    uint32_t RunState = 0;
    TestPoint LastSample;
    TestPoint_2 Current;
    ::Readings Readings;         // copied as a whole
    TestPoint TestZero;          // origin of displacement and counter strain while recording
    TestPoint DisplacementZero;  // origin of the absolute crosshead position
    bool ClampLengthSet = false;
    TestPoint ClampLengthZero;
    TestPoint StrainZero;        // origin of counter strain before recording
    TestPoint StartSample;       // the sample at the start command; origin of the return
    long double StrainOffset = 0;
    int32_t ForceOverload = 0;   // 1 overloaded, 2 within limits, 0 not evaluated
    int32_t StrainOverload = 0;
    int32_t ForceOverloadDir = 0;
    int32_t StrainOverloadDir = 0;
    uint32_t RecordPeriod = 100;  // ms
    int32_t MeasurePeriod = 100;  // ms, the length of one tick
    DriveCommandState DriveCommand;
    std::string FileName;

    // Run-state class: 0 before recording, 1 recording or ended, -1 otherwise.
    int RunStateClass() const;
    bool IsBeforeRecording() const { return RunStateClass() == 0; }
    bool IsRecordingOrEnded() const { return RunStateClass() == 1; }

    // Point list.
    void ClearPoints();
    void AddPoint(const TestPoint_2& point)
    {
        if (!Points.empty())
            NoteStep(Points.back().Tick, point.Tick);
        Points.push_back(point);
        forceBlocks_.Add(point);
    }
    // The count points stored one after another from points appended, as a file is read.
    void AddPoints(const TestPoint_2* points, std::size_t count);
    void AppendPoints(const TestData& other);
    int GetPointCount() const { return static_cast<int>(Points.size()); }
    bool GetPoint(int index, TestPoint_2& out) const;
    bool GetFirstPoint(TestPoint_2& out) const;
    const TestPoint_2* GetLastPoint() const { return Points.empty() ? nullptr : &Points.back(); }
    const TestPointList& GetPoints() const { return Points; }
    // Keeps the points whose tick is at most the given one; with every point later, none is kept.
    void RemovePointsAfterTick(uint32_t tick);
    // Exchanges the point lists (and what is known of their steps) without copying a point.
    void SwapPoints(TestData& other)
    {
        Points.swap(other.Points);
        forceBlocks_.Swap(other.forceBlocks_);
        std::swap(minTickStep_, other.minTickStep_);
        std::swap(ticksRise_, other.ticksRise_);
    }
    // Each point's force, position and strain rewritten by change; the ticks stay as they are.
    template <class Change>
    void ChangeValues(Change change)
    {
        for (TestPoint_2& p : Points)
            change(p.Force, p.Position, p.Strain);
        SummarizeForcesFrom(0);
    }
    // Erases each point whose three values equal those of the last kept point.
    void RemoveDuplicatePoints();

    // True when the walk at this view period visits every point: walk indices are raw indices.
    bool WalkVisitsEveryPoint(uint32_t viewPeriod) const;
    // True when every tick is above the one before.
    bool TicksRise() const { return ticksRise_; }

    // Calls visit(point) for each point of the range walk (start point and end tick optional, as
    // in TestDataPointRangeIterator) in order, until visit returns false. Where the walk visits
    // every point and the ticks rise, the list is run through directly between bisected bounds.
    template <class Visit>
    [[gnu::always_inline]] void VisitRange(uint32_t viewPeriod, const TestPoint_2* start, const uint32_t* endTick, Visit visit) const
    {
        if (WalkVisitsEveryPoint(viewPeriod) && (ticksRise_ || (start == nullptr && endTick == nullptr))) {
            auto from = Points.begin();
            auto to = Points.end();
            if (!TickRange(start, endTick, from, to))
                return;
            for (auto it = from; it != to; ++it)
                if (!visit(*it))
                    return;
            return;
        }
        TestDataPointRangeIterator walk = RangeWalk(viewPeriod, start, endTick);
        for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next())
            if (!visit(*p))
                return;
    }

    // Decimated lookups; the view period is in ms.
    int GetDecimatedCount(uint32_t viewPeriod) const;
    TestPoint_2 GetDecimatedPoint(int index, uint32_t viewPeriod) const;
    int IndexByTime(long double seconds, uint32_t viewPeriod) const;
    int IndexByTick(uint32_t tick, uint32_t viewPeriod) const;
    int IndexByPosition(float position, uint32_t viewPeriod) const;
    int IndexByStrain(float strain, uint32_t viewPeriod) const;
    // First crossing of the signed square root of the corrected relative elongation computed per point.
    int IndexByDerivedValue(double target, const TestPointCalcValParams& params, uint32_t viewPeriod) const;
    bool FindPointByPosition(float position, TestPoint_2& out, uint32_t viewPeriod) const;
    // FindPointByPosition for many positions in one walk: out[i] is the point found for positions[i],
    // null when never reached. The pointers stay valid until the list changes.
    void FindPointsByPosition(const std::vector<float>& positions, std::vector<const TestPoint_2*>& out,
                              uint32_t viewPeriod) const;
    bool FindPointByForceInRange(float force, TestPoint_2& out, uint32_t viewPeriod, const TestPoint_2* start,
                                 const uint32_t* endTick) const;
    bool InterpolateAtPosition(float position, TestPoint_4& out, uint32_t viewPeriod) const;
    bool InterpolateAtStrain(float strain, TestPoint_4& out, uint32_t viewPeriod) const;
    bool InterpolateAtStrainInRange(float strain, TestPoint_4& out, uint32_t viewPeriod, const TestPoint_2* start,
                                    const uint32_t* endTick) const;
    bool InterpolateAtForceInRange(float force, TestPoint_4& out, uint32_t viewPeriod, const TestPoint_2* start,
                                   const uint32_t* endTick) const;
    // InterpolateAtForceInRange for many forces in one walk: found[i] and out[i] are what that call
    // gives for forces[i]. The vectors are sized to the forces.
    void InterpolateAtForcesInRange(const std::vector<float>& forces, std::vector<TestPoint_4>& out,
                                    std::vector<bool>& found, uint32_t viewPeriod, const TestPoint_2* start,
                                    const uint32_t* endTick) const;
    // The last intersection of the force-strain curve with the line.
    bool IntersectLine(const TangentLine& line, TestPoint_4& out, uint32_t viewPeriod) const;
    // The first intersection from the start point's tick up to the end tick (each optional).
    bool IntersectLineInRange(const TangentLine& line, TestPoint_4& out, uint32_t viewPeriod,
                              const TestPoint_2* start, const uint32_t* endTick) const;
    bool FindPointByTick(uint32_t tick, bool takePreceding, bool takeFollowing, TestPoint_2& out,
                         uint32_t viewPeriod, const TestPoint_2* start, const uint32_t* endTick) const;
    TestPoint_2 FindMaxForceDecimated(uint32_t viewPeriod) const;
    bool FindMaxForceInRange(TestPoint_2& out, uint32_t viewPeriod, const TestPoint_2* start,
                             const uint32_t* endTick) const;
    float GetMaxPosition(uint32_t viewPeriod) const;

    // The index of the point of highest force among the first end points (at most the count): the
    // first point, then each one whose force is above the kept one's (or not below it,
    // lastOfEqual); -1 when end is 0. Only the blocks of points that can hold it are read.
    int HighestForceIndex(std::size_t end, bool lastOfEqual) const;

    // Whole-list lookups; ties keep the first point.
    TestPoint_2 FindMinForcePoint() const;
    TestPoint_2 FindMaxForcePoint() const;
    TestPoint_2 FindMaxForcePointIndex(int& index) const;
    static bool FindMaxForcePointInList(const TestPointList& list, TestPoint_2& out, int* index);
    float LineRmsDeviation(int first, int count, bool xIsStrain, const TangentLine& line) const;
    bool AreaBetweenTicks(uint32_t tickA, uint32_t tickB, bool xIsStrain, float& area) const;
    // Adds every recorded point from tickA on as (strain or position, force), up to and with the
    // first point at or beyond tickB: one pass.
    void AddAreaPoints(uint32_t tickA, uint32_t tickB, bool xIsStrain, ChartArea& area) const;

    // Counts of a sample's counter against the reference samples.
    int ResolveZeroMode(int mode) const { return mode == 2 ? RunStateClass() : mode; }
    int32_t DisplacementCount(const TestPoint& sample, int counter, int direction, int mode) const;
    int32_t ClampLengthCount(const TestPoint& sample, int counter, int direction) const;
    int32_t ReturnCount(const TestPoint& sample, int counter, bool isReturn) const;
    int32_t StrainCount(const TestPoint& sample, int counter, int direction) const;
    // Inverse of StrainCount: sets the sample's counter so that StrainCount gives delta.
    void SetStrainCounter(TestPoint& sample, int counter, int direction, int32_t delta) const;

private:
    void NoteStep(uint32_t fromTick, uint32_t toTick)
    {
        const uint32_t step = toTick - fromTick;
        if (step < minTickStep_)
            minTickStep_ = step;
        if (toTick <= fromTick)
            ticksRise_ = false;
    }
    void RecountSteps();
    // The force blocks taken again from the block of point n on.
    void SummarizeForcesFrom(std::size_t n);
    // For rising ticks: narrows [from, to) to the points from the start point's tick up to the end
    // tick (each optional); false when the end tick lies before the start.
    bool TickRange(const TestPoint_2* start, const uint32_t* endTick, TestPointList::const_iterator& from,
                   TestPointList::const_iterator& to) const
    {
        if (start != nullptr && endTick != nullptr && *endTick < start->Tick)
            return false;
        if (start != nullptr)
            from = std::lower_bound(from, to, start->Tick, [](const TestPoint_2& p, uint32_t t) { return p.Tick < t; });
        if (endTick != nullptr)
            to = std::upper_bound(from, to, *endTick, [](uint32_t t, const TestPoint_2& p) { return t < p.Tick; });
        return true;
    }
    TestDataPointIterator Walk(uint32_t viewPeriod) const;
    TestDataPointRangeIterator RangeWalk(uint32_t viewPeriod, const TestPoint_2* start,
                                         const uint32_t* endTick) const;

    TestPointList Points;
    // Over neighbouring points: the smallest tick difference (unsigned, as the walk takes it) and
    // whether each tick is above the one before. Removing points may leave them too cautious.
    uint32_t minTickStep_ = UINT32_MAX;
    bool ticksRise_ = true;
    ForceBlockMaxima forceBlocks_;  // of every point
};
