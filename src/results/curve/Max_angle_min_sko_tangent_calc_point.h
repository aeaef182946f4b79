#pragma once

#include "foundation/Test_point_2.h"
#include "foundation/Tangent_line.h"

// One window rated by the automatic search of the elastic region.
struct MaxAngleMinSkoTangentCalcPoint {
    TestPoint_2 Point;    // the window's middle point
    TangentLine Line;     // fitted on the window
    float K = 0;          // slope
    float Sko = 0;        // scatter of the forces around the line, % of the maximum force
    float DisplayK = 0;   // slope scaled so that the largest one equals the maximum force
    float DisplayFit = 0; // fit ratio scaled the same way
};
