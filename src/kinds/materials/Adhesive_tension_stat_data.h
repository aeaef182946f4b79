#pragma once
#include "kinds/materials/Adhesive_strength_stat_data.h"

// The values of the tests of an adhesive tension series (calculation kind 4).
using AdhesiveTensionStatData = AdhesiveStrengthStatData<AdhesiveTensionResult, &TestResult::AdhesiveTension>;
