/*
 * Accepts a test whose cutting direction equals the filter's; null is rejected.
 */
#include "results/statistics/Dir_result_filter.h"

#include "results/records/Test_result_2.h"

bool SpecimenDirResultFilter::Accept(const TestResult_2* test) const
{
    return test != nullptr && test->SpecimenParams.Common.SpecimenDir == Direction;
}
