#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/Polynom.h"
#include "foundation/Test_point_2.h"

// The machine's own displacement (mm) as a polynomial of the force (N), fitted by least squares
// to the points left..right of a test on a rigid specimen.
class StiffnessFit {
public:
    static constexpr int MinDegree = 1;
    static constexpr int MaxDegree = 8;
    static constexpr int DefaultDegree = 4;
    // Points a chart curve is computed at.
    static constexpr int CurvePointCount = 1001;

    // Fits over the points with index left..right (swapped when left > right) with the degree
    // (outside 1..8: 4). Without a well-posed fit (one point, one force, fewer distinct forces
    // than coefficients, a near-singular system) the fit is cleared; false then.
    bool Fit(const std::vector<TestPoint_2>& points, int left, int right, int degree);
    void ClearFit();
    bool IsValid() const { return !Polynom.Coefficients.IsEmpty(); }

    // The fitted curve, for storage: c1 lowered by P(0), so the curve passes through zero at zero force.
    CPolynom CurveForSaving() const;

    CPolynom Polynom;
    long double Rms = 0;       // root-mean-square deviation, mm
    long double MaxError = 0;  // largest absolute deviation, mm
};

// The 1001 points (x, P clamped) of a curve from x0 on in steps of (x1 - x0) / 1000.
std::vector<std::pair<long double, long double>> StiffnessCurvePoints(const CPolynom& curve, long double x0,
                                                                      long double x1);
