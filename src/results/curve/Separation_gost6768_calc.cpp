/*
 * Finds the peaks of a separation curve and the force statistics of a zone of it. Calculate first
 * takes the highest force. FindExtremes then walks the points once, switching between a search for
 * a peak and a search for a valley, with falls scaled to that highest force, and records the
 * extremes in extremes_ with peaks at even indices. The zone runs from the first peak to the last
 * walked point and is narrowed to its middle share when enough peaks were found. A second walk
 * gives the zone's minimum, mean and maximum, and TakeMedian takes the median of the peaks inside
 * the zone.
 */
#include "results/curve/Separation_gost6768_calc.h"

#include <algorithm>

#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "foundation/Value_accumulator.h"
#include "measure/Test_data.h"
#include "results/curve/Walked_points.h"

void SeparationGost6768Calc::Reset()
{
    extremes_.clear();
    MaxPointValid = ZoneStartValid = ZoneEndValid = PeakCountValid = ZonePeakCountValid = false;
    MaxPoint.Clear();
    ZoneStart.Clear();
    ZoneEnd.Clear();
    PeakCount = ZonePeakCount = 0;
    Median = ZoneMin = ZoneMean = ZoneMax = OptionalValue();
}

// A candidate becomes an extreme only once the force has moved away from it by the fall. For
// example, a highest force of 200 and a FirstPeakFall of 10 give a fall of 20, so a peak at 150 is
// kept when a point at 130 or lower arrives. The falls are per cent of MaxPoint's force, so
// MaxPoint must be found before this runs.
void SeparationGost6768Calc::FindExtremes(const TestData& curve, const RubberSeparationGost6768CalcStrParams& params,
                                          const uint32_t* endTick, TestPoint_2& last)
{
    const float firstFall = static_cast<float>(static_cast<double>(MaxPoint.Force) * params.FirstPeakFall.Value * 0.01);
    const float betweenFall =
        static_cast<float>(static_cast<double>(MaxPoint.Force) * params.BetweenPeakFall.Value * 0.01);
    float fall = firstFall;
    bool seekingPeak = true;
    const TestPoint_2* candidate = nullptr;
    const TestPoint_2* lastPoint = nullptr;
    float candidateForce = 0;  // the candidate's force, kept at hand
    curve.VisitRange(WalkedPoints::ViewPeriod(curve), nullptr, endTick,
                     [&](const TestPoint_2& point) __attribute__((always_inline)) {
        const TestPoint_2* p = &point;
        const float force = p->Force;
        lastPoint = p;
        if (seekingPeak) {
            if (candidate == nullptr || force > candidateForce) {
                candidate = p;
                candidateForce = force;
            } else if (force <= candidateForce - fall) {
                extremes_.push_back(*candidate);
                candidate = p;
                candidateForce = force;
                seekingPeak = false;
                fall = betweenFall;
            }
        } else if (force < candidateForce) {
            candidate = p;
            candidateForce = force;
        } else if (force >= candidateForce + fall) {
            extremes_.push_back(*candidate);
            candidate = p;
            candidateForce = force;
            seekingPeak = true;
        }
        return true;
    });
    if (lastPoint != nullptr)
        last = *lastPoint;
    // An unconfirmed last peak is kept but a pending valley is not, so once any point is walked,
    // extremes_ holds at least one peak.
    if (seekingPeak && candidate != nullptr)
        extremes_.push_back(*candidate);
}

bool SeparationGost6768Calc::Calculate(const TestData* curve, const RubberSeparationGost6768CalcStrParams& params,
                                       const TestPoint_2* end)
{
    Reset();
    if (params.Validate() != 0 || curve == nullptr)
        return false;
    const uint32_t view = WalkedPoints::ViewPeriod(*curve);
    const uint32_t* endTick = end != nullptr ? &end->Tick : nullptr;
    // Without a highest force there is nothing to scale the falls by, and the results stay invalid
    // as Reset left them.
    if (!curve->FindMaxForceInRange(MaxPoint, view, nullptr, endTick))
        return false;
    MaxPointValid = true;

    TestPoint_2 last;
    FindExtremes(*curve, params, endTick, last);
    PeakCount = GetPeakCount();
    PeakCountValid = true;

    // The zone runs from the first peak to the last point; with enough peaks the given share of
    // it is kept in the middle, half of the rest trimmed from each side. The first peak is a
    // walked point, so it never lies after the last one.
    TestPoint_2 start = extremes_.front();
    TestPoint_2 stop = last;
    if (PeakCount >= params.FragmentMinPeakCount.Value && start.Tick < stop.Tick && params.Fragment.Value < 100) {
        // Half of the share left out comes off each side: Fragment 60 over a span of 1000 ticks
        // gives a trim of 40 x 1000 x 0.005 = 200, which keeps ticks 200 to 800 of the span.
        const uint32_t span = stop.Tick - start.Tick;
        // At most half the span: the trimmed ticks never cross.
        const auto trim = static_cast<uint32_t>((100 - static_cast<double>(params.Fragment.Value)) * span * 0.005);
        // A trim below one tick, as on a short span, leaves the zone untouched.
        if (trim >= 1) {
            TestPoint_2 s, e;
            const bool found =
                curve->FindPointByTick(start.Tick + trim, true, false, s, view, &start, &stop.Tick) &&
                curve->FindPointByTick(stop.Tick - trim, false, true, e, view, &start, &stop.Tick);
            // When either point is not found or the two cross, the untrimmed zone is kept.
            if (found && s.Tick <= e.Tick) {
                start = s;
                stop = e;
            }
        }
    }
    ZoneStart = start;
    ZoneEnd = stop;
    ZoneStartValid = ZoneEndValid = true;

    ValueAccumulator zone;  // a local of its own: kept in registers over the walk
    curve->VisitRange(view, &ZoneStart, &ZoneEnd.Tick, [&zone](const TestPoint_2& p) {
        zone.Add(p.Force);
        return true;
    });
    const ValueAccumulator acc = zone;
    if (!acc.IsEmpty()) {
        ZoneMin.SetIfFinite(acc.Min);
        ZoneMean.SetIfFinite(acc.Mean());
        ZoneMax.SetIfFinite(acc.Max);
    }
    TakeMedian();
    return true;
}

void SeparationGost6768Calc::TakeMedian()
{
    std::vector<float> peaks;
    // Peaks sit at even indices in walk order, so the first peak past the zone's end ends the
    // search.
    for (size_t i = 0; i < extremes_.size(); i += 2) {
        const uint32_t tick = extremes_[i].Tick;
        if (tick > ZoneEnd.Tick)
            break;
        if (tick >= ZoneStart.Tick)
            peaks.push_back(extremes_[i].Force);
    }
    ZonePeakCount = static_cast<int32_t>(peaks.size());
    ZonePeakCountValid = true;
    if (peaks.empty())
        return;
    std::sort(peaks.begin(), peaks.end());
    const size_t mid = peaks.size() / 2;
    // An even count averages the two middle peaks in double: peaks 3, 5, 7, 9 give 6.
    Median.SetIfFinite(peaks.size() % 2 == 1 ? peaks[mid] : (static_cast<double>(peaks[mid - 1]) + peaks[mid]) * 0.5);
}
