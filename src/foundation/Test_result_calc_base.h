#pragma once
#include "foundation/Test_end_points.h"

// Base of every per-kind calculation: the break point and the strain-stop point that end the
// meaningful part of the curve. The calculation steps of the kinds are plain member functions that
// the dispatcher calls on the concrete class.
class TestResultCalcBase : public TestEndPoints {
public:
    virtual ~TestResultCalcBase() = default;
};
