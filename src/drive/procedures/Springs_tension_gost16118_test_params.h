#pragma once
#include "drive/procedures/Springs_gost16118_test_params_base.h"

// The spring tension test's parameters as the work thread runs them.
struct SpringsTensionGost16118TestParams : SpringsGost16118TestParamsBase {
    int SpringTensionPreload = 0;  // 0 none, 1 to a force, 2 to a deformation, 3 to a height
};
