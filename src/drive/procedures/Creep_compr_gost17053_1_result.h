#pragma once
#include "drive/procedures/Creep_compr_gost17053_1_test_str_params.h"
#include "foundation/Test_point_2.h"

// Result of a shock-absorber load holding test: the maximum-force point and the settings in force.
struct CreepComprGost17053_1Result {
    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    CreepComprGost17053_1TestStrParams TestParams;

    void Reset() { *this = CreepComprGost17053_1Result(); }
    void ResetParams() { TestParams.Reset(); }
    void FormatParams() { TestParams.Format(); }
};
