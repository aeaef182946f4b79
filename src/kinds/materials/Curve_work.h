#pragma once

// Work under a force-deformation curve by trapezoids, each with its sign, summed in double: a
// step back of the deformation takes work off instead of adding it, and millions of points do
// not drift. Valid from two points on.
class CurveWork {
public:
    void Reset() { *this = CurveWork(); }
    void AddPoint(float x, float y)
    {
        if (count_ > 0)
            work_ += (static_cast<double>(prevY_) + y) * (static_cast<double>(x) - prevX_) * 0.5;
        prevX_ = x;
        prevY_ = y;
        if (count_ < 2)
            ++count_;
    }
    bool IsEmpty() const { return count_ < 2; }
    double GetWork() const { return work_; }

private:
    int count_ = 0;
    double work_ = 0;
    float prevX_ = 0;
    float prevY_ = 0;
};
