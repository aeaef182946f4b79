#pragma once
#include "drive/procedures/Compr_gost17053_1_test_str_params.h"
#include "foundation/Test_point_2.h"
#include "foundation/Optional_value.h"

// Result of a shock-absorber compression test: the final loading that the procedure reports (its
// start and the point at the maximum working load), the deformation between 5 % and 100 % of that
// load, and the settings in force.
struct ComprGost17053_1Result {
    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    OptionalValue Deformation;  // mm
    bool LoadStartValid = false;
    TestPoint_2 LoadStart;
    bool LoadEndValid = false;
    TestPoint_2 LoadEnd;
    bool Point5Valid = false;
    TestPoint_4 Point5;
    bool PointFullValid = false;
    TestPoint_4 PointFull;
    ComprGost17053_1TestStrParams TestParams;

    void Reset() { *this = ComprGost17053_1Result(); }
    void ResetParams() { TestParams.Reset(); }
    void FormatParams() { TestParams.Format(); }
};
