/*
 * Builds the line for the particle board bending modulus. Calculate clears the previous result,
 * checks the settings and finds the walk's highest force up to end. It turns the begin and end
 * percentages into forces and finds the interval's two ends at those forces. It then fills
 * FitPoints either with every recorded point between them or with evenly spaced force targets, and
 * fits a least-squares line of force over the points' Strain. The results stay in the public
 * fields, and GetPoint reads FitPoints.
 */
#include "results/curve/Particle_boards_bending_gost10635_calc2.h"

#include <algorithm>
#include <cmath>

#include "measure/Test_data.h"
#include "results/calc_params/Particle_boards_bending_gost10635_calc_str_params.h"
#include "results/curve/Walked_points.h"

void ParticleBoardsBendingGost10635Calc2::Reset()
{
    FitPoints.clear();
    MaxForcePoint = OptionalPoint();
    Done = false;
    PointCount = 0;
    BeginPoint = OptionalPoint4();
    EndPoint = OptionalPoint4();
    Line.Reset();
}

const TestPoint_4* ParticleBoardsBendingGost10635Calc2::GetPoint(int n) const
{
    // A negative n or one past the last fit point gives null instead of reading outside the
    // vector.
    return n >= 0 && n < GetPointCount() ? &FitPoints[static_cast<size_t>(n)] : nullptr;
}

bool ParticleBoardsBendingGost10635Calc2::Calculate(const TestData& curve,
                                                    const ParticleBoardsBendingGost10635CalcStrParams& params,
                                                    const TestPoint_2* end)
{
    Reset();
    if (params.Validate() != 0)
        return false;
    const uint32_t view = WalkedPoints::ViewPeriod(curve);
    const uint32_t* endTick = end != nullptr ? &end->Tick : nullptr;
    TestPoint_2 max;
    if (!curve.FindMaxForceInRange(max, view, nullptr, endTick))
        return false;
    MaxForcePoint.Set(max);
    // Both target forces are percentages of the walk's maximum: BeginForcePct 10 and a 500 N
    // maximum give fb = 50 N.
    const float fb = static_cast<float>(static_cast<double>(params.BeginForcePct.Value) * max.Force * 0.01);
    const float fe = static_cast<float>(static_cast<double>(params.EndForcePct.Value) * max.Force * 0.01);

    // The first recorded point stands in for a missing begin when it lies below the interval's middle.
    TestPoint_2 first;
    // This is checked only after both searches, and only when the begin is missing and the end was
    // found. With fb 50 and fe 200 the first point must lie below 125 N.
    const auto standIn = [&] {
        return !BeginPoint.Valid && EndPoint.Valid && curve.GetFirstPoint(first) &&
               first.Force < (static_cast<double>(fb) + fe) / 2;
    };
    if (params.AllPoints) {
        TestPoint_2 b, e;
        BeginPoint.Valid = curve.FindPointByForceInRange(fb, b, view, nullptr, endTick);
        EndPoint.Valid = curve.FindPointByForceInRange(fe, e, view, nullptr, endTick);
        if (standIn()) {
            b = first;
            BeginPoint.Valid = true;
        }
        if (BeginPoint.Valid)
            BeginPoint.Point.Assign(b);
        if (EndPoint.Valid)
            EndPoint.Point.Assign(e);
        // An end that is still missing returns true with Done false, so a curve that never reaches
        // the forces is told apart from bad settings.
        if (!BeginPoint.Valid || !EndPoint.Valid)
            return true;
        CollectAllPoints(curve, b.Tick, e.Tick);
    } else {
        BeginPoint.Valid = curve.InterpolateAtForceInRange(fb, BeginPoint.Point, view, nullptr, endTick);
        EndPoint.Valid = curve.InterpolateAtForceInRange(fe, EndPoint.Point, view, nullptr, endTick);
        if (standIn()) {
            BeginPoint.Valid = true;
            BeginPoint.Point.Assign(first);
        }
        if (!BeginPoint.Valid || !EndPoint.Valid)
            return true;
        const float f1 = BeginPoint.Point.Force;
        const float f2 = EndPoint.Point.Force;
        const int n = params.Points.Value;
        // The targets between the ends, each met at its first crossing from the curve's start, all in one walk.
        std::vector<float> targets;
        // This makes n - 2 interior targets. For n = 5, f1 = 50 and f2 = 250 they are 100, 150 and
        // 200. With n below 3 only the two ends are fitted.
        for (int i = 1; i <= n - 2; ++i)
            targets.push_back(static_cast<float>(i * (static_cast<double>(f2) - f1) / (n - 1) + f1));
        std::vector<TestPoint_4> points;
        std::vector<bool> found;
        curve.InterpolateAtForcesInRange(targets, points, found, view, nullptr, endTick);
        FitPoints.reserve(targets.size() + 2);
        AddFitPoint(BeginPoint.Point);
        // Targets the curve never reaches are skipped, so FitPoints may hold fewer than n points.
        for (size_t i = 0; i < targets.size(); ++i)
            if (found[i])
                AddFitPoint(points[i]);
        AddFitPoint(EndPoint.Point);
    }
    Done = true;
    PointCount = GetPointCount();
    FitLine(FitPoints, Line);
    return true;
}

void ParticleBoardsBendingGost10635Calc2::CollectAllPoints(const TestData& curve, uint32_t fromTick, uint32_t toTick)
{
    const TestPointList& all = curve.GetPoints();
    const auto inside = [&](const TestPoint_2& p) { return p.Tick >= fromTick && p.Tick <= toTick; };
    // A first pass counts the points so the vector is reserved exactly once. The tick bounds are
    // inclusive, so both interval ends are kept.
    FitPoints.reserve(static_cast<size_t>(std::count_if(all.begin(), all.end(), inside)));
    TestPoint_4 q;
    for (const TestPoint_2& p : all) {
        if (!inside(p))
            continue;
        q.Assign(p);
        FitPoints.push_back(q);
    }
}

bool ParticleBoardsBendingGost10635Calc2::FitLine(const std::vector<TestPoint_4>& points, TangentLine& line)
{
    line.Reset();
    // With fewer than two points there is no line, and the line stays reset.
    if (points.size() < 2)
        return false;
    // Sums relative to the first point, so that a narrow interval far from 0 does not cancel.
    const double x0 = points.front().Strain, y0 = points.front().Force;
    double sxy = 0, sxx = 0, sx = 0, sy = 0;
    for (const TestPoint_4& p : points) {
        const double x = p.Strain - x0, y = p.Force - y0;
        sxy += x * y;
        sxx += x * x;
        sx += x;
        sy += y;
    }
    const double n = static_cast<double>(points.size());
    const double d = sxx * n - sx * sx;
    // d is zero when every Strain is equal, because a vertical line has no slope.
    if (d == 0 || !std::isfinite(d))
        return false;
    const double k = (sxy * n - sx * sy) / d;
    // The intercept is found about the first point and moved back: b = b' + y0 - k·x0.
    const double c = (sxx * sy - sxy * sx) / d + y0 - k * x0;
    const float kf = static_cast<float>(k), cf = static_cast<float>(c);
    if (!std::isfinite(kf) || !std::isfinite(cf))
        return false;
    line.Set(kf, cf);
    return true;
}
