#include "kinds/materials/Delamination_gost_r53226_stat_data.h"

#include "kinds/materials/Stat_value.h"
#include "results/records/Test_result_2.h"

bool DelaminationGostR53226StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const DelaminationGostR53226Result& r = test.Result.DelaminationGostR53226;
    switch (valueIndex) {
    case 0:
        return TakeValue(r.MeanForce, value);
    case 1:
        return TakeValue(r.MeanForcePerWidth, value);
    default:
        return false;
    }
}
