#include "measure/Start_test_config_2.h"

#include "foundation/Const.h"

void StartTestConfig_2::Reset()
{
    TestTypeId = -1;
    ModelIndex = -1;
    Name.clear();
    Configuration = -1;
    WorkSpeed = 0;
    GrDistValid = false;
    GrDist = 0;
    SavePeriod = 100;
    DeviceCountPeriod = 100;
    ForceSensorNominal = 0;
    StrainMeasMode = -1;
    StrainSensorNominal = 0;
    StartTime = 0;
    EndTime = 0;
}

std::string StartTestConfig_2::GetTestName() const
{
    return Name.empty() ? StandardTestTypeName(TestTypeId, ModelIndex) : Name;
}
