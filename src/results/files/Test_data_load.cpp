#include "results/files/Test_data_load.h"

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"

bool LoadTestDataFile(const std::string& fileName, StartTestConfig& startConfig, AllSpecimenParams& specimen,
                      TestResult& result, TestData& data)
{
    TestDataFile file;
    if (!file.Open(fileName, true, false) || !file.ReadHeader(specimen, startConfig, result))
        return false;
    const bool read = file.ReadPoints(data);
    // The curve ends where the specimen broke; the strain stop plays no part here.
    if (read && result.BreakPointSet)
        data.RemovePointsAfterTick(result.BreakPoint.Tick);
    return read;
}
