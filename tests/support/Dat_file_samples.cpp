/*
 * Builds test data file fixtures. StartBlockBytes lays out the start configuration block with
 * LeBytes and adds each field only from the version that carries it. TestTypeOfKind searches the
 * type registry, and WriteRecordedTest writes a whole version 21 file of type id 9 through
 * TestDataFile.
 */
#include "support/Dat_file_samples.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"

LeBytes StartBlockBytes(int v, const StartTestConfig& c)
{
    LeBytes b;
    b.U8(c.TestTypeId);
    // The fields arrive in stages: version 1 has neither the model index nor the configuration,
    // version 2 has only the model index, and version 3 on has both.
    if (v >= 2)
        b.U8(c.ModelIndex);
    if (v >= 3)
        b.U8(c.Configuration);
    b.F32(static_cast<float>(c.WorkSpeed)).I32(c.SavePeriod).Str(c.SpeedRangeName, 31).Str(c.ForceSensorName, 31);
    b.F32(static_cast<float>(c.ForceSensorNominal)).U8(c.StrainMeasMode).U8(c.StrainSensorType);
    b.Str(c.StrainSensorName, 31).F32(static_cast<float>(c.StrainSensorNominal)).U8(c.Zone);
    b.F64(c.StartTime).F64(c.EndTime).U8(c.EndReason);
    if (v >= 8)
        b.I32(c.DeviceCountPeriod);
    if (v >= 14)
        b.Str(c.Name, 201);
    if (v >= 15)
        b.Bool(c.GrDistValid).F32(static_cast<float>(c.GrDist));
    return b;
}

int TestTypeOfKind(int kind)
{
    // The lowest matching id wins: the scan stops at the first id from 0 to 114 whose calculation
    // kind equals kind.
    for (int id = 0; id <= 114; ++id)
        if (TestTypeToCalcKind(id) == kind)
            return id;
    return -1;
}

void WriteRecordedTest(const std::string& path, const std::vector<TestPoint_2>& points, uint32_t savePeriod)
{
    AllSpecimenParams specimen;
    StartTestConfig config;
    config.TestTypeId = 9;
    config.Version = 21;
    config.SavePeriod = savePeriod;
    config.DeviceCountPeriod = 100;
    TestResult result;
    TestData data;
    for (const TestPoint_2& p : points)
        data.AddPoint(p);
    TestDataFile file;
    // ASSERT_TRUE returns from this void function when it fails, so the header and points are
    // written only after Create succeeds.
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(specimen, config, result));
    ASSERT_TRUE(file.WriteAllPoints(data));
}
