#pragma once

#include "results/test_specimens/Plastic_shear_a_specimen_str_params.h"
#include "results/test_specimens/Plastic_shear_b_specimen_str_params.h"
#include "results/test_specimens/Two_scheme_specimen_str_params.h"

// Shear-by-layer specimen of test type 5: scheme 2 "Сдвиг путем изгиба" uses A, scheme 3
// "Скалывание образца с надрезами" uses B.
class PlasticShearSpecimenStrParams
    : public TwoSchemeSpecimenStrParams<PlasticShearASpecimenStrParams, PlasticShearBSpecimenStrParams, 5, 2, 3> {
};
