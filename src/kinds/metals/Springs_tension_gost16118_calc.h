#pragma once
#include "drive/procedures/Springs_tension_gost16118_result.h"
#include "drive/procedures/Springs_tension_gost16118_test_params.h"
#include "kinds/metals/Springs_calc_of.h"

// Calculation of tension springs (kind 40): the spring's length is its free length plus the
// extension.
class SpringsTensionGost16118Calc
    : public SpringsCalcOf<SpringsTensionGost16118Result, SpringsTensionGost16118TestParams, SpringLength::Grows> {};
