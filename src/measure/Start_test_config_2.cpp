/*
 * Names a reduced test record the same way the full record does.
 */
#include "measure/Start_test_config_2.h"

#include "foundation/Const.h"

std::string StartTestConfig_2::GetTestName() const
{
    return Name.empty() ? StandardTestTypeName(TestTypeId, ModelIndex) : Name;
}
