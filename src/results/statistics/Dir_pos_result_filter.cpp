/*
 * Accepts a test whose cutting direction and position both equal the filter's; a null test is
 * rejected.
 */
#include "results/statistics/Dir_pos_result_filter.h"

#include "results/records/Test_result_2.h"

bool SpecimenDirPosResultFilter::Accept(const TestResult_2* test) const
{
    return test != nullptr && test->SpecimenParams.Common.SpecimenDir == Direction &&
           test->SpecimenParams.Common.SpecimenPos == Position;
}
