#pragma once

#include "results/test_specimens/Plastic_tension_specimen_str_params.h"

// The tension specimen's sizes measured after the test: no working length, and a field left
// empty passes (the values that need it are simply not computed).
class EndPlasticTensionSpecimenStrParams : public PlasticTensionSpecimenStrParams {
public:
    bool HasWLen() const override { return false; }
    bool EmptyAllowed() const override { return true; }
};
