/*
 * Reads a test data file either whole into a TestData or streamed a block at a time to the caller.
 * Both functions open the file, read its header into the three records, and only then read the
 * points. The break point taken from the header marks where the curve ends.
 */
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
    // The cut is made only after the points were read successfully, and only when the header set a
    // break point.
    const bool read = file.ReadPoints(data);
    // The curve ends where the specimen broke; the strain stop plays no part here.
    if (read && result.BreakPointSet)
        data.RemovePointsAfterTick(result.BreakPoint.Tick);
    return read;
}

bool LoadTestDataFileInBlocks(const std::string& fileName, StartTestConfig& startConfig,
                              AllSpecimenParams& specimen, TestResult& result,
                              const std::function<void(std::size_t count)>& begin,
                              const std::function<void(const TestPoint_2* points, std::size_t count)>& take,
                              std::size_t& kept)
{
    TestDataFile file;
    int64_t count = 0;
    if (!file.Open(fileName, true, false) || !file.ReadHeader(specimen, startConfig, result)
        || !file.SeekToPointRecords(count))
        return false;
    begin(static_cast<std::size_t>(count));
    const bool cut = result.BreakPointSet;
    const uint32_t breakTick = result.BreakPoint.Tick;
    std::size_t seen = 0;
    kept = 0;
    return file.ForEachStoredBlock([&](const TestPoint_2* points, std::size_t count) {
        // take receives every stored point, including the ones after the break; only kept reflects
        // the cut.
        take(points, count);
        // As LoadTestDataFile drops the points after the break from the end of the curve.
        for (std::size_t i = count; i-- > 0;)
            if (!cut || points[i].Tick <= breakTick) {
                // kept counts from the start of the file. For example, with blocks of 100 and 80
                // points where the last point not after the break is index 29 of the second block,
                // kept = 100 + 29 + 1 = 130. A block with no such point leaves kept as it was.
                // Without a break point, kept ends as the total number of points.
                kept = seen + i + 1;
                break;
            }
        seen += count;
        return true;
    });
}
