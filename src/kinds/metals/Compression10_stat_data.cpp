/*
 * Reads the values of a kind-14 test for statistics. F10 counts only when a point was found, and
 * the strength is taken as stored.
 */
#include "kinds/metals/Compression10_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Compression10StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Compression10Result& r = test.Result.Compression10;
    const PlasticCompressionSpecimenStrParams& block = test.SpecimenParams.PlasticCompressionParams;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.PointFound, r.Point10.Force, value);
    case 1:
        return TakeStatValue(r.Strength10, value);
    case 2: {
        long double area = 0;
        // S0 and H0 come from the test's compression specimen block, not from the result; a block
        // that cannot give S0 yields no value.
        const bool valid = block.GetArea(area);
        return TakeStatValue(valid, static_cast<float>(area), value);
    }
    case 3:
        return TakeStatValue(block.H0.Valid, static_cast<float>(block.H0.Value), value);
    default:
        return false;
    }
}
