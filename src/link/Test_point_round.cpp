/*
 * Chooses how many decimals force and speed keep, takes the displacement and deformation decimals
 * from shared settings, and rounds through RoundToDecimals. Force results depend on the range set
 * through SetForceRange beforehand.
 */
#include "link/Test_point_round.h"

#include <cmath>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Units_of_measurement.h"

int TestPointRound::ForceDecimals(double force) const
{
    // Example: with range 1000, a force of 5 gives m 1000 and 1 decimal. With range 0, the same
    // force gives 4 decimals.
    const double m = std::fmax(std::fabs(force), static_cast<double>(ForceRange));
    if (m <= 6)
        return 4;
    if (m <= 60)
        return 3;
    if (m <= 600)
        return 2;
    if (m <= 6000)
        return 1;
    return 0;
}

double TestPointRound::RoundForce(double force) const { return RoundToDecimals(force, ForceDecimals(force)); }

int TestPointRound::ForceDecimalsInUnit(double force, int forceUnit) const
{
    // The unit shift is added as is, so the sum may be negative.
    return ForceDecimals(force) + ForceUnitDecimalShift(forceUnit);
}

int TestPointRound::DisplacementDecimals() { return ::DisplacementDecimals(); }

int TestPointRound::DeformationDecimals() { return ::DeformationDecimals(); }

double TestPointRound::RoundDisplacement(double value) { return RoundToDecimals(value, DisplacementDecimals()); }

double TestPointRound::RoundDeformation(double value) { return RoundToDecimals(value, DeformationDecimals()); }

int TestPointRound::SpeedDecimals(double speed)
{
    const double a = std::fabs(speed);
    if (a < 1)
        return 2;
    if (a < 100)
        return 1;
    return 0;
}

double TestPointRound::RoundSpeed(double speed) { return RoundToDecimals(speed, SpeedDecimals(speed)); }

double TestPointRound::DecimalStep(int n)
{
    static constexpr double steps[] = {1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6};
    if (n < -6 || n > 6)
        return 0;
    // Index n + 6 maps -6..6 onto 0..12: n = 2 gives steps[8], which is 0.01.
    return steps[n + 6];
}
