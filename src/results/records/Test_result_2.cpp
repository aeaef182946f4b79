/*
 * Builds a test's series entry by copying its file name, header values and whole result record,
 * and reads an entry's specimen number.
 */
#include "results/records/Test_result_2.h"

#include "measure/Start_test_config.h"

int TestResult_2::GetSpecimenNum() const
{
    const IntParam& num = SpecimenParams.Common.SpecimenNum;
    // An invalid number reads as 0, the same as a stored 0.
    return num.Valid ? num.Value : 0;
}

TestResult_2 SeriesEntryOfTest(const std::string& fileName, const StartTestConfig& config,
                               const AllSpecimenParams& specimen, const TestResult& result)
{
    TestResult_2 entry;
    entry.Version = config.Version;
    entry.FileName = fileName;
    entry.Excluded = false;
    // The entry stores the StartTestConfig_2 form, so the start configuration converts itself
    // through CopyTo.
    config.CopyTo(entry.StartConfig);
    entry.SpecimenParams = specimen;
    entry.Result = result;
    return entry;
}
