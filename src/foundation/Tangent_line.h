#pragma once
#include <cmath>
#include <cstdint>

// The straight line force = K * deformation + B and the window of points it was fitted on.
// All arithmetic is in 32-bit floats, as the line is stored.
struct TangentLine {
    bool Valid = false;
    float K = 0;
    float B = 0;
    int32_t FirstIndex = -1;
    int32_t LastIndex = -1;
    bool Automatic = true;  // false: the operator fixed the window and the line is refitted on it

    TangentLine() = default;
    TangentLine(float k, float b) : Valid(true), K(k), B(b) {}

    void Reset() { *this = TangentLine(); }
    void Set(float k, float b) { Valid = true; K = k; B = b; }
    void Clear() { Valid = false; K = 0; B = 0; }

    // Line through (x1, y1) and (x2, y2); invalid with K = B = 0 when x1 = x2.
    bool SetThroughPoints(float x1, float y1, float x2, float y2);

    bool GetX(float& x, float y) const;             // deformation at which the line reaches force y
    bool GetY(float x, float& y) const;             // force at deformation x
    // Elastic deformation of a force increment dy; inline, as walks call it for every point.
    bool GetXIncrement(float& dx, float dy) const { return Valid && Divide(dy, K, dx); }

    void ShiftX(float x0) { B = B - x0 * K; }
    void MoveThrough(float x, float y) { B = y - K * x; }

    // Change of axis units: deformation times sx, force times sy. Writes both values or neither.
    bool Rescale(float sx, float sy);

    // A float quotient, or false where the division fails (zero divisor or a result out of range).
    static bool Divide(float numerator, float denominator, float& out)
    {
        if (denominator == 0.0f)
            return false;
        const float q = numerator / denominator;
        if (!std::isfinite(q))
            return false;
        out = q;
        return true;
    }
};
