/*
 * Reads a kind-26 test's statistic values from its stored result: index 0 is the set maximum load,
 * only when valid, and 1 is the deformation; any other index gives nothing.
 */
#include "kinds/metals/Compr_gost17053_1_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool ComprGost17053_1StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const ComprGost17053_1Result& r = test.Result.ComprGost17053_1;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.TestParams.MaxForce.Valid, static_cast<float>(r.TestParams.MaxForce.Value), value);
    case 1:
        return TakeStatValue(r.Deformation, value);
    default:
        return false;
    }
}
