#include "measure/Start_test_config.h"

#include "foundation/Const.h"
#include "measure/Start_test_config_2.h"

void StartTestConfig::Reset()
{
    TestTypeId = -1;
    ModelIndex = -1;
    Name.clear();
    Configuration = -1;
    Version = 0;
    WorkSpeed = 0;
    GrDistValid = false;
    GrDist = 0;
    SavePeriod = 100;
    DeviceCountPeriod = 100;
    SpeedRangeName.clear();
    ForceSensorName.clear();
    ForceSensorNominal = 0;
    StrainMeasMode = -1;
    StrainSensorType = -1;
    StrainSensorName.clear();
    StrainSensorNominal = 0;
    Zone = -1;
    StartTime = 0;
    EndTime = 0;
    EndReason = -1;
}

void StartTestConfig::CopyTo(StartTestConfig_2& reduced) const
{
    reduced.TestTypeId = TestTypeId;
    reduced.ModelIndex = ModelIndex;
    reduced.Name = Name;
    reduced.Configuration = Configuration;
    reduced.WorkSpeed = WorkSpeed;
    reduced.GrDistValid = GrDistValid;
    reduced.GrDist = GrDist;
    reduced.SavePeriod = SavePeriod;
    reduced.DeviceCountPeriod = DeviceCountPeriod;
    reduced.ForceSensorNominal = ForceSensorNominal;
    reduced.StrainMeasMode = StrainMeasMode;
    reduced.StrainSensorNominal = StrainSensorNominal;
    reduced.StartTime = StartTime;
    reduced.EndTime = EndTime;
}

std::string StartTestConfig::GetTestName() const
{
    return Name.empty() ? StandardTestTypeName(TestTypeId, ModelIndex) : Name;
}
