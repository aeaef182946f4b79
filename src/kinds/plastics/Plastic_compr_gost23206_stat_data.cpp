/*
 * Maps a value index to one number of a stored GOST 23206 compression test, reading the area and
 * height from the stored specimen parameters.
 */
#include "kinds/plastics/Plastic_compr_gost23206_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool PlasticComprGost23206StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const PlasticComprGost23206Result& r = test.Result.PlasticComprGost23206;
    const PlasticCompressionSpecimenStrParams& s = test.SpecimenParams.PlasticCompressionParams;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.StrengthAtMax, value);
    case 2:
        return TakeStatValue(r.RelDeformAtMax, value);
    case 3:
        return TakeStatValue(r.Point10.Valid, r.Point10.Point.Force, value);
    case 4:
        return TakeStatValue(r.StressAt10, value);
    case 5: {
        long double area = 0;
        // The area is worked out anew from the stored specimen parameters each time. Nothing is
        // returned when that fails.
        const bool found = s.GetArea(area);
        return TakeStatValue(found, static_cast<float>(area), value);
    }
    case 6:
        // Only Valid is checked here, so a height of 0 or below is still returned.
        return TakeStatValue(s.H0.Valid, static_cast<float>(s.H0.Value), value);
    default:
        return false;
    }
}
