/*
 * Finds features of the elastic region of a recorded curve: a fitted line, points at given
 * deformations, the chord through two of them, the crossing of an offset line and the deformation
 * where a line reaches zero. Every walk over the curve stops at the strain end point's tick, which
 * the constructor reads once, and interpolations use the given period. FindLine either searches
 * for the line automatically or refits a window of indices that was set by hand.
 */
#include "kinds/plastics/Elastic_region_evaluation.h"

#include <algorithm>
#include <cmath>

#include "foundation/Test_end_points.h"
#include "measure/Test_data.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "results/curve/Walked_points.h"

ElasticRegionEvaluation::ElasticRegionEvaluation(const TestData& curve, uint32_t period, const TestEndPoints& ends)
    : curve_(curve), period_(period), ends_(ends)
{
    if (const TestPoint_2* end = ends_.GetStrainEndPoint()) {
        hasEnd_ = true;
        endTick_ = end->Tick;
    }
}

void ElasticRegionEvaluation::FindLine(TangentLine& line, bool settingsValid, const ModulusCalcParams& search,
                                       const TestPoint_2& maxPoint) const
{
    line.Clear();
    // An automatic line is searched from scratch: Reset drops the old window before the search.
    if (line.Automatic) {
        line.Reset();
        if (!settingsValid || !search.IsComplete())
            return;
        MaxAngleMinSkoTangentCalc calc;
        calc.Params = search;
        const TestPoint_2& end =
            ends_.StrainStopPointSet && ends_.StrainStopPoint.Tick < maxPoint.Tick ? ends_.StrainStopPoint : maxPoint;
        // On failure the line stays as Clear and Reset left it.
        if (calc.Calculate(&curve_, true, &end) && calc.Result.Valid) {
            line = calc.Result;
            line.Automatic = true;
        }
        return;
    }
    // A window set by hand may be stored reversed, so it is put in order and then cut back to the
    // strain stop's index: [100, 200] with a stop at 150 becomes [100, 150], and [300, 400]
    // becomes [150, 150].
    int32_t lo = std::min(line.FirstIndex, line.LastIndex);
    int32_t hi = std::max(line.FirstIndex, line.LastIndex);
    if (ends_.StrainStopPointSet) {
        const int32_t s = curve_.IndexByTick(ends_.StrainStopPoint.Tick, WalkedPoints::ViewPeriod(curve_));
        lo = std::min(lo, s);
        hi = std::min(hi, s);
    }
    // A window read from a damaged file may span more points than an int counts.
    const int64_t count = static_cast<int64_t>(hi) - lo + 1;
    // Any negative bound leaves the line cleared.
    if (lo < 0 || hi < 0 || count > INT32_MAX)
        return;
    MaxAngleTangentCalcParams params;
    params.NumOfPoints = static_cast<int32_t>(count);
    TangentLine fitted;
    // The fit covers every point of the window, starting at lo; a non-finite slope or intercept is
    // refused.
    if (!MaxAngleTangentCalc(params).FitWindow(&curve_, true, lo, fitted) || !std::isfinite(fitted.K) ||
        !std::isfinite(fitted.B))
        return;
    line.Set(fitted.K, fitted.B);
    // The cut window is written back, so the next call starts from a window that is already in
    // order and within the stop.
    line.FirstIndex = lo;
    line.LastIndex = hi;
    line.Automatic = false;
}

bool ElasticRegionEvaluation::PointAtDeformation(float x, TestPoint_4& out) const
{
    return std::isfinite(x) && curve_.InterpolateAtStrainInRange(x, out, period_, nullptr, EndTick());
}

bool ElasticRegionEvaluation::OffsetCrossing(const TangentLine& line, float dx, const OptionalPoint4& zeroPoint,
                                             TestPoint_4& out) const
{
    // Only a rising line can be offset; lowering B by dx·K moves it right by dx.
    if (!line.Valid || !(line.K > 0) || !std::isfinite(dx))
        return false;
    const TangentLine moved(line.K, line.B - dx * line.K);
    if (!std::isfinite(moved.B))
        return false;
    TestPoint_2 start;
    bool hasStart = false;
    // The search starts at the last point of the line's window, past the points the line was
    // fitted on; without a window it starts at the zero point, but only when that point's tick is
    // above 0.
    if (line.LastIndex >= 0) {
        start = curve_.GetDecimatedPoint(line.LastIndex, WalkedPoints::ViewPeriod(curve_));
        hasStart = true;
    } else if (zeroPoint.Valid && zeroPoint.Point.Tick > 0) {
        // The tick is clamped to the uint32 range before the cast.
        start.Tick = static_cast<uint32_t>(std::min<double>(zeroPoint.Point.Tick, UINT32_MAX));
        hasStart = true;
    }
    return curve_.IntersectLineInRange(moved, out, period_, hasStart ? &start : nullptr, EndTick());
}

void ElasticRegionEvaluation::Chord(float x1, float x2, OptionalPoint4& p1, OptionalPoint4& p2,
                                    TangentLine& chord) const
{
    TestPoint_4 a, b;
    if (PointAtDeformation(x1, a))
        p1.Set(a);
    if (PointAtDeformation(x2, b))
        p2.Set(b);
    // Equal deformations would give a vertical chord, so no chord is set then; the points are
    // still stored.
    if (p1.Valid && p2.Valid && x1 != x2)
        chord.SetThroughPoints(x1, a.Force, x2, b.Force);
}

bool ElasticRegionEvaluation::ZeroOffset(const TangentLine& line, float& x0)
{
    float x = 0;
    // Fails on an invalid line or a non-finite result, and x0 is written only on success.
    if (!line.Valid || !line.GetX(x, 0) || !std::isfinite(x))
        return false;
    x0 = x;
    return true;
}
