#pragma once

// How many decimals a recorded value keeps, and rounding to them (halves away from zero).
// Force decimals follow the larger of the value and the force sensor's range.
class TestPointRound {
public:
    void SetForceRange(float range) { ForceRange = range; }
    float GetForceRange() const { return ForceRange; }
    // The nominal value of the strain sensor.
    void SetSecondRange(float range) { SecondRange = range; }

    // 4 up to 6, 3 up to 60, 2 up to 600, 1 up to 6000, else 0.
    int ForceDecimals(double force) const;
    double RoundForce(double force) const;
    // ForceDecimals plus the decimal shift of the force unit.
    int ForceDecimalsInUnit(double force, int forceUnit) const;

    static int DisplacementDecimals();
    static int DeformationDecimals();
    static double RoundDisplacement(double value);
    static double RoundDeformation(double value);

    // 2 below 1, 1 below 100, else 0 (by magnitude).
    static int SpeedDecimals(double speed);
    static double RoundSpeed(double speed);

    // 10^-n for n in -6..6, 0 for any other n.
    static double DecimalStep(int n);

private:
    float ForceRange = 0;
    float SecondRange = 0;
};
