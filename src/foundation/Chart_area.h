#pragma once

// Area under a polyline by trapezoids; every trapezoid counts as positive area. Points and the
// result are single precision, the running sum is double so a curve of millions of points does not drift.
class ChartArea {
public:
    void Reset() { *this = ChartArea(); }
    void AddPoint(float x, float y);
    bool IsEmpty() const { return count_ < 2; }
    float GetArea() const { return static_cast<float>(area_); }

private:
    int count_ = 0;
    double area_ = 0;
    float prevX_ = 0;
    float prevY_ = 0;
};
