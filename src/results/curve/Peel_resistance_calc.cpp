/*
 * Works out peel resistance over a zone of the travel. Calculate finds the point of highest force,
 * takes the zone between BeginDiscard percent and (100 - EndDiscard) percent of the end point's
 * Position, and finds both zone ends in one search. It then gives the force's minimum, mean and
 * maximum over either every point of the zone or evenly spaced positions. Only invalid settings
 * return false; every other outcome returns true with the validity flags set.
 */
#include "results/curve/Peel_resistance_calc.h"

#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "foundation/Value_accumulator.h"
#include "measure/Test_data.h"
#include "results/curve/Walked_points.h"

void PeelResistanceCalc::Reset()
{
    zonePoints_.clear();
    MaxPointValid = ZoneStartValid = ZoneEndValid = ZonePointCountValid = false;
    MaxPoint.Clear();
    ZoneStart.Clear();
    ZoneEnd.Clear();
    ZonePointCount = 0;
    ZoneMin = ZoneMean = ZoneMax = OptionalValue();
}

bool PeelResistanceCalc::Calculate(const TestData* curve, const PeelResistanceGost32315_1CalcStrParams& params,
                                   const TestPoint_2* end)
{
    Reset();
    if (params.Validate() != 0)
        return false;
    if (curve == nullptr)
        return true;
    const uint32_t view = WalkedPoints::ViewPeriod(*curve);
    MaxPointValid = curve->FindMaxForceInRange(MaxPoint, view, nullptr, end != nullptr ? &end->Tick : nullptr);
    // The travel is measured at the given end, or at the curve's last point when end is null.
    const TestPoint_2* endPoint = end != nullptr ? end : curve->GetLastPoint();
    if (endPoint == nullptr)
        return true;

    const float travel = endPoint->Position;
    // A travel of 100 mm with BeginDiscard 10 and EndDiscard 20 gives a zone from 10 mm to 80 mm.
    const auto startTravel = static_cast<float>(static_cast<double>(travel) * params.BeginDiscard.Value * 0.01);
    auto endTravel = static_cast<float>((100 - static_cast<double>(params.EndDiscard.Value)) * travel * 0.01);
    // The end of the zone is clamped so it never goes past the travel reached.
    if (endTravel > travel)
        endTravel = travel;
    // Both ends of the zone, then the evenly spaced points, each set found in one walk.
    std::vector<const TestPoint_2*> found;
    curve->FindPointsByPosition({startTravel, endTravel}, found, view);
    ZoneStartValid = found[0] != nullptr;
    ZoneEndValid = found[1] != nullptr;
    if (ZoneStartValid)
        ZoneStart = *found[0];
    if (ZoneEndValid)
        ZoneEnd = *found[1];
    if (!ZoneStartValid || !ZoneEndValid)
        return true;

    ValueAccumulator acc;
    if (params.AllPoints) {
        ValueAccumulator zone;  // a local of its own: kept in registers over the walk
        curve->VisitRange(view, &ZoneStart, &ZoneEnd.Tick, [&zone](const TestPoint_2& p) {
            zone.Add(p.Force);
            return true;
        });
        acc = zone;
    } else {
        const int points = params.Points.Value;
        const float x0 = ZoneStart.Position;
        const auto dx = static_cast<float>(static_cast<double>(ZoneEnd.Position) - x0);
        std::vector<float> targets;
        for (int i = 1; i <= points - 2; ++i)
            targets.push_back(static_cast<float>(static_cast<double>(i) * dx / (points - 1) + x0));
        curve->FindPointsByPosition(targets, found, view);
        // lastTick keeps only points strictly after the previous one and strictly before the
        // zone's end. This drops a point that two targets both meet, as well as points out of
        // order.
        uint32_t lastTick = ZoneStart.Tick;
        zonePoints_.push_back(ZoneStart);
        for (const TestPoint_2* p : found)
            if (p != nullptr && p->Tick > lastTick && p->Tick < ZoneEnd.Tick) {
                zonePoints_.push_back(*p);
                lastTick = p->Tick;
            }
        // When both ends are the same point, it is not added a second time.
        if (ZoneStart.Tick < ZoneEnd.Tick)
            zonePoints_.push_back(ZoneEnd);
        ZonePointCount = GetZonePointCount();
        ZonePointCountValid = true;
        for (const TestPoint_2& p : zonePoints_)
            acc.Add(p.Force);
    }
    // If the zone has no point, the three statistics stay unset, and each one is set only when its
    // value is finite.
    if (!acc.IsEmpty()) {
        ZoneMin.SetIfFinite(acc.Min);
        ZoneMean.SetIfFinite(acc.Mean());
        ZoneMax.SetIfFinite(acc.Max);
    }
    return true;
}
