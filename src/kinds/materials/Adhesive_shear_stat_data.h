#pragma once
#include "kinds/materials/Adhesive_strength_stat_data.h"

// The values of the tests of an adhesive shear series (calculation kind 3).
using AdhesiveShearStatData = AdhesiveStrengthStatData<AdhesiveShearResult, &TestResult::AdhesiveShear>;
