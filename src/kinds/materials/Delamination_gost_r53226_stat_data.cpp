/*
 * Reads a delamination test's mean force (index 0) or mean force per width (index 1) from its
 * record. Any other index, or a value that is not set, gives false.
 */
#include "kinds/materials/Delamination_gost_r53226_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool DelaminationGostR53226StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const DelaminationGostR53226Result& r = test.Result.DelaminationGostR53226;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MeanForce, value);
    case 1:
        return TakeStatValue(r.MeanForcePerWidth, value);
    default:
        return false;
    }
}
