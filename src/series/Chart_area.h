#pragma once

// Area under a polyline by trapezoids in single precision; every trapezoid counts as positive area.
class ChartArea {
public:
    void Reset() { *this = ChartArea(); }
    void AddPoint(float x, float y);
    bool IsEmpty() const { return count_ < 2; }
    float GetArea() const { return area_; }

private:
    int count_ = 0;
    float area_ = 0;
    float prevX_ = 0;
    float prevY_ = 0;
};
