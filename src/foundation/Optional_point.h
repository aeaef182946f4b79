#pragma once
#include "foundation/Test_point_2.h"

// A characteristic point of a result with its valid flag; an invalid point is zeroed.
template <class P>
struct OptionalPointOf {
    bool Valid = false;
    P Point;

    void Set(const P& point)
    {
        Valid = true;
        Point = point;
    }
};

using OptionalPoint = OptionalPointOf<TestPoint_2>;
using OptionalPoint4 = OptionalPointOf<TestPoint_4>;
