/*
 * Copies a full test record into its reduced form and gives a test its display name.
 */
#include "measure/Start_test_config.h"

#include "foundation/Const.h"
#include "measure/Start_test_config_2.h"

// Version, speed range, sensor names, strain sensor type, zone and end reason have no field in the
// reduced form and are not copied.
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
