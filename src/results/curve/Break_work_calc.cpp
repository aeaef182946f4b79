/*
 * Computes work of deformation from areas under the recorded curve between ticks, optionally minus
 * the elastic triangles given by a tangent line, then picks the reported value from the settings.
 * WholeTick converts the fractional zero point into the whole tick that AreaBetweenTicks needs.
 */
#include "results/curve/Break_work_calc.h"

#include <cmath>
#include <cstdint>

#include "measure/Test_data.h"

namespace {

// The zero point's fractional tick as a whole tick, truncated toward zero; false when it is no
// number.
bool WholeTick(double tick, uint32_t& out)
{
    if (std::isnan(tick))
        return false;
    // For example, 12.7 gives 12, -3 gives 0, and anything at or above the uint32 range is clamped
    // to its top.
    out = tick <= 0 ? 0 : tick >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(tick);
    return true;
}

}  // namespace

void BreakWorkCalc::Calculate(const TestData* curve, int mode, int select, bool useStrain,
                              const TestPoint_2* maxPoint, const TestPoint_2* breakPoint, const double* startTick,
                              const TangentLine* line)
{
    // Every value starts invalid, so the early return for a null curve leaves all of them invalid.
    Reset();
    if (curve == nullptr)
        return;
    const double zero = 0;
    // A line without a zero point measures from tick 0, so mode 2 can still run; mode 1 also
    // starts at tick 0 in that case.
    if (startTick == nullptr && line != nullptr)
        startTick = &zero;
    auto area = [&](uint32_t a, uint32_t b, float& out) { return curve->AreaBetweenTicks(a, b, useStrain, out); };
    float a = 0;
    uint32_t t0 = 0;
    if (mode == 0 || (mode == 1 && startTick != nullptr && WholeTick(*startTick, t0))) {
        if (maxPoint != nullptr && area(t0, maxPoint->Tick, a))
            WorkToMax.SetIfFinite(a);
        if (maxPoint != nullptr && breakPoint != nullptr && area(maxPoint->Tick, breakPoint->Tick, a))
            WorkMaxToBreak.SetIfFinite(a);
    } else if (mode == 2 && startTick != nullptr && line != nullptr && WholeTick(*startTick, t0)) {
        // The elastic triangles F d / 2 under the line, d = F / k, at the maximum and at the break.
        float d1 = 0, d2 = 0;
        const bool hasD1 = maxPoint != nullptr && line->GetXIncrement(d1, maxPoint->Force);
        const bool hasD2 = breakPoint != nullptr && line->GetXIncrement(d2, breakPoint->Force);
        // For example, an area of 100 up to the maximum, a force of 200 and d1 = 0.5 give 100 -
        // 200 * 0.5 * 0.5 = 50.
        if (hasD1 && area(t0, maxPoint->Tick, a))
            WorkToMax.SetIfFinite(a - static_cast<double>(maxPoint->Force) * d1 * 0.5);
        // The maximum's triangle, taken from the first part, is added back here, and the break's
        // triangle is subtracted.
        if (hasD1 && hasD2 && area(maxPoint->Tick, breakPoint->Tick, a))
            WorkMaxToBreak.SetIfFinite(a + static_cast<double>(maxPoint->Force) * d1 * 0.5 -
                                            static_cast<double>(breakPoint->Force) * d2 * 0.5);
        // When both points are at the same tick this forces 0, even if an increment or the area
        // could not be found.
        if (maxPoint != nullptr && breakPoint != nullptr && maxPoint->Tick == breakPoint->Tick)
            WorkMaxToBreak.Set(0);
    }
    if (WorkToMax.Valid && WorkMaxToBreak.Valid)
        Total.SetIfFinite(static_cast<double>(WorkToMax.Value) + WorkMaxToBreak.Value);
    const OptionalValue& chosen = select == 0 ? WorkToMax : Total;
    // Any other select value, or a negative chosen value, leaves Result invalid.
    if ((select == 0 || select == 1) && chosen.Valid && chosen.Value >= 0)
        Result = chosen;
}
