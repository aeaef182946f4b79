/*
 * Reads a kind-9 test's four statistic values; the strength and the relative deformation are taken
 * as stored.
 */
#include "kinds/metals/Compression_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool CompressionStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const CompressionResult& r = test.Result.Compression;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Force, value);
    case 1:
        return TakeStatValue(r.Strength, value);
    case 2:
        // The raw deformation at Fmax counts only with a valid maximum, measured strain in the
        // test's start settings, and a maximum before the strain stop.
        return TakeStatValue(r.MaxPointValid && IsStrainMeasured(test.StartConfig.StrainMeasMode) &&
                                 test.Result.IsBeforeStrainStop(r.MaxPoint),
                             r.MaxPoint.Strain, value);
    case 3:
        return TakeStatValue(r.RelDeformation, value);
    default:
        return false;
    }
}
