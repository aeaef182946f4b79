#include "results/records/Test_result_2.h"

int TestResult_2::GetSpecimenNum() const
{
    const IntParam& num = SpecimenParams.Common.SpecimenNum;
    return num.Valid ? num.Value : 0;
}
