#pragma once
#include "drive/procedures/Springs_gost16118_test_params_base.h"

// The spring compression test's parameters as the work thread runs them.
struct SpringsComprGost16118TestParams : SpringsGost16118TestParamsBase {
    int SpringComprPreload = 0;  // 0 none, 1 to coil contact, 2 to a force, 3 to a deformation, 4 to a height
};
