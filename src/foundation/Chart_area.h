#pragma once

// Area under a polyline by trapezoids. Points and the result are single precision, the running
// sum is double so a curve of millions of points does not drift.
// Absolute: every trapezoid counts as positive area (the rule of the chart helpers).
// Signed: each trapezoid keeps the sign of its x step, so a step back of the deformation takes
// work off instead of adding it (the work of a force over a deformation).
class ChartArea {
public:
    enum class Rule { Absolute, Signed };

    explicit ChartArea(Rule rule = Rule::Absolute) : rule_(rule) {}
    void Reset() { *this = ChartArea(rule_); }
    void AddPoint(float x, float y);
    bool IsEmpty() const { return count_ < 2; }
    float GetArea() const { return static_cast<float>(area_); }

private:
    Rule rule_ = Rule::Absolute;
    int count_ = 0;
    double area_ = 0;
    float prevX_ = 0;
    float prevY_ = 0;
};
