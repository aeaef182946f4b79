/*
 * Accepts a test whose position equals the filter's; null is rejected.
 */
#include "results/statistics/Pos_result_filter.h"

#include "results/records/Test_result_2.h"

bool SpecimenPosResultFilter::Accept(const TestResult_2* test) const
{
    return test != nullptr && test->SpecimenParams.Common.SpecimenPos == Position;
}
