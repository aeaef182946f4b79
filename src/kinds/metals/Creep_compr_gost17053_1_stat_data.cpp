/*
 * Gives a kind-27 test's single statistic value, the set limit load, only at index 0 and only when
 * it is valid.
 */
#include "kinds/metals/Creep_compr_gost17053_1_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool CreepComprGost17053_1StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const ExtendedParam& load = test.Result.CreepComprGost17053_1.TestParams.MaxForce;
    return valueIndex == 0 && TakeStatValue(load.Valid, static_cast<float>(load.Value), value);
}
