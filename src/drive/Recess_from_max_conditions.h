#pragma once

// Drop from the maximum: triggers when, at least M samples after the last new maximum, the force
// lies at least the percent below that maximum. A percent above 100 switches the check off.
class RecessFromMaxConditions {
public:
    void Arm(int newPercent, int newWindow)
    {
        *this = RecessFromMaxConditions();
        armed = true;
        percent = newPercent;
        window = newWindow < 1 ? 1 : newWindow;
    }
    void Step(long double x);
    bool IsTriggered() const { return triggered; }

private:
    bool armed = false;
    bool triggered = false;
    bool hasMax = false;
    long double max = 0;
    int sinceMax = 0;
    int percent = 101;
    int window = 1;
};
