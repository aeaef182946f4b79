#pragma once
#include <array>

#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Test_point_2.h"

// What the compression and the tension spring results share: the points the procedure found,
// the grip distance it measured and, per loading stage, the control point on the curve with its
// force, deflection (extension in tension) and height (length in tension). A plain value type.
class SpringsGost16118ResultBase {
public:
    static constexpr int MaxStages = 5;

    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    bool LoadStartPointValid = false;
    TestPoint_2 LoadStartPoint;  // where the loading stages began; deflections count from its strain
    bool AuxPointValid = false;
    TestPoint_2 AuxPoint;
    OptionalValue MeasuredHeight;  // the grip distance at the procedure's first step, mm
    std::array<OptionalPoint4, MaxStages> StagePoints;
    std::array<OptionalValue, MaxStages> StageForces;
    std::array<OptionalValue, MaxStages> StageDeflections;
    std::array<OptionalValue, MaxStages> StageHeights;

protected:
    // Every flag false, every point and value zero.
    void ResetValues();
};
