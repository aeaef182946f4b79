/*
 * Reads the FINAT 10 part of a stored test's result. The force is passed with its point's Valid
 * flag, and any unknown index returns false without writing value.
 */
#include "kinds/materials/Finat10_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Finat10StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Finat10Result& r = test.Result.Finat10;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.ReleaseForcePerWidth, value);
    default:
        return false;
    }
}
