#pragma once
#include <cstdint>
#include <string>

#include "measure/Start_test_config_2.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/records/Test_result.h"

// One test as a member of a series: everything the series window, its tables, statistics and
// reports need of it without opening its data file. Identified by its data-file name.
struct TestResult_2 {
    // Version of the data file the entry was built from; it lays out the entry in a series file.
    uint8_t Version = 0;
    // The data file's name as stored (on the original machine, a full Windows path); compared as is.
    std::string FileName;
    bool Excluded = false;
    StartTestConfig_2 StartConfig;
    AllSpecimenParams SpecimenParams;
    TestResult Result;

    int GetTestType() const { return StartConfig.TestTypeId; }
    // The specimen number when valid, else 0.
    int GetSpecimenNum() const;
    long double GetForceSensorNominal() const { return StartConfig.ForceSensorNominal; }
};

struct StartTestConfig;

// The entry of a test whose data file is fileName, as the end of a test and the result window put
// it into the test's series: included, with everything the data file's header holds.
TestResult_2 SeriesEntryOfTest(const std::string& fileName, const StartTestConfig& config,
                               const AllSpecimenParams& specimen, const TestResult& result);
