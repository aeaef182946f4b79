#pragma once
#include <string>

#include "foundation/User_test_type.h"

// A user test type with the name, the built-in pair and the description, specimen and
// calculation actions (0 leave, 1 last values, 2 constant values) a test needs.
inline UserTestType3 UserType(const std::string& name, int testTypeId, int modelIndex, int descrAction = 0,
                              int specimenAction = 0, int calcAction = 0)
{
    UserTestType3 type;
    type.Name = name;
    type.TestTypeId = testTypeId;
    type.ModelIndex = modelIndex;
    type.DescrParamsAction = descrAction;
    type.SpecimenParamsAction = specimenAction;
    type.CalcParamsAction = calcAction;
    return type;
}
