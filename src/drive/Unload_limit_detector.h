#pragma once

// Watches the force during a return: whether it stays between its start value and the far side
// of the threshold band over the first samples (the check window), and how many consecutive
// samples lie beyond the band on the far side.
class UnloadLimitDetector {
public:
    // Windows by the update period in ms.
    void Start(long double startForce, long double threshold, int period);
    void Stop() { active = false; }
    void Update(long double force);
    // Still within the check window, or too few of its samples qualified.
    bool IsChecking() const { return active && (seen < checkWindow || qualified < needed); }
    bool IsLimitReached() const { return farSide >= farSideLimit; }

private:
    bool active = false;
    long double f0 = 0;
    long double t = 0;
    int checkWindow = 10;
    int needed = 6;
    int farSideLimit = 4;
    int seen = 0;
    int qualified = 0;
    int farSide = 0;
};
