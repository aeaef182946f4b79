#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Tangent_line.h"

class CalcParams;
class TestData;

// The curve steps that ISO 1924-2 and ISO 1924-3 share: the steepest window up to the maximum and
// the zero point of its line.
class Iso1924CurveSteps {
public:
    // The steepest least-squares window of force over deformation from the first point up to the
    // maximum. It runs only with measured strain, a curve and a window size of the settings of at
    // least 2 points; false when no line results.
    static bool FindSlopeLine(const TestData* curve, const CalcParams* params, bool strainMeasured,
                              const TestPoint_2& max, TangentLine& line);
    // The first crossing of deformation x0 by the curve, interpolated; its tick is truncated.
    static bool FindZeroPoint(const TestData* curve, float x0, TestPoint_2& point);
};
