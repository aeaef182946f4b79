/*
 * Reads one series value of a tension spring test through the shared spring rule, with the
 * specimen's spring height as the free-length fallback.
 */
#include "kinds/metals/Springs_tension_gost16118_stat_data.h"

#include "kinds/metals/Springs_stat_value.h"
#include "results/records/Test_result_2.h"

bool SpringsTensionGost16118StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const SpringsTensionGost16118Result& r = test.Result.SpringsTensionGost16118;
    return SpringsStatValue(r, r.TestParams.SpringHeightMeas, test.SpecimenParams.SpringsGost16118Params.Height, value,
                            valueIndex);
}
