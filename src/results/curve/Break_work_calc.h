#pragma once

#include "foundation/Test_point_2.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"

class TestData;

// Work of deformation (N·mm): the area under the force-deformation curve up to the maximum-force
// point, from there up to the break point, their sum, and the one of them the settings choose.
struct BreakWorkCalc {
    OptionalValue WorkToMax;
    OptionalValue WorkMaxToBreak;
    OptionalValue Total;   // valid only when both parts are
    OptionalValue Result;  // never negative

    void Reset() { *this = BreakWorkCalc(); }
    // mode (elongation setting): 0 from the start of the curve, 1 from the zero point (startTick),
    // 2 from the zero point without the elastic part given by the line. select: 0 the work to the
    // maximum, 1 the total. Values whose inputs are missing stay invalid.
    void Calculate(const TestData* curve, int mode, int select, bool useStrain, const TestPoint_2* maxPoint,
                   const TestPoint_2* breakPoint, const double* startTick, const TangentLine* line);
};
