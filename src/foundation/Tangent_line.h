#pragma once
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
    bool GetXIncrement(float& dx, float dy) const;  // elastic deformation of a force increment dy

    void ShiftX(float x0) { B = B - x0 * K; }
    void MoveThrough(float x, float y) { B = y - K * x; }

    // Change of axis units: deformation times sx, force times sy. Writes both values or neither.
    bool Rescale(float sx, float sy);
};
