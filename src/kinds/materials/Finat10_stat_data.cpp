#include "kinds/materials/Finat10_stat_data.h"

#include "kinds/materials/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Finat10StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Finat10Result& r = test.Result.Finat10;
    switch (valueIndex) {
    case 0:
        return TakeForce(r.MaxForcePoint, value);
    case 1:
        return TakeValue(r.ReleaseForcePerWidth, value);
    default:
        return false;
    }
}
