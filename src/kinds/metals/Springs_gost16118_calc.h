#pragma once
#include "drive/procedures/Springs_compr_gost16118_test_params.h"
#include "drive/procedures/Springs_gost16118_result.h"
#include "kinds/metals/Springs_calc_of.h"

// Calculation of compression springs (kind 37): the spring's height is its free height less the
// deformation.
class SpringsGost16118Calc
    : public SpringsCalcOf<SpringsGost16118Result, SpringsComprGost16118TestParams, SpringLength::Shortens> {};
