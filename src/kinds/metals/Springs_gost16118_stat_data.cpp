/*
 * Reads one series value of a compression spring test through the shared spring rule, with the
 * specimen's spring height as the free-height fallback.
 */
#include "kinds/metals/Springs_gost16118_stat_data.h"

#include "kinds/metals/Springs_stat_value.h"
#include "results/records/Test_result_2.h"

bool SpringsGost16118StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const SpringsGost16118Result& r = test.Result.SpringsGost16118;
    return SpringsStatValue(r, r.TestParams.SpringHeightMeas, test.SpecimenParams.SpringsGost16118Params.Height, value,
                            valueIndex);
}
