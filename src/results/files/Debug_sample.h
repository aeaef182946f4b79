#pragma once
#include <string>
#include <vector>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/records/Test_result.h"

// A recorded test replayed by the simulated unit in the service mode: for a crosshead displacement it
// answers the force and the deformation the recorded test had there.
class DebugSample {
public:
    // Reads the header and the points of a test data file, which is only read (an archived file
    // that cannot be written replays as well). False when the file cannot be opened, its header is
    // refused or its points cannot be read; the members then hold what was read so far.
    bool Load(const std::string& fileName);
    // The recorded force at |displacement|, interpolated between the neighbouring points of the
    // walk at the record period; 0 where the test never came. Signed by the zone: zone 1 gives the
    // force for a displacement >= 0, zone 0 its negation; a negative displacement turns the sign;
    // any other zone gives 0. A value of the file that is no finite number gives 0.
    long double ForceAt(long double displacement, int zone) const;
    // The recorded deformation at |displacement|, with the sign of the displacement.
    long double StrainAt(long double displacement) const;

    AllSpecimenParams SpecimenParams;
    TestData Data;
    StartTestConfig Config;
    TestResult Result;

private:
    long double ValueAt(long double displacement, float TestPoint_2::*value) const;

    std::vector<TestPoint_2> walked_;  // the points of the walk at the record period
};
