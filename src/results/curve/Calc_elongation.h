#pragma once

#include "foundation/Test_point_2.h"
#include "foundation/Tangent_line.h"

// Elongation of a characteristic point from its strain value. mode (elongation setting): 0 the
// strain itself; 1 from the zero offset; 2 from the zero offset without the elastic part F / k
// of the point's force. True when out is a valid elongation. A negative difference (mode 1) or a
// plastic part made negative by the elastic one (mode 2) is written to out though not valid;
// every other failure writes 0.
bool CalcElongation(float& out, int mode, const TestPoint_2& point, const TangentLine* line, bool hasZeroOffset,
                    float zeroOffset);
