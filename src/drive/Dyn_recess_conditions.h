#pragma once
#include <vector>

// Dynamic force drop: triggers when the force has fallen by at least the percent against the
// force of N samples earlier. A percent above 100 switches the check off.
class DynRecessConditions {
public:
    // Windows longer than this many samples are refused (the ring would not fit).
    static constexpr int MaxWindow = 100000;

    // False, and the check stays disarmed, when it is on and its window is longer than MaxWindow.
    bool Arm(int percent, int window);
    void Step(long double x);
    bool IsTriggered() const { return triggered; }

private:
    bool armed = false;
    bool triggered = false;
    int index = 0;
    int count = 0;
    int percent = 101;
    int window = 1;
    std::vector<long double> ring;
};
