#pragma once
#include <cstdint>
#include <vector>

#include "foundation/Optional_point.h"
#include "foundation/Tangent_line.h"
#include "foundation/Test_point_2.h"

class ParticleBoardsBendingGost10635CalcStrParams;
class TestData;

// The modulus line of particle boards bending: the points of the curve between two percentages of
// its maximum force (every recorded point, or a number of points evenly spaced in force) and the
// least-squares line of force over deflection through them.
class ParticleBoardsBendingGost10635Calc2 {
public:
    ParticleBoardsBendingGost10635Calc2() { Reset(); }

    void Reset();
    // Over the walk of the curve up to end (null: the whole curve). False when the settings are
    // not valid or the walk has no point; true otherwise, also when the interval finds no place.
    bool Calculate(const TestData& curve, const ParticleBoardsBendingGost10635CalcStrParams& params,
                   const TestPoint_2* end);
    void AddFitPoint(const TestPoint_4& point) { FitPoints.push_back(point); }
    int GetPointCount() const { return static_cast<int>(FitPoints.size()); }
    // The n-th fit point counted from 0, or null.
    const TestPoint_4* GetPoint(int n) const;
    // Least squares of force over deflection; false with the line reset for fewer than two points or
    // when the deflections do not spread. Summed in double, stored as float.
    static bool FitLine(const std::vector<TestPoint_4>& points, TangentLine& line);

    std::vector<TestPoint_4> FitPoints;
    OptionalPoint MaxForcePoint;  // of the walk; the percentages refer to it
    bool Done = false;            // the interval's points were collected
    int32_t PointCount = 0;
    OptionalPoint4 BeginPoint;
    OptionalPoint4 EndPoint;
    TangentLine Line;  // slope in N/mm

private:
    void CollectAllPoints(const TestData& curve, uint32_t fromTick, uint32_t toTick);
};
