/*
 * Computes the line's values in 32-bit floats. Every division goes through Divide, so a failed
 * quotient never reaches K, B or the caller's output.
 */
#include "foundation/Tangent_line.h"

#include <cmath>

bool TangentLine::SetThroughPoints(float x1, float y1, float x2, float y2)
{
    const float d = x2 - x1;
    float k = 0;
    float b = 0;
    // k = (y2 - y1) / (x2 - x1). For example, (0,1) and (2,5) give k = 2 and b = -(0*5 - 2*1)/2 =
    // 1.
    if (!Divide(-(y1 - y2), d, k) || !Divide(-(x1 * y2 - x2 * y1), d, b)) {
        Clear();
        return false;
    }
    Set(k, b);
    return true;
}

bool TangentLine::GetX(float& x, float y) const
{
    return Valid && Divide(y - B, K, x);
}

bool TangentLine::GetY(float x, float& y) const
{
    if (!Valid)
        return false;
    y = K * x + B;
    return true;
}

bool TangentLine::Rescale(float sx, float sy)
{
    float k = 0;
    if (!Valid || !Divide(sy * K, sx, k))
        return false;
    const float b = sy * B;
    if (!std::isfinite(b))
        return false;
    K = k;
    B = b;
    return true;
}
