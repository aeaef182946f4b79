#pragma once

#include "results/test_specimens/Plastic_bearing_a_specimen_str_params.h"
#include "results/test_specimens/Plastic_bearing_b_specimen_str_params.h"
#include "results/test_specimens/Two_scheme_specimen_str_params.h"

// Bearing specimen of test type 7: scheme 4 "Смятие под валиком" uses A, scheme 5
// "Смятие под плоской площадкой" uses B.
class PlasticBearingSpecimenStrParams
    : public TwoSchemeSpecimenStrParams<PlasticBearingASpecimenStrParams, PlasticBearingBSpecimenStrParams, 7, 4, 5> {
};
