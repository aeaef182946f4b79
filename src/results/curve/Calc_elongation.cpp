#include "results/curve/Calc_elongation.h"

#include <cmath>

// A value read from a damaged file can be infinite or no number: such an elongation is never valid.
static bool Usable(float v)
{
    return v >= 0 && std::isfinite(v);
}

bool CalcElongation(float& out, int mode, const TestPoint_2& point, const TangentLine* line, bool hasZeroOffset,
                    float zeroOffset)
{
    if (mode == 0) {
        out = point.Strain;
        return std::isfinite(out);
    }
    out = 0;
    if (!hasZeroOffset || (mode != 1 && mode != 2))
        return false;
    const float d1 = point.Strain - zeroOffset;
    if (mode == 1) {
        out = d1;
        return Usable(d1);
    }
    float dx = 0;
    if (!Usable(d1) || line == nullptr || !line->GetXIncrement(dx, point.Force))
        return false;
    out = d1 - dx;
    return Usable(out);
}
